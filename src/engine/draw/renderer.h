// Draws triangles, given in screen pixels, into a window, in as few batches as it can.
#pragma once

#include <functional>
#include <span>

#include "engine/core/color.h"
#include "engine/draw/sprite.h"

struct SDL_Window;

namespace mirelune {

struct Vertex {
  Vec2 position;
  Vec2 texel;  // In pixels from the texture's lower left.
};

class Renderer {
 public:
  // Throws when there is no OpenGL. Off screen, nothing is shown and a present keeps the picture.
  Renderer(SDL_Window* window, Vec2 screenPixels, bool offscreen);
  ~Renderer();

  static Renderer& Current();

  // What is drawn between BeginFrame and Present (or ReadBack) is gathered, and drawn at the end.
  void BeginFrame();
  // Shows the frame; gives false, and shows nothing, when the screen already shows what it drew.
  bool Present();
  // The window has lost what it showed (it was uncovered, say): the next frame is drawn whole.
  void Invalidate();
  // What the window shows now, in straight alpha, top row first.
  Bitmap ReadBack();
  // Runs `draw` into a picture of its own, which is then read back. `screenToTarget` places the
  // screen's pixels in the picture's, which are counted from its top left.
  Bitmap DrawToBitmap(int width, int height, const Affine& screenToTarget,
                      const std::function<void()>& draw);

  // From the screen's pixels to the window's, which are counted from its top left.
  Affine ScreenToWindow() const { return toWindow; }
  Vec2 WindowPixels() const;

  void SetClip(const Rect& screenRect);
  // A fan about the first vertex. Without a texture it is filled with the colour.
  void DrawFan(Texture* texture, std::span<const Vertex> fan, Color color, bool grey);

  // What is drawn after BeginLayer shows only where what is drawn after BeginStencil is opaque.
  void BeginLayer();
  void BeginStencil();
  void EndLayer();

 private:
  struct Device;

  // Gives whether the window is to be presented.
  bool FinishFrame(bool presenting);

  Vec2 screenPixels;
  Affine toWindow;
  std::shared_ptr<Device> device;
};

}  // namespace mirelune
