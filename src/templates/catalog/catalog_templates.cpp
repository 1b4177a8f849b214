/*
 * Registers the catalogue's template makers by path, and beside them samples that open the dialogs
 * or play the fly-ins with made-up values. The makers and samples are handed over as functions, so
 * registering builds and shows nothing by itself. Both go into whichever Templates and Samples are
 * current at the time of the call.
 */
#include "templates/catalog/catalog_templates.h"

#include "catalog/counters/add_coins_animation.h"
#include "catalog/levels/story_assets_manager.h"
#include "catalog/rewards/spin_reward_dialog.h"
#include "catalog/wallet/energy_dialog.h"
#include "engine/draw/content.h"
#include "engine/scene/samples.h"
#include "engine/scene/templates.h"
#include "foundation/dialogs/dialog_util.h"
#include "templates/catalog/counters.h"
#include "templates/catalog/reward_dialogs.h"
#include "templates/catalog/wallet_dialogs.h"

namespace mirelune {
namespace {

constexpr Vec2 SampleFlightStart{0, -2};  // world units, below the middle of the screen
constexpr const char* MissionIcons[] = {"battle", "same", "night", "turns", "gray"};

Node& MakeStoryAssetsManager(Node& parent) {
  Node& node = parent.AddChild("StoryAssetsManager");
  StoryAssetsManager& assets = node.Add<StoryAssetsManager>();
  assets.validStoryIds = {1, 2, 3, 4, 5, 6};
  for (const char* icon : MissionIcons) {
    // The icons are loaded when the node is made, not at registration, and `iconList` keeps the
    // order of MissionIcons. The first path comes out as "MissionIcons/battle".
    assets.iconList.push_back(Content::Current().LoadSprite(std::string("MissionIcons/") + icon));
  }
  return node;
}

// Takes the context by value and moves it on, so a sample can pass a temporary or give up its own
// local. Whether the dialog opened is not reported back.
template <class Context>
void ShowWith(const char* name, Context context) {
  DialogUtil::ShowDialogWithContext(name, std::move(context));
}

}  // namespace

void RegisterCatalogTemplates() {
  Templates& templates = Templates::Current();
  templates.Add("Prefabs/StoryAssetsManager", MakeStoryAssetsManager);
  templates.Add("Dialogs/EnergyDialog", MakeEnergyDialog);
  templates.Add("Dialogs/BuyLiveDialog", MakeBuyLiveDialog);
  templates.Add("Dialogs/SpinRewardDialog", MakeSpinRewardDialog);
  templates.Add("Dialogs/RewardDialog", MakeRewardDialog);
  templates.Add("Dialogs/GiftRemindDialog", MakeGiftRemindDialog);
  templates.Add("Dialogs/ChapterRewardDialog", MakeChapterRewardDialog);
  templates.Add(AddCoinsAnimation::TemplatePath, MakeAddCoinsAnimation);
  templates.Add(AddHeartsAnimation::TemplatePath, MakeAddHeartsAnimation);
  templates.Add(AddHintsAnimation::TemplatePath, MakeAddHintsAnimation);

  Samples& samples = Samples::Current();
  samples.Add(EnergyDialog::Name, [] { DialogUtil::ShowDialog(EnergyDialog::Name); });
  // This one needs no arguments, so the function itself serves as the sample; the others are
  // wrapped to supply theirs.
  samples.Add(BuyLiveDialog::Name, BuyLiveDialog::ShowDialog);
  samples.Add(SpinRewardDialog::Name,
              [] { ShowWith(SpinRewardDialog::Name, SpinRewardDialogContext{}); });
  samples.Add(RewardDialog::Name, [] { RewardDialog::ShowReward(300); });
  samples.Add(GiftRemindDialog::Name,
              [] { ShowWith(GiftRemindDialog::Name, GiftRemindDialogContext(true, 10)); });
  samples.Add(ChapterRewardDialog::Name, [] {
    ChapterRewardDialogContext context;
    // Both flags are set so that the sample asks for the heart and the hint together.
    context.IsShowHeart = context.IsShowHint = true;
    ShowWith(ChapterRewardDialog::Name, std::move(context));
  });
  // The fly-ins are no dialogs, though their templates lie beside them.
  samples.Add("AddCoinsAnimation",
              [] { AddCoinsAnimation::AddCoins(300, SampleFlightStart, true); });
  samples.Add("AddHeartsAnimation",
              [] { AddHeartsAnimation::AddHearts(3, SampleFlightStart, false); });
  samples.Add("AddHintsAnimation", [] { AddHintsAnimation::AddHints(2); });
}

}  // namespace mirelune
