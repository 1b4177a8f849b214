// The templates of the chapters' truth puzzles, one for each design, and of the reveal prompt.
#pragma once

#include "engine/scene/node.h"

namespace mirelune {

Node& MakeChapterPuzzleOptions(Node& parent);
Node& MakeChapterPuzzleMail(Node& parent);
Node& MakeChapterPuzzleNote(Node& parent);
Node& MakeChapterPuzzlePhone(Node& parent);
Node& MakeChapterPuzzleMaze(Node& parent);
Node& MakeFindAnswerDialog(Node& parent);

// Opens the truth puzzle of a chapter as its level list would.
void ShowSampleTruth(int chapter);

}  // namespace mirelune
