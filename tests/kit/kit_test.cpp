/*
 * Builds pieces of the kit on the fixture's canvas and measures what shows on the screen: sizes,
 * text, taps and the grey of a button that takes none. A test makes its pieces inside the callback
 * given to Build(), keeps references to the nodes it wants, and calls Step() before it measures
 * them. The colour test at the end needs no scene and works on the palette's numbers alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "kit/kit.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

constexpr float Smallest = 36;  // The smallest readable text, in canvas units.

// A small dialog for kit::Sheet to make; the tests keep the panel it comes back with and measure
// that.
struct Sheeted : Component {
  Ref<Image> background;
  Ref<Node> panel;
};

// Whether `inner` lies wholly within `outer`, on the screen.
bool Within(const Node& inner, const Node& outer) {
  // The frame grows by half a unit, so a piece flush with the edge does not fail by rounding: a
  // box starting at 9.7 passes in a frame starting at 10, which then reaches to 9.5. Two opposite
  // corners settle it for upright rectangles.
  const Rect box = inner.ScreenRect(), frame = outer.ScreenRect().Grown(0.5f);
  return frame.Contains(box.min) && frame.Contains(box.max);
}

class Kit : public EngineTest {
 protected:
  // Builds the pieces whole and lays them out, as a template is.
  Node& Build(const std::function<void(Node&)>& build) {
    // The callback has run by the time this returns, so the references it captured are set.
    return Instantiate(
        [&](Node& parent) -> Node& {
          build(parent);
          return parent;
        },
        *canvas);
  }

  static std::vector<Text*> TextsOf(const Node& node) { return node.GetAllInChildren<Text>(); }
};

TEST_F(Kit, SheetGrowsRoundWhatItHoldsAndNothingSpills) {
  Ref<Node> shortPanel, longPanel;
  Build([&](Node& parent) {
    auto [dialog, sheet] = kit::Sheet<Sheeted>(parent, "LEAVING?");
    kit::Paragraph(sheet, "The case will wait for you.");
    shortPanel = dialog.panel;
  });
  Build([&](Node& parent) {
    auto [dialog, sheet] = kit::Sheet<Sheeted>(parent, "A RATHER LONGER TITLE THAN MOST");
    kit::Paragraph(sheet,
                   "The case will wait for you. Your clues stay where you left them, the town "
                   "keeps its secrets until you come back, and the lantern still hangs dark over "
                   "the harbour wall.");
    Node& buttons = kit::Row(sheet);
    kit::Button(buttons, "btnQuit", "QUIT", kit::Violet);
    kit::Button(buttons, "btnBack", "STAY", kit::Green);
    kit::CloseButton(sheet);
    longPanel = dialog.panel;
  });
  Step();

  // The longer text and the row of buttons must add real height, so a panel of one fixed size
  // fails here.
  EXPECT_GT(longPanel->Height(), shortPanel->Height() + 150);
  EXPECT_FALSE(longPanel->FindChild("ribbon")->ScreenRect().Intersects(
      longPanel->FindChild("closeBtn")->ScreenRect()));
  for (const Ref<Node>& panel : {shortPanel, longPanel}) {
    const Node& column = *panel->FindChild("column");
    for (const Node* piece : column.Children()) {
      EXPECT_TRUE(Within(*piece, *panel)) << piece->Path();
    }
    // Text keeps its size: paragraphs grow instead of shrinking, titles fit their ribbon.
    for (const Text* text : TextsOf(*panel)) {
      EXPECT_GE(text->ShownSize(), Smallest) << text->Owner().Path();
      if (text->Owner().Get<kit::FitsText>()) {
        EXPECT_EQ(text->ShownSize(), text->fontSize) << text->Owner().Path();
      }
    }
  }
}

TEST_F(Kit, ASheetTallerThanTheScreenShrinksToStayOnIt) {
  Ref<Node> panel;
  Build([&](Node& parent) {
    auto [dialog, sheet] = kit::Sheet<Sheeted>(parent, "A LONG LIST");
    kit::Space(sheet, {600, 2400});
    panel = dialog.panel;
  });
  Step();
  // The scale shows that the panel was shrunk. The ribbon is checked apart from it, because a
  // panel inside the canvas does not prove that its child is.
  EXPECT_LT(panel->scale.x, 1);
  EXPECT_TRUE(Within(*panel->FindChild("ribbon"), *canvas));
  EXPECT_TRUE(Within(*panel, *canvas));
}

TEST_F(Kit, EveryButtonIsABigEnoughTargetWithReadableWords) {
  // Each lambda spells out its return type: a deduced one would drop the reference and return a
  // button by value.
  const std::vector<std::function<AnimatedButton&(Node&)>> makers = {
      [](Node& at) -> AnimatedButton& { return kit::Button(at, "OnGo", "CONTINUE", kit::Green); },
      [](Node& at) -> AnimatedButton& { return kit::WideButton(at, "OnGo", "NEXT", kit::Green); },
      [](Node& at) -> AnimatedButton& {
        return kit::PriceButton(at, "OnAddTime", "ADD TIME", "Kit/coin", "200");
      },
      [](Node& at) -> AnimatedButton& {
        return kit::IconButton(at, "OnPause", "Kit/icon_pause", kit::Violet);
      },
      [](Node& at) -> AnimatedButton& {
        return kit::RoundButton(at, "OnHint", "Kit/hint", kit::Gold);
      },
      [](Node& at) -> AnimatedButton& { return kit::CloseButton(at); },
      [](Node& at) -> AnimatedButton& {
        return kit::Switch(at, "btnSound", "Sound", "Kit/icon_sound");
      },
  };
  for (std::size_t i = 0; i < makers.size(); ++i) {
    Ref<AnimatedButton> button;
    Build([&](Node& parent) { button = makers[i](parent); });
    Step();
    SCOPED_TRACE(button->Owner().name);
    EXPECT_GE(button->Owner().Width(), 120);
    EXPECT_GE(button->Owner().Height(), 120);
    for (const Text* text : TextsOf(button->Owner())) {
      EXPECT_GE(text->ShownSize(), Smallest) << text->Owner().name;
      EXPECT_TRUE(Within(text->Owner(), button->Owner())) << text->Owner().name;
    }
    // Cleared away before the next maker builds on the same canvas.
    button->Owner().Destroy();
  }
}

TEST_F(Kit, AButtonTakesATapOnItsFaceAndLooksGreyWhileItTakesNone) {
  int clicks = 0;
  Ref<AnimatedButton> button;
  Build([&](Node& parent) {
    button = kit::Button(parent, "OnGo", "GO", kit::Green);
    button->onClick.Add(*canvas, [&] { ++clicks; });
  });
  Step();
  const Vec2 face = screen.Pixels() / 2 + Vec2(150, 50);  // Near the right end.
  Tap(face);
  EXPECT_EQ(clicks, 1);
  Tap(screen.Pixels() / 2 + Vec2(0, 200));  // Beside it.
  EXPECT_EQ(clicks, 1);

  // Asks whether every graphic has the given state, so allGrey(false) means that none is grey, not
  // merely that some are not.
  const auto allGrey = [&](bool grey) {
    for (const Graphic* graphic : button->Owner().GetAllInChildren<Graphic>()) {
      if (graphic->grey != grey) return false;
    }
    return true;
  };
  EXPECT_TRUE(allGrey(false));
  button->interactable = false;
  Wait(1);
  EXPECT_TRUE(allGrey(true));
  // The same point that counted before, so only the interactable flag can account for the tap
  // being ignored.
  Tap(face);
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  Step();
  EXPECT_TRUE(allGrey(false));
}

TEST_F(Kit, AWordTooLongForItsBoxShrinksRatherThanBreaks) {
  Ref<Text> label, paragraph;
  Build([&](Node& parent) {
    label = kit::Label(parent, "forever", "UNLIMITED", {kit::type::Body, kit::Ground::Paper, 190});
    label->Owner().Sized({190, 120});  // Room for two lines, which would split the word.
    paragraph = kit::Paragraph(parent, "Take your UNLIMITEDLIVESNOW with you", {.width = 400});
  });
  Step();
  // Both checks are needed: a smaller size alone could still break the word, and one line alone
  // could spill out of the box.
  EXPECT_LT(label->ShownSize(), label->fontSize);
  EXPECT_EQ(label->CaretBox(0).min.y, label->CaretBox(8).min.y);  // "U" and "D" share a line.
  // A paragraph still wraps at its spaces, and keeps its size where the words allow it.
  EXPECT_GT(paragraph->Owner().Height(), 2 * paragraph->fontSize);
}

// A full field says so once it holds as many letters as a player counts, however many code
// points each one takes.
TEST_F(Kit, ATypingCardIsFullAtItsLimitOfLettersAsSeen) {
  Ref<InputField> field;
  Ref<Node> full;
  Build([&](Node& parent) {
    field =
        kit::TypingCard(parent, "name", {600, 120}, 3, "Your name", kit::type::Body, anchor::Left);
    full = parent.FindChild("nameFull");
  });
  ASSERT_TRUE(full);
  // Each letter here is a thumb and a skin tone: one as seen, two code points, eight bytes. Two
  // letters are already four code points, so a count of code points would call the field full too
  // early against its limit of 3.
  const std::string two = "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD";
  for (const auto& [typed, shown] : {std::pair{two, false}, {two + "\U0001F44D\U0001F3FD", true}}) {
    field->SetValue(typed);
    Step();
    EXPECT_EQ(full->IsActive(), shown) << field->Value().size() << " bytes";
  }
}

// Relative luminance and contrast as the readability guidelines define them.
double Luminance(Color color) {
  // Undoes the screen's gamma for one channel, given from 0 to 1, since only linear light can be
  // weighted and summed.
  const auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double Contrast(Color a, Color b) {
  // The added 0.05 keeps the divisor above zero, and dividing the larger by the smaller makes the
  // order of the colours irrelevant. White on black gives 1.05 / 0.05 = 21, and a colour on itself
  // gives 1.
  const double x = Luminance(a) + 0.05, y = Luminance(b) + 0.05;
  return std::max(x, y) / std::min(x, y);
}

TEST(KitColours, TextStandsOutFromWhatItIsOn) {
  using namespace kit::palette;
  const struct {
    Color ink, ground;
  } pairs[] = {{Ink, Cream}, {Muted, Cream}, {Cream, Night}, {GoldText, Night}, {Cream, NightDeep}};
  // 4.5 is the guidelines' minimum for text of ordinary size; a new pairing of ink and ground
  // belongs in the list above.
  for (const auto& pair : pairs) EXPECT_GE(Contrast(pair.ink, pair.ground), 4.5);
  // Words on buttons and ribbons read against the dark edge drawn round every letter.
  for (const kit::Tone tone : {kit::Green, kit::Gold, kit::Violet, kit::Rose}) {
    EXPECT_GE(Contrast(Cream, kit::art::LabelEdge(tone)), 4.5) << tone;
  }
  EXPECT_GE(Contrast(Cream, RibbonEdge), 4.5);
}

}  // namespace
}  // namespace mirelune
