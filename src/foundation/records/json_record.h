// The JSON form of the game's saved records. A record names its members once:
//
//   struct AnswerRecodeData {
//     std::map<int, std::vector<int>> levelAnswers;
//     template <class Self, class Visit>
//     static void Members(Self& self, Visit&& visit) { visit("levelAnswers", self.levelAnswers); }
//   };
//
// Numbers, flags and texts are JSON values, an absent optional is null, a list is an array, a map
// keyed by texts is an object, and any other map an array of {"Key", "Value"} objects (an empty
// map of any kind is an empty object). On reading, an absent key keeps the member as it was.
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/numbers.h"

namespace mirelune::json_record {

template <class T>
concept Record = requires(T& record) {
  T::Members(record, [](const char*, auto&) {});
};

template <class T>
Json Write(const T& value);
template <class T>
void Read(const Json& json, T& value);

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C>
struct IsMap<std::map<K, V, C>> : std::true_type {};

template <class K>
K KeyFrom(const Json& json) {
  K key{};
  Read(json, key);
  return key;
}

template <class K>
std::optional<K> KeyFromName(const std::string& name) {
  if constexpr (std::is_integral_v<K>) {
    const std::optional<std::int64_t> number = ParseInt64(name);
    if (!number) return std::nullopt;
    return static_cast<K>(*number);
  } else {
    return KeyFrom<K>(Json(name));
  }
}

}  // namespace detail

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
    return Json(value);
  } else if constexpr (std::is_integral_v<T>) {
    return Json(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return Json(std::string_view(value));
  } else if constexpr (detail::IsOptional<T>::value) {
    return value ? Write(*value) : Json();
  } else if constexpr (detail::IsVector<T>::value) {
    Json array = Json::Array();
    for (const auto& item : value) array.Add(Write(item));
    return array;
  } else if constexpr (detail::IsMap<T>::value) {
    using Key = typename T::key_type;
    if (value.empty()) return Json::Object();
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
      Json object = Json::Object();
      for (const auto& [key, item] : value) object.Set(key, Write(item));
      return object;
    } else {
      Json array = Json::Array();
      for (const auto& [key, item] : value) {
        array.Add(Json::Object({{"Key", Write(key)}, {"Value", Write(item)}}));
      }
      return array;
    }
  } else {
    static_assert(Record<T>, "A saved record lists its members");
    Json object = Json::Object();
    T::Members(value, [&object](const char* name, const auto& member) {
      object.Set(name, Write(member));
    });
    return object;
  }
}

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_integral_v<T> && sizeof(T) > sizeof(int)) {
    value = static_cast<T>(json.AsInt64());
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(json.AsDouble());
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString();
  } else if constexpr (detail::IsOptional<T>::value) {
    if (json.IsNull()) {
      value.reset();
    } else {
      Read(json, value.emplace());
    }
  } else if constexpr (detail::IsVector<T>::value) {
    value.clear();
    for (const Json& item : json.Items()) Read(item, value.emplace_back());
  } else if constexpr (detail::IsMap<T>::value) {
    using Key = typename T::key_type;
    value.clear();
    // Either form is read, whatever the key's type.
    for (const Json& entry : json.Items()) {
      Read(entry["Value"], value[detail::KeyFrom<Key>(entry["Key"])]);
    }
    for (const auto& [name, item] : json.Members()) {
      if (const std::optional<Key> key = detail::KeyFromName<Key>(name)) Read(item, value[*key]);
    }
  } else {
    static_assert(Record<T>, "A saved record lists its members");
    T::Members(value, [&json](const char* name, auto& member) {
      if (json.Has(name)) Read(json[name], member);
    });
  }
}

}  // namespace mirelune::json_record
