/*
 * Registers the community's battle templates and adds samples that open the two play scenes and
 * three dialogs. The scene samples pass a component on the persistent node as the one that runs
 * their loading, so that it outlives the scene being left. Dialog samples need no such setup and
 * call ShowDialog directly.
 */
#include "community/battle/photo_battle_dialogs.h"
#include "community/levels/online_game_manager.h"
#include "engine/scene/samples.h"
#include "engine/scene/stage.h"
#include "foundation/scenes/scene_navigator.h"
#include "templates/community/battle_templates.h"

namespace mirelune {
namespace {

// Runs the downloads of a sample's levels across the scene change.
class SampleLoads final : public Component {};

// Made on the first call and found again on later ones, so repeated samples share one component.
Component& Loads() { return Stage::Current().Persistent().GetOrAdd<SampleLoads>(); }

// The game server's first levels, which every server starts with.
const std::vector<std::string> SampleLevels{"1", "2", "3"};

}  // namespace

void RegisterBattleTemplates() {
  RegisterBattleScenes();
  RegisterBattleDialogs();
  Samples& samples = Samples::Current();
  samples.Add(SceneNavigator::PhotoBattle, [] {
    SceneNavigator::GotoPhotoBattle(SampleLevels.front(), Loads(), nullptr, nullptr);
  });
  samples.Add(SceneNavigator::OnlineBattle, [] {
    OnlineGameManager& online = OnlineGameManager::Instance();
    // Cleared and given its type before the scene change, so the run starts from a known state.
    // The run covers all three sample levels.
    online.LevelResClear();
    online.SetOnlineType(OnlineType::CommonLevle);
    SceneNavigator::GotoOnlineBattle(SampleLevels, static_cast<int>(SampleLevels.size()), Loads(),
                                     nullptr, nullptr);
  });
  samples.Add(PhotoBattleWinDialog::TemplateName,
              [] { PhotoBattleWinDialog::ShowDialog(SampleLevels.front()); });
  samples.Add(PhotoBattleFailDialog::TemplateName, PhotoBattleFailDialog::ShowDialog);
  samples.Add(ChallengeWinDialog::TemplateName, ChallengeWinDialog::ShowDialog);
}

}  // namespace mirelune
