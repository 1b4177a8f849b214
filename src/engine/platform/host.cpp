/*
 * Queues messages from the host and hands them to listeners found by receiver and method. Post and
 * PostComposed only add to the queue; Deliver later makes each text and runs the handler. A
 * listener counts only while its owner lives, and Listen clears out those whose owner is gone.
 */
#include "engine/platform/host.h"

#include <stdexcept>
#include <utility>

#include "engine/data/log.h"

namespace mirelune {

void Host::OpenLink(const std::string&) {
  throw std::logic_error("This host takes no links while the game runs.");
}

void HostMessages::Listen(const Object& owner, std::string receiver, std::string method,
                          Handler handler) {
  std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
  listeners.push_back({owner, {std::move(receiver), std::move(method)}, std::move(handler)});
}

void HostMessages::Post(std::string receiver, std::string method, std::string text) {
  PostComposed(std::move(receiver), std::move(method), [text = std::move(text)] { return text; });
}

void HostMessages::PostComposed(std::string receiver, std::string method,
                                std::function<std::string()> compose) {
  posted.emplace_back(Address{std::move(receiver), std::move(method)}, std::move(compose));
}

bool HostMessages::IsHeard(const std::string& receiver, const std::string& method) const {
  return Find({receiver, method}) != nullptr;
}

void HostMessages::Deliver() {
  // The queue is taken out whole first, so a message posted during delivery waits for the next
  // Deliver and does not disturb this loop.
  for (const auto& [address, compose] : std::exchange(posted, {})) {
    if (Find(address)) {
      std::string text = compose();
      // Looked up again: making the text may add listeners, which moves them.
      if (const Listener* listener = Find(address)) Run(listener->handler, text);
    } else {
      Log("Nobody hears the host message {}.{}", address.receiver, address.method);
    }
  }
}

// Among living listeners with the same address, the earliest one wins. The pointer holds only
// until the list of listeners changes.
const HostMessages::Listener* HostMessages::Find(const Address& address) const {
  for (const Listener& listener : listeners) {
    if (listener.owner && listener.address == address) return &listener;
  }
  return nullptr;
}

}  // namespace mirelune
