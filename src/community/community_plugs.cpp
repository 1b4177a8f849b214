#include "community/community_plugs.h"

#include "community/levels/loading_photo_game.h"
#include "engine/core/services.h"

namespace mirelune {
namespace {

class CommunitySide final : public CommunityPort {
 public:
  std::unique_ptr<PhotoGameLoader> MakeLoader() override {
    return std::make_unique<LoadingPhotoGame>();
  }
};

}  // namespace

void PlugCommunity() { Plug<CommunityPort>(std::make_shared<CommunitySide>()); }

}  // namespace mirelune
