// Makes the foundation's overlays, dialogs and run-long objects known under their content paths,
// with a sample of each for the driver.
#pragma once

namespace mirelune {

void RegisterFoundationTemplates();

}  // namespace mirelune
