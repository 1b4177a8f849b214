#include "engine/draw/shared_memory_present.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/data/log.h"
#include "engine/platform/shared_library.h"

namespace mirelune {
namespace {

#define MIRELUNE_X_CALLS(X)     \
  X(x11, XGetWindowAttributes)  \
  X(x11, XCreateGC)             \
  X(x11, XFreeGC)               \
  X(x11, XSync)                 \
  X(x11, XSetErrorHandler)      \
  X(shared, XShmQueryExtension) \
  X(shared, XShmCreateImage)    \
  X(shared, XShmAttach)         \
  X(shared, XShmDetach)         \
  X(shared, XShmPutImage)

struct XCalls {
  MIRELUNE_X_CALLS(MIRELUNE_DECLARE_CALL)
};

// The display's calls, from the libraries that SDL has opened for its window already.
const XCalls* LoadX() {
  static const std::optional<XCalls> calls = []() -> std::optional<XCalls> {
    const auto x11 = SharedLibrary::Open("libX11.so.6");
    const auto shared = SharedLibrary::Open("libXext.so.6");
    XCalls calls;
    bool bound = x11.has_value() && shared.has_value();
    MIRELUNE_X_CALLS(MIRELUNE_BIND_CALL)
    if (bound) return calls;
    Log("Presenting through OpenGL: {}", SharedLibrary::Failure());
    return std::nullopt;
  }();
  return calls ? &*calls : nullptr;
}

// Whether the processor draws the renderer's pictures: Mesa's software rasterisers name
// themselves so.
bool DrawnByTheProcessor() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned Renderer = 0x1F01;
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = get ? reinterpret_cast<const char*>(get(Renderer)) : nullptr;
  if (!name) return false;
  const std::string_view renderer(name);
  return std::ranges::any_of(
      std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software"},
      [&](std::string_view soft) { return renderer.find(soft) != std::string_view::npos; });
}

// Set by ErrorTrap's handler when the server refuses a request made within it.
bool& Refused() {
  static bool refused = false;
  return refused;
}

// Keeps the display's errors from the process's handler while the calls within it are made and
// answered, and tells whether the server refused one.
class ErrorTrap {
 public:
  ErrorTrap(const XCalls& x, ::Display* display) : x(x), display(display) {
    x.XSync(display, False);
    Refused() = false;
    previous = x.XSetErrorHandler([](::Display*, XErrorEvent*) {
      Refused() = true;
      return 0;
    });
  }
  ~ErrorTrap() { x.XSetErrorHandler(previous); }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // Waits for the server's answers; gives whether it took every request.
  bool Taken() {
    x.XSync(display, False);
    return !Refused();
  }

 private:
  const XCalls& x;
  ::Display* display;
  XErrorHandler previous = nullptr;
};

}  // namespace

struct SharedMemoryPresent::Server {
  ~Server() {
    Release();
    if (gc) x.XFreeGC(display, gc);
  }

  // An image of the window's size in memory the server shares; false where it will not share.
  bool Fit(int width, int height) {
    if (image && image->width == width && image->height == height) return true;
    Release();
    image = x.XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &segment, width, height);
    if (!image) return false;
    // The window's pixels as SDL reads them in SDL_PIXELFORMAT_ARGB8888: blue, green, red.
    if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst ||
        SDL_BYTEORDER != SDL_LIL_ENDIAN) {
      Release();
      return false;
    }
    segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height,
                           IPC_CREAT | 0600);
    if (segment.shmid < 0) return Release(), false;
    void* memory = shmat(segment.shmid, nullptr, 0);
    if (reinterpret_cast<std::intptr_t>(memory) != -1) {
      segment.shmaddr = image->data = static_cast<char*>(memory);
      segment.readOnly = False;
      ErrorTrap trap(x, display);
      attached = x.XShmAttach(display, &segment) != 0 && trap.Taken();
    }
    // Removed once both hold it, the memory goes when the server and the program let it go.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (!attached) Release();
    return attached;
  }

  void Release() {
    if (attached) {
      x.XShmDetach(display, &segment);
      x.XSync(display, False);
      attached = false;
    }
    if (segment.shmaddr) shmdt(segment.shmaddr);
    segment = {};
    if (image) {
      image->data = nullptr;
      XDestroyImage(image);
      image = nullptr;
    }
  }

  const XCalls& x;
  SDL_Renderer* renderer = nullptr;
  ::Display* display = nullptr;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  bool attached = false;
};

std::unique_ptr<SharedMemoryPresent> SharedMemoryPresent::For(SDL_Window* window,
                                                              SDL_Renderer* renderer) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;
  if (!DrawnByTheProcessor()) return nullptr;
  const XCalls* x = LoadX();
  if (!x || !x->XShmQueryExtension(system.info.x11.display)) return nullptr;
  ::Display* display = system.info.x11.display;
  XWindowAttributes shape;
  if (!x->XGetWindowAttributes(display, system.info.x11.window, &shape)) return nullptr;
  const Visual& visual = *shape.visual;
  if (visual.red_mask != 0xff0000 || visual.green_mask != 0xff00 || visual.blue_mask != 0xff) {
    return nullptr;
  }
  std::unique_ptr<Server> server(new Server{
      .x = *x,
      .renderer = renderer,
      .display = display,
      .window = system.info.x11.window,
      .visual = shape.visual,
      .depth = shape.depth,
      .gc = x->XCreateGC(display, system.info.x11.window, 0, nullptr),
  });
  // A display on another machine shares no memory with this one.
  if (!server->gc || !server->Fit(shape.width, shape.height)) return nullptr;
  return std::unique_ptr<SharedMemoryPresent>(new SharedMemoryPresent(std::move(server)));
}

SharedMemoryPresent::SharedMemoryPresent(std::unique_ptr<Server> server)
    : server(std::move(server)) {}

SharedMemoryPresent::~SharedMemoryPresent() = default;

bool SharedMemoryPresent::Show(std::span<const SDL_Rect> areas) {
  Server& s = *server;
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(s.renderer, &width, &height) != 0 || !s.Fit(width, height)) {
    return false;
  }
  const SDL_Rect window{0, 0, width, height};
  auto* pixels = reinterpret_cast<Uint8*>(s.image->data);
  const int stride = s.image->bytes_per_line;
  for (const SDL_Rect& area : areas) {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&area, &window, &part)) continue;
    Uint8* at = pixels + static_cast<std::ptrdiff_t>(part.y) * stride + std::ptrdiff_t{4} * part.x;
    if (SDL_RenderReadPixels(s.renderer, &part, SDL_PIXELFORMAT_ARGB8888, at, stride) != 0) {
      return false;
    }
    s.x.XShmPutImage(s.display, s.window, s.gc, s.image, part.x, part.y, part.x, part.y,
                     static_cast<unsigned>(part.w), static_cast<unsigned>(part.h), False);
  }
  // The server has copied every part before the next frame's are read into the same memory.
  s.x.XSync(s.display, False);
  return true;
}

}  // namespace mirelune
