/*
 * The destructor records the end in the shared life state, which Refs and guarded callbacks keep
 * after the object itself is gone.
 */
#include "engine/core/object.h"

#include <cstdlib>

#include "engine/data/log.h"

namespace mirelune {

Object::~Object() { *life = Life::Freed; }

void FailOnEmptyRef() {
  Log("An empty Ref was used.");
  std::abort();
}

}  // namespace mirelune
