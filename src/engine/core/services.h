// What lives for one run of the game, one object for each type.
#pragma once

#include <memory>
#include <vector>

namespace mirelune {

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  // Ends the services, newest first, so that each outlives those that were made with its help.
  void EndAll();

  static Services& Current();

  template <class T>
  T* Find() const {
    return static_cast<T*>(Find(&Key<T>));
  }
  template <class T>
  T& Put(std::shared_ptr<T> service) {
    return *static_cast<T*>(entries.emplace_back(&Key<T>, std::move(service)).second.get());
  }

 private:
  template <class T>
  static constexpr char Key = 0;

  void* Find(const void* key) const;

  std::vector<std::pair<const void*, std::shared_ptr<void>>> entries;
};

// The run's one T, made on first use. This takes the place of every mutable static.
template <class T>
T& PerRun() {
  Services& services = Services::Current();
  T* found = services.Find<T>();
  return found ? *found : services.Put(std::make_shared<T>());
}

// Fills a port: an interface by which a lower folder states what it needs from above.
// A later plug takes the place of an earlier one.
template <class Port>
Port& Plug(std::shared_ptr<Port> implementation) {
  return Services::Current().Put(std::move(implementation));
}

// What was plugged into a port, or none.
template <class Port>
Port* Plugged() {
  return Services::Current().Find<Port>();
}

}  // namespace mirelune
