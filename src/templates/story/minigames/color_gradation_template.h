// The template of the palette game: a grid of colour tiles on an easel.
#pragma once

namespace mirelune {

void RegisterColorGradationGame();

}  // namespace mirelune
