/*
 * Entries stand in the order they were put and are searched from the back, so a later entry hides
 * an earlier one of the same type.
 */
#include "engine/core/services.h"

namespace mirelune {

void Services::EndAll() {
  while (!entries.empty()) {
    // Taken out of the list before it is released, so its destructor no longer finds it here.
    const std::shared_ptr<void> last = std::move(entries.back().second);
    entries.pop_back();
  }
}

void* Services::Find(const void* key) const {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->first == key) return entry->second.get();
  }
  return nullptr;
}

}  // namespace mirelune
