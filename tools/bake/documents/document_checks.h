// What can be told of a document by reading it alone.
#pragma once

#include "bake/documents/document.h"
#include "bake/problem.h"

namespace mirelune::bake {

// `name` is its content path, such as "Config/colorGradation"; `where` is what problems blame.
Problems CheckDocument(const std::string& name, const Json& document, const std::string& where);

}  // namespace mirelune::bake
