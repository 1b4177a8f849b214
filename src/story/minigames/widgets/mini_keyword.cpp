/*
 * Builds one typed string out of key presses: OnCreate gives each key its value and one shared
 * handler, a press goes through the cell to Select, and Select edits the text and raises it to the
 * listeners.
 */
#include "story/minigames/widgets/mini_keyword.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace mirelune {

void KeywordCell::Init(std::string keyValue, std::function<void(const std::string&)> onClick) {
  value = std::move(keyValue);
  onClickEvent = std::move(onClick);
  if (context) context->text = value;
  // The press handler is added once; a second Init only swaps the value and callback, which the
  // handler reads at press time.
  if (btn && !bound) {
    bound = true;
    btn->onClick.Add(*this, [this] { OnClickEvent(); });
  }
}

void KeywordCell::OnClickEvent() { Run(onClickEvent, value); }

void MiniKeyword::OnCreate() {
  input.clear();
  const auto select = [this](const std::string& value) { Select(value); };
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The tenth cell types 0: i = 9 gives (9 + 1) % 10 = 0.
    if (cells[i]) cells[i]->Init(std::to_string((i + 1) % 10), select);
  }
  if (deleteCell) deleteCell->Init("", select);
}

void MiniKeyword::RegisterCallback(const Object& owner,
                                   std::function<void(const std::string&)> listener) {
  onValueChange.Add(owner, std::move(listener));
}

void MiniKeyword::UnregisterCallback(const Object& owner) { onValueChange.Remove(owner); }

void MiniKeyword::Clear() {
  input.clear();
  onValueChange.Raise(input);
}

void MiniKeyword::Select(const std::string& value) {
  if (!value.empty()) {
    input += value;
  } else if (!input.empty()) {
    input.pop_back();
  }
  // A copy, since a listener may clear the keypad while it is told.
  const std::string typed = input;
  onValueChange.Raise(typed);
}

}  // namespace mirelune
