/*
 * Runs the name sheet and turns its answer into the signed-in state. LogIn opens a
 * LocalProfileSheet and hangs a callback on it; the sheet answers once, with a name or with
 * nothing, and the callback then replaces the profile and token before it runs the caller's
 * onResult. The id is computed from the name, so no record of players is needed.
 */
#include "desktop/local_profile_login.h"

#include <algorithm>
#include <cctype>

#include "engine/device.h"
#include "engine/draw/utf8.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/graphic_util.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {
namespace {

std::string Trimmed(const std::string& text) {
  const auto isSpace = [](unsigned char letter) { return std::isspace(letter) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
  // base() turns the reverse iterator into the end of the kept text. For blanks alone, first is
  // the end and last the beginning, hence the comparison below.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

void LocalProfileSheet::OnCreate() {
  Dialog::OnCreate();
  if (signInBtn) signInBtn->onClick.Add(*this, &LocalProfileSheet::OnSignIn);
  if (closeBtn) closeBtn->onClick.Add(*this, [this] { Close(); });
  // The request for a name goes as soon as there is one.
  if (nameField) {
    nameField->onValueChanged.Add(*this, [this](const std::string& typed) {
      if (problem && !TrimInvisible(typed).empty()) problem->Owner().SetActive(false);
    });
  }
}

void LocalProfileSheet::OnSignIn() {
  // Blanks and invisible marks make no name, around one or alone.
  const std::string name = nameField ? TrimInvisible(nameField->Value()) : std::string();
  if (name.empty()) {
    if (problem) problem->Owner().SetActive(true);
    return;
  }
  // The answer must precede Close: once the sheet is destroyed, OnDestroy answers with a cancel,
  // which the flag in Answer then ignores.
  Answer(name);
  Close();
}

void LocalProfileSheet::Answer(std::optional<std::string> name) {
  if (answered) return;
  answered = true;
  // The flag is already set, so a callback that leads back here can't answer twice. Calling a copy
  // keeps the function alive even if it replaces onAnswer.
  if (auto answer = onAnswer) answer(std::move(name));
}

void LocalProfileSheet::OnDestroy() { Answer(std::nullopt); }

void LocalProfileLogin::Init(const Action& onInitComplete) {
  initialized = true;
  Run(onInitComplete);
}

void LocalProfileLogin::LogIn(Action onResult) {
  LocalProfileSheet& sheet = MakeLocalProfileSheet(Stage::Current().SceneRoot());
  sheet.templateName = "LocalProfileSheet";
  // The callback holds a bare pointer to this login, which must therefore outlive the sheet.
  sheet.onAnswer = [this, onResult = std::move(onResult)](std::optional<std::string> name) {
    // A cancel is no sign-in, whoever signed in before.
    LogOut();
    if (name) {
      profile = ProfileFor(*name);
      // A new token for each sign-in, kept only in memory.
      static constexpr std::string_view Letters =
          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
      token.clear();
      for (int i = 0; i < TokenLength; ++i) {
        token += Letters[Rng().Range(0, static_cast<int>(Letters.size()))];
      }
    }
    // Runs after a cancel too, with the state already settled, so onResult can tell the outcome
    // from IsLoggedIn.
    Run(onResult);
  };
  sheet.Show();
}

void LocalProfileLogin::LogOut() {
  profile.reset();
  token.clear();
}

std::string LocalProfileLogin::IdFor(const std::string& name) {
  std::string key = Trimmed(name);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
  // Digits only, as the provider's ids are.
  const std::string digest = GraphicUtil::Md5Sum(key);
  std::string id = "1";
  for (std::size_t i = 0; i < 16 && i < digest.size(); ++i) {
    // Each hex digit is taken modulo 10, so a digest that begins "3fa" gives an id that begins
    // "1350". The leading 1 keeps the id from starting with zero.
    id += static_cast<char>('0' + std::stoi(digest.substr(i, 1), nullptr, 16) % 10);
  }
  return id;
}

LocalProfileLogin::Profile LocalProfileLogin::ProfileFor(const std::string& name) {
  const std::string shown = Trimmed(name);
  // The first space splits the name: "Ann Mary Lee" gives "Ann" and "Mary Lee", and "Ann" alone
  // has an empty last name.
  const std::size_t space = shown.find(' ');
  return {.id = IdFor(shown),
          .name = shown,
          .firstName = space == std::string::npos ? shown : shown.substr(0, space),
          .lastName = space == std::string::npos ? "" : Trimmed(shown.substr(space + 1))};
}

}  // namespace mirelune
