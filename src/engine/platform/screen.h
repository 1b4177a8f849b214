// The phone's screen, shown scaled in a window or drawn without a display.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/input/input.h"

namespace mirelune {

class Screen {
 public:
  struct News {
    bool closed = false;  // By the player, or by SIGTERM.
    bool lostFocus = false;
    bool minimised = false;                 // Or hidden: either way nothing is seen.
    std::vector<std::string> droppedFiles;  // Dropped on the window, in the order dropped.
  };

  // A resizable window that fits the desktop.
  static Screen Windowed(Vec2 pixels) { return {pixels, 0}; }
  static Screen Offscreen(Vec2 pixels, float scale) { return {pixels, scale}; }
  ~Screen();

  // Keeps SIGTERM and SIGINT for PumpEvents to report as a close. Call before any thread starts.
  static void HoldStopSignals();
  // Puts text on the desktop's clipboard; false when no window has been opened.
  static bool CopyToClipboard(const std::string& text);

  Vec2 Pixels() const { return pixels; }
  // Opens the screen on first use; throws when there is no display or no OpenGL.
  Renderer& Open();
  // Waits until what has been drawn is on the screen, so that a frame can be timed whole.
  void WaitForDrawing();
  // Hands on the mouse as a finger, the wheel, real touches, typing and pasting while a field has
  // the focus, and Esc as the back key; files dropped on the window come with the news.
  News PumpEvents(Input& input);
  // Sleeps until an event comes for PumpEvents, or `seconds` have passed; gives whether one came.
  bool WaitForEvents(double seconds);
  // Brings the window to the front, restored when it was minimised, as when a link arrives.
  void Raise();

 private:
  Screen(Vec2 pixels, float offscreenScale) : pixels(pixels), offscreenScale(offscreenScale) {}

  Vec2 pixels;
  float offscreenScale;
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace mirelune
