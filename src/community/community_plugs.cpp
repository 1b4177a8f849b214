/*
 * Implements two ports by passing calls on to LoadingPhotoGame and FacebookLogin, and registers
 * both in PlugCommunity.
 */
#include "community/community_plugs.h"

#include "community/levels/loading_photo_game.h"
#include "community/login/facebook_login.h"
#include "engine/core/services.h"

namespace mirelune {
namespace {

class CommunitySide final : public CommunityPort {
 public:
  std::unique_ptr<PhotoGameLoader> MakeLoader() override {
    // Each call makes a new loader, which the caller owns.
    return std::make_unique<LoadingPhotoGame>();
  }
};

class ProviderLogout final : public SocialLoginPort {
 public:
  void Logout(Node& object) override { FacebookLogin::Instance(object).Logout(); }
};

}  // namespace

void PlugCommunity() {
  Plug<CommunityPort>(std::make_shared<CommunitySide>());
  Plug<SocialLoginPort>(std::make_shared<ProviderLogout>());
}

}  // namespace mirelune
