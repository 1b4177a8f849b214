/*
 * Turns calls from the game into orders that one thread carries out, so that the caller does not
 * wait for a file to load. Send queues an order under the mutex, and Serve, once Begin has let it
 * start, takes the queue and runs it on a Mixer of its own. The mutex guards only orders and
 * begun; the Mixer needs none, as no other thread reaches it. SDL's audio subsystem is started
 * before the thread and quit after the thread has been joined.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/data/log.h"
#include "engine/platform/shared_library.h"

namespace mirelune {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int Voices = 32;
constexpr int Forever = -1;
constexpr int AnyVoice = -1;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): a gain is never below zero
int MixerVolume(float gain) { return static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f); }

void LogSilence() { Log("Playing without sound: {}", SDL_GetError()); }

// One list serves twice, to declare the fields of MixerCalls and to bind them in LoadMixer, so a
// further mixer function is added here alone.
#define MIRELUNE_MIXER_CALLS(X)  \
  X(mixer, Mix_OpenAudio)        \
  X(mixer, Mix_CloseAudio)       \
  X(mixer, Mix_Quit)             \
  X(mixer, Mix_AllocateChannels) \
  X(mixer, Mix_LoadMUS)          \
  X(mixer, Mix_FreeMusic)        \
  X(mixer, Mix_PlayMusic)        \
  X(mixer, Mix_VolumeMusic)      \
  X(mixer, Mix_PauseMusic)       \
  X(mixer, Mix_ResumeMusic)      \
  X(mixer, Mix_LoadWAV)          \
  X(mixer, Mix_FreeChunk)        \
  X(mixer, Mix_PlayChannel)      \
  X(mixer, Mix_Volume)           \
  X(mixer, Mix_HaltChannel)      \
  X(mixer, Mix_GroupAvailable)   \
  X(mixer, Mix_GroupOldest)

struct MixerCalls {
  MIRELUNE_MIXER_CALLS(MIRELUNE_DECLARE_CALL)
};

// Loaded on the speaker's thread rather than before main: the mixer brings its synthesisers and
// their libraries, which a launch does not wait for. None, and a log line, without it.
const MixerCalls* LoadMixer() {
  // Static, so the library is tried once, a failure is remembered, and the pointer handed out
  // stays valid.
  static const std::optional<MixerCalls> calls = []() -> std::optional<MixerCalls> {
    const auto mixer = SharedLibrary::Open("libSDL2_mixer-2.0.so.0");
    MixerCalls calls;
    bool bound = mixer.has_value();
    MIRELUNE_MIXER_CALLS(MIRELUNE_BIND_CALL)
    if (bound) return calls;
    Log("Playing without sound: {}", SharedLibrary::Failure());
    return std::nullopt;
  }();
  return calls ? &*calls : nullptr;
}

}  // namespace

// Lives on the speaker's thread.
class Speaker::Mixer {
 public:
  Mixer()
      : mix(LoadMixer()),
        open(mix && mix->Mix_OpenAudio(SampleRate, AUDIO_F32SYS, Stereo, BufferFrames) == 0) {
    if (open) {
      mix->Mix_AllocateChannels(Voices);
    } else if (mix) {
      LogSilence();
    }
  }

  ~Mixer() {
    if (!mix) return;
    StopLoop();
    for (const auto& [file, effect] : effects) mix->Mix_FreeChunk(effect);
    if (open) mix->Mix_CloseAudio();
    mix->Mix_Quit();
  }

  bool IsOpen() const { return open; }

  void PlayLoop(const std::string& file, float gain) {
    StopLoop();
    music = mix->Mix_LoadMUS(file.c_str());
    mix->Mix_VolumeMusic(MixerVolume(gain));
    if (!music || mix->Mix_PlayMusic(music, Forever) != 0) LogUnplayable(file);
    // A loop asked for during a hold is started and paused at once, so the end of the hold has
    // something to resume.
    if (held) mix->Mix_PauseMusic();
  }

  void StopLoop() { mix->Mix_FreeMusic(std::exchange(music, nullptr)); }

  void PlayOnce(const std::string& file, float gain) {
    if (held) return;
    // Each effect is loaded once and kept. A failed load stays as a null entry, so it is logged
    // once and not tried again.
    const auto [entry, isNew] = effects.try_emplace(file);
    if (isNew) entry->second = mix->Mix_LoadWAV(file.c_str());
    if (!entry->second) {
      if (isNew) LogUnplayable(file);
      return;
    }
    int voice = mix->Mix_GroupAvailable(AnyVoice);
    // With all 32 voices busy, the effect that began first is cut off.
    if (voice < 0) voice = mix->Mix_GroupOldest(AnyVoice);
    // A voice keeps its last volume, so it is set anew for each effect.
    mix->Mix_Volume(voice, MixerVolume(gain));
    mix->Mix_PlayChannel(voice, entry->second, 0);
  }

  // A paused loop costs nothing to synthesise.
  void Hold(bool isHeld) {
    if (held == isHeld) return;
    held = isHeld;
    if (held) {
      mix->Mix_PauseMusic();
      mix->Mix_HaltChannel(-1);
    } else {
      mix->Mix_ResumeMusic();
    }
  }

 private:
  static void LogUnplayable(const std::string& file) {
    Log("Cannot play {}: {}", file, Mix_GetError());
  }

  // Declared before open, whose initialiser calls through it.
  const MixerCalls* mix;
  bool open;
  bool held = false;
  Mix_Music* music = nullptr;
  std::map<std::string, Mix_Chunk*> effects;
};

// SDL counts its subsystems without a lock, so this much stays on the caller's thread.
std::unique_ptr<Speaker> Speaker::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return std::unique_ptr<Speaker>(new Speaker);
  LogSilence();
  return nullptr;
}

Speaker::Speaker() : thread([this](const std::stop_token& stop) { Serve(stop); }) {}

Speaker::~Speaker() {
  // The stop request wakes Serve from either wait. The join comes before SDL is quit, since the
  // Mixer's destructor still closes the device on that thread. Orders still queued when the thread
  // ends are dropped.
  thread.request_stop();
  thread.join();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::PlayLoop(const std::string& file, float gain) {
  Send([=](Mixer& mixer) { mixer.PlayLoop(file, gain); });
}

void Speaker::StopLoop() { Send(&Mixer::StopLoop); }

void Speaker::PlayOnce(const std::string& file, float gain) {
  Send([=](Mixer& mixer) { mixer.PlayOnce(file, gain); });
}

void Speaker::Hold(bool held) {
  Send([held](Mixer& mixer) { mixer.Hold(held); });
}

void Speaker::Send(Order order) {
  const std::lock_guard lock(mutex);
  orders.push_back(std::move(order));
  ordered.notify_one();
}

void Speaker::Begin() {
  const std::lock_guard lock(mutex);
  if (std::exchange(begun, true)) return;
  ordered.notify_one();
}

bool Speaker::WaitToBegin(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  return ordered.wait(lock, stop, [this] { return begun; });
}

void Speaker::Serve(const std::stop_token& stop) {
  if (WaitToBegin(stop)) {
    Mixer mixer;
    while (!stop.stop_requested()) {
      std::unique_lock lock(mutex);
      ordered.wait(lock, stop, [this] { return !orders.empty(); });
      // The whole queue is taken under the lock and run without it, so Send does not wait while a
      // file loads.
      const std::deque<Order> taken = std::exchange(orders, {});
      lock.unlock();
      // Without an open device the orders are still taken and dropped, so the queue does not grow.
      // This test also keeps the Mixer's methods from using a null mix.
      if (!mixer.IsOpen()) continue;
      for (const Order& order : taken) order(mixer);
    }
  }
  // SDL keeps its error text for each thread, and frees it by itself only for its own threads.
  SDL_TLSCleanup();
}

}  // namespace mirelune
