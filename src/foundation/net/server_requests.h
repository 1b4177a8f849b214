// The game server's requests, one small class for each: each fixes its cache settings and fills
// its builder, and BaseAPI does the rest. Keep the object until one of its callbacks has run.
#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"
#include "foundation/net/base_api.h"
#include "foundation/net/photo_feed_model.h"
#include "foundation/net/user_info.h"

namespace mirelune {

class ApiDailyChallenge : public BaseAPI {
 public:
  explicit ApiDailyChallenge(Node& host) : BaseAPI(host) {}
  void Request(int page, bool forceRequest);
};

class ApiLevelFeed : public BaseAPI {
 public:
  static constexpr const char* Path = "level/lists";

  explicit ApiLevelFeed(Node& host);
  void Request(int type, int page, bool forceRequest);
  static PhotoFeedModelList ParseResponse(const std::string& text);
};

class ApiLevelList : public BaseAPI {
 public:
  explicit ApiLevelList(Node& host) : BaseAPI(host) {}
  void Request(const std::vector<std::string>& levelIdList);
};

class ApiMatch : public BaseAPI {
 public:
  explicit ApiMatch(Node& host) : BaseAPI(host) { IsSaveCache = true; }
  void Request();
};

class ApiPlayInfo : public BaseAPI {
 public:
  explicit ApiPlayInfo(Node& host);
  void Request(const std::string& id);
};

class ApiPlayListInfo : public BaseAPI {
 public:
  explicit ApiPlayListInfo(Node& host);
  void Request(const std::vector<std::string>& ids);
};

class ApiUploadLevel : public BaseAPI {
 public:
  ApiUploadLevel(Node& host, Json levelConfig)
      : BaseAPI(host), levelConfig(std::move(levelConfig)) {}
  void AddPics(std::string pic1, std::string pic2);
  void Request();

  std::string pic1Path;
  std::string pic2Path;
  Json levelConfig;
  HttpClientBuilder httpClientBuilder;

 private:
  // Fills the form just before it is sent; false when a picture cannot be read.
  bool FillForm();
};

class ApiUserLogUpload : public BaseAPI {
 public:
  static constexpr int Like = 1;
  static constexpr int Play = 2;

  explicit ApiUserLogUpload(Node& host) : BaseAPI(host) {}
  void Request(int type, const std::string& levelId);
};

class ApiUserLogin : public BaseAPI {
 public:
  explicit ApiUserLogin(Node& host) : BaseAPI(host) {}
  void Request(const UserInfo& userInfo);
  static std::string ConvertBody(const UserInfo& userInfo);
};

}  // namespace mirelune
