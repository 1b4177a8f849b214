// Makes the level screen, its dialogs and its effects known under their content paths.
#pragma once

namespace mirelune {

class Node;
class PictureArea;
struct PictureTemplate;

void RegisterPlayTemplates();

// One of a level's two pictures, built from the level's template under its container.
PictureArea* MakeLevelPicture(Node& container, const PictureTemplate& source, bool findSame);

void RegisterPictureEffects();
void RegisterMissionTemplates();
void RegisterPlayDialogs();

}  // namespace mirelune
