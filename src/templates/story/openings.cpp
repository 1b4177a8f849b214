/*
 * Turns one constant table of designs into the node trees of the story openings. RegisterOpenings
 * adds a maker for each design, and a maker runs MakeOpening when its template is asked for.
 * MakeOpening lays out the scene with its decorations, the characters, the dialog box, the title
 * ribbon and the skip button, and hands the parts to the Opening component. The telescope layer is
 * not built with them: a design that wants it passes on MakeTelescope as a function to call later.
 * The makers keep references into the table, so its entries must stay where they are.
 */
#include "templates/story/openings.h"

#include <fmt/core.h>

#include <vector>

#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "story/openings/opening.h"
#include "story/openings/opening_clues.h"
#include "story/openings/opening_telescope.h"

namespace mirelune {
namespace {

using namespace story;

constexpr Vec2 SceneSize{1080, 1400};
constexpr Vec2 CharacterSize{420, 570};
// The scene, its characters and their words, as one picture in the middle of any screen.
constexpr Vec2 StageSize{1080, 1920};
// With a picture height of 570 a character reaches from 690 - 285 = 405 up to 690 + 285 = 975.
constexpr float CharacterFloor = 690;  // From the stage's bottom to a character's middle.
constexpr float BoxWidth = 980;
constexpr float BoxFloor = 90;

struct Cast {
  const char* picture;
  MoveDirection from;
  // Counted from the stage's middle. Two pictures of width 420 at -240 and 250 stand 490 apart,
  // which leaves 70 between them.
  float x;
  bool leaves = false;  // Slides out before the next comes in.
};

struct Decoration {
  const char* picture;
  // In the scene picture's own coordinates, since Decorate adds the decoration under the scene's
  // node and it moves along with the scene.
  Vec2 at;
  Vec2 size;
  OpeningClueAnim anim;
  float showDelay = 3;
  float autoFadeDelay = 0;
  bool blowsAway = false;
};

struct Design {
  int story;
  std::vector<Cast> cast;
  std::vector<Decoration> decorations;
  bool telescope = false;
};

// The table is built on the first call and is constant from then on, so references to its entries
// hold until the program ends. Entries are filled by position: a new field in the middle of a
// struct shifts the values after it, and fields left out take the struct's defaults, as the
// spyglass of story 6 does with its delay of 3.
const std::vector<Design>& Designs() {
  using enum MoveDirection;
  using enum OpeningClueAnim;
  // The order of a cast is the order of Opening's character list. In story 1 the first character
  // leaves from -240, which frees the left side for the third at -270.
  static const std::vector<Design> designs{
      {1,
       {{"Characters/odile", LeftToRight, -240, true},
        {"Characters/wren", RightToLeft, 250},
        {"Characters/biscuit", LeftToRight, -270}},
       {{"Characters/moon_lantern", {0, 330}, {200, 270}, Scale, 1.2f, 2.5f},
        {"Opening/question", {330, 240}, {170, 170}, Shake, 2.2f}}},
      {2,
       {{"Characters/marlow", RightToLeft, 250}, {"Characters/wren", LeftToRight, -250}},
       {{"Clues/envelope", {-300, 520}, {170, 170}, Rotate, 0.9f},
        {"Clues/envelope", {260, 380}, {150, 150}, Rotate, 1.4f},
        {"Clues/envelope", {-40, 640}, {130, 130}, Rotate, 1.9f}}},
      {3,
       {{"Characters/quill", LeftToRight, -250}, {"Characters/wren", RightToLeft, 250}},
       {{"Opening/scrap", {-320, 420}, {170, 136}, Scale_Shake, 1.0f, 0, true},
        {"Opening/scrap", {300, 560}, {150, 120}, Scale_Shake, 1.6f, 0, true},
        {"Opening/scrap", {40, 300}, {130, 104}, Scale_Shake, 2.2f, 0, true}}},
      {4,
       {{"Characters/jinx", RightToLeft, 240, true},
        {"Characters/bruna", LeftToRight, -250},
        {"Characters/wren", RightToLeft, 250}},
       {{"Clues/baseball", {0, 120}, {170, 170}, Rotate, 1.5f}}},
      {5,
       {{"Characters/pip", LeftToRight, -230},
        {"Characters/wren", RightToLeft, 260},
        {"Characters/biscuit", LeftToRight, -380}},
       {{"Clues/gear", {280, 500}, {190, 190}, Rotate, 1.2f},
        {"Characters/moon_lantern", {-260, 560}, {170, 230}, Scale, 2.4f}}},
      {6,
       {{"Characters/tobias", RightToLeft, 250},
        {"Characters/pip", LeftToRight, -230},
        {"Characters/wren", RightToLeft, 280}},
       {{"Opening/spyglass", {360, 700}, {170, 170}, Telescope},
        {"Opening/sparkles", {-60, 560}, {150, 150}, Scale, 3.4f},
        {"Opening/sparkles", {220, 120}, {120, 120}, Scale, 4.2f}},
       true},
  };
  return designs;
}

void Character(Node& stage, Opening& opening, const Cast& cast) {
  Image& picture = kit::Picture(stage, "character", cast.picture, CharacterSize);
  picture.Owner().Pin(anchor::Bottom, {cast.x, CharacterFloor});
  // Set to the middle so that CharacterFloor names the picture's centre. With the pivot at the
  // foot the picture would stand 285 higher.
  picture.Owner().pivot = anchor::Center;
  OpeningCharacter& character = picture.Owner().Add<OpeningCharacter>();
  character.moveDirection = cast.from;
  character.autoMoveOut = cast.leaves;
  opening.characters.emplace_back(character);
}

void Decorate(Node& scene, const Decoration& decoration) {
  Image& picture = kit::Picture(scene, "decoration", decoration.picture, decoration.size);
  picture.Owner().At(decoration.at);
  OpeningClues& clue = picture.Owner().Add<OpeningClues>();
  clue.anim = decoration.anim;
  clue.showDelay = decoration.showDelay;
  clue.autoFadeDelay = decoration.autoFadeDelay;
  clue.isWithOutAnim = decoration.blowsAway;
}

Node& MakeOpening(Node& parent, const Design& design) {
  Node& root = parent.AddChild("Opening").Fill();
  root.Add<FadeGroup>();
  Opening& opening = root.Add<Opening>();
  kit::Block(root, "night", kit::palette::NightDeep).takesHits = true;

  // What must keep its place beside the scene goes under this stage of fixed size. The ribbon and
  // the skip button hang on the root instead, so they follow its edges.
  Node& stage = root.AddChild("stage").Pin(anchor::Center).Sized(StageSize);
  Image& scene =
      kit::Picture(stage, "sceneImg", fmt::format("Openings/scene_{:03}", design.story), SceneSize);
  scene.Owner().Pin(anchor::Top);
  opening.sceneImg = scene;
  for (const Decoration& decoration : design.decorations) Decorate(scene.Owner(), decoration);

  Node& cast = stage.AddChild("characters").Fill();
  for (const Cast& member : design.cast) Character(cast, opening, member);

  Node& box = stage.AddChild("dialog").Pin(anchor::Bottom, {0, BoxFloor}).Sized({BoxWidth, 300});
  box.Add<Image>(kit::Art("Kit/sheet", kit::art::SheetRim));
  // The words are 980 - 160 = 820 wide, which leaves 80 on each side of the box when centred.
  Text& words =
      kit::Paragraph(box, "dialogTxt", "", {kit::type::Body, kit::Ground::Paper, BoxWidth - 160});
  words.Owner().Pin(anchor::Center);
  opening.dialog = box;
  opening.dialogTxt = words;

  Node& ribbon = root.AddChild("titleRectT").Pin(anchor::Top, {0, -200}).Sized({920, 150});
  ribbon.Add<Image>(kit::Art("Kit/ribbon", kit::art::RibbonRim));
  Text& title = kit::Lettering(ribbon, "title", "", kit::type::Title, kit::palette::RibbonEdge);
  title.Owner().Fill(48, 26, 48, 12);
  opening.titleRectT = ribbon;
  opening.title = title;

  AnimatedButton& skip = kit::Button(root, "OnSkip", "SKIP", kit::Violet, 240);
  skip.Owner().Pin(anchor::TopRight, {-40, -40});
  // The handler holds the component by reference, so it may run only while the opening exists.
  skip.onClick.Add(opening, [&opening] { opening.OnSkip(); });

  // Stores the function without calling it. Designs without the flag leave the field as the
  // component set it up.
  if (design.telescope) opening.telescope = MakeTelescope;
  return root;
}

}  // namespace

Node& MakeTelescope(Node& parent) {
  Node& layer = kit::Layer(parent, "Telescope", SortingLayer::Overlay, 10);
  OpeningTelescope& telescope = layer.Add<OpeningTelescope>();
  // The lens starts low on the water and comes to rest on the lighthouse.
  Node& lens = kit::Picture(layer, "telescope", "Opening/lens", {640, 640}).Owner().At({260, -520});
  // How far the dark reaches beyond each edge of the lens. It has to exceed the largest distance
  // from the lens to a screen edge, at any point of its path.
  constexpr float Far = 3000;
  const Vec2 sides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  // Four rectangles leave a square hole of 640 round the lens. Those above and below are 6640 wide
  // and cover the corners, so those at the sides need only the lens's height. Each centre lies 320
  // + 1500 = 1820 out, which puts the inner edge right at 320. As children of the lens they move
  // with it.
  for (const Vec2 side : sides) {
    const Vec2 size = side.x == 0 ? Vec2{640 + 2 * Far, Far} : Vec2{Far, 640};
    Node& dark = lens.AddChild("dark").Sized(size).At(side * (320 + Far / 2));
    dark.Add<Image>().color = Color::Hex(0x05030b);
  }
  telescope.telescope = lens;
  telescope.target = layer.AddChild("target").At({0, 450}).Sized({10, 10});
  return layer;
}

void RegisterOpenings() {
  for (const Design& design : Designs()) {
    // The path is a format string known only at run time, so its placeholder must suit an int or
    // fmt throws here. The maker captures the design by reference, which the static table allows.
    Templates::Current().Add(
        fmt::format(fmt::runtime(Opening::TemplatePath), design.story),
        [&design](Node& parent) -> Node& { return MakeOpening(parent, design); });
  }
}

}  // namespace mirelune
