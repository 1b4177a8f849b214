/*
 * Checks what the feedback and rating dialogs send to the host and how they look on the way there.
 * MakeFeedback and MakeRateUs build a dialog from bare nodes, wire its fields and let frames run;
 * a test then calls the click handlers and reads the fake host's record. Feedback goes out through
 * sendEvents, which Events collects, while the rating's reports are looked up under sendEvent, a
 * different host method.
 */
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/events/game_events.h"
#include "foundation/settings/player_prefs.h"
#include "host/feedback/feedback_dialog.h"
#include "host/feedback/feedback_utils.h"
#include "host/feedback/rate_us_dialog.h"
#include "host_fixture.h"

namespace mirelune {
namespace {

class Opinions : public HostTest {
 protected:
  std::vector<std::vector<HostValue>> Events() const {
    std::vector<std::vector<HostValue>> events;
    for (const auto& call : host.Of("sendEvents")) events.push_back(call.args);
    return events;
  }

  // A feedback dialog with its two fields, shown. It is made whole before it is first shown, as
  // a template makes it.
  FeedbackDialog& MakeFeedback() {
    Node& layer = canvas->AddChild("FeedbackDialog").Hidden();
    FeedbackDialog& dialog = layer.Add<FeedbackDialog>();
    // Walks over the addresses of the two members, so each pass fills one field of the dialog
    // itself.
    for (auto* field : {&dialog.nameInputField, &dialog.wordInputField}) {
      Node& node = layer.AddChild("field");
      *field = node.Add<InputField>();
      (*field)->textView = node.Add<Text>("", 40);
    }
    dialog.missing = layer.AddChild("missing").Hidden().Add<Text>("", 30);
    layer.SetActive(true);
    // The context is given before Show; its "L7" comes back as the second argument of the event
    // that a submit sends.
    dialog.SetContext(FeedbackDialogContext("L7"));
    dialog.Show();
    Step();
    return dialog;
  }

  RateUsDialog& MakeRateUs() {
    Node& layer = canvas->AddChild("RateUsDialog");
    RateUsDialog& dialog = layer.Add<RateUsDialog>();
    // Index 0 is the dim sprite, with an empty region, and index 1 the lit one. Lit tells them
    // apart by width alone.
    dialog.sprites = {Sprite{}, Sprite{}};
    dialog.sprites[1].region = Rect::At({0, 0}, {2, 2});  // Told apart by their regions.
    for (int i = 0; i < 5; ++i) {
      Node& star = layer.AddChild("star").Sized({100, 100});
      star.Add<Image>(dialog.sprites[0]);
      dialog.stars[i] = star.Add<AnimatedButton>();
    }
    for (auto* rect : {&dialog.rectContent, &dialog.rectPanelBg, &dialog.rectTop, &dialog.rectStars,
                       &dialog.rectButtons, &dialog.fivePanel, &dialog.fourPanel}) {
      *rect = layer.AddChild("part").Sized({100, 100});
    }
    dialog.fivePanel->SetActive(false);
    dialog.Show();
    // Lets the opening run out, so that a height read afterwards is the resting one.
    Wait(1);
    return dialog;
  }

  // One character for each star in order, so four lit stars of five read "****.".
  static std::string Lit(const RateUsDialog& dialog) {
    std::string lit;
    for (const auto& star : dialog.stars) {
      lit += star->Owner().Get<Image>()->sprite.region.Size().x > 0 ? '*' : '.';
    }
    return lit;
  }
};

// A line break becomes a space in both name and words. The two are joined by "__", which stays
// even when one side is empty, so either half can be told from the other.
TEST_F(Opinions, FeedbackKeepsToOneLine) {
  FeedbackUtils::Feedback("L7", "", "too\ndark");
  FeedbackUtils::Feedback("L7", "Wren\nB", "");
  FeedbackUtils::Like("L8");
  FeedbackUtils::Dislike("L9");
  EXPECT_EQ(Events(), (std::vector<std::vector<HostValue>>{{"edit", "L7", "__too dark"},
                                                           {"edit", "L7", "Wren B__"},
                                                           {"feedback", "L8", "like"},
                                                           {"feedback", "L9", "dislike"}}));
}

TEST_F(Opinions, FeedbackWithoutWordsSaysWhatIsMissingAndSendsNothing) {
  int resumed = 0;
  // Bound to the canvas rather than to a dialog, so one counter covers both dialogs of this test.
  GameEvents::Current().GameResumeEvent.Add(*canvas, [&resumed] { ++resumed; });
  FeedbackDialog& dialog = MakeFeedback();
  dialog.nameInputField->SetValue("Wren");
  // The second text is made of a space, a zero-width space, a no-break space and an ideographic
  // space, all of which count as no words.
  for (const std::string words : {"", " \u200B\u00A0\u3000 "}) {
    dialog.wordInputField->SetValue(words);
    dialog.OnSubmitClicked();
    Wait(1);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(dialog.Owner().IsActive()) << "thanked for nothing";
    EXPECT_TRUE(dialog.missing->Owner().IsActive());
    EXPECT_EQ(resumed, 0);
  }
  // The name is kept although both submits were refused, which is why the next dialog opens with
  // it filled in.
  EXPECT_EQ(CPlayerPrefs::GetString("feedback_input_name"), "Wren");
  dialog.OnCloseClick();
  Wait(1);
  EXPECT_EQ(resumed, 1);

  FeedbackDialog& again = MakeFeedback();
  EXPECT_EQ(again.nameInputField->Value(), "Wren");
  again.OnSubmitClicked();
  Wait(1);
  ASSERT_TRUE(again.missing->Owner().IsActive());
  // The note goes once there are words, which go without the blanks around them.
  again.wordInputField->Focus();
  // Typed through the focused field, as a player would, instead of being set; the frame after it
  // must hide the note.
  again.wordInputField->OnTextInput(" More clues, please\u00A0");
  Step();
  EXPECT_FALSE(again.missing->Owner().IsActive());
  again.OnSubmitClicked();
  // Closing straight after a submit must not resume the game a second time: the count goes from 1
  // to 2, not 3.
  again.OnCloseClick();
  Wait(1);
  EXPECT_EQ(Events(),
            (std::vector<std::vector<HostValue>>{{"edit", "L7", "Wren__More clues, please"}}));
  EXPECT_EQ(resumed, 2);
}

// The content grows by GrowHeight at the first choice and not again at later ones, even when the
// next click comes before a frame has run. Once five stars have been chosen, the store panel
// stays, although a later click on three dims the last two.
TEST_F(Opinions, FewerStarsDimTheRestAndTheStorePanelStays) {
  RateUsDialog& dialog = MakeRateUs();
  const float heightBefore = dialog.rectContent->sizeDelta.y;
  dialog.OnStarClick4();
  EXPECT_EQ(Lit(dialog), "****.");
  dialog.OnStarClick2();
  EXPECT_EQ(Lit(dialog), "**...");
  Wait(1);
  EXPECT_FLOAT_EQ(dialog.rectContent->sizeDelta.y, heightBefore + RateUsDialog::GrowHeight);
  EXPECT_TRUE(dialog.fourPanel->IsActive());

  dialog.OnStarClick5();
  dialog.OnStarClick3();
  Wait(1);
  EXPECT_EQ(Lit(dialog), "***..");
  EXPECT_TRUE(dialog.fivePanel->IsActive());
  EXPECT_FALSE(dialog.fourPanel->IsActive());
  EXPECT_FLOAT_EQ(dialog.rectContent->sizeDelta.y, heightBefore + RateUsDialog::GrowHeight);
}

TEST_F(Opinions, EachWayOutOfTheRatingIsReported) {
  host.answers = {{"isUserBehaviorLogEnable", true}, {"isKeyEnable", false}};
  struct Case {
    void (RateUsDialog::*choose)();
    std::string hostMethod;
    std::string event;
  };
  const Case cases[] = {{&RateUsDialog::RateUsFiveStar, "gotoGooglePlayPage", "Rate_us_submit"},
                        {&RateUsDialog::OnSubmitClick, "sendFeedback", "Rate_us_submit"},
                        {&RateUsDialog::OnBackClick, "", "Rate_us_no_thxs"},
                        {&RateUsDialog::OnCloseClick, "", "Rate_us_close"}};
  for (const Case& c : cases) {
    // Answers stay in force for all the cases; only the recorded calls are cleared for each.
    SCOPED_TRACE(c.event);
    host.calls.clear();
    // A Ref turns false once the dialog is gone, which the check below needs; a plain reference
    // would dangle by then.
    Ref<RateUsDialog> dialog = MakeRateUs();
    (dialog.Get()->*c.choose)();
    Wait(1);
    EXPECT_FALSE(dialog);
    if (!c.hostMethod.empty()) {
      EXPECT_EQ(host.Of(c.hostMethod).size(), 1u);
    }
    const auto named = host.Of("sendEvent");
    ASSERT_FALSE(named.empty());
    // The last event is the one compared, since showing the dialog may have reported others first.
    // The assertion above keeps back() from being called on an empty list.
    EXPECT_EQ(named.back().args[0], HostValue(c.event));
  }
}

}  // namespace
}  // namespace mirelune
