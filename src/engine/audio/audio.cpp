/*
 * Remembers what the game asked to play and passes it on to a Speaker when there is one. The
 * record is kept before the speaker is tried, so Loop and TakePlayed answer alike with and without
 * sound.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/speaker.h"

namespace mirelune {
namespace {

constexpr float MusicVolume = 0.8f;
constexpr std::size_t RememberedEffects = 256;

}  // namespace

Audio::Audio(bool useDevice) : speaker(useDevice ? Speaker::Open() : nullptr) {}
Audio::~Audio() = default;

void Audio::Begin() {
  if (speaker) speaker->Begin();
}

void Audio::PlayLoop(const std::string& file) {
  loop = file;
  if (speaker) speaker->PlayLoop(file, MusicVolume / MaxVolume);
}

void Audio::StopLoop() {
  loop.clear();
  if (speaker) speaker->StopLoop();
}

void Audio::PlayOnce(const std::string& file, float volume) {
  if (played.size() == RememberedEffects) played.erase(played.begin());
  played.push_back({file, volume});
  // Volume 1 becomes a gain of a third and 3 the full 1. Anything louder is clamped, though played
  // keeps the number as asked.
  if (speaker) speaker->PlayOnce(file, std::clamp(volume / MaxVolume, 0.0f, 1.0f));
}

void Audio::Hold(bool held) {
  if (speaker) speaker->Hold(held);
}

std::vector<Audio::Effect> Audio::TakePlayed() { return std::exchange(played, {}); }

}  // namespace mirelune
