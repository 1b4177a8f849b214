/*
 * Holds the single instances of three managers, each built on the first call to Instance and
 * shared by all callers.
 */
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

}  // namespace mirelune

namespace mirelune {
AnswerRecodeManager& AnswerRecodeManager::Instance() {
  static AnswerRecodeManager one;
  return one;
}
}  // namespace mirelune
