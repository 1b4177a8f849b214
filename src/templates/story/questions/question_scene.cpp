#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scene_navigator.h"
#include "kit/kit.h"
#include "story/questions/game_find_mode.h"
#include "story/questions/game_memory_mode.h"
#include "story/questions/game_selection_mode.h"
#include "story/questions/new_mode_game_controller.h"
#include "templates/story/questions/question_templates.h"

namespace mirelune {
namespace {

constexpr Vec2 ReferenceScreen{1080, 1920};
constexpr float TimeY = 855;  // The seconds, from the middle of a reference screen.
constexpr float ClockStartX = 700;
constexpr float ClockY = 724;
constexpr Vec2 ClockSize{150, 170};
constexpr float ClockInset = -50;
constexpr Vec2 BannerAt{-60, 565};  // Clear of the clock at its right.
constexpr Vec2 BannerSize{900, 210};

// The top of the screen as a reference screen hangs it, so that the clock's moves, given from
// the middle of such a screen, land under the top edge on every shape of phone.
Node& TopHolder(Node& mode) {
  Node& top = mode.AddChild("top").Pin(anchor::Top);
  top.pivot = anchor::Top;
  top.Sized(ReferenceScreen);
  return top;
}

Text& Seconds(Node& top, const char* name) {
  Text& seconds = kit::Counter(top, name, "Questions/clock_init", "", 250);
  seconds.Owner().Parent()->At({0, TimeY});
  return seconds;
}

// The clock's moves are given for a clock whose middle may stand at the screen's edge; its holder
// keeps the whole face on the screen.
Image& Clock(Node& top) {
  Node& holder = top.AddChild("clockHolder").Sized(ReferenceScreen).At({ClockInset, 0});
  Image& clock = kit::Picture(holder, "clock", "Questions/clock_init", ClockSize);
  clock.Owner().At({ClockStartX, ClockY}).Hidden();
  return clock;
}

// The question on a paper card under the top bar.
Text& Banner(Node& top, const char* name) {
  Image& card = kit::Card(top, "banner", BannerSize);
  card.Owner().At(BannerAt);
  Text& words = kit::Paragraph(card.Owner(), name, "", {kit::type::Body, kit::Ground::Paper, 820});
  words.Owner().Fill(40, 20, 40, 20);
  words.fits = true;
  return words;
}

// The memory and find pictures' top: the question, and the clock that counts them in.
template <class Mode>
void TimedTop(Node& node, Mode& mode) {
  Node& top = TopHolder(node);
  mode.timeText = Seconds(top, "timeText");
  mode.clock = Clock(top);
  mode.clockInit = kit::Art("Questions/clock_init");
  mode.clockStart = kit::Art("Questions/clock_start");
  mode.topText = Banner(top, "topText");
}

Node& MakeMemoryMode(Node& parent) {
  Node& node = parent.AddChild("GameMemoryMode").Fill();
  GameMemoryMode& mode = node.Add<GameMemoryMode>();
  mode.upContainer = question_look::PictureFrame(node, "upContainer");
  TimedTop(node, mode);
  return node;
}

Node& MakeSelectionMode(Node& parent) {
  Node& node = parent.AddChild("GameSelectionMode").Fill();
  GameSelectionMode& mode = node.Add<GameSelectionMode>();
  mode.correctPrefab = question_look::MakeCorrectMark;
  mode.wrongPrefab = question_look::MakeWrongMark;
  mode.description = Banner(TopHolder(node), "description");
  return node;
}

Node& MakeFindMode(Node& parent) {
  Node& node = parent.AddChild("GameFindMode").Fill();
  GameFindMode& mode = node.Add<GameFindMode>();
  mode.pictureContainer = question_look::PictureFrame(node, "pictureContainer");
  TimedTop(node, mode);
  return node;
}

Node& MakeNewModeGameScene(Node& parent) {
  Node& screen = kit::Screen(parent);
  NewModeGameController& controller = screen.Add<NewModeGameController>();
  controller.canvas = screen;
  Node& area = screen.AddChild("gameAreaTransform").Fill();
  area.Add<NewModeGameArea>();
  controller.gameAreaTransform = area;
  controller.gameModePrefabs = {{LevelGameType::TwoPicsMemory, MakeMemoryMode},
                                {LevelGameType::OnePicSelection, MakeSelectionMode},
                                {LevelGameType::FindSomething, MakeFindMode}};
  controller.winAnimPrefab = question_look::MakeWinAnimPanel;
  if (const Template* effect = Templates::Current().Find("Prefabs/Hint/ReduceTimer")) {
    controller.reduceTimerPrefab = *effect;
  }
  if (const Template* tip = Templates::Current().Find("Prefabs/Hint/HintTip")) {
    controller.hintTipPrefab = *tip;
  }

  Node& warning = screen.AddChild("warningBg").Fill();
  Image& tint = warning.Add<Image>(kit::Art("Play/warning_edge", 90));
  tint.color.a = 0;
  warning.SetActive(false);
  controller.warningBg = tint;

  // Wren keeps an eye on the case from the corner.
  Image& wren = kit::Picture(screen, "detective", "StoryUI/clue_001", {280, 280});
  wren.Owner().Pin(anchor::BottomRight, {-10, 0});
  wren.Owner().pivot = anchor::BottomRight;

  AnimatedButton& pause = kit::IconButton(screen, "OnPauseClick", "Kit/icon_pause", kit::Violet);
  pause.Owner().Pin(anchor::TopLeft, {30, -30});
  pause.Owner().pivot = anchor::TopLeft;
  pause.onClick.Add(controller, [&controller] { controller.OnPauseClick(); });
  return screen;
}

}  // namespace

void RegisterQuestionTemplates() {
  Templates::Current().Add("Scenes/NewModeGame", MakeNewModeGameScene);
  question_look::RegisterLevelTemplates();
  question_look::RegisterQuestionDialogs();
  // The question level that the stored progress points at.
  Samples::Current().Add(SceneNavigator::NewModeGame, [] { SceneNavigator::GotoHiddenLevel(); });
}

}  // namespace mirelune
