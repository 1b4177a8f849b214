// Makes the level screen, its dialogs and its effects known under their content paths.
#pragma once

namespace mirelune {

class Node;
class PictureArea;
class WinDialogNewClue;
struct PictureTemplate;

void RegisterPlayTemplates();

// One of a level's two pictures, built from the level's template under its container.
PictureArea* MakeLevelPicture(Node& container, const PictureTemplate& source, bool findSame);

// The clue board's cells, which the level-complete dialog and the truth puzzle share: one cell of
// `size` each way, and the picture that goes into a cell.
inline constexpr int ClueBoardCells = 6;
WinDialogNewClue& MakeClueCell(Node& parent, float size);
Node& MakeCluePicture(Node& at);

void RegisterPictureEffects();
void RegisterMissionTemplates();
void RegisterPlayDialogs();

}  // namespace mirelune
