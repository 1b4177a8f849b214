/*
 * Looks up named openers in an ordered map. A pointer from Find outlasts later additions, but
 * adding the same name again replaces the function behind it.
 */
#include "engine/scene/samples.h"

#include "engine/core/services.h"

namespace mirelune {

Samples& Samples::Current() { return PerRun<Samples>(); }

const Samples::Open* Samples::Find(const std::string& name) const {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : &found->second;
}

std::vector<std::string> Samples::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, open] : byName) names.push_back(name);
  return names;
}

}  // namespace mirelune
