#include "host/feedback/feedback_dialog.h"

#include "foundation/events/game_events.h"
#include "foundation/guides/tip_controller.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"
#include "host/feedback/feedback_utils.h"

namespace mirelune {

void FeedbackDialog::Show() {
  Dialog<>::Show();
  const std::string name = CPlayerPrefs::GetString(PrefKeys::FEEDBACK_INPUT_NAME);
  if (InputField* field = nameInputField; field && !name.empty()) field->SetValue(name);
}

void FeedbackDialog::OnSubmitClicked() {
  const InputField* words = wordInputField;
  const InputField* name = nameInputField;
  const std::string text = words ? words->Value() : "";
  const std::string who = name ? name->Value() : "";
  CPlayerPrefs::SetString(PrefKeys::FEEDBACK_INPUT_NAME, who);
  CPlayerPrefs::Save();
  if (!text.empty()) FeedbackUtils::Feedback(dialogContext.LevelId, who, text);
  Close();
  TipController::ShowTip(ThankYou);
}

void FeedbackDialog::Close() {
  Dialog<>::Close([] { GameEvents::Current().GameResumeEvent.Raise(); });
}

}  // namespace mirelune
