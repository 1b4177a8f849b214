/*
 * Connects the catalogue and the wallet to the ports through which other code reaches them. The
 * adapters hold no state: each call goes straight to a singleton or a static function, so an
 * answer reflects the moment of the call. PlugCatalogue loads the level manager before it plugs in
 * any adapter.
 */
#include "catalog/catalog_plugs.h"

#include "catalog/counters/add_coins_animation.h"
#include "catalog/levels/level_manager.h"
#include "catalog/levels/story_assets_manager.h"
#include "catalog/rewards/user_strategy.h"
#include "catalog/wallet/energy_dialog.h"
#include "catalog/wallet/wallet_manager.h"
#include "engine/core/services.h"
#include "host/ports.h"

namespace mirelune {
namespace {

class Catalogue final : public LevelCataloguePort {
 public:
  int CurrentChapter() const override { return LevelManager::Instance().CurrentChapter(); }
  int CurrentLevel() const override { return LevelManager::Instance().CurrentLevel(); }
  void SetCurrentLevel(int chapter, int level) override {
    LevelManager::Instance().SetCurrentLevel(chapter, level);
  }
  int GetDisplayLevel() const override { return LevelManager::Instance().GetDisplayLevel(); }

  std::optional<std::string> ChapterTitle(int chapter) const override {
    const ChapterInfo* info = LevelManager::Instance().GetChapter(chapter);
    if (!info) return std::nullopt;
    return info->Title;
  }

  std::optional<LevelTitle> FindLevelTitle(int chapter, int level) const override {
    const LevelManager& catalogue = LevelManager::Instance();
    const ChapterInfo* info = catalogue.GetChapter(chapter);
    const LevelInfo* slot = catalogue.GetLevelInfo(info, level);
    // Only the slot is tested, although the title is read through `info`: the code relies on
    // GetLevelInfo giving no slot when the chapter is null.
    if (!slot) return std::nullopt;
    return LevelTitle{info->Title, slot->Order, static_cast<int>(slot->MissionType)};
  }

  Sprite MissionIcon(int missionType) const override {
    return StoryAssetsManager::MissionIcon(missionType);
  }
};

// One adapter serves both ports over the same wallet. AddCoins records its own debt and pays it
// when the flight ends, whereas FlyOwedCoins expects the debt to exist already. After
// OweCoins(200), either FlyOwedCoins(200) or PayOwedCoins(200) settles it; calling both would pay
// twice.
class Wallet final : public WalletPort, public CoinPort {
 public:
  int Hearts() const override { return WalletManager::Instance().Hearts(); }
  bool IsHeartsInfinite() const override { return WalletManager::Instance().IsHeartsInfinite(); }
  void ShowEnergyDialog() override { EnergyDialog::ShowDialog(); }

  int Coins() const override { return WalletManager::Instance().Coins(); }
  void AddCoins(int coins, Vec2 worldFrom, bool caclCoinNum) override {
    AddCoinsAnimation::AddCoins(coins, worldFrom, caclCoinNum);
  }
  void OweCoins(int coins) override { WalletManager::Instance().OweCoins(coins); }
  void FlyOwedCoins(int coins, Vec2 worldFrom) override {
    AddCoinsAnimation::FlyOwedCoins(coins, worldFrom);
  }
  void PayOwedCoins(int coins) override { WalletManager::Instance().PayOwedCoins(coins); }
};

class AdPacing final : public AdPacingPort {
 public:
  void ResetRetryCountForAd() override { UserStrategy::ResetRetryCountForAd(); }
  void AddRetryCountForOnlineInterstialAd() override {
    UserStrategy::AddRetryCountForOnlineInterstialAd();
  }
};

}  // namespace

void PlugCatalogue() {
  // Read now, so that a fault in the content stops the start with one line, before anything is
  // saved.
  LevelManager::Instance();
  Plug<LevelCataloguePort>(std::make_shared<Catalogue>());
  // The two Plug calls share this object, each converting the pointer to a different base.
  auto wallet = std::make_shared<Wallet>();
  Plug<WalletPort>(wallet);
  Plug<CoinPort>(wallet);
  Plug<AdPacingPort>(std::make_shared<AdPacing>());
}

}  // namespace mirelune
