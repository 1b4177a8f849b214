/*
 * Builds the challenge scene, its boards and cells, and its two dialogs, then registers them along
 * with samples and the list of pictures the scene uses. MakeChallengeScene joins the parts and
 * stores the clock, hint button, board container and shade in the ChallengeController. Boards and
 * cells are templates of their own, entered under paths that the controller and the asset manager
 * declare. The night background is cut into bands, which are fitted around the board's frame on
 * layout.
 */
#include <array>
#include <string>

#include "catalog/counters/coin_group.h"
#include "engine/scene/samples.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/effects.h"
#include "kit/kit.h"
#include "play/challenge/challenge_board.h"
#include "play/challenge/challenge_controller.h"
#include "play/challenge/challenge_dialogs.h"
#include "play/challenge/challenge_timer.h"
#include "play/hints/hint_button.h"
#include "play/pause/pause_dialog.h"
#include "templates/play/challenge/challenge_templates.h"
#include "templates/play/play_templates.h"

namespace mirelune {
namespace {

constexpr Vec2 BoardSize{1000, 1280};
constexpr float BoardRim = 14;
constexpr Color BoardRimColor = Color::Hex(0xfff4d8);
constexpr Color ShadowColor = Color::Hex(0x1d1238);
constexpr Color FlashRed = Color::Hex(0xff3a30);

// The screen's night shows only around the board's frame, which hides the rest of it: four bands,
// each with its own part of the picture, so that nothing is drawn twice under the board.
class NightAroundFrame final : public Component {
 public:
  // The node to leave open; while it is null, OnLayout changes nothing.
  Ref<Node> frame;
  float inset = 0;  // How far the bands reach under the frame, past its rounded corners.
  Sprite night;
  // Above, below, left and right of the frame, in the order of the parts that OnLayout computes.
  std::array<Ref<Image>, 4> bands;

  void OnLayout() override {
    Node* hole = frame;
    if (!hole || !night) return;
    const Rect whole = Owner().LocalRect();
    // The frame's rectangle is carried through world space into this node's own, then shrunk by
    // the inset so that the bands reach under the rim. Cutting it to the screen keeps a band from
    // getting a negative size when the frame runs partly past an edge.
    const Rect inner = (Owner().ToWorld().Inverse() * hole->ToWorld())
                           .Bounds(hole->LocalRect())
                           .Grown(-inset)
                           .Intersection(whole);
    // With a screen from (-540, -960) to (540, 960) and an opening from (-500, -900) to (500,
    // 400), the top band covers y 400 to 960 and the bottom one -960 to -900, both at full width.
    // The side bands cover only y -900 to 400, each 40 wide, so no corner is covered twice.
    const std::array<Rect, 4> parts = {
        Rect{{whole.min.x, inner.max.y}, whole.max},
        Rect{whole.min, {whole.max.x, inner.min.y}},
        Rect{{whole.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
        Rect{{inner.max.x, inner.min.y}, {whole.max.x, inner.max.y}},
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
      Image* band = bands[i];
      if (!band) continue;
      const Rect& part = parts[i];
      // Bands are pinned to the middle of the screen, so their place is the distance between the
      // two centres: 680 up for that top band.
      band->Owner().At(part.PointAt(anchor::Center) - whole.PointAt(anchor::Center));
      band->Owner().Sized(part.Size());
      // The band's corners become fractions of the screen and then points in the picture's region.
      // That top band starts at 1360 / 1920, so it takes the region from about 0.71 to 1 in y, and
      // neighbouring bands meet without a seam.
      band->sprite.region = {night.region.PointAt((part.min - whole.min) / whole.Size()),
                             night.region.PointAt((part.max - whole.min) / whole.Size())};
    }
  }
};

void NightAround(Node& screen, Node& frame) {
  Node* whole = screen.NeedChild("night");
  Image* picture = whole ? whole->Need<Image>() : nullptr;
  if (!picture) return;
  NightAroundFrame& around = whole->AddChild("bands").Fill().Add<NightAroundFrame>();
  around.frame = frame;
  // The inset equals the rim of the card art drawn on the frame, so the bands' ends lie hidden
  // beneath it.
  around.inset = kit::art::CardRim;
  around.night = picture->sprite;
  for (int i = 0; i < 4; ++i) {
    Node& band = around.Owner().AddChild("band" + std::to_string(i)).Pin(anchor::Center);
    around.bands[i] = band.Add<Image>(picture->sprite);
  }
  // Comes last: the sprite is read from this image above, and leaving it in place would draw the
  // whole night under the board again.
  picture->Remove();
}

// D is deduced from both the dialog and the handler, so a handler inherited from a base class does
// not compile here. The handler is captured by value, as the parameter is gone when a tap comes;
// the dialog is captured by reference and must still exist then.
template <class D>
void On(AnimatedButton& button, D& dialog, void (D::*handler)()) {
  button.onClick.Add(dialog, [&dialog, handler] { (dialog.*handler)(); });
}

// A board: its tinted backdrop and the place that the cells fill; the tap lands on the board.
Node& MakeBoard(Node& parent) {
  Node& board = parent.AddChild("Challenge").Fill();
  board.Add<HitArea>();
  Image& back = board.Add<Image>(kit::Art("Challenge/Sprites/bg"));
  Node& content = board.AddChild("content").Fill();

  Node& answer = content.AddChild("answer").Sized({60, 60});
  ChallengeInitItems& items = board.Add<ChallengeInitItems>();
  items.backGround = back;
  items.content = content;
  items.answer = answer;
  // The marks are made only when asked for, under the node passed in. At scale 0.6 this one shows
  // 120 across, the size of the wrong mark.
  items.correctMark = [](Node& at) -> Node& {
    Node& mark = at.AddChild("correctMark").Sized({200, 200});
    mark.Add<Image>(kit::Art("Challenge/correct_mark"));
    mark.scale = {0.6f, 0.6f};
    return mark;
  };
  items.wrongMark = [](Node& at) -> Node& {
    Node& mark = at.AddChild("wrongMark").Sized({120, 120});
    mark.Add<Image>(kit::Art("Challenge/wrong_mark"));
    DoShakeRotation(mark, 0.4f, {{18, 0}, 14, 40, true});
    return mark;
  };
  return board;
}

Node& MakeItem(Node& parent) {
  Node& cell = parent.AddChild("ChallengeItem").Sized({300, 300});
  cell.Add<Image>();
  return cell;
}

// The ring that shows where the odd item lies once the hint is unlocked.
Node& MakeHintMark(Node& parent) {
  Node& mark = parent.AddChild("hintMark").Sized({300, 300});
  Image& ring = mark.Add<Image>(kit::Art("Play/area_hint"));
  ring.color = Color::Hex(0xffd54a);
  mark.Add<RotateEffect>().duration = 4;
  // Half a second up to 1.15 and half a second back to 1: the loop ends at the scale where it
  // began, so it repeats without a jump.
  Sequence& pulse = NewSequence(mark);
  pulse.Append(DoScale(mark, 1.15f, 0.5f).SetEase(Ease::InOutSine));
  pulse.Append(DoScale(mark, 1.0f, 0.5f).SetEase(Ease::InOutSine));
  pulse.SetLoops(Tween::Forever);
  return mark;
}

void MakeClock(Node& screen, ChallengeController& controller) {
  // With the pivot at its top edge, the panel hangs from 230 to 430 below the top of the screen.
  Node& panel = screen.AddChild("challengeTimer").Pin(anchor::Top, {0, -230}).Sized({1000, 200});
  panel.pivot = anchor::Top;
  panel.Add<Image>(kit::Art("Kit/card", kit::art::CardRim));
  ChallengeTimer& timer = panel.Add<ChallengeTimer>();
  controller.challengeTimer = timer;
  timer.timeCountingInterval = 0;

  Node& face = kit::Picture(panel, "clock", "Play/clock", {130, 150}).Owner();
  face.Pin(anchor::Left, {90, 6});
  timer.clock = face.Need<Image>();
  // The hand turns by turning this node, which stands at the hub of the face. The 38 high picture
  // is centred 16 above it, so it reaches from 3 below the hub to 35 above; the other hand, 56
  // high at 24, reaches from 4 below to 52 above.
  Node& sweep = face.AddChild("clockPointerPivotMin").At({0, -8});
  kit::Picture(sweep, "hand", "Play/clock_hand_short", {16, 38}).Owner().At({0, 16});
  timer.clockPointerPivotMin = sweep.Add<RotationPivot>();
  Node& hand = face.AddChild("clockPointerPivot").At({0, -8});
  kit::Picture(hand, "hand", "Play/clock_hand", {14, 56}).Owner().At({0, 24});
  timer.clockPointerPivot = hand.Add<RotationPivot>();

  Text& title = kit::Label(panel, "title", "Find The Odd One", {kit::type::Heading});
  // The name keeps clear of the clock face at its left and of the seconds at its right.
  title.Owner().Fill(240, 70, 240, 10);
  timer.title = title;
  Text& seconds =
      kit::Lettering(panel, "digitTime", "20", kit::type::Title, kit::palette::RibbonEdge);
  seconds.Owner().Pin(anchor::Right, {-50, 0}).Sized({180, 120});
  timer.digitTime = seconds;
  Text& score =
      kit::Label(panel, "ScoreText", "SCORE: 0", {kit::type::Body, kit::Ground::Paper, 500});
  score.color = kit::palette::Muted;
  // Score and title share the 200 high panel: this box runs from 10 to 80 above the bottom edge,
  // the title's from 70 to 190.
  score.Owner().Fill(240, 10, 240, 120);
  controller.ScoreText = score;
}

void MakeTopBar(Node& screen, ChallengeController& controller) {
  MakePauseButton(screen, "OnPauseClick", controller, [&controller] { controller.OnPauseClick(); });

  Text& coins = kit::Counter(screen, "coinGroupButton", "Kit/coin", "0", 290);
  // Counter returns the number's text; its parent is the node to pin and to give the CoinGroup.
  Node& counter = *coins.Owner().Parent();
  counter.Pin(anchor::Top, {0, -75});
  counter.Add<CoinGroup>().text = coins;

  auto [button, cost] =
      MakeHintButton(screen, controller, [&controller] { controller.OnHintClick(); });
  controller.hintCoinText = cost;
  controller.hintButton = button;
  // The challenge's hint is unlocked by its own offer: no badge of free hints and no video mark,
  // and its price always shows.
  button.freeHint = nullptr;
  button.freeHintText = nullptr;
  button.videoImage = nullptr;
  button.coinContainer = nullptr;
}

Node& MakeChallengeScene(Node& parent) {
  Node& screen = kit::Screen(parent);
  ChallengeController& controller = screen.Add<ChallengeController>();
  controller.canvas = screen;
  MakeTopBar(screen, controller);
  MakeClock(screen, controller);

  Node& frame = screen.AddChild("boardFrame").Pin(anchor::Bottom, {0, 60});
  frame.pivot = anchor::Bottom;
  frame.Sized(BoardSize + Vec2(2 * BoardRim, 2 * BoardRim));
  Image& rim = frame.Add<Image>(kit::Art("Kit/card", kit::art::CardRim));
  rim.color = BoardRimColor;
  rim.fillCenter = false;  // The board covers the card's middle.
  NightAround(screen, frame);
  // The board fills this node, and the mask clips whatever it draws outside 1000 by 1280.
  Node& container = frame.AddChild("levelContainer").Sized(BoardSize);
  container.Add<RectMask>();
  controller.levelContainer = container;

  // Added after the container, so it lies over the board; at alpha 0 it is there but unseen.
  Node& cover = frame.AddChild("shadow").Sized(BoardSize);
  Image& shade = cover.Add<Image>();
  shade.color = ShadowColor;
  shade.color.a = 0;
  controller.shadow = shade;
  // A function, not a finished node: each call builds a new ring.
  controller.hintMarkPrefab = MakeHintMark;
  return screen;
}

// Dialogs.

Node& MakeChallengeTimeOutDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<ChallengeTimeOutDialog>(parent, "RUN OVER");
  Node& scores = kit::Row(sheet, "scores", 80);
  Node& now = kit::Column(scores, "now", 4);
  kit::Label(now, "caption", "SCORE", {kit::type::Small, kit::Ground::Paper, 300}).color =
      kit::palette::Muted;
  dialog.scoreText = kit::Lettering(now, "scoreText", "0", 110, kit::palette::RibbonEdge);
  dialog.scoreText->Owner().Sized({300, 130});
  Node& best = kit::Column(scores, "best", 4);
  kit::Picture(best, "star", "Kit/star", {90, 90});
  dialog.bestScore =
      kit::Label(best, "bestScore", "BEST: ", {kit::type::Body, kit::Ground::Paper, 300});

  AnimatedButton& revive = kit::PriceButton(sheet, "OnReviveButtonClick", "REVIVE",
                                            "Kit/icon_share", "ONCE", kit::Green);
  On(revive, dialog, &ChallengeTimeOutDialog::OnReviveButtonClick);
  dialog.reviveBtn = revive;
  // The 200 is only the text on the button. OnAddTime gets no amount from here, so changing this
  // text does not change what the handler does.
  AnimatedButton& coins =
      kit::PriceButton(sheet, "OnAddTime", "+60 SECONDS", "Kit/coin", "200", kit::Gold);
  On(coins, dialog, &ChallengeTimeOutDialog::OnAddTime);
  dialog.consumeCoinButton = coins;
  AnimatedButton& video = kit::PriceButton(sheet, "OnWatchAdClicked", "+60 SECONDS",
                                           "Play/video_mark", "FREE", kit::Green);
  On(video, dialog, &ChallengeTimeOutDialog::OnWatchAdClicked);
  dialog.videoButton = video.Owner();
  Node& spinner = kit::Picture(video.Owner(), "videoLoading", "Kit/spinner", {70, 70}).Owner();
  spinner.Pin(anchor::Right, {-75, 14});
  spinner.Add<RotateEffect>().duration = 1;
  dialog.videoLoading = spinner;
  AnimatedButton& reward =
      kit::PriceButton(sheet, "rewardBtn", "DAILY HEART", "Kit/heart", "+1", kit::Rose);
  dialog.rewardBtn = reward;

  Node& ways = kit::Row(sheet, "ways");
  On(kit::IconButton(ways, "OnHomeClick", "Kit/icon_home", kit::Violet), dialog,
     &ChallengeTimeOutDialog::OnHomeClick);
  On(kit::Button(ways, "GoToFailDialog", "GIVE UP", kit::Violet, 280), dialog,
     &ChallengeTimeOutDialog::GoToFailDialog);
  On(kit::Button(ways, "OnRetryClick", "RETRY", kit::Green, 280), dialog,
     &ChallengeTimeOutDialog::OnRetryClick);
  On(kit::CloseButton(sheet, "OnCloseClick"), dialog, &ChallengeTimeOutDialog::OnCloseClick);
  return dialog.Owner();
}

Node& MakeUnlockHintDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<UnlockHintDialog>(parent, "NEED A HINT?");
  kit::Picture(sheet, "hint", "Play/float_hint", {170, 170});
  kit::Paragraph(sheet, "Unlock the hint and the odd one on this board is circled for you.");
  On(kit::PriceButton(sheet, "OnCoinClicked", "UNLOCK", "Kit/coin", "100"), dialog,
     &UnlockHintDialog::OnCoinClicked);
  AnimatedButton& video =
      kit::PriceButton(sheet, "OnVideoAdClicked", "UNLOCK", "Play/video_mark", "FREE", kit::Green);
  On(video, dialog, &UnlockHintDialog::OnVideoAdClicked);
  dialog.videoButton = video.Owner();
  Node& spinner = kit::Picture(video.Owner(), "videoLoading", "Kit/spinner", {70, 70}).Owner();
  spinner.Pin(anchor::Right, {-75, 14});
  spinner.Add<RotateEffect>().duration = 1;
  dialog.videoLoading = spinner;
  AnimatedButton& close = kit::CloseButton(sheet, "closeBtn");
  // Structured bindings could not be captured by name before C++20; the init-capture makes an
  // ordinary reference instead.
  close.onClick.Add(dialog, [&dialog = dialog] { dialog.Close(); });
  return dialog.Owner();
}

}  // namespace

void RegisterChallengeTemplates() {
  Templates& templates = Templates::Current();
  templates.Add("Scenes/Challenge", MakeChallengeScene);
  templates.Add(ChallengeController::ChallengeLevelPath, MakeBoard);
  templates.Add(ChallengeAssetManager::ItemPath, MakeItem);
  templates.Add("Dialogs/ChallengeTimeOutDialog", MakeChallengeTimeOutDialog);
  templates.Add("Dialogs/UnlockHintDialog", MakeUnlockHintDialog);
  // The challenge pauses into the level's own pause dialog.
  templates.Add("Dialogs/ChallengePauseDialog", [](Node& parent) -> Node& {
    // PauseDialog is looked up when this builder runs, so it may be registered after this template
    // but must be there by the first pause.
    return *InstantiateAt("Dialogs/PauseDialog", parent);
  });

  Samples& samples = Samples::Current();
  samples.Add(SceneNavigator::Challenge, [] { SceneNavigator::GotoChallenge(); });
  samples.Add(ChallengeTimeOutDialog::TemplateName, [] {
    ChallengeTimeOutDialogContext context(1);
    context.ChallengeScore = {24, 31, 22};
    DialogUtil::ShowDialogWithContext(ChallengeTimeOutDialog::TemplateName, context);
  });
  samples.Add("ChallengePauseDialog", [] {
    DialogUtil::ShowDialogWithContext("ChallengePauseDialog", PauseDialogContext());
  });
  samples.Add(UnlockHintDialog::TemplateName, [] {
    DialogUtil::ShowDialogWithContext(UnlockHintDialog::TemplateName, UnlockHintDialogContext());
  });
  Scenes::Current().SetPictures(SceneNavigator::Challenge, [] {
    // The list is built when the function is called: the background, the two marks and the sprites
    // of every set. SetCount bounds the loop, so a set added to the asset manager is taken in
    // without a change here. A sprite shared by two sets is listed twice.
    std::vector<std::string> paths = {ChallengeAssetManager::BackgroundPath,
                                      "Challenge/correct_mark", "Challenge/wrong_mark"};
    for (int set = 0; set < ChallengeAssetManager::SetCount; ++set) {
      for (const std::string& sprite : ChallengeAssetManager::Set(set).sprites) {
        paths.push_back(sprite);
      }
    }
    return paths;
  });
}

}  // namespace mirelune
