/*
 * Each update ages and moves the living particles, drops those past their life, and then, while
 * playing, emits what the frame is due. That order leaves new particles untouched until the next
 * update, and frees room under the limit before Emit checks it.
 */
#include "engine/ui/particles.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/device.h"

namespace mirelune {
namespace {

float Pick(const Particles::Range& range) { return Rng().Range(range.min, range.max); }

}  // namespace

void Particles::OnStart() {
  if (playOnStart) Play();
}

void Particles::Play() {
  playing = true;
  roundTime = 0;
  owed = 0;
  Emit(burst);
}

void Particles::Stop(bool clear) {
  playing = false;
  if (clear) alive.clear();
}

void Particles::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(alive.size()) < maxParticles; ++i) {
    Particle& particle = alive.emplace_back();
    const float heading = direction + Rng().Range(-spread / 2, spread / 2);
    // The square root spreads the starts evenly over the disc; without it they would crowd the
    // middle.
    particle.position =
        Vec2::FromAngle(Rng().Range(0.f, 360.f)) * (emitRadius * std::sqrt(Rng().Value()));
    particle.velocity = Vec2::FromAngle(heading) * Pick(speed);
    // A life above zero keeps Draw's age / life finite.
    particle.life = std::max(Pick(lifetime), 1e-3f);
    particle.size = Pick(size);
    particle.angle = Rng().Range(0.f, 360.f);
    particle.spin = Pick(spin);
  }
}

void Particles::OnUpdate() {
  const float seconds = Time::Delta();
  for (Particle& particle : alive) {
    particle.age += seconds;
    // The floor at zero keeps a long frame with heavy drag from reversing the flight.
    particle.velocity = (particle.velocity + gravity * seconds) * std::max(1 - drag * seconds, 0.f);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!playing) return;

  const float emitting = std::min(seconds, std::max(duration - roundTime, 0.f));
  // Fractions carry over: at 10 a second and frames of 0.04 seconds, 0.4 is owed, then 0.8, then
  // 1.2, which throws one and keeps 0.2.
  owed += rate * emitting;
  const int due = static_cast<int>(owed);
  // The debt is cleared before Emit, so particles refused at maxParticles are not made up later.
  owed -= static_cast<float>(due);
  Emit(due);
  roundTime += seconds;
  if (roundTime < duration) return;
  if (looping) {
    // The overshoot goes into the next round: 1.02 in a round of 1 second leaves 0.02.
    roundTime = std::fmod(roundTime, std::max(duration, 1e-3f));
    Emit(burst);
  } else {
    playing = false;
  }
}

void Particles::Draw(const Brush& brush) const {
  const Vec2 middle = brush.place.rect.Center();
  for (const Particle& particle : alive) {
    const float t = particle.age / particle.life;
    const float side = particle.size * Lerp(1.f, endSize, t) / 2;
    if (side <= 0) continue;
    const Color fade = Lerp(Color::White(), endColor, t);
    const Color tint{color.r * fade.r, color.g * fade.g, color.b * fade.b, color.a * fade.a};
    const Vec2 x = Vec2::FromAngle(particle.angle) * side;
    const Vec2 y(-x.y, x.x);
    const Vec2 at = middle + particle.position;
    const auto texel = [&](Vec2 corner) { return sprite.region.PointAt(corner); };
    Vertex quad[] = {{at - x - y, texel({0, 0})},
                     {at + x - y, texel({1, 0})},
                     {at + x + y, texel({1, 1})},
                     {at - x + y, texel({0, 1})}};
    brush.Fan(sprite.texture.get(), quad, tint);
  }
}

}  // namespace mirelune
