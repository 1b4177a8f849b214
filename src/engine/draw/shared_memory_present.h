// Shows the parts of a window's frame that changed, on an X display, through memory shared with
// the X server. Where the processor draws the window, a present sends every pixel of it over the
// display's socket; here the changed rectangles alone are read from the window's picture into the
// shared memory, and the server copies them from there into the window.
#pragma once

#include <memory>
#include <span>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace mirelune {

class SharedMemoryPresent {
 public:
  // None where the window is not on a local X display that shares memory, or where a graphics
  // card draws it: its own present costs less than reading its pictures back.
  static std::unique_ptr<SharedMemoryPresent> For(SDL_Window* window, SDL_Renderer* renderer);
  ~SharedMemoryPresent();
  SharedMemoryPresent(const SharedMemoryPresent&) = delete;
  SharedMemoryPresent& operator=(const SharedMemoryPresent&) = delete;

  // Shows `areas` of the renderer's window, in its pixels from the top left, as they are drawn
  // there now. False, with nothing shown, when the pixels could not be read or sent.
  [[nodiscard]] bool Show(std::span<const SDL_Rect> areas);

 private:
  struct Server;

  explicit SharedMemoryPresent(std::unique_ptr<Server> server);

  std::unique_ptr<Server> server;
};

}  // namespace mirelune
