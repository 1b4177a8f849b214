#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A rule with three parts for its template to set.
class Caption final : public Component {
 public:
  Wired<Text> title{"title"};
  Wired<Image> frame{"frame"};
  Wired<Node> badge{"badge"};
};

// A rule with a list of parts.
class Gallery final : public Component {
 public:
  WiredList<Image> frames{"frames"};
};

class Wiring : public EngineTest {
 protected:
  // A small template's top: a panel with a titled header.
  Node& Panel() {
    Node& panel = canvas->AddChild("panel");
    panel.Add<Image>();
    panel.AddChild("header").AddChild("title").Add<Text>("CASE 1", 40);
    return panel;
  }

  const std::vector<std::string>& Reported() const { return Stage::Current().unwired; }
};

// What is there is found by the loud lookups as by the plain ones, and nothing is reported.
TEST_F(Wiring, PartsThatAreThereAreFoundQuietly) {
  Node& panel = Panel();
  EXPECT_EQ(panel.Need<Image>(), panel.Get<Image>());
  EXPECT_NE(panel.Need<Text>("title"), nullptr);
  EXPECT_NE(panel.NeedInChildren<Text>(), nullptr);
  EXPECT_NE(panel.NeedChild("header"), nullptr);
  EXPECT_NE(panel.NeedBelow("title")->NeedInParents<Image>(), nullptr);
  EXPECT_THAT(Reported(), IsEmpty());
}

// Each lookup that finds nothing gives none and reports one line naming the node and the want.
TEST_F(Wiring, EachMissReportsTheNodeAndWhatWasWanted) {
  struct Case {
    std::function<bool(const Node&)> lookup;
    std::string line;
  };
  const std::vector<Case> cases = {
      {[](const Node& n) { return n.Need<Text>(); }, R"(Unwired: no Text on "/Canvas/panel")"},
      {[](const Node& n) { return n.Need<Image>("title"); },
       R"(Unwired: no Image on "/Canvas/panel/header/title")"},
      {[](const Node& n) { return n.Need<Text>("subtitle"); },
       R"(Unwired: no node "subtitle" below "/Canvas/panel")"},
      {[](const Node& n) { return n.NeedChild("title"); },
       R"(Unwired: no node "title" under "/Canvas/panel")"},
      {[](const Node& n) { return n.NeedInChildren<Canvas>(); },
       R"(Unwired: no Canvas on or below "/Canvas/panel")"},
      {[](const Node& n) { return n.NeedBelow("header")->NeedInParents<Text>(); },
       R"(Unwired: no Text on or above "/Canvas/panel/header")"},
  };
  const Node& panel = Panel();
  for (const Case& each : cases) {
    Stage::Current().unwired.clear();
    EXPECT_FALSE(each.lookup(panel)) << each.line;
    EXPECT_THAT(Reported(), ElementsAre(each.line));
  }
}

// A part that a template never set, or set to what a lookup did not find, is reported when a rule
// reads it, once, by its field; one set to none on purpose, and one whose target was destroyed
// since, read as empty without a word.
TEST_F(Wiring, APartNeverSetIsReportedWhenRead) {
  Node& panel = Panel();
  Wired<Text> unset{"unset"};
  Wired<Button> missed{"missed"};
  missed = panel.Get<Button>();  // The panel has no button.
  Wired<Text> none{"none"};
  none = nullptr;
  Wired<Image> gone{"gone"};
  gone = panel.Get<Image>();
  panel.Get<Image>()->Remove();

  EXPECT_EQ(unset.Get(), nullptr);
  EXPECT_FALSE(unset);
  EXPECT_FALSE(missed.IsWired());
  EXPECT_EQ(missed.Get(), nullptr);
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_EQ(gone.Get(), nullptr);
  EXPECT_TRUE(none.IsWired());
  EXPECT_TRUE(gone.IsWired());
  EXPECT_THAT(Reported(), ElementsAre(R"(Unwired: the Text part "unset", which no component on )"
                                      R"(the stage holds, was read while unset)",
                                      R"(Unwired: the Button part "missed", which no component )"
                                      R"(on the stage holds, was read while unset)"));
  missed = panel.Add<Button>();
  EXPECT_NE(missed.Get(), nullptr);
  EXPECT_EQ(Reported().size(), 2u);
}

// A list of parts is unset until the template lists its first entry, and for good once it lists
// one that a lookup did not find; a list left empty on purpose is set to none. Reading an unset
// list is reported once, and a screen that holds one is found out before anything reads it.
TEST_F(Wiring, AListOfPartsIsSetByItsEntriesOrByNone) {
  struct Case {
    const char* what;
    std::function<void(WiredList<Image>&, Node&)> fill;
    bool wired;
    std::size_t entries;
  };
  const std::vector<Case> cases = {
      {"never filled", [](WiredList<Image>&, Node&) {}, false, 0},
      {"filled", [](WiredList<Image>& l, Node& n) { l.push_back(n.Need<Image>()); }, true, 1},
      {"empty on purpose", [](WiredList<Image>& l, Node&) { l = nullptr; }, true, 0},
      {"a missed entry among found ones",
       [](WiredList<Image>& l, Node& n) {
         l.push_back(n.Need<Image>());
         l.push_back(n.FindChild("header")->Get<Image>());  // None there.
         l.push_back(n.Need<Image>());
       },
       false, 3},
      {"listed at once, one missed",
       [](WiredList<Image>& l, Node& n) {
         l = {n.Need<Image>(), n.FindChild("header")->Get<Image>()};
       },
       false, 2},
  };
  Node& panel = Panel();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Node& holder = canvas->AddChild("holder");
    Gallery& gallery = holder.Add<Gallery>();
    each.fill(gallery.frames, panel);
    Stage::Current().unwired.clear();
    EXPECT_EQ(gallery.frames.IsWired(), each.wired);
    EXPECT_EQ(UnsetParts(holder).size(), each.wired ? 0u : 1u);
    EXPECT_EQ(gallery.frames.size(), each.entries);
    EXPECT_TRUE(gallery.frames.empty() == (each.entries == 0));
    const std::vector<std::string> read =
        each.wired
            ? std::vector<std::string>{}
            : std::vector<std::string>{R"(Unwired: the Image part "frames" of the Gallery on )"
                                       R"("/Canvas/holder" was read while unset)"};
    EXPECT_EQ(Reported(), read);
    holder.Destroy();
    Step();
  }
}

// A list of cards, each with a part, which the component keeps in a block of its own.
class CardList final : public Component {
 public:
  struct Card {
    Wired<Text> caption{"caption"};
  };
  std::vector<Card> cards = std::vector<Card>(1);
};

// A part that a built screen still holds unset is found before anything reads it, named by its
// field, component and node; so is one that no component on the stage holds, such as a part of a
// list's entry. Parts set to something or to none are not, nor parts of another screen.
TEST_F(Wiring, APartLeftUnsetIsFoundOnTheStage) {
  Node& panel = Panel();
  Caption& caption = panel.Add<Caption>();
  caption.title = panel.Need<Text>("title");
  caption.badge = nullptr;
  caption.frame = panel.FindChild("header")->Get<Image>();  // None there: still unset.
  canvas->AddChild("other").Add<Caption>();
  CardList& list = panel.Add<CardList>();

  EXPECT_THAT(
      UnsetParts(panel),
      UnorderedElementsAre(
          R"(Unwired: the Image part "frame" of the Caption on "/Canvas/panel" was never set)",
          R"(Unwired: the Text part "caption", which no component on the stage holds, was never )"
          R"(set)"));
  caption.frame = panel.Need<Image>();
  list.cards.front().caption = panel.Need<Text>("title");
  EXPECT_THAT(UnsetParts(panel), IsEmpty());
  EXPECT_THAT(Reported(), IsEmpty());
}

}  // namespace
}  // namespace mirelune
