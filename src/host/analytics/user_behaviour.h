// Counts the videos asked for during one level, for each kind of play.
#pragma once

#include <map>

#include "foundation/singleton.h"
#include "host/game_mode.h"

namespace mirelune {

struct UserBehabiourInfo {
  int currentLevel = 0;
  int watchVideoCount = 0;
};

class UserBehaviour : public Singleton<UserBehaviour> {
 public:
  std::map<GameMode, UserBehabiourInfo> UserInfos{{GameMode::Common, {}}};

  // A new level starts the count again.
  void RecordWacthVideoCnt(int level, GameMode mode);
  int GetLevelVideoCnt(GameMode mode);
  void Reset(GameMode mode);
};

}  // namespace mirelune
