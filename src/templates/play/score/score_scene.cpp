#include <array>
#include <memory>

#include "catalog/counters/coin_group.h"
#include "catalog/progress/chapter_progress_bar.h"
#include "catalog/progress/chapter_progress_manager.h"
#include "engine/scene/samples.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"
#include "foundation/widgets/effects.h"
#include "foundation/widgets/progress_bar.h"
#include "host/videos/rewarded_video_button.h"
#include "kit/kit.h"
#include "play/clock/bottom_bar.h"
#include "play/results/win_stars.h"
#include "play/score/done_game_dialog.h"
#include "play/score/eraser_texture.h"
#include "play/score/flexible_game_controller.h"
#include "play/score/flexible_widgets.h"
#include "play/score/score_dialogs.h"
#include "play/score/score_ports.h"
#include "story/lists/unlock_chapter_dialog.h"
#include "templates/catalog/chapter_bar.h"
#include "templates/catalog/counters.h"
#include "templates/play/play_templates.h"
#include "templates/play/score/score_templates.h"

namespace mirelune {
namespace {

constexpr float StarBarWidth = 560;
constexpr Vec2 MarkerSize{84, 84};
constexpr Color Dim = Color::Hex(0x3a2a5a);
// A star still to be won, and a wrong tap still allowed: faint shapes in their slots.
constexpr Color UnlitStar = Color::Hex(0x8a78c0, 0.6f);
constexpr Color UnusedMiss = Color::Hex(0x8a78c0, 0.5f);

template <class D>
void On(AnimatedButton& button, D& dialog, void (D::*handler)()) {
  button.onClick.Add(dialog, [&dialog, handler] { (dialog.*handler)(); });
}

CollectedStar& StarMarker(Node& track, int index) {
  Node& marker = track.AddChild("star" + std::to_string(index)).Pin(anchor::Left).Sized(MarkerSize);
  CollectedStar& star = marker.Add<CollectedStar>();
  kit::Picture(marker, "slot", "Kit/slot", MarkerSize);
  kit::Picture(marker, "unlit", "Kit/star", MarkerSize * 0.7f).color = UnlitStar;
  star.collectedImg = kit::Picture(marker, "collectedImg", "Kit/star", MarkerSize * 0.9f);
  Particles& burst = marker.AddChild("particle").Sized({10, 10}).Add<Particles>();
  star.particle = burst;
  return star;
}

// The score mode's bar: the stars won so far on a bar, the finds and the wrong taps left, and
// the Done button.
void MakeFlexibleBar(Node& screen, FlexibleGameController& controller) {
  if (BottomBar* clock = controller.bottomBar) {
    // The level clock keeps its count for leaving the level, but is neither seen nor heard.
    for (Node* part : clock->Owner().Children()) part->SetActive(false);
    if (Image* warning = clock->warningBg) warning->Owner().SetActive(false);
    clock->warningBg = nullptr;
  }
  controller.reduceTimerPrefab = nullptr;

  Node& bar = screen.AddChild("flexibleBottomBar").Pin(anchor::Bottom, {0, 14});
  bar.pivot = anchor::Bottom;
  bar.Sized({1040, 246});
  bar.Add<Image>(kit::Art("Kit/card", kit::art::CardRim)).color = Color{1, 1, 1, 0.96f};
  FlexibleBottomBar& counts = bar.Add<FlexibleBottomBar>();
  controller.flexibleBottomBar = counts;

  // The star bar.
  Node& track = bar.AddChild("starProBar").Pin(anchor::TopLeft, {60, -70});
  track.pivot = anchor::Left;
  track.Sized({StarBarWidth, 40});
  track.Add<Image>(kit::Art("Play/bar_track", 20));
  Node& fill = track.AddChild("progress").Pin(anchor::Left, {4, 0});
  fill.Sized({StarBarWidth - 8, 32});
  // The fill grows sideways from its lower left corner.
  fill.pivot = anchor::BottomLeft;
  fill.anchoredPosition.y -= fill.Height() / 2;
  fill.Add<Image>(kit::Art("Play/bar_fill", 16));
  ProgressBar& progress = track.Add<ProgressBar>();
  progress.progressImg = fill;
  progress.progressMinSize = 0;
  progress.progressMaxSize = StarBarWidth - 8;
  CollectStarProBar& stars = bar.Add<CollectStarProBar>();
  stars.starProBar = progress;
  for (int i = 0; i < 3; ++i) stars.stars.emplace_back(StarMarker(track, i));
  stars.stars.back()->Owner().anchoredPosition.x = StarBarWidth;
  controller.collectStarProBar = stars;

  // The finds and the three wrong taps allowed.
  Node& found = bar.AddChild("found").Pin(anchor::BottomLeft, {60, 30}).Sized({260, 90});
  found.pivot = anchor::BottomLeft;
  kit::Picture(found, "icon", "Play/star", {80, 80}).Owner().Pin(anchor::Left);
  Text& count = kit::Label(found, "wrongTxt", "x 0", {kit::type::Heading, kit::Ground::Paper, 170});
  count.Owner().Fill(90, 0, 0, 0);
  counts.wrongTxt = count;
  Node& misses = bar.AddChild("wrongImgs").Pin(anchor::BottomLeft, {360, 30}).Sized({260, 90});
  misses.pivot = anchor::BottomLeft;
  for (int i = 0; i < 3; ++i) {
    Node& cell =
        misses.AddChild("wrong" + std::to_string(i)).Pin(anchor::Left, {45 + 85.0f * i, 0});
    cell.Sized({76, 76});
    kit::Picture(cell, "slot", "Kit/slot", {76, 76});
    kit::Picture(cell, "unused", "Challenge/wrong_mark", {44, 44}).color = UnusedMiss;
    Node& cross = kit::Picture(cell, "mark", "Challenge/wrong_mark", {60, 60}).Owner();
    counts.wrongImgs.emplace_back(cross);
  }

  // The page dots of the picture-after-picture variant.
  Node& dots = bar.AddChild("dotParent").Pin(anchor::Top, {0, -14}).Sized({160, 20});
  dots.SetActive(false);
  for (int i = 0; i < FlexibleGameController::totalPage; ++i) {
    Node& spot = dots.AddChild("dot" + std::to_string(i)).Pin(anchor::Left, {20 + 40.0f * i, 0});
    spot.Sized({16, 16}).Add<Image>(kit::Art("Kit/spot")).color = Dim;
  }
  Node& selected = dots.Child(0).AddChild("selectDot").Sized({20, 20});
  selected.Add<Image>(kit::Art("Kit/spot"));
  counts.dotParent = dots;
  counts.selectDot = selected;

  // Done.
  AnimatedButton& done = kit::Button(bar, "OnDoneClickEvent", "DONE", kit::Violet, 300);
  done.Owner().Pin(anchor::Right, {-40, 0}).pivot = anchor::Right;
  done.onClick.Add(controller, [&controller] { controller.OnDoneClickEvent(); });
  controller.doneBtn = done;
  controller.doneBtnImage = done.Owner().Need<Image>();
  controller.lightBtnSprite = kit::Art(kit::art::ButtonPicture(kit::Green), kit::art::ButtonRim);
}

template <class G>
Node& Guide(Node& parent, const char* name, const char* words, G*& made) {
  // Held by its middle, so that the guide's slide of half its height below the screen's edge
  // takes it wholly off the screen; its lower edge stands 300 above that edge.
  constexpr Vec2 size{900, 220};
  Node& guide = parent.AddChild(name).Pin(anchor::Bottom).Sized(size);
  guide.pivot = anchor::Center;
  guide.At({0, 300 + size.y / 2});
  guide.Add<HitArea>();
  guide.Add<Image>(kit::Art("Play/tip_bubble", 60));
  made = &guide.Add<G>();
  Text& text = kit::Paragraph(guide, "words", words, {kit::type::Body, kit::Ground::Paper, 800});
  text.Owner().Fill(50, 40, 50, 40);
  return guide;
}

void MakeGuides(Node& screen, FlexibleGameController& controller) {
  Node& layer = screen.AddChild("guides").Fill();
  FlexibleGuideController& guides = layer.Add<FlexibleGuideController>();
  guides.canvas = layer;
  guides.doneGuide = [](Node& at) -> Node& {
    FlexibleDoneGuide* guide = nullptr;
    Node& node = Guide(at, "FlexibleDoneGuide",
                       "Stop whenever you like: tap DONE to keep the stars you have found.", guide);
    Node& arrow = kit::Picture(node, "arrow", "Kit/icon_back", {80, 80}).Owner();
    arrow.Pin(anchor::BottomRight, {-140, -50}).Turned(90);
    guide->arrow = arrow;
    return node;
  };
  guides.noMoreDiffGuide = [](Node& at) -> Node& {
    FlexibleGuide* guide = nullptr;
    return Guide(at, "FlexibleGuide", "Every difference here is found. Tap DONE for your stars.",
                 guide);
  };
  controller.guideController = guides;
}

Node& MakeFlexibleGameScene(Node& parent) {
  FlexibleGameController* made = nullptr;
  Node& screen = MakeLevelScene(parent, [&made](Node& at) -> GameController& {
    made = &at.Add<FlexibleGameController>();
    return *made;
  });
  MakeFlexibleBar(screen, *made);
  MakeGuides(screen, *made);
  return screen;
}

// Dialogs.

Node& MakeGameFailDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<GameFailDialog>(parent, "OUT OF TRIES");
  dialog.levelTxt = kit::Heading(sheet, "levelTxt", "LEVEL 1");
  kit::Picture(sheet, "detective", "Characters/wren_sad", {240, 326});
  kit::Paragraph(sheet, "Three wrong taps end the search. Look again with fresh eyes?");
  // Retry is entered through the hearts, which take taps as every heart counter does.
  EnergyGroup& hearts = HeartCounter(sheet);
  hearts.Owner().Sized({hearts.Owner().Width(), kit::measure::TapTarget});
  dialog.energyGroup = hearts;
  Node& buttons = kit::Row(sheet);
  On(kit::Button(buttons, "OnCloseEvent", "LEVELS", kit::Violet), dialog,
     &GameFailDialog::OnCloseEvent);
  AnimatedButton& retry = kit::Button(buttons, "OnRetryClickEvent", "RETRY", kit::Green);
  On(retry, dialog, &GameFailDialog::OnRetryClickEvent);
  dialog.retryBtn = retry;
  return dialog.Owner();
}

Node& MakeNoReachStandardDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<NoReachStandardDialog>(parent, "CHAPTER GOAL");
  kit::Paragraph(sheet,
                 "The next chapter opens once this one's stars reach their goal. Replay its "
                 "levels and find more differences to earn them.");
  dialog.chapterProgressBar = ChapterBar(sheet, 560, true);
  On(kit::WideButton(sheet, "OnCloseClick", "TO THE LEVELS", kit::Green), dialog,
     &NoReachStandardDialog::OnCloseClick);
  return dialog.Owner();
}

// A burst of sparkles that a star throws out when it lands and as it breathes.
Particles& StarSparks(Node& slot, const char* name, int count, Particles::Range speed) {
  Particles& sparks = slot.AddChild(name).Sized({10, 10}).Add<Particles>();
  sparks.sprite = kit::Art("Play/sparkle");
  sparks.playOnStart = false;
  sparks.burst = count;
  sparks.rate = 0;
  sparks.duration = 0.1f;
  sparks.lifetime = {0.5f, 0.9f};
  sparks.speed = speed;
  sparks.size = {22, 40};
  sparks.spin = {-180, 180};
  sparks.drag = 1.5f;
  return sparks;
}

// The page's three stars over their empty slots. The stars are a group of their own, which Next
// lifts off the page to fly them to the chapter's bar; the slots stay on the page and leave with
// it.
Node& StarGroup(Node& sheet, WinDialogAnimation& animation) {
  constexpr float Gap = 20;
  constexpr std::array<float, 3> Sizes{140, 170, 140};
  Node& slots = kit::Row(sheet, "starSlots", Gap);
  Node& group = slots.AddChild("starGroup").Fill().Floating();
  float left = -(Sizes[0] + Sizes[1] + Sizes[2] + 2 * Gap) / 2;
  for (int i = 0; i < 3; ++i) {
    const float size = Sizes[i];
    Node& slot = slots.AddChild("slot" + std::to_string(i)).Sized({size, size});
    kit::Picture(slot, "frame", "Kit/slot", {size, size});
    kit::Picture(slot, "unlit", "Kit/star", Vec2(size, size) * 0.7f).color = UnlitStar;

    Node& holder = group.AddChild("star" + std::to_string(i)).Sized({size, size});
    holder.At({left + size / 2, 0});
    left += size + Gap;
    Node& star = holder.AddChild("star").Sized({size, size});
    animation.stars.emplace_back(star.Add<Image>(kit::Art("Kit/star")));
    WinStarAnim& anim = star.Add<WinStarAnim>();
    anim.star = star.Need<Image>();
    Node& glow = star.AddChild("glow").Sized({size * 1.4f, size * 1.4f});
    anim.starFrame = glow.Add<Image>(kit::Art("Play/hint_glow"));
    glow.SetSiblingIndex(0);
    // Beside the star rather than on it, so that its landing scale does not throw them wide.
    anim.bigParticle = StarSparks(holder, "bigParticle", 22, {260, 460});
    anim.particle = StarSparks(holder, "particle", 8, {90, 180});
    animation.starAnim.emplace_back(anim);
  }
  group.SetAsLastSibling();
  return group;
}

// Where the guide's card and arrow stand on the other result page, from the screen's middle.
constexpr Vec2 GuideOverVerdict{0, 217};
constexpr Vec2 GuideArrowOverBar{0, -45};

// The one-time guide to the chapter's goal, over the whole of a result page.
DoneGameGuide& MakeDoneGameGuide(Node& layer) {
  Node& guide = layer.AddChild("doneGameGuide").Fill();
  guide.Add<HitArea>();
  DoneGameGuide& goal = guide.Add<DoneGameGuide>();
  AnimatedButton& tap = guide.Add<AnimatedButton>();
  tap.onClick.Add(goal, [&goal] { goal.OnClickEvent(); });
  Node& card = guide.AddChild("panel").Pin(anchor::Top, {0, -300}).Sized({900, 300});
  card.pivot = anchor::Top;
  card.Add<Image>(kit::Art("Play/tip_bubble", 60));
  kit::Paragraph(card, "words",
                 "Stars fill the chapter's bar. Reach its goal to open the next chapter.",
                 {kit::type::Body, kit::Ground::Paper, 600})
      .Owner()
      .Fill(40, 30, 220, 30);
  Node& total = card.AddChild("goal").Pin(anchor::Right, {-40, 0}).Sized({160, 160});
  kit::Picture(total, "star", "Kit/star", {150, 150});
  goal.totalTxt = kit::Lettering(total, "totalTxt", "0", kit::type::Body, kit::palette::RibbonEdge);
  goal.totalTxt->Owner().Fill(10, 24, 10, 10);
  Node& arrow = kit::Picture(guide, "arrow", "Kit/icon_back", {90, 90}).Owner();
  arrow.Pin(anchor::Top, {0, -240}).Turned(-90);
  goal.arrow = arrow;
  goal.rectTransform = card;
  guide.SetActive(false);
  return goal;
}

Node& MakeFlexibleWinDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<FlexibleWinDialog>(parent, "LEVEL");
  dialog.panel->Add<FadeGroup>();
  dialog.levelTitle = dialog.panel->Need<Text>("title");
  WinDialogAnimation& animation = sheet.Add<WinDialogAnimation>();
  dialog.winDialogAnimation = animation;
  dialog.starGroup = StarGroup(sheet, animation);
  animation.tileGroup = dialog.panel;

  Node& tip = sheet.AddChild("findTip").Sized({700, 110});
  Text& hidden =
      kit::Paragraph(tip, "words", "Some differences are still hiding. Replay for more stars!",
                     {kit::type::Small, kit::Ground::Paper, 680});
  hidden.color = kit::palette::Muted;
  hidden.Owner().Fill();
  tip.SetActive(false);
  dialog.findTip = tip;

  MakeResultBody(sheet, dialog, 200);

  Node& buttons = kit::Row(sheet);
  AnimatedButton& replay =
      kit::Button(buttons, "OnLevelListBtnClicked", "REPLAY", kit::Violet, 300);
  replay.onClick.Add(dialog, [&d = dialog] { d.OnLevelListBtnClicked(); });
  dialog.btn1 = replay.Owner().Add<FadeGroup>();
  AnimatedButton& next = kit::WideButton(buttons, "OnNextClick", "NEXT", kit::Green);
  next.onClick.Add(dialog, [&d = dialog] { d.OnNextClick(); });
  dialog.btn2 = next.Owner().Add<FadeGroup>();
  MakeResultFrame(dialog);
  // The next level is entered through the header's hearts.
  dialog.energyGroup = dialog.energyGroupButton;

  // The chapter's bar waits above the screen's top edge until it slides in.
  // It is the bar's own node that slides, so the card hangs from it.
  Node& layer = dialog.Owner();
  ChapterProgressBar& chapterBar = ChapterBar(layer, 700, false);
  Node& top = chapterBar.Owner().Pin(anchor::Top);
  top.pivot = anchor::Bottom;
  Node& card = top.AddChild("card").Sized({1080, 220});
  card.Add<Image>(kit::Art("Kit/card", kit::art::CardRim));
  card.SetSiblingIndex(0);
  dialog.chapterProgressBar = chapterBar;
  // The stars set off while the bar is still sliding in: they head for where the bar's own star
  // will stand once it is down.
  const Node& total = *top.NeedChild("totalAnswer");
  const Vec2 star = total.LocalPosition() + total.LocalRect().Center();
  animation.proStarPos =
      layer.AddChild("proStarPos").Pin(anchor::Top, {star.x, star.y - top.Height()});
  top.SetActive(false);

  dialog.doneGameGuide = MakeDoneGameGuide(layer);
  return dialog.Owner();
}

// The other result page: the verdict and the finds, the chapter's bar and its goal, the gift,
// and the ways on, which pop in.
Node& MakeDoneGameDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<DoneGameDialog>(parent, "LEVEL");
  dialog.levelTxt = dialog.panel->Need<Text>("title");

  Node& result = kit::Row(sheet, "result", 40);
  Image& grade = kit::Picture(result, "evaluateImg", "Lists/grade_a", {170, 170});
  dialog.evaluateImg = grade;
  dialog.classSprite = {kit::Art("Lists/grade_a"), kit::Art("Lists/grade_s")};
  Node& words = kit::Column(result, "words", 8);
  Node& found = words.AddChild("found").Sized({300, 110});
  kit::Picture(found, "icon", "Play/star", {96, 96}).Owner().Pin(anchor::Left);
  dialog.thisAnswerTxt =
      kit::Lettering(found, "thisAnswerTxt", "x 0", 96, kit::palette::RibbonEdge);
  dialog.thisAnswerTxt->Owner().Fill(110, 0, 0, 0);
  dialog.evaluateTxt = kit::Paragraph(words, "evaluateTxt", DoneGameDialog::evaluateStrs[1],
                                      {kit::type::Body, kit::Ground::Paper, 460});

  Node& goal = sheet.AddChild("goal").Sized({760, 90});
  Text& caption =
      kit::Label(goal, "caption", "Chapter goal", {kit::type::Body, kit::Ground::Paper, 420});
  caption.color = kit::palette::Muted;
  caption.Owner().Pin(anchor::Left).pivot = anchor::Left;
  Node& stars = goal.AddChild("stars").Pin(anchor::Right).Sized({260, 90});
  stars.pivot = anchor::Right;
  kit::Picture(stars, "star", "Kit/star", {80, 80}).Owner().Pin(anchor::Left);
  dialog.guideCountTxt =
      kit::Label(stars, "guideCountTxt", "0", {kit::type::Heading, kit::Ground::Paper, 160});
  dialog.guideCountTxt->Owner().Fill(96, 0, 0, 0);
  dialog.chapterProgressBar = ChapterBar(sheet, 560, false);

  const GiftOfferParts gift = MakeGiftOffer(sheet);
  On(gift.button, dialog, &DoneGameDialog::OnRewardVideoClicked);
  TakeGiftOffer(dialog, gift);

  Node& buttons = kit::Row(sheet, "buttons", 24);
  AnimatedButton& back = kit::IconButton(buttons, "OnBackClick", "Kit/icon_list", kit::Violet);
  On(back, dialog, &DoneGameDialog::OnBackClick);
  AnimatedButton& retry = kit::Button(buttons, "OnRetryClick", "RETRY", kit::Violet, 240);
  On(retry, dialog, &DoneGameDialog::OnRetryClick);
  AnimatedButton& next = kit::Button(buttons, "OnNextClick", "NEXT", kit::Green);
  On(next, dialog, &DoneGameDialog::OnNextClick);
  for (AnimatedButton* button : {&back, &retry, &next})
    dialog.scaleBtn.emplace_back(button->Owner());

  MakeFloatVideoAdPlaces(dialog.Owner(), dialog.floatVideoAdPositions);
  Node& character = kit::Picture(*dialog.panel, "character", "Characters/wren", {280, 380}).Owner();
  character.Pin(anchor::Top, {0, 300});
  character.SetSiblingIndex(0);
  // Here the chapter's bar lies within the page, under its verdict: the guide's card stands over
  // the verdict, and its arrow points down at the bar.
  DoneGameGuide& guide = MakeDoneGameGuide(dialog.Owner());
  guide.rectTransform->pivot = anchor::Center;
  guide.rectTransform->Pin(anchor::Center, GuideOverVerdict);
  guide.arrow->Pin(anchor::Center, GuideArrowOverBar).Turned(90);
  guide.arrow->Need<Image>()->color = kit::palette::RibbonEdge;  // Drawn on paper, not the night.
  dialog.doneGameGuide = guide;
  return dialog.Owner();
}

// A scratch card that shows the surface at work: coins wait under the foil.
Node& MakeScratchCard(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<Dialog<>>(parent, "SCRATCH CARD");
  kit::Paragraph(sheet, "Rub the foil to see what lies beneath.");
  Node& card = sheet.AddChild("card").Sized({600, 320});
  card.Add<Image>(kit::Art("Kit/card", kit::art::CardRim));
  Node& prize = kit::Row(card, "prize", 20);
  kit::Picture(prize, "coin", "Kit/coin", {160, 160});
  kit::Lettering(prize, "amount", "+100", kit::type::Title, kit::palette::RibbonEdge)
      .Owner()
      .Sized({240, 140});
  Node& foil = card.AddChild("foil").Sized({600, 320});
  Image& surface = foil.Add<Image>(kit::Art("Scratch/foil"));
  surface.takesHits = true;
  EraserTexture& eraser = foil.Add<EraserTexture>();
  eraser.image = surface;
  eraser.brushScale = 70;
  AnimatedButton& close = kit::CloseButton(sheet, "closeBtn");
  close.onClick.Add(dialog, [&d = dialog] { d.Close(); });
  return dialog.Owner();
}

// The play that the result page's sample shows, kept while the page may read it.
struct SampleSession {
  std::shared_ptr<GameSession> session;
};

// A play of the current level that found all but one difference and raised the chapter's stars.
std::shared_ptr<LevelRecorder> SamplePlay() {
  LevelManager& levels = LevelManager::Instance();
  const ChapterInfo* chapter = levels.GetCurrentChapter();
  const LevelInfo* slot = levels.GetLevelInfo(chapter, levels.CurrentLevel());
  if (!chapter || !slot) return nullptr;
  SampleSession& sample = PerRun<SampleSession>();
  sample.session = std::make_shared<GameSession>(levels.CreateSession(chapter, *slot));
  auto recorder = std::make_shared<LevelRecorder>(*sample.session, *chapter, *slot);
  recorder->AppendAnswerCount(*sample.session);
  for (int order = 1; order < recorder->totalAnswerCount; ++order) recorder->Correct(order);
  recorder->Evaluate();
  recorder->isAdvances = true;
  return recorder;
}

// The lists' announcement that a chapter has opened, for the result page.
class UnlockChapterNoticeFromLists final : public ChapterUnlockNotice {
 public:
  void Show(Action goPlay, Action onClose) override {
    UnlockChapterDialog::ShowDialog(std::move(goPlay), std::move(onClose));
  }
};

}  // namespace

void RegisterScoreTemplates() {
  Templates& templates = Templates::Current();
  templates.Add("Scenes/FlexibleGame", MakeFlexibleGameScene);
  templates.Add("Dialogs/GameFailDialog", MakeGameFailDialog);
  templates.Add("Dialogs/NoReachStandardDialog", MakeNoReachStandardDialog);
  templates.Add("Dialogs/FlexibleWinDialog", MakeFlexibleWinDialog);
  templates.Add("Dialogs/DoneGameDialog", MakeDoneGameDialog);
  templates.Add("Dialogs/ScratchCard", MakeScratchCard);
  Plug<ChapterUnlockNotice>(std::make_shared<UnlockChapterNoticeFromLists>());

  Samples& samples = Samples::Current();
  samples.Add("ScratchCard", [] { DialogUtil::ShowDialog("ScratchCard"); });
  samples.Add("GameFailDialog", [] { GameFailDialog::ShowDialog(); });
  samples.Add("NoReachStandardDialog", [] { NoReachStandardDialog::ShowDialog(); });
  samples.Add("FlexibleWinDialog", [] {
    LevelManager& levels = LevelManager::Instance();
    WinDialogContext context(levels.CurrentChapter(), levels.CurrentLevel(), true, false, {});
    context.LevelRecorder = SamplePlay();
    DialogUtil::ShowDialogWithContext("FlexibleWinDialog", std::move(context));
  });
  samples.Add(DoneGameDialog::TemplateName, [] {
    DoneGameDialogContext context;
    context.levelRecorder = SamplePlay();
    DialogUtil::ShowDialogWithContext(DoneGameDialog::TemplateName, std::move(context));
  });
  samples.Add(SceneNavigator::FlexibleGame, [] {
    const LevelManager& levels = LevelManager::Instance();
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
  });
}

}  // namespace mirelune
