/*
 * Opens an SDL window on first use, visible or offscreen, and turns SDL's events into the game's
 * input. Open creates the window and then the renderer on it. PumpEvents calls Open itself, maps
 * positions from the window to the phone's screen, posts them to Input, and returns as News what
 * concerns the program instead. HoldStopSignals and PumpEvents work as a pair: the first blocks
 * the stop signals, the second collects one that is pending.
 */
#include "engine/platform/screen.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace mirelune {
namespace {

constexpr int MouseFinger = -1;

sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

// Takes a stop signal that is waiting, if there is one.
bool TakeStopSignal() {
  // A signal stays pending only while it is blocked, so this depends on HoldStopSignals having
  // run. One call takes one signal; another that waits is left for the next call.
  const sigset_t stop = StopSignals();
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  if (!sigismember(&pending, SIGTERM) && !sigismember(&pending, SIGINT)) return false;
  // A zero timeout makes sigtimedwait return at once instead of sleeping.
  const timespec now{};
  return sigtimedwait(&stop, nullptr, &now) > 0;
}

// With AddressSanitizer, the libraries that the display brought in stay loaded until the process
// ends: unloaded, they would leave what they still hold to be reported as our leaks.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        // The main program is listed with an empty name and is passed over. RTLD_NOLOAD loads
        // nothing new; it only lets RTLD_NODELETE be set on what is already there.
        if (library->dlpi_name && *library->dlpi_name) {
          dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
#endif
}

// The keys that edit a field, and pasting.
void Key(Input& input, const SDL_Keysym& key) {
  static constexpr std::pair<SDL_Keycode, EditKey> Edits[] = {
      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
      {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},
      {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},
      {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};
  for (const auto& [code, edit] : Edits) {
    if (key.sym == code) return input.Post({.kind = InputEvent::Kind::Key, .key = edit});
  }
  // Pasted text arrives as a Type event, just as typed text does.
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
    // SDL allocates this text, and it has to go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) input.Post({.kind = InputEvent::Kind::Type, .text = pasted.get()});
  }
}

// A variable that is set but empty counts as missing.
bool HasVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The message bus library that SDL talks to the desktop through keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

bool Screen::CopyToClipboard(const std::string& text) {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

void Screen::HoldStopSignals() {
  // New threads inherit the mask of the thread that starts them. One started earlier would still
  // have the signals unblocked, and a stop signal could then end the process through it instead of
  // staying pending.
  const sigset_t stop = StopSignals();
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
}

Screen::~Screen() {
  // The renderer was made on the window, so it has to go first.
  renderer.reset();
  if (!window) return;
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer& Screen::Open() {
  // Later calls return the same renderer, which lets PumpEvents and WaitForEvents call this every
  // time.
  if (renderer) return *renderer;

  const bool offscreen = offscreenScale > 0;
  if (offscreen) {
    // Override priority is needed because an SDL_VIDEODRIVER in the environment beats a hint of
    // normal priority.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    const bool x11 = HasVariable("DISPLAY"), wayland = HasVariable("WAYLAND_DISPLAY");
    if (!x11 && !wayland && !HasVariable("SDL_VIDEODRIVER")) {
      throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // X11 is preferred when both displays are there. As a normal hint this gives way to
    // SDL_VIDEODRIVER, which is why that variable alone also passes the check above.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    // Through EGL a display without OpenGL is an error to report; through GLX it ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Otherwise SDL would also report each touch as a mouse event, and it would be posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  }
  // Stop signals are the program's to handle; see HoldStopSignals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("There is no display: ") + SDL_GetError());
  }

  // This size serves when SDL cannot tell the desktop's bounds.
  SDL_Rect desktop{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // The scale that fits 90% of the desktop, for each axis. A screen of 1080 x 1920 on a 1920 x
  // 1080 desktop has room 1.6 and about 0.506; the smaller one gives a window of about 547 x 972.
  // The 1 below keeps a small screen from being enlarged.
  const Vec2 room = Vec2(desktop.w, desktop.h) * 0.9f / pixels;
  const Vec2 size = pixels * (offscreen ? offscreenScale : std::min({room.x, room.y, 1.f}));
  const Uint32 flags =
      offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window = SDL_CreateWindow("Mirelune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.x), static_cast<int>(size.y),
                            flags | SDL_WINDOW_OPENGL);
  if (!window) throw std::runtime_error(std::string("There is no OpenGL: ") + SDL_GetError());
  renderer = std::make_unique<Renderer>(window, pixels, offscreen);
  // This comes last because the display's libraries are loaded only by opening the window and the
  // renderer.
  KeepLibrariesLoaded();
  return *renderer;
}

void Screen::WaitForDrawing() {
  if (!renderer) return;
  using Finish = void (*)();
  // glFinish returns once the drawing commands given so far are complete. Where it cannot be
  // found, there is no wait.
  if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

bool Screen::WaitForEvents(double seconds) {
  Open();
  // The null event leaves what came in the queue for PumpEvents. Rounding up turns a wait of
  // 0.0004 seconds into 1 ms; rounded down to 0, it would make a waiting loop spin.
  return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000))) == 1;
}

void Screen::Raise() {
  if (!window) return;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

Screen::News Screen::PumpEvents(Input& input) {
  using Kind = InputEvent::Kind;

  const Affine toScreen = Open().ScreenToWindow().Inverse();
  int width = 1, height = 1;
  SDL_GetWindowSize(window, &width, &height);
  // Positions go through fractions of the window because its size and its pixels differ on a
  // high-density display: x 400 in a window 800 wide is 0.5, or pixel 800 of 1600. SDL gives
  // touches as fractions already.
  const auto at = [&](Vec2 fraction) { return toScreen(fraction * renderer->WindowPixels()); };
  const auto mouse = [&](Kind kind, int x, int y) {
    input.Post({kind, MouseFinger, at(Vec2(x, y) / Vec2(width, height))});
  };
  const auto finger = [&](Kind kind, const SDL_TouchFingerEvent& touch) {
    input.Post({kind, static_cast<int>(touch.fingerId), at({touch.x, touch.y})});
  };

  News news;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        mouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x,
              event.button.y);
        break;
      case SDL_MOUSEMOTION:
        // Motion is posted whether or not the button is down, so a Move can come without a Down
        // before it.
        mouse(Kind::Move, event.motion.x, event.motion.y);
        break;
      case SDL_FINGERDOWN:
        finger(Kind::Down, event.tfinger);
        break;
      case SDL_FINGERMOTION:
        finger(Kind::Move, event.tfinger);
        break;
      case SDL_FINGERUP:
        finger(Kind::Up, event.tfinger);
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // A flipped wheel reports the opposite sign, which is turned back here. Scrolling purely
        // sideways leaves 0 and posts nothing.
        const float notches =
            event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
        if (notches != 0) {
          input.Post({.kind = Kind::Wheel,
                      .position = at(Vec2(x, y) / Vec2(width, height)),
                      .notches = notches});
        }
        break;
      }
      case SDL_TEXTINPUT:
        input.Post({.kind = Kind::Type, .text = event.text.text});
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE) {
          // Holding Esc goes back only once, and Esc does so even while a field wants text.
          if (!event.key.repeat) input.Post({Kind::Back});
        } else if (input.WantsText()) {
          Key(input, event.key.keysym);
        }
        break;
      case SDL_DROPFILE:
        if (event.drop.file) {
          // SDL allocated the path, so it is copied into the news before it is freed.
          news.droppedFiles.emplace_back(event.drop.file);
          SDL_free(event.drop.file);
        }
        break;
      case SDL_WINDOWEVENT:
        // Once lost in this pump, focus stays reported as lost even if it returns before the queue
        // is empty.
        news.lostFocus |= event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        // What the window showed may be gone; the next frame shows it whole again.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          renderer->Invalidate();
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        renderer->Invalidate();
        break;
      case SDL_QUIT:
        news.closed = true;
        break;
    }
  }
  // The desktop's text input, with its composing window, is on only while a field has the focus.
  if (input.WantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
    input.WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  // The signal is added to a close already seen, not put in its place.
  news.closed |= TakeStopSignal();
  // Some desktops hide a minimised window rather than mark it; neither is drawn.
  news.minimised = offscreenScale == 0 &&
                   (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  return news;
}

}  // namespace mirelune
