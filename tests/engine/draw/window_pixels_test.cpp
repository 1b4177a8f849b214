// What a real window on an X display shows, read back from the display itself, against what the
// renderer drew: frames drawn whole and frames drawn in part, which reach the display through
// shared memory where it has that, before and after the window changes size.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/screen.h"
#include "support/virtual_display.h"

// Last: the display's headers name values as macros that would clash with the ones above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace mirelune {
namespace {

// Sets a variable of the environment for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const std::string& value) : name(name) {
    if (const char* was = std::getenv(name)) before = was;
    setenv(name, value.c_str(), 1);
  }
  ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name;
  std::optional<std::string> before;
};

// A rectangle of the phone's screen, in its pixels from the lower left.
void Box(Renderer& renderer, Vec2 from, Vec2 size, Color color) {
  const Vertex corners[] = {
      {from, {}}, {from + Vec2(size.x, 0), {}}, {from + size, {}}, {from + Vec2(0, size.y), {}}};
  renderer.DrawFan(nullptr, corners, color, false);
}

// The pixels of the display's window of that title, as the X server holds them, in the order and
// form of a read-back bitmap.
Bitmap OnTheDisplay(const VirtualDisplay& on, int width, int height) {
  const std::string found = on.X("search --name '^Mirelune$'");
  EXPECT_FALSE(found.empty()) << "no window of the game's title";
  if (found.empty()) return {};
  ::Display* display = XOpenDisplay((":" + std::to_string(on.Number())).c_str());
  EXPECT_NE(display, nullptr);
  if (!display) return {};
  Bitmap shown = Bitmap::Blank(width, height);
  const ::Window window = std::stoul(found.substr(0, found.find('\n')));
  if (XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap)) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        std::uint8_t* to = shown.At(x, y);
        to[0] = pixel >> 16 & 255, to[1] = pixel >> 8 & 255, to[2] = pixel & 255, to[3] = 255;
      }
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return shown;
}

// On a display that shares memory with the program, and on one that does not.
class WindowPixels : public testing::TestWithParam<bool> {};

TEST_P(WindowPixels, TheDisplayShowsEachFrameAsDrawnWholeOrInPart) {
  if (!IsInstalled("Xvfb") || !IsInstalled("xdotool")) GTEST_SKIP() << "Xvfb is needed";
  const bool shares = GetParam();
  const VirtualDisplay display("1366x768", shares
                                               ? std::vector<std::string>{}
                                               : std::vector<std::string>{"-extension", "MIT-SHM"});
  const Variable shown("DISPLAY", ":" + std::to_string(display.Number()));
  const Variable driver("SDL_VIDEODRIVER", "x11");
  Screen screen = Screen::Windowed({1080, 1920});
  Renderer& renderer = screen.Open();

  // A sky, a sun that moves, a spot that blinks at a corner and a veil over part of it all: the
  // first frame is drawn whole, the others in part. Then the window is made wider, and drawn whole
  // and in part again at its new size. Each frame is shown as it would be if it were drawn whole.
  const Vec2 suns[] = {{100, 1500}, {180, 1450}, {600, 900}, {610, 905}, {620, 300}};
  const auto draw = [&](int frame) {
    renderer.BeginFrame();
    Box(renderer, {0, 0}, {1080, 1920}, Color::Hex(0x203060));
    Box(renderer, {0, 1700}, {1080, 220}, Color::Hex(0xe0a040));
    Box(renderer, suns[frame % 5], {240, 240}, Color::Hex(0xffe070));
    Box(renderer, {1000, 20}, {60, 60}, Color::Hex(frame % 2 == 1 ? 0xff2020 : 0x20ff20));
    Box(renderer, {200, 400}, {700, 1000}, Color::Hex(0xffffff, 0.3f));
    return renderer.Present();
  };
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    if (frame == 5) {
      display.X("search --name '^Mirelune$' windowsize --sync %@ 500 700");
      Input input;
      for (int i = 0; i < 100 && renderer.WindowPixels() != Vec2(500, 700); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        screen.PumpEvents(input);
      }
      ASSERT_EQ(renderer.WindowPixels(), Vec2(500, 700));
      // The first frame at the new size is shown whole; once shown, it is the display's alone.
      ASSERT_TRUE(draw(frame));
      continue;
    }
    ASSERT_TRUE(draw(frame));
    const Bitmap drawn = renderer.ReadBack();
    EXPECT_TRUE(drawn.pixels == OnTheDisplay(display, drawn.width, drawn.height).pixels)
        << "the window shows another picture than the one drawn";
    renderer.Invalidate();
    ASSERT_TRUE(draw(frame));
    EXPECT_TRUE(drawn.pixels == renderer.ReadBack().pixels)
        << "the frame differs from itself whole";
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowPixels, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& shares) {
                           return shares.param ? "SharingMemory" : "WithoutSharedMemory";
                         });

}  // namespace
}  // namespace mirelune
