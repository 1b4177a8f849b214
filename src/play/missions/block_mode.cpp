/*
 * Throws one randomly chosen block from the performer's arm to a random spot, where it counts
 * down. BlockMode uses a single index for both the whole and the crushed sprite, so the two lists
 * have to be in the same order. On landing the block is crushed and handed to the performer's
 * parent, then the arm leaves and the grin ends the performer, while the block lives on by itself.
 */
#include "play/missions/block_mode.h"

#include "engine/device.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"

namespace mirelune {

void BlockItem::Init(Sprite sprite, int kind) {
  idx = kind;
  if (Image* picture = image) {
    picture->sprite = std::move(sprite);
    picture->SetNativeSize();
  }
  if (Text* count = countDownTxt) count->Owner().SetActive(false);
}

void BlockItem::Crush(Sprite sprite) {
  isCrush = true;
  if (Image* picture = image) {
    picture->sprite = std::move(sprite);
    picture->SetNativeSize();
    picture->takesHits = true;
    picture->alphaHitThreshold = HitAlpha;
  }
  // The integer upper bound is exclusive, so the turn is -180 to 180 degrees; the label takes the
  // opposite one, -40 for 40, to stay upright.
  Owner().rotation.z = static_cast<float>(Rng().Range(-180, 181));
  if (Text* count = countDownTxt) {
    Node& label = count->Owner();
    label.rotation.z = -Owner().rotation.z;
    if (idx >= 0 && idx < static_cast<int>(localPostions.size())) label.At(localPostions[idx]);
    label.SetActive(true);
  }
  countDown = &Tasks::Every(*this, 1, [this] { CountDown(); });
}

// Runs once a second: from 5 the label reads 4, 3, 2, 1, 0, and at 0 the task is cancelled and a
// one-second fade ends in Destroy.
void BlockItem::CountDown() {
  duration -= 1;
  if (Text* count = countDownTxt) {
    count->text = std::to_string(static_cast<int>(duration));
    Node& label = count->Owner();
    label.scale = {3, 3};
    count->color.a = 0.1f;
    DoScale(label, 1.f, 0.15f);
    DoFade(*count, 1, 0.15f);
  }
  if (duration > 0) return;
  if (Task* task = countDown) task->Cancel();
  if (Text* count = countDownTxt) count->outline = 0;
  FadeGroup& group = canvasGroup ? *canvasGroup : Owner().GetOrAdd<FadeGroup>();
  fadeTween = &DoFade(group, 0, 1).OnComplete([this] { Owner().Destroy(); });
}

void BlockItem::OnClickBlock() {
  if (isCrush) Owner().Destroy();
}

int BlockMode::GetRandomIdx() const {
  return blockSprite.empty() ? 0 : Rng().Range(0, static_cast<int>(blockSprite.size()));
}

void BlockMode::OnStart() {
  blockIdx = GetRandomIdx();
  if (BlockItem* block = blockItem; block && blockIdx < static_cast<int>(blockSprite.size())) {
    block->Init(blockSprite[blockIdx], blockIdx);
  }
  Throw();
}

Vec2 BlockMode::GetRandomTarget() const {
  const Vec2 size = Owner().Size();
  // An area of 1080 by 1000 gives x within 440 of the middle and y from 200 to 400, 100 short of
  // the sides and top.
  const Vec2 local{Rng().Range(-(size.x / 2 - 100), size.x / 2 - 100),
                   Rng().Range(200.f, size.y / 2 - 100)};
  return Owner().LocalToWorld(local);
}

void BlockMode::Throw() {
  BlockItem* block = blockItem;
  Node* armNode = arm;
  if (!block || !armNode) return Owner().Destroy();
  const Vec2 target = GetRandomTarget();
  const float distance = Distance(block->Owner().WorldPosition(), target);

  Sequence& main = NewSequence(*this);
  main.Append(DoTurnTo(*armNode, -25, 0.7f).SetEase(Ease::OutQuad));
  if (Node* palm = hand) main.Join(DoTurnTo(*palm, -15, 0.7f).SetEase(Ease::OutQuad));
  main.Append(DoTurnTo(*armNode, -15, 0.2f).SetEase(Ease::InQuad));
  if (Node* palm = hand) main.Join(DoTurnTo(*palm, 0, 0.2f).SetEase(Ease::InQuad));
  main.Append(DoJump(block->Owner(), target, 2, 1, distance / 10));
  main.AppendCallback([this] {
    BlockItem* thrown = blockItem;
    if (!thrown) return;
    if (blockIdx < static_cast<int>(blockCrushSprite.size()))
      thrown->Crush(blockCrushSprite[blockIdx]);
    // Has to come before ArmExit, whose grin destroys the performer and would take a block still
    // under it along.
    if (Node* parent = Owner().Parent()) {
      thrown->Owner().SetParent(*parent);
      thrown->Owner().SetSiblingIndex(0);
    }
    ArmExit();
  });
  mainTween = main;
}

void BlockMode::ArmExit() {
  if (Node* armNode = arm) {
    DoAnchorPosY(*armNode, armNode->anchoredPosition.y - Camera::Main().ScreenPixels().y / 2, 0.5f);
  }
  Grin();
}

}  // namespace mirelune
