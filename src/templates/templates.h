// Makes every scene, dialog and effect known under its content path.
#pragma once

namespace mirelune {

void RegisterTemplates();

}  // namespace mirelune
