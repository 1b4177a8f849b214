// Makes the level screen, its dialogs and its effects known under their content paths.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace mirelune {

class AnimatedButton;
class BottomBar;
class CoinGroup;
class EnergyGroup;
class FadeGroup;
class GameController;
class HintButton;
class Object;
class Text;
class Node;
class PictureArea;
class RewardedAdButton;
class WinDialog;
class WinDialogNewClue;
struct PictureTemplate;

void RegisterPlayTemplates();

// How the level screen lays out its two framed pictures between its top bar and its bottom bar;
// the level editor frames its pictures the same, so that a mark lies where play finds it.
namespace level_frame {
inline constexpr Vec2 PictureSize{1024, 700};
inline constexpr float TopBarHeight = 180;
inline constexpr float BottomBarHeight = 270;
inline constexpr float PictureGap = 16;
inline constexpr float Rim = 8;
inline constexpr Color FrameCream = Color::Hex(0xfff4d8);
}  // namespace level_frame

// The level screen around the controller that `addController` puts on the screen's node.
Node& MakeLevelScene(Node& parent, const std::function<GameController&(Node&)>& addController);

// The parts of the level screen that the community's play screens share: the screen with its
// night round the pictures, the two framed picture places, the bar under them with its clock,
// and the effects of a hint taken on credit and of a miss.
struct PicturePairParts {
  Node& pictures;
  Node& upContainer;
  Node& downContainer;
};
Node& MakeLevelScreen(Node& parent);
PicturePairParts MakePicturePair(Node& screen);
BottomBar& MakeBottomBar(Node& screen);
Node& MakeHintTip(Node& parent);
Node& MakeReduceTimer(Node& parent);
// A found place's ring and a miss's cross, on a picture.
Node& MakeCorrectMark(Node& parent);
Node& MakeWrongMark(Node& parent);

// One of a level's two pictures, built from the level's template under its container.
PictureArea* MakeLevelPicture(Node& container, const PictureTemplate& source, bool findSame);

// The clue board's cells, which the level-complete dialog and the truth puzzle share: one cell of
// `size` each way, and the picture that goes into a cell.
inline constexpr int ClueBoardCells = 6;
WinDialogNewClue& MakeClueCell(Node& parent, float size);
Node& MakeCluePicture(Node& at);

// The result pages' gift for a video: one button that is the gift's fade group too, so that
// showing the gift shows the button; on it the reward of each kind (coins with their number, or
// a lucky spin), the video mark with its spinner, and the shine that sweeps over it.
struct GiftOfferParts {
  AnimatedButton& button;
  RewardedAdButton& video;
  FadeGroup& group;
  Text& coins;
  Node& coinContainer;
  Node& spinContainer;
  Node& flashShadow;
};
GiftOfferParts MakeGiftOffer(Node& sheet);

// Hands a result page the gift's parts that every page reads.
template <class Page>
void TakeGiftOffer(Page& page, const GiftOfferParts& gift) {
  page.rewardGroup = gift.group;
  page.adButton = gift.video;
  page.adRewardCoinText = gift.coins;
  page.spinContainer = gift.spinContainer;
  page.flashShadow = gift.flashShadow;
}

// The level-complete page's parts that the score mode's page shares, in the sheet's column: the
// clue board of cells `clueCell` wide, the notice of the next level's mission, the gift for a
// video and the truth puzzle's entry.
void MakeResultBody(Node& sheet, WinDialog& dialog, float clueCell);
// Round the sheet: the places of the floating offer, and the header with the way back and the
// counters.
void MakeResultFrame(WinDialog& dialog);

// The places where a result page's floating video offer may stand, on the dialog's layer: the
// page's upper corners, below the header, where the card covers none of the page's buttons.
void MakeFloatVideoAdPlaces(Node& layer, WiredList<Node>& places);

// The bar over a result page, on the dialog's layer above its sheet: the way back at the left,
// named after the handler it runs, and the hearts and the coins, which take taps, at the right.
struct ResultHeaderParts {
  AnimatedButton& back;
  EnergyGroup& hearts;
  CoinGroup& coins;
};
ResultHeaderParts MakeResultHeader(Node& layer, const char* backName);

// The gold hint button at the screen's top right, with its glow, magnifier and coin price, which
// the level screens and the challenge share. `owner` owns the click.
struct HintButtonParts {
  HintButton& button;
  Text& cost;
};
HintButtonParts MakeHintButton(Node& screen, const Object& owner, std::function<void()> onClick);

// The hint button with, beside it, the button that offers a hint for a video: the hint button
// also carries the video mark and the badge of free hints that the level screens show on it.
struct HintCornerParts {
  Node& video;
  HintButton& button;
  Text& cost;
};
HintCornerParts MakeHintCorner(Node& screen, const Object& owner, std::function<void()> onVideo,
                               std::function<void()> onHint);

// The hint corner wired into a level screen's controller: the video offer asks for coins, the hint
// button for a hint, and the controller keeps the three parts it updates.
template <class Controller>
void WireHintCorner(Node& screen, Controller& controller) {
  auto [video, button, cost] = MakeHintCorner(
      screen, controller, [&controller] { controller.OnGetCoinsClick(); },
      [&controller] { controller.OnHintClick(); });
  controller.freeHintButton = video;
  controller.hintCoinText = cost;
  controller.hintButton = button;
}

// The round pause button at a play screen's top left, under the name `name`.
AnimatedButton& MakePauseButton(Node& screen, const char* name, const Object& owner,
                                std::function<void()> onClick);

void RegisterPictureEffects();
void RegisterMissionTemplates();
void RegisterPlayDialogs();

}  // namespace mirelune
