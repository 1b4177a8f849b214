/*
 * Plays a MIDI file through FluidSynth into a Track, as fast as it can be computed. Perform builds
 * a synthesiser and player of its own for each call, pulls blocks until the player stops, then
 * records a few seconds more for the notes to die away. It also works out where the last written
 * beat ends, which a loop needs.
 */
#include "bake/sound/synthesiser.h"

#include <fluidsynth.h>

#include <cmath>
#include <memory>

#include "bake/problem.h"

namespace mirelune::bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double TicksPerBeat = 480;  // as abc2midi writes them
constexpr int BlockFrames = 1024;
constexpr int RingingFrames = 3 * SampleRate;

template <typename T>
auto Own(T* object, void (*release)(T*)) {
  // The release function runs at scope end. In Perform the declaration order thus matters: the
  // player goes first, then the synthesiser, then the settings it was made from.
  return std::unique_ptr<T, void (*)(T*)>(object, release);
}

// Appends frames to the track. A Frame is two floats side by side, so left starts at offset 0,
// right at offset 1, and both step by 2. The pointer is taken after the resize, which may move the
// samples.
void Record(fluid_synth_t* synth, int frames, Track& track) {
  track.resize(track.size() + frames);
  Frame* block = &track[track.size() - frames];
  fluid_synth_write_float(synth, frames, block, 0, 2, block, 1, 2);
}

}  // namespace

Performance Perform(const Path& midi) {
  // FluidSynth's start-up is not safe to race, and a static's is.
  [[maybe_unused]] static const bool started = [] {
    // The temporary settings live to the end of the full expression, and so outlast the
    // synthesiser.
    delete_fluid_synth(new_fluid_synth(Own(new_fluid_settings(), delete_fluid_settings).get()));
    return true;
  }();

  const auto settings = Own(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", SampleRate);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
  const auto synth = Own(new_fluid_synth(settings.get()), delete_fluid_synth);
  if (fluid_synth_sfload(synth.get(), SoundFont, 1) == FLUID_FAILED) {
    throw Problem(SoundFont, "cannot be loaded");
  }

  const auto player = Own(new_fluid_player(synth.get()), delete_fluid_player);
  fluid_player_add(player.get(), midi.c_str());
  fluid_player_play(player.get());

  Performance performance{};
  // The tick count and tempo below are read only after this block, since the player loads the file
  // while the synthesiser renders.
  Record(synth.get(), BlockFrames, performance.track);  // the player now knows the tune
  // Rounds to whole beats, as the last event may fall just short of one: 7675 ticks / 480 is
  // 15.99, so 16 beats. At 500000 microseconds a beat that makes 16 * 0.5 * 44100 = 352800 frames.
  const double beats = std::round(fluid_player_get_total_ticks(player.get()) / TicksPerBeat);
  const double secondsPerBeat = fluid_player_get_midi_tempo(player.get()) / 1e6;
  performance.writtenLength = std::lround(beats * secondsPerBeat * SampleRate);

  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
    Record(synth.get(), BlockFrames, performance.track);
  }
  Record(synth.get(), RingingFrames, performance.track);
  return performance;
}

}  // namespace mirelune::bake
