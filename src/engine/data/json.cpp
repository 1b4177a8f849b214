/*
 * Builds, converts, searches and changes the nodes of a JSON tree. A node has room for each kind
 * of value: `number` serves numbers and booleans, `text` strings, `items` arrays and `members`
 * objects. What a kind does not use is left at its default, and the conversions and the comparison
 * rely on that.
 */
#include "engine/data/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/data/numbers.h"

namespace mirelune {
namespace {

// One null node shared by all failed lookups, so they can return a reference and be chained.
const Json& Absent() {
  static const Json absent;
  return absent;
}

}  // namespace

// Widened directly, 0.1f would become 0.10000000149011612. Its shortest decimal text, read back as
// a double, gives 0.1.
Json::Json(float value) : Json(ParseDouble(fmt::format("{}", value)).value_or(value)) {}

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.kind = Kind::Object;
  object.members = std::move(members);
  return object;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.kind = Kind::Array;
  array.items = std::move(items);
  return array;
}

int Json::AsInt() const { return ToInt(AsDouble()); }
// Numbers are kept as doubles, so whole numbers are exact up to 2^53.
std::int64_t Json::AsInt64() const { return ToInt64(AsDouble()); }

float Json::AsFloat() const {
  constexpr double Largest = std::numeric_limits<float>::max();
  // Casting a double beyond the range of float is undefined, so 1e300 is first cut to the largest
  // float.
  return static_cast<float>(std::clamp(AsDouble(), -Largest, Largest));
}

// Null, arrays and objects have `number` at 0, so they need no case of their own.
double Json::AsDouble() const { return IsString() ? ParseDouble(text).value_or(0) : number; }

// Other text counts by its number, so "2" is true and "0" is false.
bool Json::AsBool() const { return text == "true" || text == "True" || AsDouble() != 0; }

std::string Json::AsString() const { return IsNumber() || IsBool() ? ToString() : text; }

// From the back, so that of a key that a document repeats the last value counts.
const Json* Json::Find(std::string_view key) const {
  const auto found = std::find_if(members.rbegin(), members.rend(),
                                  [key](const Member& member) { return member.first == key; });
  return found == members.rend() ? nullptr : &found->second;
}

// The reference points into this tree, or to the shared null node, so a change to the tree may end
// it.
const Json& Json::operator[](std::string_view key) const& {
  const Json* found = Find(key);
  return found ? *found : Absent();
}

const Json& Json::operator[](std::size_t index) const& {
  return index < items.size() ? items[index] : Absent();
}

bool Json::Has(std::string_view key) const { return Find(key) != nullptr; }

Json& Json::Set(std::string_view key, Json value) {
  // Whatever a node of another kind held is lost here.
  if (!IsObject()) *this = Object();
  // A known key keeps its place in the order. If it is repeated, the last one is changed, which is
  // the one that lookups read.
  if (const Json* found = Find(key)) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): found is in *this, which is not const
    *const_cast<Json*>(found) = std::move(value);
  } else {
    members.emplace_back(key, std::move(value));
  }
  return *this;
}

Json& Json::Add(Json value) {
  if (!IsArray()) *this = Array();
  items.push_back(std::move(value));
  return *this;
}

void Json::Remove(std::string_view key) {
  std::erase_if(members,
                [name = std::string(key)](const Member& member) { return member.first == name; });
}

bool Json::operator==(const Json& other) const {
  // The kind keeps true apart from 1, which have the same `number`. Members are compared in order,
  // so {a, b} differs from {b, a}.
  return kind == other.kind && number == other.number && text == other.text &&
         items == other.items && members == other.members;
}

}  // namespace mirelune
