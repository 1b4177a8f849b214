// The ids of the levels that the player has liked and of those the player has played, kept on the
// device; each like and each play is also counted by the game server.
#pragma once

#include <string>
#include <vector>

namespace mirelune {

class Node;

class UserFav {
 public:
  static constexpr const char* DIR = "UserFav";
  static constexpr const char* LIKES = "likes";
  static constexpr const char* HISTORY = "history";
  static constexpr int MAX_NUM = 200;

  // Made on first use, from the two files; kept for the run.
  static UserFav& Instance();
  UserFav();

  bool IsLike(const std::string& levelId) const;
  // Records the like, then has the server count it; the request runs on `carrier`.
  void SaveLikesAndUpload(const std::string& levelId, Node& carrier);
  // Records the play, then has the server count it, also when the level was played before.
  void SavePlayHistoryAndUpload(const std::string& levelId, Node& carrier);
  void SaveLikes(const std::string& levelId);
  void SavePlayHistory(const std::string& levelId);

  // The first `num` ids (the oldest), or the whole list when it holds no more.
  static std::vector<std::string> GetList(const std::vector<std::string>& levelList, int num);
  std::vector<std::string> GetLikes(int num) const { return GetList(likeList, num); }
  std::vector<std::string> GetPlayHistory(int num) const { return GetList(historyList, num); }

  // Appends the id unless the list holds it, dropping the oldest beyond MAX_NUM, and rewrites
  // the file. An empty id is not recorded.
  void SaveList(std::vector<std::string>& levelList, const std::string& levelId,
                const std::string& file);
  // Fills an empty list from its file; a missing or unreadable file leaves it empty.
  static void Restore(std::vector<std::string>& levelList, const std::string& file);
  void MakeDir() const;
  std::string GetDir() const { return persistentDataPath + "/" + DIR; }
  std::string GetLikesFile() const { return GetDir() + "/" + LIKES; }
  std::string GetHistoryFile() const { return GetDir() + "/" + HISTORY; }

  std::string persistentDataPath;
  std::vector<std::string> likeList;
  std::vector<std::string> historyList;
};

}  // namespace mirelune
