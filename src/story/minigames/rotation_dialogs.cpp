/*
 * Runs three turning puzzles and reveals what each one locks. A gear follows the pointer round its
 * centre and passes each turn on to its linked gears, while tiles and pipes store their new whole
 * angle at once and let a tween catch up. Solved checks run when a drag ends or a turn's tween
 * completes, and success shows a chest, an open button or a box. The dialogs' GameFinish comes
 * later, from the collect and open handlers.
 */
#include "story/minigames/rotation_dialogs.h"

#include <algorithm>
#include <cmath>

#include "engine/data/log.h"
#include "engine/device.h"
#include "engine/scene/camera.h"
#include "story/minigames/mini_game_motion.h"

namespace mirelune {
namespace {

constexpr Shake PrizeShake{.strength = {10, 0}, .vibrato = 10, .randomness = 90, .fadeOut = false};

// Rounds to a whole degree in 0 to 359, so angles can be compared exactly: 359.6 rounds to 360 and
// becomes 0, and -90 becomes 270.
int WholeAngle(float degrees) {
  const int whole = static_cast<int>(std::lround(degrees));
  return ((whole % 360) + 360) % 360;
}

template <class T>
void Drop(std::vector<Ref<T>>& list, const T& item) {
  // Matches by identity, so an equal-looking cell elsewhere in the list stays.
  std::erase_if(list, [&item](const Ref<T>& each) { return each.Get() == &item; });
}

}  // namespace

float AngleOf(const Node& node) {
  // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 below.
  const float angle = std::fmod(node.rotation.z, 360.0f);
  return angle < 0 ? angle + 360 : angle;
}

float SignedAngle(Vec2 from, Vec2 to) {
  // Takes the short way round: from 170 to -170 the plain difference is -340, which becomes 20.
  float turn = to.Angle() - from.Angle();
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return turn;
}

// --- Gear locker -------------------------------------------------------------------------------

void GearItem::Init(std::function<void(GearItem&)> onBeginDrag) {
  beginDrag = std::move(onBeginDrag);
}

float GearItem::Angle() const { return gear ? AngleOf(*gear) : 0; }

float GearItem::PointerAngle(Vec2 screenPos) const {
  const Vec2 centre = gear ? gear->WorldPosition() : Owner().WorldPosition();
  const Vec2 pointer = Camera::Main().ScreenToWorld(screenPos);
  // Measured against the direction of the centre from the world origin. That reference cancels
  // out, since Rotate uses only the difference of two readings. The value falls as the pointer
  // goes counter-clockwise, hence the minus sign in Rotate.
  return SignedAngle(pointer - centre, centre);
}

void GearItem::OnPointerDown(const PointerEvent& event) {
  // Both angles are taken at the press, so the gear turns by the pointer's movement and doesn't
  // jump to face it.
  startAngle = Angle();
  offsetAngle = PointerAngle(event.position);
  Run(beginDrag, *this);
}

void GearItem::Rotate(Vec2 screenPos) {
  const float next = startAngle - (PointerAngle(screenPos) - offsetAngle);
  // Must be worked out before this gear's rotation is written, or the linked gears would get no
  // turn. It may be a full circle too large, which does no harm: with the gear stored at 370,
  // Angle() gives 10, and a next of 375 yields 365, the same as 5.
  const float turn = next - Angle();
  for (const Ref<GearItem>& linked : connectGear) {
    // The float overload turns one gear and passes nothing on, so gears linked to each other don't
    // recurse.
    if (linked && linked.Get() != this) linked->Rotate(turn);
  }
  if (gear) gear->rotation.z = next;
}

void GearItem::Rotate(float angle) {
  if (gear) gear->rotation.z = AngleOf(*gear) + angle;
}

bool GearItem::IsMatched() const {
  const float a = Angle();
  const float t = target ? AngleOf(*target) : 0;
  // Comparing 360 - a as well covers the wrap at zero: with the target at 0, a gear at 358 is 358
  // away by the plain difference but only 2 away by the other. A missing target counts as 0.
  return std::abs((360 - a) - t) < Tolerance || std::abs(a - t) < Tolerance;
}

void GearLockerGame::OnCreate() {
  for (const Ref<GearItem>& gear : gearItems) {
    if (gear) gear->Init(Guard([this](GearItem& pressed) { OnBeginDrag(pressed); }));
  }
}

void GearLockerGame::OnDrag(const PointerEvent& event) {
  if (operationGear) operationGear->Rotate(event.position);
}

void GearLockerGame::OnEndDrag(const PointerEvent& event) {
  // The final pointer position is applied first, so the check sees the gears where they were
  // released.
  if (operationGear) operationGear->Rotate(event.position);
  CheckFinish();
}

void GearLockerGame::CheckFinish() {
  // Without this, an empty list would pass the loop and count as solved.
  if (gearItems.empty()) return;
  for (const Ref<GearItem>& gear : gearItems) {
    if (gear && !gear->IsMatched()) return;
  }
  Run(finish);
}

void GearLockerDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  if (chest) chest->SetActive(false);
  if (gearLockerGame) gearLockerGame->Init(Guard([this] { OpenChest(); }));
}

void GearLockerDialog::OpenChest() {
  if (chest) chest->SetActive(true);
  if (gearLockerGame) gearLockerGame->Owner().SetActive(false);
  if (ticket) MiniGameMotion::Play(DoShakeRotation(*ticket, 0.5f, PrizeShake));
}

void GearLockerDialog::OnCollectClick() {
  // collecting blocks a second tap while the ticket is in flight, which would otherwise start the
  // sequence again.
  if (!ticket || !clueImg || collecting || dialogContext.isMatched) return;
  collecting = true;
  Node& prize = *ticket;
  // The opening shake also turns the ticket, so its tweens are ended before the flight takes over.
  Tweens::KillAll(prize, true);
  Sequence& flight = MiniGameMotion::NewSequence(prize);
  flight.Append(DoScale(prize, clueImg->scale, 3));
  flight.Join(DoTurnTo(prize, clueImg->rotation.z, 3));
  flight.Join(DoMove(prize, clueImg->WorldPosition(), 3));
  // The game finishes only when the ticket has reached the scale, angle and position of clueImg.
  flight.OnComplete(Guard([this] { GameFinish(); }));
}

// --- Hidden box --------------------------------------------------------------------------------

void HiddenBoxCell::Init(std::function<void(HiddenBoxCell&)> onClick) {
  clickEvent = std::move(onClick);
  rotation = WholeAngle(AngleOf(Owner()));
}

void HiddenBoxCell::OnPointerClick(const PointerEvent&) { Run(clickEvent, *this); }

void HiddenBoxCell::Rotate(Action onComplete) {
  // Counts from the stored angle, not the one on screen, so a tap in mid-turn isn't lost: two
  // quick taps from 0 with a step of 90 aim for 180.
  rotation = (rotation + eulerAngles) % 360;
  Rotate(rotation, std::move(onComplete));
}

void HiddenBoxCell::Rotate(int to, Action onComplete) {
  IsAnimating = true;
  Tweens::KillAll(Owner());
  MiniGameMotion::Play(DoTurnTo(Owner(), static_cast<float>(to), TurnSeconds))
      .OnComplete(Guard([this, done = std::move(onComplete)] {
        IsAnimating = false;
        Run(done);
      }));
}

void HiddenBoxDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  if (openBtn) openBtn->SetActive(false);
  for (const Ref<HiddenBoxCell>& cell : cells) {
    if (cell) cell->Init([this](HiddenBoxCell& tapped) { CellClickEvent(tapped); });
  }
}

void HiddenBoxDialog::CellClickEvent(HiddenBoxCell& cell) {
  if (dialogContext.isMatched) return;
  cell.Rotate(Guard([this] { CheckFinish(); }));
}

void HiddenBoxDialog::CheckFinish() {
  for (const Ref<HiddenBoxCell>& cell : cells) {
    // A cell's stored angle can be right while it is still turning, so the button waits; that
    // cell's own completion runs this check again.
    if (cell && (!cell->IsMatch() || cell->IsAnimating)) return;
  }
  if (openBtn) openBtn->SetActive(true);
}

// --- Water pipes -------------------------------------------------------------------------------

void WaterPipeCell::Setup(int to, std::function<void(WaterPipeCell&)> onClick, Action onTurned) {
  // Wraps into 0 to 359, so callers may pass 450 for 90 or -90 for 270.
  rotation = ((to % 360) + 360) % 360;
  if (seed) seed->rotation.z = static_cast<float>(rotation);
  onPointerClick = std::move(onClick);
  checkFinish = std::move(onTurned);
}

void WaterPipeCell::OnPointerClick(const PointerEvent&) {
  // Taps during a turn are dropped here, unlike the hidden box's cells, which accept them.
  if (isAnimating || isSource) return;
  Run(onPointerClick, *this);
}

void WaterPipeCell::Rotate() { Rotate((rotation + 90) % 360); }

void WaterPipeCell::Rotate(int to) {
  rotation = to;
  isAnimating = true;
  if (!seed) {
    isAnimating = false;
    return;
  }
  MiniGameMotion::Play(DoTurnTo(*seed, static_cast<float>(to), TurnSeconds))
      .OnComplete(Guard([this] {
        isAnimating = false;
        if (IsMatch() && !isUseless) Run(checkFinish);
      }));
}

bool WaterPipeCell::IsMatch() const {
  // A pipe flagged isRight also fits half a turn round: with matchAngle 270, both 270 and (270 +
  // 180) % 360 = 90 match.
  return rotation == matchAngle || (isRight && rotation == (matchAngle + 180) % 360);
}

void WaterPipeMap::Init(Action onFinish) {
  gameFinish = std::move(onFinish);
  matchList.clear();
  unMatchList.clear();
  const auto click = [this](WaterPipeCell& cell) { OnPointerClick(cell); };
  const auto check = Guard([this] { CheckFinish(); });
  for (const Ref<WaterPipeCell>& cell : cells) {
    // The source gets no handlers and keeps its template angle.
    if (!cell || cell->isSource) continue;
    cell->Setup(90 * Rng().Range(0, 4), click, check);
    // Useless pipes are shuffled and can be turned, but don't count towards the solution.
    if (!cell->isUseless) Allocation(*cell);
  }
  // A shuffle that happens to leave every counted pipe in place would leave nothing to play.
  if (unMatchList.empty() && !matchList.empty()) {
    WaterPipeCell& cell = *matchList.front();
    // A quarter turn breaks a match, even for a pipe that fits two ways, so Allocation files this
    // cell as unmatched. The reference is to the cell itself and outlives the erased list entry.
    cell.Setup(cell.rotation + 90, click, check);
    matchList.erase(matchList.begin());
    Allocation(cell);
  }
}

void WaterPipeMap::Allocation(WaterPipeCell& cell) {
  (cell.IsMatch() ? matchList : unMatchList).emplace_back(cell);
}

void WaterPipeMap::Allocation(WaterPipeCell& cell, bool lastMatch) {
  // A cell that matched before its quarter turn can't match after it, so it moves without a new
  // test. One that still doesn't match stays where it is.
  if (lastMatch) {
    Drop(matchList, cell);
    unMatchList.emplace_back(cell);
  } else if (cell.IsMatch()) {
    Drop(unMatchList, cell);
    matchList.emplace_back(cell);
  }
}

void WaterPipeMap::OnPointerClick(WaterPipeCell& cell) {
  // Once the last pipe is set right, further taps are ignored, so the solution can't be undone
  // while that pipe is still turning.
  if (unMatchList.empty()) return;
  // Read before Rotate, which changes the stored angle at once.
  const bool lastMatch = cell.IsMatch();
  cell.Rotate();
  if (!cell.isUseless) Allocation(cell, lastMatch);
}

void WaterPipeMap::CheckFinish() {
  if (!unMatchList.empty()) return;
  Log("game finish");
  Run(gameFinish);
}

void WaterPipeDialog::ReadyPlay() {
  CMiniGameDialog::ReadyPlay();
  if (box) box->SetActive(false);
  if (waterPipeMap) waterPipeMap->Init(Guard([this] { OpenBox(); }));
}

void WaterPipeDialog::OpenBox() {
  if (box) box->SetActive(true);
  if (waterPipeMap) waterPipeMap->Owner().SetActive(false);
  if (!clothes) return;
  Sequence& shake = MiniGameMotion::NewSequence(*clothes);
  shake.AppendInterval(0.5f);
  shake.Append(DoShakeRotation(*clothes, 0.5f, PrizeShake));
}

}  // namespace mirelune
