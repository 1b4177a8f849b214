// Text that players type or that comes from other players, at its widest: every field and every
// label that shows it keeps it inside its box, on every screen that has one.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "community/hub/photo_feed_cell.h"
#include "drive/player.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/net/login_helper.h"
#include "support/home_greetings.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

std::string Times(std::string_view letters, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += letters;
  return text;
}

// Wide letters of three scripts.
const std::string Widest = Times("W", 70) + Times("😀", 60) + Times("龘", 70);

// What of a text is shown on the screen: its lines, cut by every mask above it.
Rect Shown(const Text& text) {
  const Rect lines = text.Extent();
  Rect shown{text.Owner().LocalToScreen(lines.min), text.Owner().LocalToScreen(lines.max)};
  for (const Node* node = &text.Owner(); node; node = node->Parent()) {
    if (node->Get<RectMask>()) shown = shown.Intersection(node->ScreenRect());
  }
  return shown;
}

// The box a text must keep to: its field's, or else its own.
Rect BoxOf(const Text& text) {
  for (const Node* node = &text.Owner(); node; node = node->Parent()) {
    if (node->Get<InputField>()) return node->ScreenRect();
  }
  return text.Owner().ScreenRect();
}

// The texts under `root` that are shown past their boxes, by name.
std::vector<std::string> Spilling(const Node& root) {
  std::vector<std::string> spilling;
  for (const Text* text : root.GetAllInChildren<Text>()) {
    if (!text->Owner().IsActive() || text->text.empty()) continue;
    const Rect shown = Shown(*text), box = BoxOf(*text).Grown(1);
    if (shown.IsEmpty()) continue;
    if (!box.Contains(shown.min) || !box.Contains(shown.max)) {
      spilling.push_back(fmt::format("{} ({:.0f} to {:.0f} in {:.0f} to {:.0f})",
                                     text->Owner().name, shown.min.x, shown.max.x, box.min.x,
                                     box.max.x));
    }
  }
  return spilling;
}

class OutsideText : public testing::Test {
 protected:
  OutsideText() {
    PastTheGreetings(player);
    player.Wait(3);
  }

  // Types `text` into each named field in turn.
  void Fill(const std::vector<std::string>& fields, const std::string& text) {
    for (const std::string& field : fields) {
      player.Tap(field);
      player.Type(text);
      player.Wait(0.2);
    }
  }

  ScratchFolder folder;
  Player player{{.options = {.data = folder.Path()}, .scale = 0.25f}};
};

TEST_F(OutsideText, TypedTextStaysInItsFieldInEveryDialog) {
  const struct {
    std::string dialog;
    std::vector<std::string> fields;
  } cases[] = {
      {"FeedbackDialog", {"nameInputField", "wordInputField"}},
      {"SeekLevelDialog", {"inputField"}},
  };
  for (const auto& [dialog, fields] : cases) {
    SCOPED_TRACE(dialog);
    player.Show(dialog);
    player.Wait(1);
    ASSERT_EQ(player.TopDialog(), dialog);
    Fill(fields, Widest);
    EXPECT_EQ(Spilling(Stage::Current().SceneRoot()), std::vector<std::string>{});
    // The caret stays in view at the end of the text, and taps near the field's start walk back
    // to it.
    for (const InputField* field : Stage::Current().SceneRoot().GetAllInChildren<InputField>()) {
      const Text& view = *field->textView;
      const auto caretShown = [&] {
        const Rect caret = view.CaretBox(field->Caret());
        return BoxOf(view).Contains(view.Owner().LocalToScreen(caret.Center()));
      };
      if (!field->IsFocused()) player.Tap(field->Owner().name);
      EXPECT_TRUE(caretShown()) << field->Owner().name;
      const Rect box = view.Owner().Parent()->ScreenRect();
      for (int tap = 0; tap < 40 && field->Caret() > 0; ++tap) {
        player.Tap(player.FromScreen({box.min.x + 4, box.Center().y}));
        player.Wait(0.1);
        EXPECT_TRUE(caretShown()) << field->Owner().name;
      }
      EXPECT_EQ(field->Caret(), 0u) << field->Owner().name;
      EXPECT_EQ(Spilling(Stage::Current().SceneRoot()), std::vector<std::string>{});
    }
    player.Back();
    player.Wait(1);
  }
}

TEST_F(OutsideText, TheSignInSheetAndThePlayerPageKeepALongNameInside) {
  player.Tap("OnPhotoBattleClick");
  player.Settle();
  player.Wait(1);
  player.Tap("OnUserInfoBtnClick");
  player.Wait(1);
  ASSERT_EQ(player.TopDialog(), "LocalProfileSheet");
  Fill({"nameField"}, Widest);
  EXPECT_EQ(Spilling(Stage::Current().SceneRoot()), std::vector<std::string>{});
  player.Tap("OnSignIn");
  player.Settle();
  player.Wait(2);
  ASSERT_TRUE(LoginHelper::GetLoginUserInfo());
  player.Tap("OnUserInfoBtnClick");
  player.Settle();
  player.Wait(1);
  ASSERT_TRUE(player.Sees("userListBar"));
  EXPECT_EQ(Spilling(Stage::Current().SceneRoot()), std::vector<std::string>{});
}

TEST_F(OutsideText, AFeedCardCutsALongNameWithAnEllipsis) {
  PhotoFeedCell& cell =
      *InstantiateAt<PhotoFeedCell>("Prefabs/Community/PhotoFeedCell",
                                    Stage::Current().SceneRoot().GetInChildren<Canvas>()->Owner());
  cell.SetFeedModel({.LevelID = "4", .AuthorName = Times("W", 30)});
  player.Wait(0.1);
  const Text& author = *cell.authorText;
  EXPECT_EQ(Spilling(cell.Owner()), std::vector<std::string>{});
  // Cut where it fits, rather than run on under a mask.
  const Rect lines = author.Extent();
  EXPECT_LE(lines.Width(), author.Owner().Width() + 0.5f);
  EXPECT_GT(lines.Width(), author.Owner().Width() * 0.8f);
}

}  // namespace
}  // namespace mirelune
