// A lenient JSON tree. Asking for what is not there gives a null node, and a null node reads as
// 0, false, "" or an empty list, so `reply["data"]["lists"].Items()` is safe on any reply.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelune {

class Json {
 public:
  using Member = std::pair<std::string, Json>;

  // Text or bytes nested deeper than this are an error.
  static constexpr int MaxDepth = 100;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : kind(Kind::Bool), number(value) {}
  Json(int value) : Json(static_cast<double>(value)) {}
  Json(std::int64_t value) : Json(static_cast<double>(value)) {}
  Json(float value);  // Keeps the decimal that the float stands for: 0.1f is written as 0.1.
  Json(double value) : kind(Kind::Number), number(value) {}
  Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}

  static Json Object(std::vector<Member> members = {});
  static Json Array(std::vector<Json> items = {});

  // Reads JSON, and everything that ToIndentedString writes beyond it.
  [[nodiscard]] static std::optional<Json> Parse(std::string_view text,
                                                 std::string* error = nullptr);
  // Reads one tree in the binary form; bytes after it are ignored.
  [[nodiscard]] static std::optional<Json> FromBinary(std::string_view bytes,
                                                      std::string* error = nullptr);

  std::string ToString() const;          // Compact UTF-8.
  std::string ToIndentedString() const;  // The 7-bit form of the record files.
  std::string ToBinary() const;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Number; }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  // Text that holds a number reads as that number, and a number as its decimal text.
  // Integers are cut towards zero. What cannot be converted reads as 0, false or "".
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  bool AsBool() const;
  std::string AsString() const;

  // On a temporary these give copies, so that `Reply()["list"].Items()` can be looped over
  // without reaching into a tree that is already gone.
  const Json& operator[](std::string_view key) const&;
  const Json& operator[](std::size_t index) const&;
  Json operator[](std::string_view key) && { return std::as_const(*this)[key]; }
  Json operator[](std::size_t index) && { return std::as_const(*this)[index]; }
  bool Has(std::string_view key) const;
  std::size_t Size() const { return items.size() + members.size(); }
  const std::vector<Json>& Items() const& { return items; }
  std::vector<Json> Items() && { return std::move(items); }
  const std::vector<Member>& Members() const& { return members; }  // In the order added.
  std::vector<Member> Members() && { return std::move(members); }

  // Set turns any other kind of node into an object, and Add into an array. Both return *this.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json value);
  void Remove(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  const Json* Find(std::string_view key) const;

  Kind kind = Kind::Null;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
};

}  // namespace mirelune
