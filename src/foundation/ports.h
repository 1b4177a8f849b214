// What the foundation needs from the folders above it. The app plugs each port in at start-up;
// while a port is empty the foundation answers as the comment beside it says.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/net/photo_feed_model.h"

namespace mirelune {

class Component;
class Node;

// The level catalogue: where the player is. Empty: chapter 1, level 1, no records.
class LevelCataloguePort {
 public:
  // What the level overlay shows of a level.
  struct LevelTitle {
    std::string chapterTitle;
    int order = 0;        // The level's number within its chapter.
    int missionType = 0;  // 0 for a plain level; 1 to 5 for the missions, in their declared order.
  };

  virtual ~LevelCataloguePort() = default;
  virtual int CurrentChapter() const = 0;
  virtual int CurrentLevel() const = 0;
  virtual void SetCurrentLevel(int chapter, int level) = 0;
  virtual int GetDisplayLevel() const = 0;
  // None when the chapter has no record; the level part is none when the chapter lacks the level.
  virtual std::optional<std::string> ChapterTitle(int chapter) const = 0;
  virtual std::optional<LevelTitle> FindLevelTitle(int chapter, int level) const = 0;
  // The icon of a mission kind (1 to 5); empty when there is none.
  virtual Sprite MissionIcon(int missionType) const = 0;
};

// The wallet's hearts. Empty: unlimited hearts.
class WalletPort {
 public:
  virtual ~WalletPort() = default;
  virtual int Hearts() const = 0;
  virtual bool IsHeartsInfinite() const = 0;
  virtual void ShowEnergyDialog() = 0;
};

// Remote configuration. Empty: score mode off, an interstitial interval of 0.
class ConfigPort {
 public:
  virtual ~ConfigPort() = default;
  virtual bool ShouldScoreMode() const = 0;
  virtual int GetInterstialInterval() const = 0;
};

// The facade over the phone's host. Empty: no host.
class HostFacadePort {
 public:
  virtual ~HostFacadePort() = default;
  // Asks the host for the server time; the answer comes back to SyncTime.
  virtual void SyncTime() = 0;
  virtual bool IsNotchScreen() const = 0;
};

// The loader of community levels, one per run once a community route needs it.
class PhotoGameLoader {
 public:
  virtual ~PhotoGameLoader() = default;
  virtual void LoadEnter(const std::string& levelId, Component& caller, Action onCompleted,
                         Action onError) = 0;
  // Moves `feedModel` on to the record after it in `feedModels` and loads that one.
  virtual void LoadEnter(const std::vector<PhotoFeedModel>& feedModels, PhotoFeedModel& feedModel,
                         Component& caller, Action onCompleted, Action onError) = 0;
  virtual void LoadListEnter(const std::vector<std::string>& levelIds, int count, Component& caller,
                             Action onCompleted, Action onError) = 0;
};

// The community side. Empty: the community routes report an error and change nothing.
class CommunityPort {
 public:
  virtual ~CommunityPort() = default;
  virtual std::unique_ptr<PhotoGameLoader> MakeLoader() = 0;
};

// Where the game server answers. Empty: FallbackBaseUrl.
class GameServerPort {
 public:
  static constexpr const char* FallbackBaseUrl = "http://127.0.0.1:8517";

  virtual ~GameServerPort() = default;
  // Starts the server first when the game runs its own.
  virtual std::string BaseUrl() = 0;
};

// The identity that the host sends with every server request. Empty: none is sent.
class HttpHeaderPort {
 public:
  virtual ~HttpHeaderPort() = default;
  virtual std::string GetHttpHeader() const = 0;
};

// The identity provider's login, on the community side. Empty: there is no session to end.
class SocialLoginPort {
 public:
  virtual ~SocialLoginPort() = default;
  // Puts the provider's login component on `object` and ends the provider's session.
  virtual void Logout(Node& object) = 0;
};

}  // namespace mirelune
