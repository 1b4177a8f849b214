/*
 * Builds the question pictures and their answer pages from JSON documents, one for each level. A
 * level's maker reads its document, and the document's kind picks a memory, find or selection
 * area; boxes from the document become the places that can be tapped or uncovered. An answer's
 * maker reads the same document again and rings some of those boxes, as the Answers table tells.
 * Box numbers count from 1 in the node names and in the table, so the order of boxes in a document
 * must match the table. An unreadable document is logged and gives an empty area or an answer
 * without pages.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/draw/content.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kit/kit.h"
#include "story/questions/new_mode_dialogs.h"
#include "story/questions/new_mode_picture_area.h"
#include "story/questions/picture_find_area.h"
#include "story/questions/selection_mode_game_area.h"
#include "story/questions/selection_mode_option.h"
#include "templates/story/questions/question_templates.h"

namespace mirelune::question_look {
namespace {

constexpr Vec2 Side{PictureSide, PictureSide};
// Added to the whole width and height, so a ring stands 20 clear of its box on each side, before
// zooming.
constexpr float RingMargin = 40;  // Round a choice's box, for the answer pages' rings.
constexpr Vec2 PageSize{760, 760};
constexpr float CloseUpSide = 420;  // Of the picture, shown whole on a close-up page.

// The questions' level ids, by the number that their templates are named after.
constexpr int Levels[] = {48, 49, 50, 66};

struct Box {
  // Measured from the middle of the picture, in units where the picture is PictureSide wide.
  Vec2 centre;
  Vec2 size;
};

std::vector<Box> Boxes(const Json& list) {
  std::vector<Box> boxes;
  for (const Json& box : list.Items()) {
    boxes.push_back({{box["x"].AsFloat(), box["y"].AsFloat()},
                     {box["width"].AsFloat(), box["height"].AsFloat()}});
  }
  return boxes;
}

// Gives nothing both when the text is missing and when it does not parse, with the same log line
// for either. The file is read anew at each call and nothing is kept.
std::optional<Json> Document(int level) {
  const std::string path = fmt::format("NewModeLevels/Level_{:03}", level);
  const std::optional<std::string> text = Content::Current().ReadDocument(path);
  std::optional<Json> document = text ? Json::Parse(*text) : std::nullopt;
  if (!document) Log("The question template {} cannot be read", path);
  return document;
}

Image& Photo(Node& parent, const std::string& name, const std::string& path) {
  Image& picture = parent.AddChild(name).Sized(Side).Add<Image>(kit::Art(path));
  return picture;
}

// The places that a tap is tested on, as invisible rectangles of the picture.
void Choices(LevelArea& area, Node& picture, const std::vector<Box>& boxes) {
  for (int number = 1; const Box& box : boxes) {
    Node& choice = picture.AddChild(fmt::format("choice_{}", number++)).Sized(box.size);
    choice.At(box.centre);
    // Kept in document order: choice_1 is at index 0.
    area.choices.emplace_back(choice);
  }
}

// Both pictures have the same size and place, so boxes laid on the question also fit the story
// picture, which the answer pages for levels 48 and 49 rely on. The choices are children of the
// question picture and move with it. The marks and the guide are handed over as functions, for the
// area to make when it needs them.
Node& MakeMemoryArea(Node& parent, const Json& document) {
  Node& node = parent.AddChild("NewModePictureArea").Sized(Side);
  NewModePictureArea& area = node.Add<NewModePictureArea>();
  Node& story = Photo(node, "storyTransform", document["story"].AsString()).Owner();
  Image& question = Photo(node, "answerTransform", document["question"].AsString());
  question.takesHits = true;
  area.storyTransform = story;
  area.answerTransform = question.Owner();
  Choices(area, question.Owner(), Boxes(document["choices"]));
  area.correctMarkPrefab = MakeCorrectMark;
  area.wrongMarkPrefab = MakeWrongMark;
  area.magnifyingGuidePrefab = MakeMagnifyingGuide;
  return node;
}

Node& MakeFindArea(Node& parent, const Json& document) {
  Node& node = parent.AddChild("PictureFindArea").Sized(Side);
  PictureFindArea& area = node.Add<PictureFindArea>();
  Image& picture = Photo(node, "rawImage", document["picture"].AsString());
  picture.takesHits = true;
  area.rawImage = picture.Owner();
  Choices(area, picture.Owner(), Boxes(document["choices"]));
  area.correctMarkPrefab = MakeCorrectMark;
  area.wrongMarkPrefab = MakeWrongMark;
  return node;
}

// The selection picture stands where the other pictures' frames stand, with a cloth over each
// of its places.
Node& MakeSelectionArea(Node& parent, const Json& document) {
  // This is the inner, scaled container, so the boxes can be placed in picture units. The node is
  // also what the maker returns, not the outer holder.
  Node& frame = PictureFrame(parent, "SelectionModeGameArea");
  SelectionModeGameArea& area = frame.Add<SelectionModeGameArea>();
  Photo(frame, "picture", document["picture"].AsString());
  for (int number = 1; const Box& box : Boxes(document["options"])) {
    Node& place = frame.AddChild(fmt::format("option_{}", number++)).Sized(box.size);
    place.At(box.centre);
    SelectionModeOption& option = place.Add<SelectionModeOption>();
    // Named by the option class's own constant, so keep to it here and do not write the name out.
    Node& tapArea = place.AddChild(SelectionModeOption::ClickRectName).Fill();
    tapArea.Add<Image>().takesHits = true;
    Node& cover = place.AddChild("closeImg").Fill();
    cover.pivot = anchor::Left;  // It folds away to the left.
    option.closeImg = cover.Add<Image>(kit::Art("Questions/stall_cover"));
    option.button = place.Add<Button>();
    area.options.emplace_back(option);
  }
  return frame;
}

Node& MakeLevelArea(Node& parent, int level) {
  const std::optional<Json> document = Document(level);
  // With no document the kind is empty and matches no branch, so the failure ends in the plain
  // area below. That case logs twice, once in Document and once here.
  const std::string kind = document ? (*document)["kind"].AsString() : "";
  // The document is a local of this function, so the makers must take what they need from it while
  // they run.
  if (kind == "memory") return MakeMemoryArea(parent, *document);
  if (kind == "find") return MakeFindArea(parent, *document);
  if (kind == "selection") return MakeSelectionArea(parent, *document);
  Log("The question template of level {} names no kind of picture", level);
  return parent.AddChild("LevelArea").Sized(Side);
}

// One page of a level's answer: its picture, whole or as a close-up round `closeUp`, with rings
// on the places that the answer names.
struct AnswerPage {
  const char* picture;  // The document's key for the picture shown.
  const char* boxes;    // The document's key for the places ringed.
  std::vector<int> rings;
  bool closeUp = false;
};

struct AnswerPages {
  int level;
  std::vector<AnswerPage> pages;
};

// Keys and ring numbers refer to the level's own document. Level 66, for example, rings choices 1
// and 4 on its first page and 2, 3 and 5 on its second, while the other levels show one place
// whole and then close up. The table is static, since the registered makers refer to its entries.
const std::vector<AnswerPages>& Answers() {
  static const std::vector<AnswerPages> answers = {
      {48, {{"story", "choices", {3}}, {"story", "choices", {3}, true}}},
      {49, {{"story", "choices", {2}}, {"story", "choices", {2}, true}}},
      {50, {{"picture", "options", {2}}, {"picture", "options", {2}, true}}},
      {66, {{"picture", "choices", {1, 4}}, {"picture", "choices", {2, 3, 5}}}},
  };
  return answers;
}

void MakePage(Node& pages, int number, const AnswerPage& page, const Json& document) {
  const std::vector<Box> boxes = Boxes(document[page.boxes]);
  // A close-up is centred on the first ring. If the document has too few boxes for that ring, the
  // middle of the picture is used.
  const Vec2 centre = page.closeUp && !page.rings.empty() && page.rings[0] <= std::ssize(boxes)
                          ? boxes[page.rings[0] - 1].centre
                          : Vec2{};
  const float shown = page.closeUp ? CloseUpSide : PictureSide;
  Sprite sprite = kit::Art(document[page.picture].AsString());
  if (sprite && page.closeUp) {
    // The part round the centre, kept inside the picture.
    const Vec2 half{shown / 2, shown / 2};
    // Moves the origin from the picture's middle to its corner, as the sprite region counts from
    // its min. The clamp needs PictureSide to be at least CloseUpSide, or its bounds would cross.
    Vec2 middle = centre + Side / 2;
    middle = {std::clamp(middle.x, half.x, PictureSide - half.x),
              std::clamp(middle.y, half.y, PictureSide - half.y)};
    // Source pixels for each picture unit. This carries the cut-out over to the image's real
    // resolution and to its place within a larger sheet.
    const Vec2 pixels = sprite.region.Size() / PictureSide;
    sprite.region = Rect::Around(sprite.region.min + middle * pixels, half * 2 * pixels);
  }
  Node& node = pages.AddChild(fmt::format("page_{}", number)).Sized(PageSize);
  node.Add<Image>(sprite);
  node.Add<RectMask>();
  // Picture units to page units. On a close-up it is 760 / 420, about 1.81, so a box 100 wide gets
  // a ring of (100 + 40) * 1.81, about 253.
  const float zoom = PageSize.x / shown;
  const Vec2 viewCentre = page.closeUp ? centre : Vec2{};
  for (int ring : page.rings) {
    // A ring number with no box in the document is left out, and the rest of the page is still
    // drawn.
    if (ring < 1 || ring > std::ssize(boxes)) continue;
    const Box& box = boxes[ring - 1];
    Node& mark = node.AddChild(fmt::format("ring_{}", ring));
    mark.Sized((box.size + Vec2{RingMargin, RingMargin}) * zoom);
    mark.At((box.centre - viewCentre) * zoom);
    mark.Add<Image>(kit::Art("Play/correct_mark"));
  }
}

Node& MakeAnswer(Node& parent, const AnswerPages& answer) {
  Node& node = parent.AddChild("Answer").Sized(PageSize);
  AnswerController& controller = node.Add<AnswerController>();
  if (const std::optional<Json> document = Document(answer.level)) {
    for (int number = 1; const AnswerPage& page : answer.pages) {
      MakePage(node, number, page, *document);
      // Picks up the page just made as the last child, so MakePage must add exactly one child to
      // this node and add it at the end.
      controller.answers.emplace_back(node.Child(node.ChildCount() - 1));
      ++number;
    }
  }
  return node;
}

}  // namespace

Node& PictureFrame(Node& parent, const std::string& name) {
  Node& holder = parent.AddChild(name + "Frame").At(PictureCentre).Sized(Side * PictureScale);
  // The picture keeps within the rim's rounded corners.
  Node& window = kit::FramedWindow(holder, "rim", Side * PictureScale);
  // Size times scale equals the window's size, so the container covers the window exactly while
  // its children still use unscaled picture units.
  Node& container = window.AddChild(name).Sized(Side).Scaled(PictureScale);
  container.Add<RectMask>();
  return container;
}

void RegisterLevelTemplates() {
  Templates& templates = Templates::Current();
  for (int level : Levels) {
    // The template's key is the same text as the path that Document reads, for example
    // "NewModeLevels/Level_048".
    templates.Add(fmt::format("NewModeLevels/Level_{:03}", level),
                  [level](Node& parent) -> Node& { return MakeLevelArea(parent, level); });
  }
  for (const AnswerPages& answer : Answers()) {
    templates.Add(fmt::format("NewModeAnswers/Answer_{:03}", answer.level),
                  [&answer](Node& parent) -> Node& { return MakeAnswer(parent, answer); });
  }
}

}  // namespace mirelune::question_look
