// What the catalogue and the wallet offer the folders below them through their ports: where the
// player is, the hearts, the coins with their fly-in, and the rule book's ad pacing.
#pragma once

namespace mirelune {

// Reads the catalogue and plugs them all in for the run. Throws ContentError, naming the
// document, when the content cannot be read.
void PlugCatalogue();

}  // namespace mirelune
