// Registers the templates of the chapters' openings and endings, the truth puzzles, the clue
// effects and the clue dialogs, with their samples.
#pragma once

namespace mirelune {

void RegisterChapterStoryTemplates();

}  // namespace mirelune
