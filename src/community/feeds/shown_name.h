// A player's name as the community's cards and pages show it: on one line, whatever the server or
// a stored record holds.
#pragma once

#include <string>
#include <string_view>

namespace mirelune {

// Line breaks and tabs become one space, other control characters go, and the blanks at the two
// ends are dropped.
std::string NameOnOneLine(std::string_view name);

}  // namespace mirelune
