// Hands the level screen the chapters' openings and endings, the clue flight and the reveal
// prompt, through its port.
#pragma once

namespace mirelune {

void PlugChapterStory();

}  // namespace mirelune
