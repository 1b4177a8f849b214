/*
 * Keeps one event type and an ordered list of listeners under each name, and hands an event over
 * as an untyped pointer only when the types match, which keeps the cast back in the listener's
 * wrapper valid. Listeners whose owner is gone are skipped in a dispatch and dropped at the next
 * add under their name.
 */
#include "foundation/events/app_event_dispatcher.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mirelune {

void AppEventDispatcher::Add(std::string_view type, std::type_index eventType, const Object& owner,
                             std::function<void(const void*)> call) {
  if (type.empty() || disposed) return;
  auto found = eventListners.find(type);
  if (found == eventListners.end()) {
    found = eventListners.emplace(std::string(type), Entry{eventType, {}}).first;
  }
  Entry& entry = found->second;
  // Dropping dead listeners first lets a name whose owners have all gone take a new event type
  // instead of throwing.
  std::erase_if(entry.listeners, [](const Listener& listener) { return !listener.owner; });
  if (entry.eventType != eventType) {
    if (!entry.listeners.empty()) {
      throw std::logic_error(
          fmt::format("The listeners of \"{}\" take another kind of event", type));
    }
    entry.eventType = eventType;
  }
  entry.listeners.push_back({owner, std::move(call)});
}

void AppEventDispatcher::Remove(std::string_view type, std::type_index eventType,
                                const Object& owner) {
  const auto found = eventListners.find(type);
  if (type.empty() || found == eventListners.end() || found->second.eventType != eventType) {
    return;
  }
  std::vector<Listener>& listeners = found->second.listeners;
  // Walks from the back to find the owner's latest listener: from A, B, A, removing A leaves A, B.
  for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
    if (listener->owner == &owner) {
      // A reverse iterator's base lies one element further on, so stepping once before taking it
      // gives the matched element.
      listeners.erase(std::next(listener).base());
      return;
    }
  }
}

void AppEventDispatcher::RemoveEventListener(std::string_view type) {
  if (const auto found = eventListners.find(type); found != eventListners.end()) {
    eventListners.erase(found);
  }
}

void AppEventDispatcher::Dispatch(std::string_view type, std::type_index eventType,
                                  const void* event) {
  const auto found = eventListners.find(type);
  // The match is exact: an AppEvent<int> does not reach listeners of AppEvent<> under the same
  // name.
  if (found == eventListners.end() || found->second.eventType != eventType) return;
  // A listener that throws ends the dispatch; those after it are not called.
  for (const Listener& listener : std::vector(found->second.listeners)) {
    // Checked at each call, since an earlier listener may have destroyed this owner. A listener
    // removed during the dispatch is still called while its owner lives.
    if (listener.owner) listener.call(event);
  }
}

bool AppEventDispatcher::HasListeners(std::string_view type) const {
  const auto found = eventListners.find(type);
  if (found == eventListners.end()) return false;
  // A name can outlast its listeners, so finding the entry is not enough.
  for (const Listener& listener : found->second.listeners) {
    if (listener.owner) return true;
  }
  return false;
}

void AppEventDispatcher::Dispose() {
  if (disposed) return;
  RemoveAllListeners();
  disposed = true;
}

}  // namespace mirelune
