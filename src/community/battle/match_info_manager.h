// The records of a match against other players, which the three-level run is laid out for but
// does not use: competitors, the server's match answer, and the avatars loaded for them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "foundation/singleton.h"

namespace mirelune {

class Image;

struct BattleUserInfo {
  int userId = 0;
  std::string userNick;
  std::string avatar;
};

struct BattleData {
  int total = 0;
  std::vector<BattleUserInfo> lists;
};

struct BattleUsersInfo {
  int code = 0;
  std::string msg;
  BattleData data;
};

class Competitor {
 public:
  Competitor() = default;
  Competitor(std::string Id, std::string name, std::string avatar)
      : ID(std::move(Id)), Name(std::move(name)), Avatar(std::move(avatar)) {}
  explicit Competitor(const BattleUserInfo& userInfo);

  static Competitor Parse(const Json& node);

  std::string ID;
  std::string Name;
  std::string Avatar;
};

class MatchInfoManager : public Singleton<MatchInfoManager> {
 public:
  static constexpr const char* DefaultId = "00001";
  static constexpr const char* DefaultNick = "Inspector Mira";
  // On the game server, beside its other pictures.
  static constexpr const char* DefaultAvatarPath = "/avatars/inspector.png";

  using Callback = std::function<void()>;

  // Avatars by competitor object: two competitors with equal fields keep separate pictures.
  std::map<const Competitor*, Sprite> ComparerPhoto;

  // The default competitor, made on first use.
  const Competitor& UserInfo();
  // None: nothing sets the match answer.
  const mirelune::BattleUsersInfo* BattleUsersInfo() const { return battleUsersInfo.get(); }
  void Init() {}
  // Shows the competitor's avatar on the image, from memory or downloaded on `owner`'s node; the
  // callback runs once the picture shows. A failed download is logged and leaves the image.
  void LoadInfo(Image& image, const Competitor& competitor, Component& owner, Callback callback);
  void RequestInfo(Image& image, const Competitor& competitor, Component& owner, Callback callback);
  void LoadPhoto(Image& image, const Competitor& competitor, Component& owner, Callback callback);

 private:
  std::unique_ptr<Competitor> userInfo;
  std::unique_ptr<mirelune::BattleUsersInfo> battleUsersInfo;
};

}  // namespace mirelune
