/*
 * Carries a gift code from a link to the player's coins. HandleOpenCommand gets the link from the
 * bridge, directly at launch or as a listener once StartMonitoring has run. VerifyGiftCode then
 * shows the dialog and asks the host, whose answer comes back as one of two messages. The dialog
 * may have gone by then, so it is checked before each use.
 */
#include "host/links/gift_code_monitor.h"

#include "engine/data/json.h"
#include "foundation/dialogs/dialog_util.h"
#include "host/links/gift_code_reward_dialog.h"
#include "host/platform_utils.h"

namespace mirelune {
namespace {

constexpr const char* NetworkError = "Network error";

}  // namespace

GiftCodeResponse GiftCodeResponse::FromAnswer(const std::string& value) {
  // Starts as Unknown and changes only to Ok, so every refusal looks alike but for its message. A
  // "code" of 0 with a "diamond" of 50 gives Ok and 50; an answer without "code" is a refusal, not
  // a 0.
  GiftCodeResponse response;
  const std::optional<Json> answer = Json::Parse(value);
  if (!answer || !answer->IsObject()) {
    response.message = "Unknown error.";
  } else if (!answer->Has("code") || (*answer)["code"].AsInt() != 0) {
    response.message = (*answer)["msg"].AsString();
  } else {
    response.status = Status::Ok;
    response.diamond = (*answer)["data"]["params"]["diamond"].AsInt();
  }
  return response;
}

void GiftCodeMonitor::OnCreate() {
  ComponentSingleton::OnCreate();
  HostMessages& messages = HostMessages::Current();
  messages.Listen(*this, ReceiverName, "OnGiftCodeVerificationCallback",
                  [this](const std::string& value) { OnGiftCodeVerificationCallback(value); });
  messages.Listen(*this, ReceiverName, "OnGiftCodeVerificationError",
                  [this](const std::string& value) { OnGiftCodeVerificationError(value); });
}

void GiftCodeMonitor::StartMonitoring() {
  // A second registration would send each code to the host twice.
  if (isMonitoring) return;
  AppStartBridge* bridge = AppStartBridge::Instance();
  if (!bridge) return;
  // Set only once the bridge is found, so a call that came too early can be repeated.
  isMonitoring = true;
  bridge->AddInterAppListener(*this, [this](const auto& command, const auto& parameters) {
    HandleOpenCommand(command, parameters);
  });
}

void GiftCodeMonitor::StopMonitoring() {
  if (!isMonitoring) return;
  isMonitoring = false;
  if (AppStartBridge* bridge = AppStartBridge::Instance()) bridge->RemoveInterAppListener(*this);
}

// A link without a query carries no code and is ignored.
void GiftCodeMonitor::HandleOpenCommand(const std::optional<std::string>& command,
                                        const std::optional<LinkParameters>& parameters) {
  // An empty optional differs from any text, so a link that could not be parsed ends here too.
  if (command != Command || !parameters) return;
  const auto code = parameters->find(CodeParameter);
  if (code != parameters->end()) VerifyGiftCode(code->second);
}

void GiftCodeMonitor::VerifyGiftCode(const std::string& code) {
  const HostClass activity = PlatformUtils::ActivityClass();
  // Checked before the dialog opens, or the box would wait for an answer to a question never
  // asked.
  if (!activity) return;
  // Shown before the host is asked, so that the answer finds the box in place.
  ShowGiftRewardDialog();
  (void)CallHost(activity, "verifyGiftCode", {code});
}

void GiftCodeMonitor::ShowGiftRewardDialog() {
  // Null when the dialog shown is of another type; DialogAvailable then counts it as no dialog.
  dialog = dynamic_cast<GiftCodeRewardDialog*>(DialogUtil::ShowDialog(DialogName));
}

void GiftCodeMonitor::OnGiftCodeVerificationCallback(const std::string& value) {
  const GiftCodeResponse response = GiftCodeResponse::FromAnswer(value);
  if (response.status != GiftCodeResponse::Status::Ok) {
    PlatformUtils::ReportEvent("gift_code", "fail", "");
    PlatformUtils::ShowToast(response.message.empty() ? NetworkError : response.message);
    CloseDialog();
    return;
  }
  PlatformUtils::ReportEvent("gift_code", "success", "");
  // An accepted code may bring no coins; it still counts as a success, but the box closes
  // unopened.
  if (response.diamond <= 0) {
    CloseDialog();
  } else if (DialogAvailable()) {
    dialog->OpenBox(response.diamond);
  } else {
    // The player may have closed the box before the answer came; the coins are granted without it.
    GrantGiftCoins(response.diamond, {0, 0});
  }
}

void GiftCodeMonitor::OnGiftCodeVerificationError(const std::string&) {
  PlatformUtils::ShowToast(NetworkError);
  CloseDialog();
}

bool GiftCodeMonitor::DialogAvailable() const {
  const GiftCodeRewardDialog* open = dialog;
  // A closing dialog can still exist, but its Close clears IsAvailable first, so it is not opened
  // or closed again.
  return open && open->IsAvailable;
}

void GiftCodeMonitor::CloseDialog() {
  if (DialogAvailable()) dialog->Close();
}

}  // namespace mirelune
