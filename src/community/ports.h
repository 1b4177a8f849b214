// What the community side needs from the platform below the game: the identity provider's login
// client. The app plugs one in at start-up; while none is, nobody can log in.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace mirelune {

class FacebookClient {
 public:
  struct AccessToken {
    std::string TokenString;
    std::string UserId;
  };
  // The answer of a profile request: its fields, or none when there was no result.
  using ProfileResult = std::optional<std::map<std::string, std::string>>;

  virtual ~FacebookClient() = default;

  virtual bool IsInitialized() const = 0;
  // `onHideUnity` is told whether the game shows (true) or hides behind the client's screens.
  virtual void Init(Action onInitComplete, std::function<void(bool isGameShown)> onHideUnity) = 0;
  virtual void ActivateApp() = 0;
  // Answers through `onResult`; IsLoggedIn then tells how it went.
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        Action onResult) = 0;
  virtual bool IsLoggedIn() const = 0;
  // A GET of the provider's graph with an empty form.
  virtual void API(const std::string& query, std::function<void(ProfileResult)> onResult) = 0;
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  virtual void LogOut() = 0;
  // Where the provider serves its users' pictures, with no slash at its end.
  virtual std::string PictureHost() const = 0;
  // The development setting that holds the test user's record; empty when none is given.
  virtual std::string TestUserText() const = 0;
};

}  // namespace mirelune
