// What the running game may ask of its device.
#pragma once

#include "engine/audio/audio.h"
#include "engine/data/prefs.h"
#include "engine/data/random.h"

namespace mirelune {

Random& Rng();
Prefs& Settings();
Audio& Speakers();
// A short buzz of the phone. The desktop has no motor, so it is only counted.
void Vibrate();
int Vibrations();
// Ends the run after this frame.
void QuitApplication();

}  // namespace mirelune
