/*
 * Builds the palette game's dialog and registers it as a template and as a sample. The builder
 * makes an empty framed grid and gives the map a function for making cells, so the tiles
 * themselves are not made here. The finished badge and the apology text are built at once but
 * start hidden, and the dialog holds references to both.
 */
#include "templates/story/minigames/color_gradation_template.h"

#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "story/minigames/color_gradation_dialog.h"
#include "templates/story/mini_game_sheet.h"

namespace mirelune {
namespace {

constexpr Vec2 GridSize{560, 700};

Node& MakeColorGradationDialog(Node& parent) {
  auto [dialog, sheet, play, solved] = MiniGameSheet<ColorGradationDialog>(parent);
  Node& easel = play.AddChild("easel").Sized(GridSize + Vec2{60, 60});
  kit::PictureFrame(easel, "frame", GridSize + Vec2{60, 60});
  Node& content = easel.AddChild("content").Sized(GridSize);
  // The map component sits on the easel, while `content` is the inner node without the frame's
  // margin of 30 on each side.
  ColorGradationMap& map = easel.Add<ColorGradationMap>();
  map.content = content;
  map.layout = nullptr;  // The map places its cells itself.
  // The function captures nothing, so the map can keep it after this builder has returned.
  map.cellTemplate = [](Node& grid) -> ColorGradationCell& {
    Node& tile = grid.AddChild("ColorGradationCell");
    Image& face = tile.Add<Image>(kit::Art("Kit/card", kit::art::CardRim));
    face.takesHits = true;
    ColorGradationCell& cell = tile.Add<ColorGradationCell>();
    // Both fields refer to the same Image, so a colour set through one shows through the other as
    // well.
    cell.bgImg = face;
    cell.image = face;
    Node& lock = kit::Picture(tile, "lockedImg", "Kit/icon_lock", {56, 56}).Owner();
    lock.Pin(anchor::Center);
    cell.lockedImg = lock;
    return cell;
  };
  dialog.map = map;

  Node& done = kit::Picture(easel, "completeImg", "Kit/badge_check", {150, 150}).Owner();
  done.Pin(anchor::TopRight, {10, 10});
  done.SetActive(false);
  dialog.completeImg = done;

  Text& sorry = kit::Paragraph(play, "unplayable",
                               "This palette cannot be played right now. Please close it and "
                               "try again later.",
                               {kit::type::Body, kit::Ground::Paper, minigame::ViewWidth});
  sorry.Owner().SetActive(false);
  // The dialog gets the node and not the Text, because the wording is fixed and only its showing
  // changes.
  dialog.unplayable = sorry.Owner();
  return dialog.Owner();
}

}  // namespace

void RegisterColorGradationGame() {
  Templates::Current().Add("Dialogs/ColorGradationDialog", MakeColorGradationDialog);
  Samples::Current().Add("ColorGradationDialog",
                         [] { ShowSampleMiniGame("ColorGradationDialog"); });
}

}  // namespace mirelune
