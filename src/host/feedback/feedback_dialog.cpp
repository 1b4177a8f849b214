/*
 * Sends the player's words with the level of the dialog's context, and keeps the typed name in the
 * player prefs from one opening to the next. Show reads the name back and each submit writes it. A
 * submit then either stops at the missing-words notice or sends, closes and shows a tip.
 */
#include "host/feedback/feedback_dialog.h"

#include "engine/draw/utf8.h"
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

void FeedbackDialog::OnCreate() {
  Dialog::OnCreate();
  if (InputField* words = wordInputField) {
    words->onValueChanged.Add(*this, [this](const std::string& typed) {
      // Tested after the same trimming as on submit, so the notice goes only once submit would
      // accept the words.
      if (missing && !IsInValid(TrimInvisible(typed))) missing->Owner().SetActive(false);
    });
  }
}

// Nothing is thanked for that was not sent: without words the dialog stays and says what is
// missing.
void FeedbackDialog::OnSubmitClicked() {
  const InputField* words = wordInputField;
  const InputField* name = nameInputField;
  const std::string text = words ? TrimInvisible(words->Value()) : "";
  const std::string who = name ? TrimInvisible(name->Value()) : "";
  // Saved before the words are checked, so the name outlives a submit that is turned down.
  CPlayerPrefs::SetString(PrefKeys::FEEDBACK_INPUT_NAME, who);
  CPlayerPrefs::Save();
  if (IsInValid(text)) {
    if (missing) missing->Owner().SetActive(true);
    return;
  }
  FeedbackUtils::Feedback(dialogContext.LevelId, who, text);
  Close();
  TipController::ShowTip(ThankYou);
}

void FeedbackDialog::Close() {
  Dialog<>::Close([] { GameEvents::Current().GameResumeEvent.Raise(); });
}

}  // namespace mirelune
