// The bar of a chapter's stars, with its markers at the chapter's standard and at its full
// count; a marker lights up when the stars reach it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelune {

class Image;
class ProgressBar;
class Text;

class ProgressClass final : public Component {
 public:
  static constexpr float CollectSeconds = 0.2f;

  Wired<Text> text{"text"};
  Wired<Text> classText{"classText"};
  Wired<Image> iconImg{"iconImg"};
  int classValue = 0;
  bool isCollected = false;

  void Setup(int value);
  void Setup(int value, float posX);
  void TryCollected(int value, bool isInit);
};

class ChapterProgressBar final : public Component {
 public:
  int chapter = 0;
  bool isAutoSet = false;
  Wired<Text> totalAnswerTxt{"totalAnswerTxt"};
  Wired<ProgressBar> progressBar{"progressBar"};
  // At least three: 1 is the standard's marker, 2 the full chapter's.
  WiredList<ProgressClass> classTxtes{"classTxtes"};

  void Init(int chapterId);
  void Init(int current, int total);
  void SetValue(int current, int total, bool isWithAnimation, Action onComplete);

 private:
  void InitClass(int total);
};

}  // namespace mirelune
