// The receiver of links: reads the one the app was opened with, parses a link into a command (its
// host part) and parameters (its query), and hands links that arrive later to its listeners.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"

namespace mirelune {

using LinkParameters = std::map<std::string, std::string>;

class AppStartBridge final : public ComponentSingleton<AppStartBridge> {
 public:
  using InterAppAction = std::function<void(const std::optional<std::string>& command,
                                            const std::optional<LinkParameters>& parameters)>;
  using KeywordAction = std::function<void(const std::string& keyword)>;

  static constexpr const char* ReceiverName = "AppStartBridge";
  static constexpr float MonitorDelaySeconds = 0.1f;

  std::optional<std::string> OpenCommand;
  std::optional<LinkParameters> OpenParameters;
  std::optional<std::string> ReferKeyword;

  static std::optional<std::string> GetLaunchUrl();
  static std::optional<std::string> GetReferKeyword();

  bool ParseOpenUrl(const std::optional<std::string>& url);
  // None for a link without a query. Values are taken as written, without percent-decoding.
  static std::optional<LinkParameters> ParseQueryParameters(const std::string& uri);

  // Each listener has an owner and ends with it.
  void AddInterAppListener(const Object& owner, InterAppAction action);
  void RemoveInterAppListener(const Object& owner);
  void AddKeywordUpdateListener(const Object& owner, KeywordAction action);
  void RemoveKeywordUpdateListener(const Object& owner);

  // Host messages.
  void HandleOpenURL(const std::string& url);
  void OnReferKeywordReceived(const std::string& keyword);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Begin();

  template <class A>
  struct Listener {
    Ref<const Object> owner;
    A action;
  };

  std::vector<Listener<InterAppAction>> interAppAction;
  std::vector<Listener<KeywordAction>> keywordUpdateAction;
};

}  // namespace mirelune
