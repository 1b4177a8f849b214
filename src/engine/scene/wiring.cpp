#include "engine/scene/wiring.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <malloc.h>

#include <cstdlib>
#include <memory>

#include "engine/data/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace mirelune {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ReportUnwired(std::string_view what) {
  std::string line = fmt::format("Unwired: {}", what);
  Log("{}", line);
  Stage::Current().unwired.push_back(std::move(line));
}

void ReportMissingComponent(const Node& node, const std::type_info& wanted, std::string_view how) {
  ReportUnwired(fmt::format("no {} {} \"{}\"", TypeName(wanted), how, node.Path()));
}

void ReportMissingNode(const Node& node, std::string_view wanted, std::string_view how) {
  ReportUnwired(fmt::format("no node \"{}\" {} \"{}\"", wanted, how, node.Path()));
}

namespace {

// The first of the parts now alive, each linked to the next; the stage and its parts live on one
// thread.
WiredPart*& Alive() {
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): parts come and go
  thread_local WiredPart* first = nullptr;
  return first;
}

std::string PartName(const std::type_info& pointer) {
  std::string name = TypeName(pointer);
  if (name.ends_with('*')) name.pop_back();
  return name;
}

// Whether `part` lies within the object of `component`, its whole derived object.
bool Holds(const Component& component, const void* part) {
  const void* start = dynamic_cast<const void*>(&component);
  const auto* from = static_cast<const unsigned char*>(start);
  const auto* at = static_cast<const unsigned char*>(part);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the size of the block is only read
  return at >= from && at < from + malloc_usable_size(const_cast<void*>(start));
}

// The component whose part it is, among those on the stage, or none.
const Component* Holder(const Node& root, const void* part) {
  for (const std::unique_ptr<Component>& component : root.Components()) {
    if (Holds(*component, part)) return component.get();
  }
  for (int child = 0; child < root.ChildCount(); ++child) {
    if (const Component* found = Holder(root.Child(child), part)) return found;
  }
  return nullptr;
}

// The part as a report names it: its field, its type, and the component that holds it.
std::string Describe(const WiredPart& part, const Component* holder) {
  const std::string field =
      fmt::format("the {} part \"{}\"", PartName(part.PointerType()), part.Field());
  if (!holder) return field + ", which no component on the stage holds,";
  return fmt::format("{} of the {} on \"{}\"", field, TypeName(typeid(*holder)),
                     holder->Owner().Path());
}

}  // namespace

void ReportUnsetField(const WiredPart& part) {
  const Node& stage = Stage::Current().Root();
  ReportUnwired(fmt::format("{} was read while unset", Describe(part, Holder(stage, &part))));
}

WiredPart::WiredPart(const char* field, const std::type_info& pointer)
    : field(field), pointer(&pointer) {
  Enlist();
}

WiredPart::WiredPart(const WiredPart& other)
    : field(other.field), pointer(other.pointer), set(other.set) {
  Enlist();
}

WiredPart& WiredPart::operator=(const WiredPart& other) {
  if (this == &other) return *this;
  Mark(other.set);
  return *this;
}

WiredPart::~WiredPart() {
  if (previous) previous->next = next;
  if (next) next->previous = previous;
  if (Alive() == this) Alive() = next;
}

void WiredPart::Enlist() {
  next = Alive();
  if (next) next->previous = this;
  Alive() = this;
}

std::vector<const WiredPart*> WiredPart::Unset() {
  std::vector<const WiredPart*> found;
  for (const WiredPart* part = Alive(); part; part = part->next) {
    if (!part->set) found.push_back(part);
  }
  return found;
}

std::vector<std::string> UnsetParts(const Node& root) {
  std::vector<std::string> lines;
  for (const WiredPart* part : WiredPart::Unset()) {
    // A part of another screen on the stage is that screen's to answer for.
    const Component* holder = Holder(Stage::Current().Root(), part);
    if (holder && !holder->Owner().IsWithin(root)) continue;
    lines.push_back(fmt::format("Unwired: {} was never set", Describe(*part, holder)));
  }
  return lines;
}

}  // namespace mirelune
