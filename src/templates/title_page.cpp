#include "templates/title_page.h"

#include "engine/device.h"
#include "engine/draw/content.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mirelune {
namespace {

constexpr Color Night = Color::Hex(0x1d1238);
constexpr Color Cream = Color::Hex(0xfff4d8);

Node& Picture(Node& parent, const std::string& name, const std::string& path) {
  Node& node = parent.AddChild(name);
  node.Add<Image>(Content::Current().LoadSprite(path)).SetNativeSize();
  return node;
}

Node& Label(Node& parent, const std::string& name, const std::string& words, float size) {
  Node& node = parent.AddChild(name).Sized({1000, size * 1.3f});
  Text& text = node.Add<Text>(words, size);
  text.color = Cream;
  text.outline = size / 16;
  text.outlineColor = Night;
  return node;
}

}  // namespace

Node& MakeTitlePage(Node& parent) {
  Node& page = parent.AddChild("Canvas");
  page.Add<Canvas>();
  page.Add<Image>().color = Night;

  Label(page, "title", "Mirelune", 170).At({0, 820});
  Node& scene = Picture(page, "scene", "Openings/scene_001").At({0, -10});
  Picture(scene, "detective", "Characters/wren").Pin(anchor::BottomLeft, {20, 0});
  Label(scene, "subtitle", "The Case of the Moon Lantern", 64).Pin(anchor::Top, {0, -30});

  Node& quit = Picture(page, "OnQuit", "Kit/button_violet").At({0, -835});
  Label(quit, "label", "QUIT", 60).Fill(0, 14, 0, 0);
  quit.Add<Button>().onClick.Add(quit, QuitApplication);
  return page;
}

}  // namespace mirelune
