// Sparks, stars and dust: small sprites thrown out from the middle of its node, which fly, fall,
// turn, shrink and fade, each on its own. They live in the node's local space and game time, and
// the random source of the run decides them.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace mirelune {

class Particles final : public Graphic {
 public:
  struct Range {
    float min = 0;
    float max = 0;
  };

  Sprite sprite;  // None draws squares of the colour.
  bool playOnStart = true;
  bool looping = false;
  float duration = 1;  // Seconds of emitting, for each round.
  float rate = 10;     // Particles a second while emitting.
  int burst = 0;       // Thrown out at once when each round begins.
  int maxParticles = 200;

  Range lifetime{1, 1};                          // Seconds.
  Range speed{100, 200};                         // Canvas units a second.
  float direction = 90;                          // Degrees; 90 is up.
  float spread = 360;                            // Degrees about the direction.
  Range size{20, 30};                            // Canvas units.
  float endSize = 0;                             // Of the starting size, at the end of a life.
  Range spin{0, 0};                              // Degrees a second.
  Vec2 gravity;                                  // Canvas units a second, each second.
  float drag = 0;                                // The share of speed lost each second.
  Color endColor = Color::White().WithAlpha(0);  // Multiplies the colour at the end of a life.
  float emitRadius = 0;  // Particles begin anywhere within this distance of the middle.

  // Starts a new round, keeping what is alive.
  void Play();
  // Ends the emitting; with `clear` what is alive goes too.
  void Stop(bool clear = false);
  bool IsPlaying() const { return playing; }
  // Emitting, or with particles still alive.
  bool IsBusy() const { return playing || !alive.empty(); }
  int Count() const { return static_cast<int>(alive.size()); }
  void Emit(int count);

  void Draw(const Brush& brush) const override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
  };

  std::vector<Particle> alive;
  bool playing = false;
  float roundTime = 0;
  float owed = 0;  // Particles due but not yet thrown.
};

}  // namespace mirelune
