// Gives the community side the desktop's local profiles as its identity provider's login client.
#pragma once

namespace mirelune {

void PlugLocalLoginClient();

}  // namespace mirelune
