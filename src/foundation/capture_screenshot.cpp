/*
 * Keeps the capture's running flag in PerRun, where the static getter and setter reach the same
 * value.
 */
#include "foundation/capture_screenshot.h"

#include "engine/core/services.h"

namespace mirelune {
namespace {

struct RunningFlag {
  bool isRunning = false;
};

}  // namespace

bool CaptureScreenshotSimple::IsRunning() { return PerRun<RunningFlag>().isRunning; }

void CaptureScreenshotSimple::SetRunning(bool running) {
  PerRun<RunningFlag>().isRunning = running;
}

}  // namespace mirelune
