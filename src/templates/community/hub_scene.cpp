/*
 * Builds the community hub, a screen with a feed page and a page of the user's own lists, and the
 * slot and cell that show a level in them. Each page makes a top bar, then one hidden set of
 * spinner, hint and retry button, then its list or lists, which receive that set. The controller
 * is added before the pages, since both page builders write their parts into it. Cells are not
 * built with the page: the lists hold template paths for them. Vertical places rest on fixed
 * numbers, so a change to one part's height must be checked against what lies below it.
 */
#include "community/hub/base_photo_list.h"
#include "community/hub/battle_main_controller.h"
#include "community/hub/photo_feed_cell.h"
#include "community/hub/user_info_bar.h"
#include "community/login/feed_top_bars.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/net/web_image.h"
#include "foundation/widgets/effects.h"
#include "kit/kit.h"
#include "templates/community/community_templates.h"

namespace mirelune {
namespace {

constexpr float TopBarHeight = 150;
constexpr float TopBarTop = 30;
// Counted from the page's top, the bar spans 30 to 180, the ribbon 190 to 320, and the actions
// start at 350. The refresh button, 150 in size, ends at 500, 40 short of the list.
constexpr float FeedListTop = 540;  // Under the top bar, the title and the daily challenge.
// The bar ends at 180, the tabs start at 230, and the taller tab ends at 370, 50 short of the
// list.
constexpr float UserListTop = 420;  // Under the top bar and the tabs.
// With RowGap, rows come 900 apart. The height is the sum of a cell's parts: 40 margin, 600
// preview, 20 gap, 160 details and 40 margin, so a change to one of them changes this too.
constexpr Vec2 CellSize{960, 860};
constexpr float RowGap = 40;
constexpr Vec2 PreviewSize{880, 600};
constexpr float AvatarSize = 120;
constexpr float LikeSize = 130;
constexpr Vec2 TabOn{440, 140};
constexpr Vec2 TabOff{400, 116};

Node& Bar(Node& page) {
  Node& bar = page.AddChild("topBar").Pin(anchor::Top, {0, -TopBarTop}).Sized({1000, TopBarHeight});
  bar.pivot = anchor::Top;
  return bar;
}

// A round button of a page's top bar, at the bar's `side` and `offset` in from it.
AnimatedButton& BarButton(Node& bar, std::string name, std::string_view icon, kit::Tone tone,
                          Vec2 side, Vec2 offset = {}) {
  // Anchor and pivot both take `side`, so the offset runs from edge to edge. On the feed page the
  // user button fills the first 130 from the right; the create button's offset of -160 puts its
  // right edge 30 beyond that.
  AnimatedButton& button = kit::IconButton(bar, std::move(name), icon, tone, 130);
  button.Owner().Pin(side, offset).pivot = side;
  return button;
}

void Title(Node& page, std::string words) {
  Node& ribbon = page.AddChild("ribbon").Pin(anchor::Top, {0, -TopBarHeight - 40});
  ribbon.pivot = anchor::Top;
  ribbon.Sized({760, 130});
  ribbon.Add<Image>(kit::Art("Kit/ribbon", kit::art::RibbonRim));
  kit::Lettering(ribbon, "title", std::move(words), kit::type::Title, kit::palette::RibbonEdge)
      .Owner()
      .Fill(60, 24, 60, 12);
}

// The busy spinner, the hint of an empty list and the retry, in the middle of a list's room.
struct ListViews {
  Node& loading;
  Node& nullHint;
  AnimatedButton& retry;
};

// All three start hidden, so a page that has loaded nothing shows none of them. The user page
// passes one set to its tab bar and to both of its lists, so a change made through one of these
// shows for the others as well.
ListViews MakeListViews(Node& room) {
  Node& loading = kit::Picture(room, "loading", "Kit/spinner", {150, 150}).Owner().Hidden();
  loading.Add<RotateEffect>().duration = 1;

  Node& hint = kit::Column(room, "nullHint", 24).Hidden();
  kit::Picture(hint, "picture", "Community/empty", {200, 200});
  kit::Paragraph(hint, "No levels here yet.", {kit::type::Body, kit::Ground::Night, 760});

  // The message goes with the button, above it.
  AnimatedButton& retry = kit::Button(room, "retryBtn", "RETRY", kit::Green);
  kit::Paragraph(retry.Owner(),
                 "The levels could not be loaded. Check the connection and try again.",
                 {kit::type::Body, kit::Ground::Night, 760})
      .Owner()
      .Floating()
      .At({0, 190});
  retry.Owner().Hidden();
  return {loading, hint, retry};
}

// A list that scrolls up and down, from `top` below its page's top to the bottom.
template <class List>
List& MakeList(Node& page, std::string name, float top, const ListViews& views) {
  // This node holds only the list. The views sit in a sibling node with the same top inset, so
  // hiding a list leaves the spinner, hint and retry button as they were.
  Node& room = page.AddChild(std::move(name)).Fill(0, 0, 0, top);
  List& list = room.Add<List>();
  Node& view = room.AddChild("scrollRect").Fill();
  auto& scroll = view.Add<ScrollView>();
  Node& content = view.AddChild("scrollContent");
  // The anchors span the top edge, so with a sizeDelta of 0 the content is as wide as the view and
  // starts with no height. The pivot at the top makes it grow downwards, which keeps the first row
  // in place when the height changes.
  content.anchorMin = anchor::TopLeft;
  content.anchorMax = anchor::TopRight;
  content.pivot = anchor::Top;
  content.sizeDelta = {0, 0};
  auto& grid = content.Add<GridLayout>(1);
  grid.cellSize = CellSize;
  grid.spacing = {0, RowGap};
  grid.SetEnabled(false);  // The list places its slots, so that only those in view are active.
  scroll.content = content;

  list.scrollRect = scroll;
  list.scrollContent = content;
  list.gridLayoutGroup = grid;
  // Slots and cells are named by path and not by function, so a template that is registered under
  // another path has to be changed here as well.
  list.containerTemplate = "Prefabs/Community/PhotoFeedCellContainer";
  list.cellTemplate = "Prefabs/Community/PhotoFeedCell";
  list.loading = views.loading;
  list.nullHint = views.nullHint;
  list.retryBtn = views.retry;
  return list;
}

Node& MakeFeedPage(Node& screen, BattleMainController& hub) {
  Node& page = screen.AddChild("photoListBar").Fill();
  Node& bar = Bar(page);
  auto& top = bar.Add<FeedsTopBar>();
  top.profilePicture = nullptr;  // The feeds bar shows no avatar.
  AnimatedButton& back = BarButton(bar, "OnBackClick", "Kit/icon_back", kit::Violet, anchor::Left);
  back.onClick.Add(top, &FeedsTopBar::OnBackClick);
  AnimatedButton& user =
      BarButton(bar, "OnUserInfoBtnClick", "Community/icon_user", kit::Gold, anchor::Right);
  user.onClick.Add(top, &FeedsTopBar::OnUserInfoBtnClick);
  AnimatedButton& create =
      BarButton(bar, "OnCreateBtnClick", "Kit/icon_plus", kit::Green, anchor::Right, {-160, 0});
  create.onClick.Add(top, &FeedsTopBar::OnCreateBtnClick);
  hub.photoTopBar = top;
  Title(page, "COMMUNITY");

  Node& row = kit::Row(page, "actions", 30);
  row.Pin(anchor::Top, {0, -TopBarHeight - 200});
  row.pivot = anchor::Top;
  AnimatedButton& daily = kit::Button(row, "OnChallengeClick", "DAILY CHALLENGE", kit::Gold, 640);
  daily.onClick.Add(hub, &BattleMainController::OnChallengeClick);
  AnimatedButton& refresh =
      kit::IconButton(row, "OnRefreshClick", "Community/icon_refresh", kit::Violet, 150);

  // Made before the list because MakeList needs the views, and moved to the end afterwards so that
  // they lie above it. Without the move, the list's scroll area would lie over the retry button.
  Node& room = page.AddChild("room").Fill(0, 0, 0, FeedListTop);
  const ListViews views = MakeListViews(room);
  auto& feed = MakeList<PhotoLevelList>(page, "photoLevelList", FeedListTop, views);
  room.SetAsLastSibling();
  // Wired only here because the button is made before the list it refreshes.
  refresh.onClick.Add(feed, &BasePhotoList::OnRefreshClick);
  hub.photoLevelList = feed;
  return page;
}

// `on` sets the starting look only: 440 by 140 with the lit picture, or 400 by 116 with the unlit
// one. commonSprite is read back from the face, so it agrees with the picture chosen.
AnimatedButton& Tab(Node& row, std::string name, std::string words, bool on) {
  Node& node = row.AddChild(std::move(name)).Sized(on ? TabOn : TabOff);
  Image& face = node.Add<Image>(kit::Art(on ? "Community/tab_on" : "Community/tab_off", 40));
  kit::Lettering(node, "label", std::move(words), kit::type::Small, kit::palette::NightDeep)
      .Owner()
      .Fill(30, 16, 30, 10);
  AnimatedButton& button = node.Add<AnimatedButton>();
  button.btnImg = face;
  button.commonSprite = face.sprite;
  return button;
}

Node& MakeUserPage(Node& screen, BattleMainController& hub) {
  Node& page = screen.AddChild("userListBar").Fill();
  Node& bar = Bar(page);
  auto& top = bar.Add<UserInfoTopBar>();
  AnimatedButton& back = BarButton(bar, "backBtn", "Kit/icon_back", kit::Violet, anchor::Left);
  top.backBtn = back;
  AnimatedButton& logout =
      BarButton(bar, "OnLogoutClick", "Community/icon_logout", kit::Rose, anchor::Right);
  logout.onClick.Add(top, &UserInfoTopBar::OnLogoutClick);

  // At 640 wide in the middle of the 1000 bar, this spans 180 to 820. The side buttons take 0 to
  // 130 and 870 to 1000, so 50 stays free on each side.
  Node& who = bar.AddChild("who").Pin(anchor::Center, {0, 0}).Sized({640, 130});
  Node& avatar = kit::Picture(who, "avatar", "Community/avatar", {AvatarSize, AvatarSize}).Owner();
  avatar.Pin(anchor::Left).pivot = anchor::Left;
  // An inset of 6 leaves a 108 square inside the 120 avatar, so the stock picture still shows as a
  // border.
  Node& picture = avatar.AddChild("profilePicture").Fill(6);
  // With an alpha of 0 the stock avatar beneath shows through, where an opaque white square would
  // hide it.
  picture.Add<Image>().color = {1, 1, 1, 0};
  top.profilePicture = picture.Add<WebImage>();
  Text& name = kit::Label(who, "userName", "", {kit::type::Body, kit::Ground::Night, 480});
  name.Owner().Pin(anchor::Right).pivot = anchor::Right;
  name.alignment = anchor::Left;
  // The name stays on one line at its own size and is cut at 480. Together with the 120 avatar
  // that makes 600 of the 640, so a long name stops 40 short of the picture.
  name.wraps = false;
  name.fits = false;
  name.ellipsis = true;
  top.userName = name;
  hub.userTopBar = top;

  Node& tabs = kit::Row(page, "tabs", 40);
  tabs.Pin(anchor::Top, {0, -TopBarHeight - 80});
  tabs.pivot = anchor::Top;
  auto& tabBar = tabs.Add<UserInfoBar>();
  tabBar.myLevelBtn = Tab(tabs, "myLevelBtn", "MY LEVELS", true);
  tabBar.playedBtn = Tab(tabs, "playedBtn", "PLAYED", false);
  // Three settings have to agree at the start: the "MY LEVELS" tab is built lit, the list type is
  // Post, and the played list is hidden. To open on the other tab, change all three.
  tabBar.listType = ListType::Post;

  Node& room = page.AddChild("room").Fill(0, 0, 0, UserListTop);
  const ListViews views = MakeListViews(room);
  tabBar.loading = views.loading;
  tabBar.nullHint = views.nullHint;
  tabBar.retry = views.retry;
  auto& posts = MakeList<UserPostsList>(page, "postsList", UserListTop, views);
  auto& played = MakeList<UserPlayHistoryList>(page, "playedList", UserListTop, views);
  played.Owner().Hidden();
  room.SetAsLastSibling();
  tabBar.postsList = posts;
  tabBar.playedList = played;
  hub.userInfoBar = tabBar;
  hub.postsList = posts;
  hub.historyList = played;
  return page;
}

}  // namespace

Node& MakeBattleMainScene(Node& parent) {
  Node& screen = kit::Screen(parent);
  auto& hub = screen.Add<BattleMainController>();
  hub.photoListBar = MakeFeedPage(screen, hub);
  hub.userListBar = MakeUserPage(screen, hub);
  return screen;
}

// An empty holder with no size of its own; the list that makes it has to place and size it.
Node& MakePhotoFeedCellContainer(Node& parent) {
  Node& slot = parent.AddChild("PhotoFeedCellContainer");
  slot.Add<PhotoFeedCellContainer>();
  return slot;
}

// Fills its slot, while the parts inside have fixed sizes and hang from the top or bottom edge.
// They fit only when the slot has CellSize; in a lower slot the preview and the details would
// overlap.
Node& MakePhotoFeedCell(Node& parent) {
  Node& node = parent.AddChild("PhotoFeedCell").Fill();
  Image& card = node.Add<Image>(kit::Art("Kit/card", kit::art::CardRim));
  card.takesHits = true;
  auto& cell = node.Add<PhotoFeedCell>();
  // The whole card is a button. Like and share are made later as its descendants, each with its
  // own handler, and so lie above it.
  node.Add<AnimatedButton>().onClick.Add(cell, &PhotoFeedCell::OnClick);

  Node& preview = node.AddChild("previewImage").Pin(anchor::Top, {0, -40}).Sized(PreviewSize);
  preview.pivot = anchor::Top;
  // The picture keeps within the frame's rounded corners, on night until it has come.
  Node& window = kit::FramedWindow(preview, "window", PreviewSize);
  kit::Block(window, "night", kit::palette::NightDeep);
  Node& shown = window.AddChild("picture").Fill();
  shown.Add<RawImage>();
  cell.previewImage = shown.Add<WebRawImage>();
  Node& hot = preview.AddChild("hotTag").Pin(anchor::TopLeft, {30, -30}).Sized({190, 84});
  hot.pivot = anchor::TopLeft;
  hot.Add<Image>(kit::Art("Kit/badge_red", kit::art::BadgeRim));
  // The flame stands before the word, clear of its letters.
  Node& flame = kit::Picture(hot, "flame", "Community/hot", {60, 60}).Owner();
  // The flame ends at 22 + 60 = 82 and the label's room starts at 88, so a wider flame needs a
  // larger left inset below.
  flame.Pin(anchor::Left, {22, 2}).pivot = anchor::Left;
  kit::Lettering(hot, "label", "HOT", kit::type::Small, Color::Hex(0x6a0d1c))
      .Owner()
      .Fill(88, 12, 18, 12);
  cell.hotTag = hot;

  // The row is 880 wide. The avatar takes 0 to 120, the texts start at 150, and the player count
  // ends at 580, just where the like button begins. That button ends at 710 and share spans 750 to
  // 880, so wider texts have no room to spare.
  Node& below = node.AddChild("details").Pin(anchor::Bottom, {0, 40}).Sized({880, 160});
  below.pivot = anchor::Bottom;
  Node& avatar =
      kit::Picture(below, "avatar", "Community/avatar", {AvatarSize, AvatarSize}).Owner();
  avatar.Pin(anchor::TopLeft, {0, -10}).pivot = anchor::TopLeft;
  Node& face = avatar.AddChild("avatarImage").Fill(6);
  face.Add<RawImage>();
  cell.avatarImage = face.Add<WebRawImage>();
  Text& author = kit::Label(below, "authorText", "", {kit::type::Body, kit::Ground::Paper, 420});
  author.Owner().Pin(anchor::TopLeft, {150, -10}).Sized({420, 60}).pivot = anchor::TopLeft;
  author.alignment = anchor::Left;
  // A name of any length stays in its place at a readable size, cut short with an ellipsis.
  author.wraps = false;
  author.fits = false;
  author.ellipsis = true;
  cell.authorText = author;
  Text& likes =
      kit::Label(below, "likeText", "0 LIKES", {kit::type::Small, kit::Ground::Paper, 200});
  likes.Owner().Pin(anchor::TopLeft, {150, -80}).Sized({200, 50}).pivot = anchor::TopLeft;
  likes.alignment = anchor::Left;
  likes.color = kit::palette::Muted;
  cell.likeText = likes;
  Text& players =
      kit::Label(below, "playersText", "0 PLAYERS", {kit::type::Small, kit::Ground::Paper, 220});
  players.Owner().Pin(anchor::TopLeft, {360, -80}).Sized({220, 50}).pivot = anchor::TopLeft;
  players.alignment = anchor::Left;
  players.color = kit::palette::Muted;
  cell.playersText = players;

  Node& like = below.AddChild("OnLikeClick").Pin(anchor::TopRight, {-170, 0});
  like.pivot = anchor::TopRight;
  like.Sized({LikeSize, LikeSize});
  Image& heart = like.Add<Image>(kit::Art("Community/unliked"));
  // The heart is the face of the like button, so it has to take hits for a tap to land there and
  // not on the card behind.
  heart.takesHits = true;
  AnimatedButton& likeButton = like.Add<AnimatedButton>();
  likeButton.onClick.Add(cell, &PhotoFeedCell::OnLikeClick);
  cell.likeImage = heart;
  cell.likeBtn = likeButton;
  // Both faces are handed over so that the cell can swap them on likeImage. The heart is built
  // with the unliked one, in step with the starting text of 0 likes.
  cell.likeSprite = kit::Art("Community/liked");
  cell.unlikeSprite = kit::Art("Community/unliked");
  AnimatedButton& share =
      kit::RoundButton(below, "OnShareClick", "Kit/icon_share", kit::Violet, LikeSize);
  share.Owner().Pin(anchor::TopRight).pivot = anchor::TopRight;
  share.onClick.Add(cell, &PhotoFeedCell::OnShareClick);
  return node;
}

}  // namespace mirelune
