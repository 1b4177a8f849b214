// One board of the challenge: a staggered grid of copies of one item with a single odd one among
// them, the tap that finds it or misses, and the red flash that ends a run. The item sets and a
// pool of cells that boards share are kept by the asset manager.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "play/challenge/challenge_rules.h"

namespace mirelune {

class Random;

// One item set: the two variants of an item, and the board's backdrop.
struct ChallengeItemSet {
  std::vector<std::string> sprites;  // Two item variants, and optionally a third: the backdrop.
};

class ChallengeAssetManager final {
 public:
  static constexpr int SetCount = 5;
  static constexpr const char* ItemPath = "Challenge/ChallengeItem";
  static constexpr const char* BackgroundPath = "Challenge/Sprites/bg";

  static ChallengeAssetManager& Instance();

  int key = 0;  // The item set drawn last.
  std::vector<Ref<Image>> challengeOpenList, challengeCloseList;

  // The sprite names of set `key`.
  static const ChallengeItemSet& Set(int key);
  // Draws a set and gives its sprite names.
  std::vector<std::string> GetOptionSprites(Random& random);
  // The backdrop, odd and common sprites' names of a new board; empty for a set of one.
  void GetSprite(Random& random, std::string& bg, std::string& answer, std::string& other);
  Color GetBgColor() const;

  Image& SpawnItems(Node& parent);
  void UnSpawnItems();
  void Clear();
  // Cells made so far, for the pool's users to see that boards reuse them.
  int CreatedCount() const { return created; }

 private:
  Node& PoolHolder();

  Ref<Node> parent;
  int created = 0;
};

class ChallengeInitItems final : public Component, public ClickHandler {
 public:
  static constexpr float FlashDelay = 0.5f;
  static constexpr float FlashLeg = 0.8f;
  static constexpr int FlashLegs = 3;

  // Set by the template.
  Wired<Image> backGround{"backGround"};
  Wired<Node> content{"content"};
  Wired<Node> answer{"answer"};
  Template correctMark, wrongMark;

  float scaleValue = 1;
  float coverSize = challenge::CoverSize;
  float minScale = challenge::MinScale;
  std::string option_answer, option_other;
  Vec2 size;
  challenge::GridShape shape;
  int answerIndex = -1;
  Ref<Image> answerImage;
  bool isEnding = false;

  void SetDifficulty(float scale) { scaleValue = std::max(scale, minScale); }
  void SetAnswer(std::string optionAnswer, std::string optionOther);
  // Lays the board out now; the scene does it as the board starts.
  void Init();
  void ShowResult();
  // A tap at a point on the screen.
  void TapAt(Vec2 screenPoint);
  void OnPointerClick(const PointerEvent& event) override { TapAt(event.position); }
  // Where the odd item lies on the screen, for the hint and the tests.
  Vec2 AnswerScreenPosition() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void LoadSprites();
  bool laidOut = false;
};

}  // namespace mirelune
