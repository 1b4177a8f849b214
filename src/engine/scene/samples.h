// Opens any scene or dialog on its own, with sample input, so that each can be looked at and tried
// whether or not a menu leads there yet.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mirelune {

class Samples {
 public:
  using Open = std::function<void()>;

  static Samples& Current();

  // A scene is named as it is loaded ("Home"), a dialog by its template's name ("PauseDialog").
  void Add(std::string name, Open open) { byName[std::move(name)] = std::move(open); }
  // None when nothing is registered under the name.
  const Open* Find(const std::string& name) const;
  // In alphabetical order.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Open> byName;
};

}  // namespace mirelune
