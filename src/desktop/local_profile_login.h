// Stands in for the identity provider's login client on the desktop: a sheet asks for a display
// name and makes a local profile of it. There is no password; the same name always gives the same
// player, and each sign-in gets a fresh access token that lives only in memory.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "foundation/dialogs/dialog.h"

namespace mirelune {

class AnimatedButton;
class InputField;
class Text;

// The sheet that asks for the name. Closing it in any other way than with a name cancels.
class LocalProfileSheet final : public Dialog<> {
 public:
  static constexpr int NameLimit = 30;

  Ref<InputField> nameField;
  Ref<AnimatedButton> signInBtn;
  Wired<AnimatedButton> closeBtn{"closeBtn"};
  Wired<Text> problem{"problem"};  // Shown when the name is empty.
  std::function<void(std::optional<std::string> name)> onAnswer;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSignIn();
  void Answer(std::optional<std::string> name);

  bool answered = false;
};

class LocalProfileLogin {
 public:
  static constexpr int TokenLength = 233;

  struct Profile {
    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
  };

  bool IsInitialized() const { return initialized; }
  void Init(const Action& onInitComplete);
  // Opens the sheet; `onResult` runs once the player has signed in or cancelled.
  void LogIn(Action onResult);
  bool IsLoggedIn() const { return profile.has_value(); }
  const std::optional<Profile>& CurrentProfile() const { return profile; }
  const std::string& Token() const { return token; }
  void LogOut();

  // The player's id for a display name: the same for the same name, whatever its case or the
  // spaces around it.
  static std::string IdFor(const std::string& name);
  static Profile ProfileFor(const std::string& name);

 private:
  bool initialized = false;
  std::optional<Profile> profile;
  std::string token;
};

// Builds the sheet; it is not yet shown.
LocalProfileSheet& MakeLocalProfileSheet(Node& parent);

}  // namespace mirelune
