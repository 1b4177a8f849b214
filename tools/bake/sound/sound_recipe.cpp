/*
 * Plans one job for each tune and, when that job runs, takes the tune from score to MIDI to
 * samples to Ogg inside a scratch folder. Planning reads just the text, for the fingerprint and
 * the loop mark; the costly work waits in the job's lambda.
 */
#include "bake/sound/sound_recipe.h"

#include "bake/scratch_folder.h"
#include "bake/sound/ogg.h"
#include "bake/sound/score.h"
#include "bake/sound/synthesiser.h"

namespace mirelune::bake {
namespace {

// Music lies under the effects, and together they must not clip.
constexpr float LoopPeak = 0.45F;
constexpr float EffectPeak = 0.7F;
// Quieter than this counts as silent. The check must precede Normalise, which divides by the peak.
constexpr float Silence = 1e-4F;

std::string BakeSound(const Path& source, bool loops) {
  const ScratchFolder scratch;
  TranslateScore(source, scratch / "tune.mid");
  auto [track, writtenLength] = Perform(scratch / "tune.mid");
  if (PeakOf(track) < Silence) throw Problem(source, "is silent");
  // FoldIntoLoop takes a remainder by this length, so it must not be zero.
  if (loops && writtenLength == 0) throw Problem(source, "is too short for a loop");

  if (loops) {
    FoldIntoLoop(track, writtenLength);
  } else {
    TrimTail(track);
  }
  // Comes after the fold, because mixing the tail into the start can raise the peak.
  Normalise(track, loops ? LoopPeak : EffectPeak);
  WriteOgg(scratch / "tune.ogg", track);
  return ReadFile(scratch / "tune.ogg");
}

}  // namespace

Jobs PlanSound(const Path& source, const Pantry& pantry) {
  const std::string name = "Sounds/" + pantry.NameOf(source, "sound") + ".ogg";
  const std::string score = ReadFile(source);
  // The newline ties the mark to the start of a line, so it is not seen on the very first line of
  // the score.
  const bool loops = score.find("\nR:loop") != std::string::npos;
  // The lambda runs after this function has returned, so it captures copies.
  return {{name, Fingerprint({score}), [=] { return Batch{{{name, BakeSound(source, loops)}}}; }}};
}

}  // namespace mirelune::bake
