/*
 * Turns links into a command with parameters and passes them on by two paths. Begin asks the host
 * for the launch link and gives it straight to the gift code monitor, while later links arrive as
 * host messages and go to the listeners. Both paths parse with ParseOpenUrl, which leaves its
 * result in OpenCommand and OpenParameters. The refer keyword is likewise fetched once at the
 * start and then updated by message.
 */
#include "host/links/app_start_bridge.h"

#include <cctype>
#include <utility>

#include "engine/core/tasks.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/transition_helper.h"
#include "foundation/time/timer.h"
#include "host/links/gift_code_monitor.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

// The parts of an absolute link that the game reads.
struct LinkParts {
  // Without user info and port; empty when no "//" follows the scheme.
  std::string host;
  std::optional<std::string> query;  // Without its "?"; none when the link has no "?".
};

bool IsSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// None when the text is not an absolute link: a scheme, and no blanks or control characters.
std::optional<LinkParts> SplitLink(const std::string& url) {
  for (const char c : url) {
    // The cast keeps the bytes of non-ASCII letters, negative where char is signed, from passing
    // for control characters.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return std::nullopt;
  }
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
    return std::nullopt;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!IsSchemeChar(url[i])) return std::nullopt;
  }

  // Cuts off the fragment. Without a "#" the count is still huge and substr stops at the end of
  // the text; a "#" before the colon was refused by the scheme check above.
  const std::string rest = url.substr(colon + 1, url.find('#') - colon - 1);
  LinkParts parts;
  const std::size_t mark = rest.find('?');
  if (mark != std::string::npos) parts.query = rest.substr(mark + 1);
  const std::string beforeQuery = rest.substr(0, mark);
  if (!beforeQuery.starts_with("//")) return parts;

  // From "//me@giftcode:80/x" this takes "me@giftcode:80"; the steps below leave "giftcode:80" and
  // then "giftcode".
  std::string authority = beforeQuery.substr(2, beforeQuery.find('/', 2) - 2);
  if (const std::size_t at = authority.rfind('@'); at != std::string::npos) {
    authority.erase(0, at + 1);
  }
  // A colon inside a bracketed IPv6 address marks no port: "[::1]" has its "]" after the last
  // colon and stays whole, while "[::1]:80" loses ":80".
  if (const std::size_t port = authority.rfind(':');
      port != std::string::npos && authority.find(']', port) == std::string::npos) {
    const std::string digits = authority.substr(port + 1);
    for (const char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    authority.erase(port);
  }
  parts.host = authority;
  return parts;
}

// Adjacent, leading and trailing separators yield no empty pieces: "a&&b" gives "a" and "b".
std::vector<std::string> SplitDroppingEmpty(const std::string& text, std::string_view separators) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char c : text) {
    if (separators.find(c) == std::string_view::npos) {
      piece += c;
    } else if (!piece.empty()) {
      pieces.push_back(std::exchange(piece, {}));
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

void AppStartBridge::OnCreate() {
  ComponentSingleton::OnCreate();
  HostMessages& messages = HostMessages::Current();
  messages.Listen(*this, ReceiverName, "HandleOpenURL",
                  [this](const std::string& url) { HandleOpenURL(url); });
  messages.Listen(*this, ReceiverName, "OnReferKeywordReceived",
                  [this](const std::string& keyword) { OnReferKeywordReceived(keyword); });
}

// The run opens its first scene through a scene change, which would take a dialog opened before
// it away; so the launch link waits until the first scene stands.
void AppStartBridge::OnStart() {
  // Returning true keeps the wait going for another frame; false ends it after the single call of
  // Begin.
  Tasks::EachFrame(*this, [this] {
    if (TransitionHelper::IsTransitionAnimating() || Scenes::Current().Busy()) return true;
    Begin();
    return false;
  });
}

void AppStartBridge::Begin() {
  const std::optional<std::string> url = GetLaunchUrl();
  GiftCodeMonitor* monitor = GiftCodeMonitor::Instance();
  if (!url || url->empty()) {
    if (monitor) monitor->StartMonitoring();
  } else {
    // The result needs no check: a refused link leaves the command empty, and the monitor ignores
    // that.
    ParseOpenUrl(url);
    if (monitor) monitor->HandleOpenCommand(OpenCommand, OpenParameters);
    Timer::Schedule(
        MonitorDelaySeconds,
        [] {
          // Looked up again when the timer fires, since the monitor may have gone in the meantime.
          if (GiftCodeMonitor* later = GiftCodeMonitor::Instance()) later->StartMonitoring();
        },
        *this);
  }
  ReferKeyword = GetReferKeyword();
}

std::optional<std::string> AppStartBridge::GetLaunchUrl() {
  const std::optional<HostValue> answer =
      CallHost(PlatformUtils::ActivityClass(), "getLaunchURLString");
  return answer ? HostText(*answer) : std::nullopt;
}

std::optional<std::string> AppStartBridge::GetReferKeyword() {
  const std::optional<HostValue> answer =
      CallHost(PlatformUtils::ActivityClass(), "getReferKeyword");
  return answer ? HostText(*answer) : std::nullopt;
}

bool AppStartBridge::ParseOpenUrl(const std::optional<std::string>& url) {
  // Cleared first, so that a refused link does not leave the previous link's command behind.
  OpenCommand.reset();
  OpenParameters.reset();
  if (!url || url->empty()) return false;
  const std::optional<LinkParts> parts = SplitLink(*url);
  if (!parts || parts->host.empty()) return false;
  OpenCommand = parts->host;
  OpenParameters = ParseQueryParameters(*url);
  return true;
}

std::optional<LinkParameters> AppStartBridge::ParseQueryParameters(const std::string& uri) {
  const std::optional<LinkParts> parts = SplitLink(uri);
  if (!parts || !parts->query || parts->query->empty()) return std::nullopt;
  std::string query = *parts->query;
  // Drops further question marks at the front. If nothing else is there, the whole query is erased
  // and the result is an empty map, not none.
  query.erase(0, query.find_first_not_of('?'));
  LinkParameters parameters;
  for (const std::string& piece : SplitDroppingEmpty(query, "&;")) {
    const std::vector<std::string> pair = SplitDroppingEmpty(piece, "=");
    if (pair.empty()) continue;
    std::string value;
    if (pair.size() == 2) value = pair[1];
    // The value may hold "=" itself: "code=a=b" splits into "code", "a" and "b", and the last two
    // are joined again as "a=b". A bare "code" keeps an empty value.
    for (std::size_t i = 1; pair.size() > 2 && i < pair.size(); ++i) {
      value += (i > 1 ? "=" : "") + pair[i];
    }
    const auto [entry, added] = parameters.try_emplace(pair[0], value);
    // A repeated key collects its values: "code=a&code=b" gives "a,b".
    if (!added) entry->second += "," + value;
  }
  return parameters;
}

void AppStartBridge::AddInterAppListener(const Object& owner, InterAppAction action) {
  interAppAction.push_back({owner, std::move(action)});
}

void AppStartBridge::RemoveInterAppListener(const Object& owner) {
  // An owner may have added several listeners; all of them go.
  std::erase_if(interAppAction, [&](const auto& listener) { return listener.owner == &owner; });
}

void AppStartBridge::AddKeywordUpdateListener(const Object& owner, KeywordAction action) {
  keywordUpdateAction.push_back({owner, std::move(action)});
}

void AppStartBridge::RemoveKeywordUpdateListener(const Object& owner) {
  std::erase_if(keywordUpdateAction,
                [&](const auto& listener) { return listener.owner == &owner; });
}

void AppStartBridge::HandleOpenURL(const std::string& url) {
  // Parsing comes first, so OpenCommand and OpenParameters follow the newest link even when nobody
  // listens.
  if (!ParseOpenUrl(url) || interAppAction.empty()) return;
  // Walks a copy, because a listener may add or remove listeners during its call. One removed
  // meanwhile is still called in this round if its owner lives.
  for (const auto& listener : std::vector(interAppAction)) {
    if (listener.owner) listener.action(OpenCommand, OpenParameters);
  }
}

void AppStartBridge::OnReferKeywordReceived(const std::string& keyword) {
  // Stored before the calls, so a listener that reads ReferKeyword finds the new one.
  ReferKeyword = keyword;
  for (const auto& listener : std::vector(keywordUpdateAction)) {
    if (listener.owner) listener.action(keyword);
  }
}

}  // namespace mirelune
