#include "engine/scene/wiring.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

#include "engine/data/log.h"
#include "engine/scene/stage.h"

namespace mirelune {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ReportUnwired(std::string what) {
  std::string line = "Unwired: " + what;
  Log("{}", line);
  Stage::Current().unwired.push_back(std::move(line));
}

void ReportMissingComponent(const Node& node, const std::type_info& wanted, std::string_view how) {
  ReportUnwired(fmt::format("no {} {} \"{}\"", TypeName(wanted), how, node.Path()));
}

void ReportMissingNode(const Node& node, std::string_view wanted, std::string_view how) {
  ReportUnwired(fmt::format("no node \"{}\" {} \"{}\"", wanted, how, node.Path()));
}

void ReportUnsetField(const std::type_info& wanted) {
  ReportUnwired(fmt::format("a {} part was read that no template set", TypeName(wanted)));
}

}  // namespace mirelune
