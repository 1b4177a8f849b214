/*
 * Builds the three dialogs that end a community level or a day's chain, and registers them under
 * "Dialogs/" plus their template names. Each builder opens a sheet, stores its buttons in the
 * dialog's fields and returns the dialog's node. The two winning dialogs share the star with its
 * sparks. Apart from the home button and the counters, buttons get no click handler from these
 * builders.
 */
#include "catalog/counters/coin_group.h"
#include "community/battle/photo_battle_dialogs.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "foundation/widgets/animated_button.h"
#include "foundation/widgets/effects.h"
#include "kit/kit.h"
#include "templates/catalog/counters.h"
#include "templates/community/battle_templates.h"

namespace mirelune {
namespace {

// D is deduced from the dialog and from the handler, and both have to agree, so the handler must
// be declared in the dialog's own class and not in a base. The handler is captured by value
// because the parameter is gone by the time of a click.
template <class D>
void On(AnimatedButton& button, D& dialog, void (D::*handler)()) {
  button.onClick.Add(dialog, [&dialog, handler] { (dialog.*handler)(); });
}

// A counter that takes taps is a whole tap target high.
Node& TapSized(Component& counter) {
  Node& pill = counter.Owner();
  // Changes the height alone; the width that the counter was built with is read back and kept.
  return pill.Sized({pill.Width(), kit::measure::TapTarget});
}

// The gold star of a found level with its sparks, on a layer of its own over the sheet.
Canvas& StarBurst(Node& sheet) {
  // This node reserves 260 by 240 in the sheet, while the glow inside is 320 square and may spill
  // over without pushing the neighbours apart.
  Node& place = sheet.AddChild("star").Sized({260, 240});
  Node& layer = place.AddChild("starGroup").Fill();
  Canvas& canvas = layer.Add<Canvas>();
  canvas.sortingLayer = SortingLayer::Dialog;
  kit::Picture(layer, "glow", "Play/hint_glow", {320, 320});
  Node& star = kit::Picture(layer, "starImage", "Kit/star", {200, 200}).Owner();
  star.Add<RotateEffect>().duration = 12;
  Particles& sparks = layer.AddChild("sparks").Fill().Add<Particles>();
  sparks.sprite = kit::Art("Play/sparkle");
  sparks.looping = true;
  sparks.rate = 10;
  // A little more than half the star's 200, so sparks also appear just past its points.
  sparks.emitRadius = 110;
  sparks.lifetime = {0.6f, 1.2f};
  sparks.speed = {20, 60};
  sparks.size = {22, 40};
  sparks.spin = {-90, 90};
  return canvas;
}

Node& MakeWinDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<PhotoBattleWinDialog>(parent, "WELL SPOTTED!");
  Node& counters = kit::Row(sheet, "counters");
  dialog.energyGroupButton = TapSized(HeartCounter(counters));
  // The flag lets this coin counter respond to clicks; by default it does not.
  dialog.coinGroupButton = TapSized(CoinCounter(counters, true));
  // Kept so that the dialog can reach the star's canvas; the challenge dialog has no such field
  // and drops the result.
  dialog.starGroup = StarBurst(sheet);
  kit::Paragraph(sheet, "Every difference found. Another player's puzzle is waiting next.");
  Node& buttons = kit::Row(sheet);
  AnimatedButton& home = kit::IconButton(buttons, "OnHomeClick", "Kit/icon_list", kit::Violet);
  On(home, dialog, &PhotoBattleWinDialog::OnHomeClick);
  dialog.homeBtn = home;
  AnimatedButton& share = kit::Button(buttons, "OnShareClick", "SHARE", kit::Violet, 260);
  dialog.shareBtn = share;
  AnimatedButton& next = kit::Button(buttons, "OnNextClick", "NEXT", kit::Green);
  dialog.nextBtn = next;
  return dialog.Owner();
}

Node& MakeFailDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<PhotoBattleFailDialog>(parent, "TIME'S UP");
  kit::Picture(sheet, "clock", "Play/clock", {170, 196});
  kit::Paragraph(sheet, "The clock won this round. Look again with fresh eyes?");
  Node& buttons = kit::Row(sheet);
  // Back and retry are the two ways out; this sheet has no close button.
  dialog.backBtn = kit::Button(buttons, "OnBackClick", "BACK", kit::Violet, 280);
  dialog.retryBtn = kit::Button(buttons, "OnRetryClick", "RETRY", kit::Green);
  return dialog.Owner();
}

Node& MakeChallengeWinDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<ChallengeWinDialog>(parent, "DAILY CHALLENGE");
  dialog.closeBtn = kit::CloseButton(sheet);
  StarBurst(sheet);
  kit::Heading(sheet, "heading", "Chain complete!");
  kit::Paragraph(sheet,
                 "You found every difference of today's levels. Play them again whenever you "
                 "like; a new chain comes tomorrow.");
  dialog.backBtn = kit::WideButton(sheet, "OnBackClick", "COMMUNITY", kit::Green);
  return dialog.Owner();
}

}  // namespace

void RegisterBattleDialogs() {
  Templates& templates = Templates::Current();
  // The prefix is made a std::string first, since two plain character pointers cannot be joined
  // with +.
  templates.Add(std::string("Dialogs/") + PhotoBattleWinDialog::TemplateName, MakeWinDialog);
  templates.Add(std::string("Dialogs/") + PhotoBattleFailDialog::TemplateName, MakeFailDialog);
  templates.Add(std::string("Dialogs/") + ChallengeWinDialog::TemplateName, MakeChallengeWinDialog);
}

}  // namespace mirelune
