/*
 * Pins down the dialog stack: what closing pops, when a closed dialog is really destroyed, how it
 * slides and fades, and who receives the back key. Small dialog types with their own back, close
 * or show behaviour are registered as templates and opened by name. A closed dialog normally
 * leaves the stack at once but lives on while it slides out, so the tests check the top of the
 * stack and a Ref to the dialog separately. A Ref turns false once its dialog is destroyed.
 */
#include <gtest/gtest.h>

#include "foundation/dialogs/dialog.h"
#include "foundation/dialogs/dialog_util.h"
#include "foundation/scenes/base_controller.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/time/timer.h"
#include "foundation_fixture.h"

namespace mirelune {
namespace {

// A dialog that keeps the back key to itself, as the busy overlays do.
class StubbornDialog final : public Dialog<> {
 public:
  bool HandleBackEvent() override { return true; }
};

// A dialog that plays a leave of its own for a second before the base close, as the coin reward
// does while its coins fly.
class LingeringDialog final : public Dialog<> {
 public:
  int closes = 0;
  using Dialog<>::Close;
  // Only the first call starts the one-second leave; later ones are counted and dropped. Until the
  // timer calls the base close, the dialog stays on the stack and so still receives the back key.
  void Close() override {
    if (closes++ > 0) return;
    Timer::ScheduleRealtime(
        1, [this] { Dialog<>::Close(nullptr); }, *this);
  }
};

struct Note : DialogContext {
  std::string text;
};

class NoteDialog final : public Dialog<Note> {
 public:
  std::string shown;
  // Reads the context during Show, so the text arrives only if the context was set before the
  // dialog is shown.
  void Show() override {
    Dialog<>::Show();
    shown = dialogContext.text;
  }
};

class BackCounter final : public BaseController {
 public:
  int backs = 0;
  bool HandleBackEvent() override {
    ++backs;
    return true;
  }
};

class Dialogs : public FoundationTest {
 protected:
  Dialogs() {
    AddDialogTemplate<StubbornDialog>("Stubborn");
    AddDialogTemplate<NoteDialog>("Note");
    AddDialogTemplate<LingeringDialog>("Lingering");
  }

  Dialog<>& Open(const std::string& name = "Plain") {
    Dialog<>* dialog = DialogUtil::ShowDialog(name);
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
};

TEST_F(Dialogs, ClosingTheMiddleOfThreePopsItAndThoseAbove) {
  Dialog<>& first = Open();
  Dialog<>& second = Open();
  Ref<Dialog<>> third = Open();
  Wait(1);

  // The second and third leave the stack together, but only the second plays its close. The third
  // therefore still exists after the wait that would have ended a slide.
  second.Close();
  EXPECT_EQ(Dialog<>::Top(), &first);
  EXPECT_TRUE(third);  // No longer on the stack, yet still shown.

  Wait(1);
  EXPECT_TRUE(third);
  EXPECT_EQ(Dialog<>::Top(), &first);
}

TEST_F(Dialogs, ADialogClosesOnceAndTakesNoTapsWhileItCloses) {
  // The cast holds because the base fixture registers "Plain" as a CountingDialog.
  auto& dialog = static_cast<CountingDialog&>(Open());
  Ref<Dialog<>> alive = dialog;
  Wait(1);
  TapNode(dialog.btnOk->Owner());
  ASSERT_EQ(dialog.taps, 1);

  int completions = 0;
  dialog.Close([&] { ++completions; });
  // The second close is ignored along with its callback, so the count ends at 1 and not 2.
  dialog.Close([&] { ++completions; });
  TapNode(dialog.btnOk->Owner());
  EXPECT_EQ(dialog.taps, 1);

  Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(alive);
}

TEST_F(Dialogs, SlidesOnRealTimeByHalfPanelAndCanvasPlusAMargin) {
  // With game time stopped, the slide can finish only if it runs on real time.
  Time::SetScale(0);
  Dialog<>& dialog = Open();
  const float restingY = 0;
  // Half of the 800-unit panel is 400 and half of the canvas height is 960. With the margin of 200
  // the panel starts 1560 units below its rest.
  EXPECT_FLOAT_EQ(dialog.panel->anchoredPosition.y, restingY - (400 + 960 + 200));
  EXPECT_FLOAT_EQ(dialog.background->color.a, 0);

  Wait(0.7);
  EXPECT_NEAR(dialog.panel->anchoredPosition.y, restingY, 1e-3);
  EXPECT_NEAR(dialog.background->color.a, 0.86f, 1e-4);
}

TEST_F(Dialogs, ADelayedEntryWithoutSlideOnlyFadesItsBackground) {
  Dialog<>* dialog = DialogUtil::CreateDialog("Plain");
  // Set between creation and Show, because Show starts the entry.
  dialog->IsWithAnim = false;
  // The delay is 1.5 seconds: at 1.4 the background is still clear, and at 2.2 it has reached its
  // full 0.86. The panel stays at 0 throughout, as it would not with a slide.
  dialog->Show(nullptr, 1.5f);
  Wait(1.4);
  EXPECT_FLOAT_EQ(dialog->background->color.a, 0);
  EXPECT_FLOAT_EQ(dialog->panel->anchoredPosition.y, 0);
  Wait(0.8);
  EXPECT_NEAR(dialog->background->color.a, 0.86f, 1e-4);
  EXPECT_FLOAT_EQ(dialog->panel->anchoredPosition.y, 0);
}

TEST_F(Dialogs, TheBackKeyReachesTheTopDialogFirstAndTheControllerLast) {
  auto& controller = canvas->AddChild("Controller").Add<BackCounter>();
  Ref<Dialog<>> first = Open();
  Ref<Dialog<>> second = Open();
  Step();

  PressBack();
  EXPECT_EQ(Dialog<>::Top(), first.Get());
  // The second dialog is still sliding out here, yet it has left the stack, so this press goes to
  // the first.
  PressBack();
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  EXPECT_EQ(controller.backs, 0);
  Wait(1);
  EXPECT_FALSE(second);
  EXPECT_FALSE(first);

  // The controller gets the key only now that no dialog is left.
  PressBack();
  EXPECT_EQ(controller.backs, 1);
}

TEST_F(Dialogs, ADialogThatKeepsTheBackKeyStopsItThere) {
  auto& controller = canvas->AddChild("Controller").Add<BackCounter>();
  Dialog<>& stubborn = Open("Stubborn");
  Step();
  PressBack();
  PressBack();
  EXPECT_EQ(Dialog<>::Top(), &stubborn);
  EXPECT_EQ(controller.backs, 0);
}

TEST_F(Dialogs, ADialogStillLeavingKeepsTheBackKeyFromWhatLiesBeneath) {
  auto& controller = canvas->AddChild("Controller").Add<BackCounter>();
  Ref<Dialog<>> below = Open();
  auto& lingering = static_cast<LingeringDialog&>(Open("Lingering"));
  Ref<Dialog<>> alive = lingering;
  Step();
  // The first press starts the lingering leave and the second is swallowed by it, so the dialog
  // below is not closed.
  PressBack();
  PressBack();
  EXPECT_EQ(Dialog<>::Top(), &lingering) << "it is still on the screen";
  EXPECT_TRUE(below);
  // Covers the one-second linger and the slide out that follows it.
  Wait(2);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Dialog<>::Top(), below.Get());
  EXPECT_EQ(controller.backs, 0);
}

TEST_F(Dialogs, ADialogDestroyedWithItsSceneNoLongerAnswers) {
  auto& controller = canvas->AddChild("Controller").Add<BackCounter>();
  Ref<Dialog<>> below = Open();
  // Destroys the node without closing the dialog, as the end of a scene would. The stack has to
  // pass over the dead entry, so one press closes the dialog below.
  Open().Owner().Destroy();
  Step();
  PressBack();
  EXPECT_EQ(Dialog<>::Top(), nullptr);
  EXPECT_EQ(controller.backs, 0);
  Wait(1);
  EXPECT_FALSE(below);
}

TEST_F(Dialogs, UnknownNamesAndWrongInputsOpenNothing) {
  EXPECT_EQ(DialogUtil::ShowDialog(""), nullptr);
  EXPECT_EQ(DialogUtil::ShowDialog("NoSuchDialog"), nullptr);
  // "Plain" does not take a Note. The call gives null, and the check after it shows that no
  // half-opened dialog stays on the stack.
  EXPECT_EQ(DialogUtil::ShowDialogWithContext("Plain", Note{.text = "lost"}), nullptr);
  EXPECT_FALSE(Dialog<>::HasDialogShowing());

  auto* note = DialogUtil::ShowDialogWithContext("Note", Note{.text = "Meet at the pier"});
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(static_cast<NoteDialog*>(note)->shown, "Meet at the pier");
}

}  // namespace
}  // namespace mirelune
