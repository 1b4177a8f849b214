#include "engine/engine.h"

#include <malloc.h>

#include <stdexcept>
#include <utility>

#include "engine/net/http.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace mirelune {
namespace {

// The program's one mutable static.
Engine* running = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): see above

// A picture's pixels take megabytes. Blocks this large are always mapped on their own, so that
// they go straight back to the system when freed. Left to itself the allocator raises this bar to
// the size of the largest block freed so far, and the pictures of one scene after another are then
// carved from the heap, whose freed holes the process keeps.
constexpr int OwnMappingBytes = 1 << 20;

// Where it is installed, or in the build tree, which is laid out the same way.
std::filesystem::path ContentBesideProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() /
         MIRELUNE_CONTENT_FROM_PROGRAM;
}

}  // namespace

Engine::Engine(Platform given)
    : platform(std::move(given)),
      prefs(platform.dataFolder + "/settings.json"),
      audio(!platform.scripted),
      camera(platform.screen.Pixels()),
      content(platform.contentFolder.empty() ? ContentBesideProgram()
                                             : std::filesystem::path(platform.contentFolder)),
      workers(platform.scripted),
      lastFrameAt(platform.clock.Monotonic()) {
  if (running) throw std::logic_error("Only one engine can run at a time.");
  running = this;
  mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
}

Engine::~Engine() {
  tweens.KillEverything();
  stage.Root().DestroyChildren();
  tweens.KillEverything();
  stage.FreeDestroyed();
  services.EndAll();
  prefs.Save();
  running = nullptr;
}

Engine& Engine::Current() { return *running; }

bool Engine::Busy() const {
  const Http* http = services.Find<Http>();
  return workers.Busy() || scenes.Busy() || messages.Busy() || (http && http->Busy());
}

bool Engine::Frame(bool draw) {
  const double now = platform.clock.Monotonic();
  time.BeginFrame(now - std::exchange(lastFrameAt, now));

  messages.Deliver();
  workers.Deliver();
  scenes.Step();
  input.Step();
  stage.RunStarts();
  stage.RunUpdates();
  tasks.RunDelayed();
  tweens.Advance();
  stage.RunStarts();
  stage.RunLateUpdates();
  stage.RunStarts();
  LayOutNow(stage.Root());
  bool shown = false;
  if (draw) {
    shown = Draw().Present();
    audio.Begin();
  }
  tasks.RunEndOfFrame();
  tweens.Sweep();
  stage.FreeDestroyed();
  return shown;
}

Bitmap Engine::Capture() { return Draw().ReadBack(); }

Renderer& Engine::Draw() {
  Renderer& renderer = platform.screen.Open();
  renderer.BeginFrame();
  DrawAll(PlaceAll(stage.Root()), renderer);
  return renderer;
}

Camera& Camera::Main() { return Engine::Current().camera; }
const Clock& Clock::Current() { return Engine::Current().platform.clock; }
Content& Content::Current() { return Engine::Current().content; }
Host* Host::Current() { return Engine::Current().platform.host; }
HostMessages& HostMessages::Current() { return Engine::Current().messages; }
Input& Input::Current() { return Engine::Current().input; }
Scenes& Scenes::Current() { return Engine::Current().scenes; }
Services& Services::Current() { return Engine::Current().services; }
Stage& Stage::Current() { return Engine::Current().stage; }
Tasks& Tasks::Current() { return Engine::Current().tasks; }
Templates& Templates::Current() { return Engine::Current().templates; }
Time& Time::Current() { return Engine::Current().time; }
Tweens& Tweens::Current() { return Engine::Current().tweens; }
Workers& Workers::Current() { return Engine::Current().workers; }

Renderer& Renderer::Current() { return Engine::Current().platform.screen.Open(); }

Random& Rng() { return Engine::Current().platform.random; }
Prefs& Settings() { return Engine::Current().prefs; }
Audio& Speakers() { return Engine::Current().audio; }
void Vibrate() { ++Engine::Current().vibrations; }
int Vibrations() { return Engine::Current().vibrations; }
void QuitApplication() { Engine::Current().wantsToQuit = true; }

}  // namespace mirelune
