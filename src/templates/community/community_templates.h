// The community's templates: the hub, its cells and bars, and the dialogs of user levels.
#pragma once

namespace mirelune {

class Node;

void RegisterCommunityTemplates();

Node& MakeSeekLevelDialog(Node& parent);
Node& MakeSearchFailureDialog(Node& parent);
Node& MakeBattleMainScene(Node& parent);
Node& MakePhotoFeedCellContainer(Node& parent);
Node& MakePhotoFeedCell(Node& parent);

}  // namespace mirelune
