// Gift codes: a "giftcode" link opens the gift box, the host checks the code, and a good code
// opens the box and grants its coins.
#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "host/links/app_start_bridge.h"

namespace mirelune {

class GiftCodeRewardDialog;

// One answer of the host's check.
struct GiftCodeResponse {
  enum class Status { Ok = 0, NoCode = 1, Invalid = 2, Failed = 3, Expired = 4, Unknown = 5 };

  Status status = Status::Unknown;
  std::string message;
  int diamond = 0;

  // Reads the host's answer JSON: "code" 0 accepts, with the coins in "data"."params"."diamond".
  static GiftCodeResponse FromAnswer(const std::string& value);
};

class GiftCodeMonitor final : public ComponentSingleton<GiftCodeMonitor> {
 public:
  static constexpr const char* ReceiverName = "GiftCodeMonitor";
  static constexpr const char* Command = "giftcode";
  static constexpr const char* CodeParameter = "code";
  static constexpr const char* DialogName = "GiftCodeRewardDialog";

  bool isMonitoring = false;
  Ref<GiftCodeRewardDialog> dialog;

  void StartMonitoring();
  void StopMonitoring();
  void HandleOpenCommand(const std::optional<std::string>& command,
                         const std::optional<LinkParameters>& parameters);
  void VerifyGiftCode(const std::string& code);
  void ShowGiftRewardDialog();

  // Host messages.
  void OnGiftCodeVerificationCallback(const std::string& value);
  void OnGiftCodeVerificationError(const std::string& value);

 protected:
  void OnCreate() override;
  void OnDestroy() override { StopMonitoring(); }

 private:
  bool DialogAvailable() const;
  void CloseDialog();
};

}  // namespace mirelune
