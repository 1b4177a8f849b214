// Registers the catalogue's templates and their samples.
#pragma once

namespace mirelune {

void RegisterCatalogTemplates();

}  // namespace mirelune
