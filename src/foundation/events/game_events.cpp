/*
 * Both accessors draw on the engine's per-run store, so nothing here is a global.
 */
#include "foundation/events/game_events.h"

#include "engine/core/services.h"
#include "foundation/events/reg.h"

namespace mirelune {

GameEvents& GameEvents::Current() { return PerRun<GameEvents>(); }

Reg& Reg::Current() { return PerRun<Reg>(); }

}  // namespace mirelune
