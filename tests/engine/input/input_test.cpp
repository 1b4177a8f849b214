/*
 * Drives the input system as a player would, by posting raw events and stepping frames, then looks
 * at what reached the nodes on the canvas. The pointing tests follow a press from the hit graphic
 * up through its parents to a handler, and on to a tap, a drag or a release. The typing tests
 * share one input field, which has to be tapped before it takes text, and record its change and
 * end events. Positions are given in canvas units about the centre and turned into screen pixels
 * by OnScreen.
 */
#include "engine/input/input.h"

#include "engine/draw/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

using Kind = InputEvent::Kind;

// Writes down what reaches it.
class Listener : public Component, public PressHandler, public DragHandler {
 public:
  std::vector<std::string> heard;

  void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
  void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin drag"); }
  void OnEndDrag(const PointerEvent&) override { heard.emplace_back("end drag"); }
};

class Pointing : public EngineTest {
 protected:
  // A button whose clicks are counted.
  Node& CountingButton(Node& parent, Vec2 at, int& clicks) {
    Node& node = Block(parent, at, {200, 200}, Color::White());
    // The counter is held by reference, so the caller's variable has to live as long as clicks can
    // still come.
    node.Add<Button>().onClick.Add(node, [&clicks] { ++clicks; });
    return node;
  }
};

TEST_F(Pointing, TheTopmostGraphicThatTakesHitsGetsThePress) {
  int below = 0, cover = 0;
  CountingButton(*canvas, {0, 0}, below);
  Block(*canvas, {0, 0}, {400, 400}, Color::White());  // Drawn over it, but takes no hits.
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(below, 1);

  // This one spans x from -50 to 150 and so covers the tap at 0; being added later, it lies on top
  // and the button below hears nothing.
  CountingButton(*canvas, {50, 0}, cover);
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(below, 1);
  EXPECT_EQ(cover, 1);
}

TEST_F(Pointing, EventsGoUpToTheNearestHandlerOfTheirKind) {
  Listener& outer = canvas->AddChild("outer").Add<Listener>();
  int clicks = 0;
  CountingButton(outer.Owner(), {0, 0}, clicks);
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
  // The button uses the click, but the press itself goes on to the parent, the nearest node that
  // handles presses.
  EXPECT_EQ(outer.heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(Pointing, APressBecomesADragAfterTenPixelsAndIsNoLongerATap) {
  Listener& outer = canvas->AddChild("outer").Add<Listener>();
  int clicks = 0;
  CountingButton(outer.Owner(), {0, 0}, clicks);
  const Vec2 start = OnScreen({0, 0});

  Finger(Kind::Down, start);
  // Nine and eleven pixels lie on either side of the limit. Past it the press no longer clicks,
  // and the end of the drag is the last thing heard.
  Finger(Kind::Move, start + Vec2(0, 9));
  Finger(Kind::Up, start + Vec2(0, 9));
  EXPECT_EQ(clicks, 1) << "nine pixels is still a tap";

  Finger(Kind::Down, start);
  Finger(Kind::Move, start + Vec2(0, 11));
  Finger(Kind::Up, start + Vec2(0, 11));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(outer.heard.back(), "end drag");
}

TEST_F(Pointing, HitsPassThroughFaintPixels) {
  int clicks = 0;
  Node& node = CountingButton(*canvas, {0, 0}, clicks);
  Bitmap halves = Bitmap::Blank(2, 1);
  halves.At(1, 0)[3] = 255;  // Clear on the left, solid on the right.
  Image& image = *node.Get<Image>();
  image.sprite = Sprite(std::move(halves));
  image.alphaHitThreshold = 0.5f;
  // The two pixels are stretched over 200 units, so -50 falls in the middle of the clear half and
  // 50 in the middle of the solid one.
  Tap(OnScreen({-50, 0}));
  EXPECT_EQ(clicks, 0);
  Tap(OnScreen({50, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointing, DragEventsCarryWhatIsNowUnderThePointer) {
  struct Dragger : Component, DragHandler {
    std::vector<std::string> under;
    void OnDrag(const PointerEvent& event) override {
      under.push_back(event.underPointer ? event.underPointer->name : "");
    }
  };
  Node& left = Block(*canvas, {-150, 0}, {200, 200}, Color::White());
  left.name = "left";
  left.Get<Image>()->takesHits = true;
  Dragger& dragger = left.Add<Dragger>();
  Node& right = Block(*canvas, {150, 0}, {200, 200}, Color::White());
  right.name = "right";
  right.Get<Image>()->takesHits = true;
  Finger(Kind::Down, OnScreen({-150, 0}));
  Finger(Kind::Move, OnScreen({-120, 0}));
  // The drag stays with the node it began on, although the pointer is now over the other; only
  // underPointer changes. At -120 it was still over the left block, which spans -250 to -50.
  // Lifting adds no further drag event.
  Finger(Kind::Move, OnScreen({150, 0}));
  Finger(Kind::Up, OnScreen({150, 0}));
  EXPECT_EQ(dragger.under, (std::vector<std::string>{"left", "right"}));
}

TEST_F(Pointing, HidingOrDestroyingAPressedNodeReleasesIt) {
  for (const bool destroy : {false, true}) {
    Node& node = Block(*canvas, {0, 0}, {200, 200}, Color::White());
    node.Get<Image>()->takesHits = true;
    Listener& listener = node.Add<Listener>();
    // Tells after the frame whether the listener still exists: the plain reference may not be used
    // once its node has been destroyed.
    Ref<Listener> kept = listener;
    Finger(Kind::Down, OnScreen({0, 0}));
    ASSERT_EQ(listener.heard, std::vector<std::string>{"down"});
    destroy ? node.Destroy() : node.SetActive(false);
    if (!destroy) {
      // The release is delivered by the next frame, without the finger having lifted.
      Step();
      EXPECT_EQ(listener.heard.back(), "up");
    }
    // The real lift comes late and must not be heard as a second release, so a hidden listener
    // stays at two entries.
    Finger(Kind::Up, OnScreen({0, 0}));
    if (kept) {
      EXPECT_EQ(listener.heard.size(), 2u);
    }
    EXPECT_TRUE(Input::Current().Touches().empty());
  }
}

TEST_F(Pointing, AQuickSecondTapNearTheFirstCountsAsADoubleTap) {
  const Vec2 at = OnScreen({0, 0});
  Tap(at);
  // About seven pixels away and at once, so the count goes on to 2. After half a second of rest a
  // tap starts again at 1.
  Finger(Kind::Down, at + Vec2(5, 5));
  EXPECT_EQ(Input::Current().Touches().at(0).tapCount, 2);
  Finger(Kind::Up, at);
  Wait(0.5);
  Finger(Kind::Down, at);
  EXPECT_EQ(Input::Current().Touches().at(0).tapCount, 1);
}

TEST_F(Pointing, TheWheelIsAPinchAboutThePointer) {
  const Vec2 at = OnScreen({100, 100});
  Input::Current().Post({.kind = Kind::Wheel, .position = at, .notches = 2});
  Step();
  // Held by reference, so the checks after the next step read the new touches.
  const auto& touches = Input::Current().Touches();
  ASSERT_EQ(touches.size(), 2u);
  const auto gap = [](const Input::Touch& a, const Input::Touch& b) {
    return Distance(a.position, b.position);
  };
  // A position less its delta is where the finger was a frame ago. Turning the wheel up moves the
  // two made-up fingers apart evenly, which keeps their midpoint on the pointer; turning it down
  // brings them together.
  const float before =
      Distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
  EXPECT_GT(gap(touches[0], touches[1]), before) << "the fingers part";
  EXPECT_EQ((touches[0].position + touches[1].position) / 2, at);

  Input::Current().Post({.kind = Kind::Wheel, .position = at, .notches = -1});
  Step();
  EXPECT_LT(gap(touches[0], touches[1]), Distance(touches[0].position - touches[0].delta,
                                                  touches[1].position - touches[1].delta));
  Wait(0.5);
  EXPECT_TRUE(Input::Current().Touches().empty()) << "they lift once the wheel rests";
}

TEST_F(Pointing, TwoRealFingersAreBothTouches) {
  Finger(Kind::Down, OnScreen({-100, 0}), 1);
  Finger(Kind::Down, OnScreen({100, 0}), 2);
  Finger(Kind::Move, OnScreen({150, 0}), 2);
  const auto& touches = Input::Current().Touches();
  ASSERT_EQ(touches.size(), 2u);
  // From 100 to 150 on the canvas comes out as 50 pixels. The finger that did not move in this
  // frame has no delta, even though the other did.
  EXPECT_EQ(touches[1].delta, Vec2(50, 0));
  EXPECT_EQ(touches[0].delta, Vec2());
  Finger(Kind::Up, OnScreen({-100, 0}), 1);
  EXPECT_EQ(Input::Current().Touches().size(), 1u);
}

TEST_F(Pointing, TheBackKeyIsSeenForOneFrame) {
  Input::Current().Post({.kind = Kind::Back});
  Step();
  EXPECT_TRUE(Input::Current().BackPressed());
  Step();
  EXPECT_FALSE(Input::Current().BackPressed());
}

class Typing : public EngineTest {
 protected:
  // Both events are recorded from the start, so a test can compare the whole list and catch an
  // event raised once too often.
  Typing() {
    Node& node = Block(*canvas, {0, 0}, {600, 100}, Color::White());
    field = node.Add<InputField>();
    field->textView = node.AddChild("text").Fill().Add<Text>("", 60);
    field->onValueChanged.Add(node, [this](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.Add(node, [this](const std::string& text) { ended.push_back(text); });
  }

  void Type(std::string text) {
    // Posting only queues the event; the step that follows hands it to the field.
    Input::Current().Post({.kind = Kind::Type, .text = std::move(text)});
    Step();
  }
  void Press(EditKey key) {
    Input::Current().Post({.kind = Kind::Key, .key = key});
    Step();
  }

  Ref<InputField> field;
  std::vector<std::string> changes, ended;
};

TEST_F(Typing, ATapGivesTheFieldTheKeyboard) {
  // Nothing has the focus yet, so the text is dropped, not kept for later.
  Type("lost");
  EXPECT_EQ(field->Value(), "");
  Tap(OnScreen({0, 0}));
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(Input::Current().WantsText());
  Type("Zoë");
  EXPECT_EQ(field->Value(), "Zoë");
  EXPECT_EQ(field->textView->text, "Zoë");
  EXPECT_EQ(changes, std::vector<std::string>{"Zoë"});
}

TEST_F(Typing, TheCaretMovesByLettersAndEditsWhereItStands) {
  Tap(OnScreen({0, 0}));
  Type("Zoë");
  // The caret goes from 3 to 2, and backspace takes the o before it, leaving it at 1. Positions do
  // not count bytes, as the last letter takes two. The new letter goes in at 1, Home and Delete
  // then take the Z, and at the end of the text Right has nowhere to go.
  Press(EditKey::Left);
  Press(EditKey::Backspace);
  EXPECT_EQ(field->Value(), "Zë");
  EXPECT_EQ(field->Caret(), 1u);
  Type("ö");
  Press(EditKey::Home);
  Press(EditKey::Delete);
  Press(EditKey::End);
  Type("!");
  EXPECT_EQ(field->Value(), "öë!");
  Press(EditKey::Right);
  EXPECT_EQ(field->Caret(), 3u);
}

// The caret steps over, and backspace and delete take away, whole letters as a player sees them;
// the arrows go the way they point, which in right-to-left text is on with the reading.
TEST_F(Typing, TheCaretAndTheKeysTakeWholeClusters) {
  using enum EditKey;
  struct Case {
    std::string typed;
    std::vector<EditKey> keys;
    std::string value;
    std::size_t caret;
  };
  // Keys step by whole clusters, but the caret is counted in code points: one flag is a single
  // step and leaves the caret at 2. In the Hebrew cases Right goes back from 4 to 3, so backspace
  // takes the third letter and leaves 2, while Left at the end of the text stays at 4.
  const Case cases[] = {
      {"Zoe\u0301", {Backspace}, "Zo", 2},
      {"a\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", {Backspace}, "a", 1},
      {"\U0001F1EF\U0001F1F5\U0001F1EB\U0001F1F7", {Backspace}, "\U0001F1EF\U0001F1F5", 2},
      {"\U0001F44D\U0001F3FDx", {Home, Delete}, "x", 0},
      {"e\u0301x", {Home, Right, Backspace}, "x", 0},
      {"\u0915\u094D\u0937\u092E\u093E", {Left, Backspace}, "\u092E\u093E", 0},
      {"\u05E9\u05DC\u05D5\u05DD", {Right, Backspace}, "\u05E9\u05DC\u05DD", 2},
      {"\u05E9\u05DC\u05D5\u05DD", {Home, Left, Left}, "\u05E9\u05DC\u05D5\u05DD", 2},
      {"\u05E9\u05DC\u05D5\u05DD", {Left}, "\u05E9\u05DC\u05D5\u05DD", 4},
  };
  Tap(OnScreen({0, 0}));
  for (const Case& one : cases) {
    SCOPED_TRACE(one.typed);
    // Clears the text of the case before; the focus from the single tap stays.
    field->SetValue("");
    Type(one.typed);
    for (const EditKey key : one.keys) Press(key);
    EXPECT_EQ(field->Value(), one.value);
    EXPECT_EQ(field->Caret(), one.caret);
  }
  // Right to left, the end of the text is its left end.
  field->SetValue("\u05E9\u05DC\u05D5\u05DD");
  Step();
  EXPECT_LT(field->textView->CaretBox(4).min.x, field->textView->CaretBox(0).min.x);
}

TEST_F(Typing, TheLimitCountsLettersAsAPlayerSeesThem) {
  field->characterLimit = 3;
  Tap(OnScreen({0, 0}));
  // Four thumbs, each made of two code points. Three are kept whole, six code points in all, where
  // a limit on code points would have cut the second in half.
  Type("\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD");
  EXPECT_EQ(field->Value(), "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD");
  field->SetValue("ab");
  // The accented letter is the third cluster and fits with its mark; the x would be a fourth.
  // Setting the value from code is cut in the same way.
  Type("e\u0301x");
  EXPECT_EQ(field->Value(), "abe\u0301");
  field->SetValue("abcde\u0301");
  EXPECT_EQ(field->Value(), "abc");
}

TEST_F(Typing, PastedTextIsMadeOneValidLineWithinTheLimit) {
  field->characterLimit = 8;
  Tap(OnScreen({0, 0}));
  // The line break becomes a space, which makes the first eight letters "two line". Backspace then
  // frees one place, and the incomplete byte fills it as a replacement character.
  Type("two\nlines\xff and more");
  EXPECT_EQ(field->Value(), "two line");
  Press(EditKey::Backspace);
  Type("\xC3");
  EXPECT_EQ(field->Value(), "two lin\uFFFD");
}

TEST_F(Typing, ControlMarksOfEveryRangeStayOutOfTheField) {
  Tap(OnScreen({0, 0}));
  // Split in two because the e would otherwise be read as one more digit of the hex escape. U+00A0
  // comes right after the last control mark, U+009F, and has to stay.
  Type(
      "a\u0080b\u0085c\u009Fd\x7F\x01"
      "e\u00A0f");
  EXPECT_EQ(field->Value(), "abcde\u00A0f");
}

TEST(InvisibleLetters, AreTrimmedFromBothEndsAndAloneMakeNothing) {
  // Some of these, such as the Hangul fillers U+3164 and U+115F, count as letters in Unicode
  // though they show nothing, so a test for white space alone would let them through.
  const std::pair<std::string, std::string> cases[] = {
      {"  Ada \t", "Ada"},
      {"\u200B\u00A0\u3000", ""},
      {"\u2060\uFEFFAda Lovelace\u200D\u2009", "Ada Lovelace"},
      {"\u3164\u115F\uFFA0\u2062", ""},
      {"Ada\u00A0Lovelace", "Ada\u00A0Lovelace"},  // Within a name they stay.
      {"\u3000\u9F98\u3000", "\u9F98"},
      {"", ""},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(TrimInvisible(typed), kept) << typed;
}

TEST_F(Typing, EnterOrAPressElsewhereEndsTheEdit) {
  Tap(OnScreen({0, 0}));
  Type("a");
  Press(EditKey::Enter);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"a"});

  // Near the right end of the field, so the caret lands after the a and the b is added to it.
  Tap(OnScreen({290, 0}));
  Type("b");
  Tap(OnScreen({0, 600}));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "ab"}));

  // Nothing is typed this time, yet an edit that ends is reported even if the text is unchanged.
  Tap(OnScreen({0, 0}));
  field->Owner().SetActive(false);
  Step();
  EXPECT_EQ(ended.size(), 3u) << "hiding ends it too";
}

TEST_F(Typing, ATapPutsTheCaretAtTheNearestGap) {
  field->SetValue("abcdefgh");
  Step();
  Tap(OnScreen({-290, 0}));
  EXPECT_EQ(field->Caret(), 0u);
  Tap(OnScreen({290, 0}));
  EXPECT_EQ(field->Caret(), 8u);
  const Rect middle = field->textView->CaretBox(4);
  // The gap between d and e. The caret's box is in the text's own space and has to be turned into
  // screen pixels before it can be tapped.
  Tap(field->textView->Owner().LocalToScreen(middle.Center()));
  EXPECT_EQ(field->Caret(), 4u);
}

}  // namespace
}  // namespace mirelune
