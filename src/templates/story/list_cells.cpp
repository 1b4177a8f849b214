/*
 * Builds the chapter cell, the level cell and the dialog that announces a new chapter. Each maker
 * creates the nodes, stores them in the component's fields and leaves it to the component to
 * choose what shows for a given chapter or level. Creation order matters, since later siblings are
 * drawn over earlier ones. The dialog reuses the chapter cell at a smaller scale and takes its
 * button away.
 */
#include "templates/story/list_cells.h"

#include "engine/ui/canvas.h"
#include "engine/ui/particles.h"
#include "foundation/widgets/animated_button.h"
#include "kit/kit.h"
#include "story/lists/chapter_cell.h"
#include "story/lists/level_cell.h"
#include "story/lists/unlock_chapter_dialog.h"

namespace mirelune {
namespace {

constexpr Vec2 ChapterCellSize{980, 640};
constexpr Vec2 CoverSize{844, 422};
constexpr Vec2 LevelCellSize{288, 300};
constexpr int StarsPerLevel = 3;

// The padlock over a locked chapter, with the words that say how to open it.
void ChapterLock(Node& frame, ChapterCell& cell) {
  Node& mask = frame.AddChild("lockedMask").Fill(34, 58, 34, 30);
  mask.Add<Image>(kit::Art("Kit/card_dim", kit::art::CardRim)).color = Color::Hex(0x2a1850, 0.82f);
  // The fade group sits on the mask itself, so the dimming, the padlock and the words fade as one.
  cell.lockedMask = mask.Add<FadeGroup>();
  Node& lock = mask.AddChild("lock").At({0, 70}).Sized({160, 250});
  // The shackle is a picture apart from the body and is created first, so the body covers its
  // foot. Only the shackle is kept in a field, which lets the cell move it alone.
  cell.lockPart2 = kit::Picture(lock, "lockPart2", "Lists/lock_shackle");
  cell.lockPart2->Owner().Pin(anchor::Top, {0, -8});
  kit::Picture(lock, "lockBody", "Lists/lock_body").Owner().Pin(anchor::Bottom, {0, 0});
  kit::Label(mask, "lockedText", "Solve the case before this one to open it",
             {kit::type::Small, kit::Ground::Night, 760})
      .Owner()
      .At({0, -100});
}

// What score mode shows on a chapter, over its cover: the stars won and the answer found on a
// pill at the lower right, and the grade as a medal at the upper right.
void ChapterScore(Node& cover, ChapterCell& cell) {
  // The 330 units are fully shared out: the answer takes 14 to 90, the star 96 to 172, and the
  // text, 140 wide and 18 from the right edge, 172 to 312. A wider text would run into the star.
  Node& stars = cover.AddChild("proGroup").Pin(anchor::BottomRight, {-18, 18}).Sized({330, 100});
  stars.pivot = anchor::BottomRight;
  stars.Add<Image>(kit::Art("Kit/pill", kit::art::PillRim)).color.a = 0.92f;
  cell.answerImg = kit::Picture(stars, "answerImg", "Lists/answer_open", {76, 76});
  cell.answerImg->Owner().Pin(anchor::Left, {14, 0}).pivot = anchor::Left;
  // The open picture comes first and the done one second, here and in proSprites; code that picks
  // by index relies on this order.
  cell.answerSprites = {kit::Art("Lists/answer_open"), kit::Art("Lists/answer_done")};
  cell.proImg = kit::Picture(stars, "proImg", "Lists/stars_open", {76, 76});
  cell.proImg->Owner().Pin(anchor::Left, {96, 0}).pivot = anchor::Left;
  cell.proSprites = {kit::Art("Lists/stars_open"), kit::Art("Lists/stars_done")};
  cell.proTxt = kit::Label(stars, "proTxt", "0/0", {kit::type::Heading, kit::Ground::Night, 140});
  cell.proTxt->color = kit::palette::GoldText;  // White once every star is won.
  cell.proTxt->Owner().Pin(anchor::Right, {-18, 0}).pivot = anchor::Right;

  Node& grade = cover.AddChild("classGroup").Pin(anchor::TopRight, {-18, -18}).Sized({130, 130});
  grade.pivot = anchor::TopRight;
  cell.classImg = kit::Picture(grade, "classImg", "Lists/grade_s", {130, 130});
  // Grade S is at index 0 and A at index 1.
  cell.classSprites = {kit::Art("Lists/grade_s"), kit::Art("Lists/grade_a")};
  cell.classGroup = grade;
  cell.proGroup = stars;
}

}  // namespace

// The frame carries the button and takes the hits, and the rest hangs under it. The cover with its
// score comes before the lock, so the mask dims both, and the sparks come last, to burst over the
// lock.
Node& MakeChapterCell(Node& parent) {
  Node& root = parent.AddChild("ChapterCell").Sized(ChapterCellSize);
  auto& cell = root.Add<ChapterCell>();
  Image& frame = kit::Picture(root, "frameImage", "Lists/chapter_frame");
  cell.frameImage = frame;
  cell.cellButton = frame.Owner().Add<AnimatedButton>();
  frame.takesHits = true;

  Image& cover = kit::Picture(frame.Owner(), "coverImage", "StoryCovers/story_cover_01", CoverSize);
  cover.Owner().Pin(anchor::Top, {0, -52});
  cover.Owner().pivot = anchor::Top;
  cell.coverImage = cover;

  // In a frame as high as the cell, the band starts 640 - 58 - 110 = 472 below the top, and the
  // cover ends at 52 + 422 = 474, so the two meet without a gap.
  Node& band = frame.Owner().AddChild("band").Pin(anchor::Bottom, {0, 58}).Sized({900, 110});
  band.pivot = anchor::Bottom;
  cell.chapterText =
      kit::Label(band, "chapterText", "", {kit::type::Heading, kit::Ground::Paper, 600});
  ChapterScore(cover.Owner(), cell);
  ChapterLock(frame.Owner(), cell);

  auto& sparks = frame.Owner().AddChild("particleUnlock").Hidden().Add<Particles>();
  sparks.sprite = kit::Art("Lists/spark");
  // Nothing plays by itself: the node starts hidden, and with a rate of 0 a play gives a single
  // burst of 36 sparks. They outlive the 0.2 second duration by their own lifetime, up to 1.1
  // seconds, so hiding the node at the end of the duration would cut them off.
  sparks.playOnStart = false;
  sparks.burst = 36;
  sparks.rate = 0;
  sparks.duration = 0.2f;
  sparks.lifetime = {0.6f, 1.1f};
  sparks.speed = {380, 820};
  sparks.size = {40, 80};
  sparks.spin = {-180, 180};
  sparks.gravity = {0, -600};
  sparks.Owner().At({0, 40});
  cell.particleUnlock = sparks;
  cell.progressBar = nullptr;  // No bar: the cell hides it in every mode.
  cell.cellButton->onClick.Add(cell, &ChapterCell::OnClick);
  return root;
}

Node& MakeLevelCell(Node& parent) {
  Node& root = parent.AddChild("LevelCell").Sized(LevelCellSize);
  auto& cell = root.Add<LevelCell>();
  Image& tile = kit::Picture(root, "tile", "Lists/level_cell");
  tile.takesHits = true;
  cell.cellButton = tile.Owner().Add<AnimatedButton>();

  cell.levelText = kit::Label(tile.Owner(), "levelText", "1", {112, kit::Ground::Paper, 210});
  cell.levelText->Owner().Sized({210, 140}).At({0, 36});

  Node& stars = kit::Row(tile.Owner(), "starGroup", 4);
  stars.At({0, -62});
  cell.starGroup = stars;
  for (int i = 0; i < StarsPerLevel; ++i) {
    // Stored from left to right, so index 0 is the first star. All start with the won picture;
    // unCollectSprite is there for those not won.
    cell.stars.emplace_back(
        kit::Picture(stars, "star" + std::to_string(i + 1), "Lists/star_on", {60, 60}));
  }
  cell.unCollectSprite = kit::Art("Lists/star_off");

  cell.lockedMask = kit::Picture(tile.Owner(), "lockedMask", "Lists/level_lock").Owner();

  // Over the lock too, so that a locked level shows what kind of level it is.
  Node& icon = tile.Owner().AddChild("iconObj").Pin(anchor::TopRight, {-4, 0}).Scaled(0.68f);
  icon.Sized({128, 128});
  cell.iconObj = icon;
  // Created without a picture, which has to be set before the icon is shown.
  cell.icon = icon.AddChild("icon").Add<Image>();
  cell.cellButton->onClick.Add(cell, &LevelCell::OnClick);
  return root;
}

Node& MakeUnlockChapterDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<UnlockChapterDialog>(parent, "NEW CHAPTER!", 980);
  dialog.btnClose = kit::CloseButton(sheet, "btnClose");
  kit::Paragraph(sheet, "A new case is open. Where will the clues lead?");
  // Scaling a node leaves its own size as it was, so the holder reserves the reduced space in the
  // sheet: 980 x 640 at 0.8 is 784 x 512. Change the three factors together.
  Node& holder =
      sheet.AddChild("chapter").Sized({ChapterCellSize.x * 0.8f, ChapterCellSize.y * 0.8f});
  Node& shown = MakeChapterCell(holder);
  shown.Scaled(0.8f);
  dialog.chapterCell = shown.Need<ChapterCell>();
  // Here the cell only shows the chapter; the Go button leads to it.
  dialog.chapterCell->cellButton->Remove();
  // The component has just been removed, so the pointer must not outlive it. Code in ChapterCell
  // that runs in this dialog has to allow for a null cellButton.
  dialog.chapterCell->cellButton = nullptr;
  dialog.btnGo = kit::WideButton(sheet, "btnGo", "GO", kit::Green);
  return dialog.Owner();
}

}  // namespace mirelune
