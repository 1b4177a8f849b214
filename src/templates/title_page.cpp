/*
 * Builds the opening page under the given parent and returns its root, with the detective and the
 * subtitle placed inside the scene picture so that they move with it.
 */
#include "templates/title_page.h"

#include "engine/device.h"
#include "kit/kit.h"

namespace mirelune {

Node& MakeTitlePage(Node& parent) {
  Node& page = kit::Screen(parent);

  kit::Lettering(page, "title", "Mirelune", 170, kit::palette::NightDeep)
      .Owner()
      .Sized({1000, 220})
      .At({0, 800});
  Node& scene = kit::Picture(page, "scene", "Openings/scene_001").Owner().At({0, -10});
  kit::Picture(scene, "detective", "Characters/wren").Owner().Pin(anchor::BottomLeft, {20, 0});
  kit::Lettering(scene, "subtitle", "The Case of the Moon Lantern", 64, kit::palette::NightDeep)
      .Owner()
      .Pin(anchor::Top, {0, -30});

  kit::Button(page, "OnQuit", "QUIT", kit::Violet).onClick.Add(page, QuitApplication);
  // Finds the button again by name, so this string must match the one above.
  page.FindChild("OnQuit")->Pin(anchor::Bottom, {0, 185}).pivot = anchor::Center;
  return page;
}

}  // namespace mirelune
