/*
 * Keeps one count for each mode; looking up a mode not yet in the map adds a zeroed entry, even
 * when only reading.
 */
#include "host/analytics/user_behaviour.h"

namespace mirelune {

void UserBehaviour::RecordWacthVideoCnt(int level, GameMode mode) {
  UserBehabiourInfo& info = UserInfos[mode];
  // Compared before the level is overwritten, or a change would go unnoticed.
  if (level != info.currentLevel) Reset(mode);
  info.currentLevel = level;
  ++info.watchVideoCount;
}

int UserBehaviour::GetLevelVideoCnt(GameMode mode) { return UserInfos[mode].watchVideoCount; }

void UserBehaviour::Reset(GameMode mode) { UserInfos[mode].watchVideoCount = 0; }

}  // namespace mirelune
