// The templates of the games where things are put in order: the balance, the bookshelf, the
// muddled photograph and the business card under the clutter.
#pragma once

namespace mirelune {

void RegisterArrangementGames();

}  // namespace mirelune
