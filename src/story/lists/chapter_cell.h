// One chapter of the chapter list: its cover and title in a frame, locked behind a padlock until
// the chapter before it is passed, and with its stars and grade in score mode.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace mirelune {

class AnimatedButton;
class ChapterInfo;
class FadeGroup;
class Image;
class Particles;
class Text;

class ChapterCell final : public Component {
 public:
  static constexpr float ShackleRise = 28;

  Wired<Image> frameImage{"frameImage"};
  Wired<Image> coverImage{"coverImage"};
  Wired<Text> chapterText{"chapterText"};
  Wired<AnimatedButton> cellButton{"cellButton"};
  Wired<FadeGroup> lockedMask{"lockedMask"};
  Wired<Image> lockPart2{"lockPart2"};  // The padlock's shackle.
  Wired<Particles> particleUnlock{"particleUnlock"};

  // Score mode: the stars collected and the grade.
  Wired<Node> proGroup{"proGroup"}, classGroup{"classGroup"};
  Wired<Text> proTxt{"proTxt"};
  Wired<Image> classImg{"classImg"}, proImg{"proImg"}, answerImg{"answerImg"};
  std::vector<Sprite> classSprites;        // By grade: "S", then "A".
  std::vector<Sprite> proSprites;          // Incomplete, then complete.
  std::vector<Sprite> answerSprites;       // Incomplete, then complete.
  Wired<Node> progressBar{"progressBar"};  // Never shown.

  const ChapterInfo* chapterInfo = nullptr;

  void SetChapterInfo(const ChapterInfo& info, Sprite cover);
  void SetLocked(bool locked);
  void Lock() { SetLocked(true); }
  void SetProgress(bool isLocked);
  void SetChapterFrame(Sprite frameSprite);
  void PlayUnlockAnimation();
  void OnClick();
};

}  // namespace mirelune
