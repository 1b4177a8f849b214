#include "play/pending.h"

namespace mirelune {

LevelManager& LevelManager::Instance() {
  static LevelManager one;
  return one;
}
WalletManager& WalletManager::Instance() {
  static WalletManager one;
  return one;
}
AppRewardAd& AppRewardAd::Double() {
  static AppRewardAd one;
  return one;
}
AppRewardAd& AppRewardAd::Hint() { return Double(); }
AppRewardAd& AppRewardAd::Relive() { return Double(); }
AppRewardAd& AppRewardAd::MoreTime() { return Double(); }

}  // namespace mirelune

namespace mirelune {
AnswerRecodeManager& AnswerRecodeManager::Instance() {
  static AnswerRecodeManager one;
  return one;
}
}  // namespace mirelune
