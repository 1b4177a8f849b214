// Wires the maker's own offers, which the host bridge runs, into the level screens and the rule
// book that picks where they appear.
#pragma once

namespace mirelune {

void PlugPromotions();

}  // namespace mirelune
