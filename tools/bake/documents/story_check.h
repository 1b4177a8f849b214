// Checks that the documents, the pictures and the templates make one playable story.
#pragma once

#include "bake/documents/inventory.h"
#include "bake/problem.h"

namespace mirelune::bake {

// Every mini-game of the story, and the important clue, each met on the way.
inline constexpr const char* StoryDialogs[] = {
    "NecklaceDialog",       "CleanBearDialog",    "PicturePuzzleDialog",
    "ImportantClueDialog",  "CompleteWordDialog", "FindBusinessCardDialog",
    "ArithmeticDialog",     "LoginEmailDialog",   "PuzzleGameDialog",
    "BookrackDialog",       "WardrobeCodeDialog", "OpenZipperDialog",
    "GestureCodeDialog",    "PunchbagCodeDialog", "CleanBaseballDialog",
    "FindShoeprintsDialog", "MatchLockDialog",    "ElectricityBoxDialog",
    "ChooseSocketDialog",   "WaterPipeDialog",    "GearLockerDialog",
    "BalanceDialog",        "HiddenBoxDialog",    "TwentyFourPointDialog",
    "ColorGradationDialog", "PuzzleGameDialog2"};

Problems CheckStory(const Path& documents, const Inventory& inventory);

}  // namespace mirelune::bake
