// The engine fixture with what the foundation's tests share: tiny dialog templates, the back key
// and a way to tap a node where it stands on the screen.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/dialogs/dialog_util.h"
#include "support/engine_fixture.h"

namespace mirelune {

// A dialog with one button that counts its taps.
class CountingDialog : public Dialog<> {
 public:
  Ref<Button> btnOk;
  int taps = 0;

 protected:
  void OnStart() override {
    btnOk->onClick.Add(*this, [this] { ++taps; });
  }
};

class FoundationTest : public EngineTest {
 protected:
  FoundationTest() { AddDialogTemplate<CountingDialog>("Plain"); }

  // A full-screen dialog: a dimming background and an 800-unit panel with one button.
  template <class D>
  static void AddDialogTemplate(const std::string& name) {
    Templates::Current().Add("Dialogs/" + name, [name](Node& parent) -> Node& {
      Node& root = parent.AddChild(name);
      root.Add<Canvas>();
      D& dialog = root.Add<D>();
      Node& background = root.AddChild("background").Fill();
      dialog.background = background.Add<Image>();
      dialog.background->takesHits = true;
      Node& panel = root.AddChild("panel").Sized({900, 800});
      panel.Add<Image>();
      dialog.panel = panel;
      if constexpr (requires { dialog.btnOk; }) {
        Node& ok = panel.AddChild("btnOk").Sized({300, 120});
        ok.Add<Image>();
        dialog.btnOk = ok.Add<Button>();
      }
      return root;
    });
  }

  void PressBack() {
    Input::Current().Post({InputEvent::Kind::Back});
    Step();
  }

  void TapNode(const Node& node) { Tap(node.ScreenRect().Center()); }
};

}  // namespace mirelune
