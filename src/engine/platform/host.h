// The layer around the game on its device: classes the game calls, and messages that come back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace mirelune {

// The empty alternative is an absent text, or no result.
using HostValue = std::variant<std::monostate, bool, int, std::int64_t, std::string>;

class Host {
 public:
  virtual ~Host() = default;

  // None when the game runs without a host.
  static Host* Current();

  // A run begins: the engine exists and the first scene does not yet.
  virtual void OnLaunch() {}

  virtual std::string ApplicationId() const = 0;
  virtual bool HasClass(const std::string& className) const = 0;
  virtual HostValue Call(const std::string& className, const std::string& method,
                         const std::vector<HostValue>& args) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // A link reaches the game while it runs; the host hands it on as it does on the phone. A host
  // that takes no links throws std::logic_error.
  virtual void OpenLink(const std::string& url);
};

// Carries the host's messages to receivers named after their class, at the start of a frame.
class HostMessages {
 public:
  using Handler = std::function<void(const std::string& text)>;

  static HostMessages& Current();

  void Listen(const Object& owner, std::string receiver, std::string method, Handler handler);
  void Post(std::string receiver, std::string method, std::string text = {});
  // The text is made as the message is delivered, just before its receiver hears it, so that what
  // the sender settles in making it and what the receiver does on hearing it happen in one step;
  // a message that nobody hears is never made.
  void PostComposed(std::string receiver, std::string method, std::function<std::string()> compose);
  bool IsHeard(const std::string& receiver, const std::string& method) const;

  bool Busy() const { return !posted.empty(); }
  void Deliver();

 private:
  struct Address {
    std::string receiver;
    std::string method;
    bool operator==(const Address&) const = default;
  };
  struct Listener {
    Ref<const Object> owner;
    Address address;
    Handler handler;
  };

  const Listener* Find(const Address& address) const;

  std::vector<Listener> listeners;
  std::vector<std::pair<Address, std::function<std::string()>>> posted;
};

}  // namespace mirelune
