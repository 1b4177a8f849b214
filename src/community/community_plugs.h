// Hands the foundation the community side's loader of user levels and its login, through the
// foundation's ports.
#pragma once

namespace mirelune {

void PlugCommunity();

}  // namespace mirelune
