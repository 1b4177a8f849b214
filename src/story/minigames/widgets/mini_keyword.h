// The keypad that the code locks share: digit keys and a delete key, which report the whole typed
// text after every key.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace mirelune {

class Button;
class Text;

// One key of the keypad.
class KeywordCell final : public Component {
 public:
  Wired<Text> context{"context"};  // Shows the key's value.
  Wired<Button> btn{"btn"};        // A plain button, so that a digit typed twice fast counts twice.
  std::string value;
  std::function<void(const std::string&)> onClickEvent;

  void Init(std::string keyValue, std::function<void(const std::string&)> onClick);
  void OnClickEvent();

 private:
  bool bound = false;
};

class MiniKeyword final : public Component {
 public:
  WiredList<KeywordCell> cells{"cells"};  // The digit keys, in the template's order.
  Wired<KeywordCell> deleteCell{"deleteCell"};
  std::string input;
  Event<const std::string&> onValueChange;

  // The listener ends with its owner, or when unregistered.
  void RegisterCallback(const Object& owner, std::function<void(const std::string&)> listener);
  void UnregisterCallback(const Object& owner);

  void Init() { Clear(); }
  void Clear();
  // A digit is typed; the empty value takes the last character back.
  void Select(const std::string& value);

 protected:
  void OnCreate() override;
};

}  // namespace mirelune
