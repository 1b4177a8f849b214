/*
 * Builds the chapter's star bar: a star with the total on the left, and on the right a track with
 * a growing fill and three grade markers. ChapterBar makes the nodes first, then hands them to the
 * ProgressBar and ChapterProgressBar components that drive them.
 */
#include "templates/catalog/chapter_bar.h"

#include "catalog/progress/chapter_progress_bar.h"
#include "foundation/widgets/progress_bar.h"
#include "kit/kit.h"

namespace mirelune {
namespace {

constexpr float BarHeight = 48;
constexpr Vec2 MarkerSize{84, 140};
constexpr Vec2 StarSize{72, 72};

// `grade` names what the marker stands for until it is reached.
ProgressClass& Marker(Node& bar, std::string name, Vec2 point, int value, const char* grade) {
  Node& node = bar.AddChild(std::move(name)).Pin(point, {0, 0}).Sized(MarkerSize);
  node.pivot = anchor::Center;
  ProgressClass& marker = node.Add<ProgressClass>();
  Image& slot = kit::Picture(node, "slot", "Kit/slot", StarSize);
  Text& number = kit::Label(slot.Owner(), "classText", grade,
                            {kit::type::Small, kit::Ground::Night, StarSize.x});
  number.Owner().Fill();
  marker.classText = number;
  marker.iconImg = kit::Picture(node, "iconImg", "Kit/star", StarSize);
  // The star lies over the slot and its grade letter, so it starts hidden and the letter can be
  // read.
  marker.iconImg->Owner().SetActive(false);
  marker.text = kit::Label(node, "text", std::to_string(value),
                           {kit::type::Small, kit::Ground::Night, MarkerSize.x});
  marker.text->Owner().Pin(anchor::Bottom, {0, -10}).Sized({MarkerSize.x, 44});
  marker.classValue = value;
  return marker;
}

}  // namespace

ChapterProgressBar& ChapterBar(Node& parent, float width, bool isAutoSet) {
  // The extra 210 leaves room beside the track for the total and the margins: a width of 600 gives
  // a row 810 wide and 180 high.
  Node& row = parent.AddChild("ChapterProgressBar").Sized({width + 210, MarkerSize.y + 40});
  ChapterProgressBar& bar = row.Add<ChapterProgressBar>();
  bar.isAutoSet = isAutoSet;

  Node& holder = row.AddChild("totalAnswer").Pin(anchor::Left).Sized({120, 120});
  kit::Picture(holder, "star", "Kit/star", {110, 110});
  bar.totalAnswerTxt =
      kit::Lettering(holder, "totalAnswerTxt", "0", kit::type::Small, kit::palette::RibbonEdge);
  bar.totalAnswerTxt->Owner().Fill(10, 18, 10, 10);

  Image& fill = kit::Bar(row, "progressBar", width, BarHeight);
  Node& track = *fill.Owner().Parent();
  track.Pin(anchor::Right, {-30, 0}).pivot = anchor::Right;
  // The fill grows sideways from its lower left corner.
  fill.Owner().pivot = anchor::BottomLeft;
  // With the pivot on the lower edge, y drops by half the fill's height to keep it level in the
  // track, by 20 for a height of 40.
  fill.Owner().anchoredPosition.y -= fill.Owner().Height() / 2;
  ProgressBar& progress = track.Add<ProgressBar>();
  progress.progressImg = fill.Owner();
  progress.progressMinSize = 0;
  // The full size is read from the fill as built, so this must run before anything shrinks it.
  progress.progressMaxSize = fill.Owner().Width();

  bar.classTxtes = {Marker(track, "class0", anchor::Left, 1, "C"),
                    Marker(track, "class1", anchor::Right, 0, "A"),
                    Marker(track, "class2", anchor::Right, 0, "S")};
  bar.progressBar = progress;
  return bar;
}

}  // namespace mirelune
