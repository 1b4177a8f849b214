/*
 * Returns the run's options by reference, so they can be filled in place.
 */
#include "engine/platform/launch_options.h"

#include "engine/core/services.h"

namespace mirelune {

LaunchOptions& LaunchOptions::Current() { return PerRun<LaunchOptions>(); }

}  // namespace mirelune
