#include "templates/story/list_scenes.h"

#include "catalog/counters/coin_group.h"
#include "catalog/progress/chapter_progress_bar.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "foundation/widgets/animated_button.h"
#include "kit/kit.h"
#include "story/lists/chapters_controller.h"
#include "story/lists/levels_controller.h"
#include "templates/catalog/chapter_bar.h"
#include "templates/catalog/counters.h"
#include "templates/story/list_cells.h"

namespace mirelune {
namespace {

constexpr float TopBarHeight = 150;
constexpr float ListTop = 250;  // Below the top bar and the title.
constexpr float ChapterGap = 44;
constexpr int LevelColumns = 3;
constexpr Vec2 LevelGap{48, 48};
constexpr float LevelsBodyTop = 110;  // The list's top edge then lies just under the title.
constexpr float ScoreBarTop = 270;
constexpr float ScoreListTop = 560;

// A counter in a top bar takes taps, so it is at least a finger high.
void TapSized(Component& counter) {
  Node& pill = counter.Owner();
  pill.Sized({pill.Width(), kit::measure::TapTarget});
}

struct TopBar {
  AnimatedButton& back;
  Text& title;
  CoinGroup& coins;
  EnergyGroup& hearts;
};

// The way back at the left, the counters at the right and the screen's title under them.
template <class Controller>
TopBar MakeTopBar(Node& screen, Controller& controller, std::string title) {
  Node& bar = screen.AddChild("topBar").Pin(anchor::Top, {0, -30}).Sized({1000, TopBarHeight});
  bar.pivot = anchor::Top;
  AnimatedButton& back = kit::IconButton(bar, "OnBackClicked", "Kit/icon_back", kit::Violet, 130);
  back.Owner().Pin(anchor::Left).pivot = anchor::Left;
  back.onClick.Add(controller, &Controller::OnBackClicked);
  Node& right = bar.AddChild("counters").Pin(anchor::Right).Sized({640, 130});
  right.pivot = anchor::Right;
  CoinGroup& coins = CoinCounter(right);
  TapSized(coins);
  coins.Owner().Pin(anchor::Right).pivot = anchor::Right;
  EnergyGroup& hearts = HeartCounter(right);
  TapSized(hearts);
  hearts.Owner().Pin(anchor::Right, {-330, 0}).pivot = anchor::Right;

  Node& ribbon = screen.AddChild("ribbon").Pin(anchor::Top, {0, -TopBarHeight - 40});
  ribbon.pivot = anchor::Top;
  ribbon.Sized({860, 130});
  ribbon.Add<Image>(kit::Art("Kit/ribbon", kit::art::RibbonRim));
  Text& heading = kit::Lettering(ribbon, "titleText", std::move(title), kit::type::Title,
                                 kit::palette::RibbonEdge);
  heading.Owner().Fill(60, 24, 60, 12);
  return {back, heading, coins, hearts};
}

// A list that scrolls up and down, from `top` below the top of its parent to its bottom.
ScrollView& List(Node& parent, Node*& content, float top, float gap, int columns) {
  Node& view = parent.AddChild("scrollView").Fill(0, 0, 0, top);
  auto& scroll = view.Add<ScrollView>();
  Node& items = kit::Grid(view, "content", columns, {gap, gap});
  items.Pin(anchor::Top, {0, -30});
  items.pivot = anchor::Top;
  kit::Space(items, {10, 10}).Floating();
  scroll.content = items;
  content = &items;
  return scroll;
}

}  // namespace

Node& MakeChaptersScene(Node& parent) {
  Node& screen = kit::Screen(parent);
  auto& chapters = screen.Add<ChaptersController>();
  TopBar bar = MakeTopBar(screen, chapters, "THE CASEBOOK");
  chapters.coinGroupButton = bar.coins.Owner().Need<Button>();
  chapters.energyGroupButton = bar.hearts.Owner().Need<Button>();

  Node* content = nullptr;
  List(screen, content, ListTop + 70, ChapterGap, 1);
  chapters.contentTransform = content;
  chapters.cellTemplate = MakeChapterCell;
  chapters.highlightedFrame = kit::Art("Lists/chapter_frame_current");
  return screen;
}

Node& MakeLevelsScene(Node& parent) {
  Node& screen = kit::Screen(parent);
  auto& levels = screen.Add<LevelsController>();
  TopBar bar = MakeTopBar(screen, levels, "CHAPTER");
  levels.titleText = bar.title;
  levels.coinGroupBtn = bar.coins.Owner().Need<Button>();
  levels.energyGroupBtn = bar.hearts.Owner().Need<Button>();
  levels.energyGroup = bar.hearts;
  levels.coinGroup = bar.coins;
  bar.coins.onClickEnabled = true;

  // Under the top bar: the chapter's stars in score mode, then the levels. Without the stars the
  // list moves up to just under the title.
  Node& body = screen.AddChild("body").Fill(0, 0, 0, LevelsBodyTop);
  levels.chapterProgressBar = ChapterBar(body, 720, true);
  Node& stars = levels.chapterProgressBar->Owner();
  stars.Pin(anchor::Top, {0, -ScoreBarTop});
  // On a card, so that the bar and its grade markers stand out from the night.
  Node& card = stars.AddChild("card").Fill(-30, -58, -30, -36);
  card.Add<Image>(kit::Art("Kit/card", kit::art::CardRim));
  card.SetSiblingIndex(0);

  Node* content = nullptr;
  levels.scrollView = List(body, content, ScoreListTop, LevelGap.x, LevelColumns);
  levels.contentTransform = content;
  levels.cellTemplate = MakeLevelCell;

  // The detective and her cat look on from below.
  Node& detective = kit::Picture(screen, "detective", "Characters/wren", {260, 353}).Owner();
  detective.Pin(anchor::BottomLeft, {-24, -30}).pivot = anchor::BottomLeft;
  Node& cat = kit::Picture(screen, "cat", "Characters/biscuit", {260, 353}).Owner();
  cat.Pin(anchor::BottomRight, {14, -30}).pivot = anchor::BottomRight;

  // The way into the chapter's truth puzzle, once the chapter is solved: between the two of them.
  Node& truth = screen.AddChild("truthGroup").Pin(anchor::Bottom, {0, 50}).Sized({560, 280});
  truth.pivot = anchor::Bottom;
  truth.Add<Image>(kit::Art("Kit/card", kit::art::CardRim)).takesHits = true;
  AnimatedButton& entry = truth.Add<AnimatedButton>();
  entry.onClick.Add(levels, &LevelsController::OnTruthClicked);
  Node& heading = kit::Row(truth, "heading", 16);
  heading.Pin(anchor::Top, {0, -50});
  kit::Picture(heading, "icon", "Kit/hint", {72, 72});
  kit::Label(heading, "truthHeading", "FIND THE TRUTH",
             {kit::type::Small, kit::Ground::Paper, 360});
  levels.truthTitle =
      kit::Paragraph(truth, "truthTitle", "", {kit::type::Body, kit::Ground::Paper, 480});
  levels.truthTitle->Owner().Pin(anchor::Center, {0, -34});
  levels.truthGroup = truth;
  return screen;
}

}  // namespace mirelune
