#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/draw/unicode.h"
#include "engine/draw/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace mirelune {
namespace {

// What can stand in one line: line breaks and tabs become spaces, other controls go, those of
// Latin-1's upper half too, which no font draws.
std::u32string OneLine(std::string_view text) {
  std::u32string letters;
  for (const char32_t letter : DecodeUtf8(text)) {
    if (letter == U'\n' || letter == U'\r' || letter == U'\t') {
      letters += U' ';
    } else if (letter >= U' ' && (letter < U'\x7F' || letter > U'\x9F')) {
      letters += letter;
    }
  }
  return letters;
}

// The start of the cluster before `at`, or of the one after it.
std::size_t ClusterBefore(std::u32string_view letters, std::size_t at) {
  const std::vector<std::size_t> starts = Clusters(letters);
  const auto after = std::ranges::lower_bound(starts, at);
  return after == starts.begin() ? 0 : *std::prev(after);
}
std::size_t ClusterAfter(std::u32string_view letters, std::size_t at) {
  const std::vector<std::size_t> starts = Clusters(letters);
  const auto after = std::ranges::upper_bound(starts, at);
  return after == starts.end() ? letters.size() : *after;
}

}  // namespace

void InputField::OnAttach() {
  Graphic* face = Owner().Get<Graphic>();
  (face ? *face : Owner().Add<HitArea>()).takesHits = true;
}

void InputField::SetValue(std::string_view text) {
  std::u32string letters = OneLine(text);
  Change(letters, letters.size());
}

bool InputField::IsFocused() const { return Input::Current().Focused() == this; }

void InputField::Focus() {
  if (!interactable || !IsActiveAndEnabled()) return;
  Input::Current().Focus(*this);
  focusedAt = Time::Now(TimeKind::Real);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!interactable) return;
  Focus();
  caret = DecodeUtf8(value).size();
  if (!textView) return;
  // The caret goes to the place between clusters nearest the tap.
  const Vec2 tap = textView->Owner().ScreenToLocal(event.position);
  float nearest = std::numeric_limits<float>::infinity();
  for (const Text::Stop& stop : textView->Stops()) {
    const float away = std::abs(stop.box.min.x - tap.x) +
                       std::max(std::abs(stop.box.Center().y - tap.y) - stop.box.Height() / 2, 0.f);
    if (away < nearest) nearest = away, caret = stop.index;
  }
  Show();
}

void InputField::OnTextInput(std::string_view text) {
  std::u32string letters = DecodeUtf8(value);
  std::u32string added = OneLine(text);
  focusedAt = Time::Now(TimeKind::Real);
  // What would pass the limit is left out, a whole cluster at a time: a mark that joins the letter
  // before the caret takes no more room.
  if (characterLimit > 0) {
    const std::vector<std::size_t> starts = Clusters(added);
    for (std::size_t kept = starts.size() - 1; kept > 0; --kept) {
      std::u32string tried = letters;
      tried.insert(caret, added, 0, starts[kept]);
      if (Clusters(tried).size() - 1 <= static_cast<std::size_t>(characterLimit)) break;
      added.resize(starts[kept - 1]);
    }
  }
  if (added.empty()) return;
  letters.insert(caret, added);
  Change(std::move(letters), caret + added.size());
}

void InputField::OnEditKey(EditKey key) {
  std::u32string letters = DecodeUtf8(value);
  focusedAt = Time::Now(TimeKind::Real);
  switch (key) {
    case EditKey::Backspace:
      if (caret > 0) {
        const std::size_t from = ClusterBefore(letters, caret);
        letters.erase(from, caret - from);
        Change(std::move(letters), from);
      }
      break;
    case EditKey::Delete:
      if (caret < letters.size()) {
        letters.erase(caret, ClusterAfter(letters, caret) - caret);
        Change(std::move(letters), caret);
      }
      break;
    case EditKey::Left:
    case EditKey::Right:
      caret = Beside(letters, key == EditKey::Right);
      break;
    case EditKey::Home:
      caret = 0;
      break;
    case EditKey::End:
      caret = letters.size();
      break;
    case EditKey::Enter:
      Input::Current().Unfocus();
      break;
  }
  Show();
}

void InputField::OnFocusLost() {
  Show();
  onEndEdit.Raise(value);
}

void InputField::OnDisable() {
  if (IsFocused()) Input::Current().Unfocus();
}

// The arrows move the caret a cluster to the side they point to on the screen, so that in right to
// left text the left arrow goes on with the reading.
std::size_t InputField::Beside(std::u32string_view letters, bool right) const {
  if (!textView) return right ? ClusterAfter(letters, caret) : ClusterBefore(letters, caret);
  const std::vector<Text::Stop> stops = textView->Stops();
  const auto here = std::ranges::find(stops, caret, &Text::Stop::index);
  if (here == stops.end()) return caret;
  const float x = here->box.min.x;
  std::size_t best = caret;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Text::Stop& stop : stops) {
    const float away = right ? stop.box.min.x - x : x - stop.box.min.x;
    if (stop.line == here->line && away > 0.01f && away < nearest) {
      nearest = away, best = stop.index;
    }
  }
  return best;
}

void InputField::Change(std::u32string letters, std::size_t newCaret) {
  if (characterLimit > 0) {
    const std::vector<std::size_t> starts = Clusters(letters);
    const auto limit = static_cast<std::size_t>(characterLimit);
    if (starts.size() - 1 > limit) letters.resize(starts[limit]);
  }
  caret = std::min(newCaret, letters.size());
  std::string changed = EncodeUtf8(letters);
  const bool differs = changed != value;
  value = std::move(changed);
  Show();
  if (differs) onValueChanged.Raise(value);
}

void InputField::Show() {
  if (textView) textView->text = value;
  if (placeholder) placeholder->SetActive(value.empty());
}

// A line longer than its field grows past the field's edges, under a parent that clips it, and
// slides so that the caret and the letters around it stay in view.
void InputField::FollowCaret() {
  Node& line = textView->Owner();
  const Node* window = line.Parent();
  if (!window) return;
  if (!restingX) restingX = line.anchoredPosition.x;
  const float room = window->Width();
  const float extra = std::max(0.f, textView->Extent().Width() + CaretWidth - room);
  line.sizeDelta.x = extra;
  const Rect box = textView->CaretBox(caret);
  const float at = box.min.x - line.LocalRect().Center().x;
  float offset = line.anchoredPosition.x - *restingX;
  // A caret that comes within a letter of an edge is brought to the middle, as far as the line
  // goes, so that a tap near an edge brings the hidden letters beyond it into view.
  const float margin = std::min(room / 4, textView->ShownSize());
  if (at + offset > room / 2 - CaretWidth - margin || at + offset < -room / 2 + margin) {
    offset = -at;
  }
  line.anchoredPosition.x = *restingX + std::clamp(offset, -extra / 2, extra / 2);
}

void InputField::OnLateUpdate() {
  if (!textView) return;
  if (slides) FollowCaret();
  if (!caretNode) {
    Node& node = textView->Owner().AddChild("Caret").Floating();
    node.Add<Image>().color = caretColor;
    caretNode = node;
  }
  // The caret shows at once after each key, then blinks.
  const double since = Time::Now(TimeKind::Real) - focusedAt;
  const bool shown = IsFocused() && std::fmod(since, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
  caretNode->SetActive(shown);
  caretNode->Get<Image>()->color = caretColor;
  if (!shown) return;
  const Rect box = textView->CaretBox(caret);
  caretNode->Pin(anchor::Center).Sized({CaretWidth, box.Height()});
  caretNode->SetLocalPosition(box.Center());
}

}  // namespace mirelune
