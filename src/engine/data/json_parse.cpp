// Text to tree. The only file of the game that sees the JSON library.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/data/json.h"

namespace mirelune {
namespace {

// The record files write \a, \0 and bare control characters in their texts, which JSON forbids.
std::string WithStandardEscapes(std::string_view text) {
  std::string standard;
  standard.reserve(text.size());
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = text[i];
    // Both characters of an escape are taken at once, so the quote in \" never reaches the toggle
    // below and cannot end the text early. A backslash that is the last character is copied as it
    // stands.
    if (quoted && c == '\\' && i + 1 < text.size()) {
      const char escape = text[++i];
      standard += escape == 'a' ? "\\u0007" : escape == '0' ? "\\u0000" : std::string{'\\', escape};
    } else if (quoted && c < ' ') {
      standard += fmt::format("\\u{:04x}", c);
    } else {
      if (c == '"') quoted = !quoted;
      standard += text[i];
    }
  }
  return standard;
}

// Receives the parser's events and keeps the unfinished containers on a stack. Each finished value
// goes through Put into the innermost open container, or becomes the root when none is open.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json root;
  std::string error;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  // Whole numbers are kept as doubles too, so those beyond 2^53 may be rounded.
  bool number_integer(number_integer_t value) override { return Put(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Put(static_cast<double>(value)); }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(); }
  bool start_array(std::size_t) override { return Open(); }
  // Close takes the container off the stack before Put runs, so the finished object lands in its
  // parent and not in itself.
  bool end_object() override { return Put(Json::Object(Close().members)); }
  bool end_array() override { return Put(Json::Array(Close().items)); }

  bool key(std::string& name) override {
    // The null holds the place until Put brings the value. A repeated key is not merged here: both
    // pairs reach Json::Object.
    open.back().members.emplace_back(std::move(name), Json());
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& fault) override {
    // Positions in this message count in the rewritten text, which can be longer than the
    // caller's.
    error = fault.what();
    return false;
  }

 private:
  struct Container {
    std::vector<Json> items;
    std::vector<Json::Member> members;
  };

  bool Open() {
    open.emplace_back();
    // Counted after the push, so MaxDepth containers may be open and one more stops the parse.
    if (open.size() <= Json::MaxDepth) return true;
    error = "the JSON is nested too deeply";
    return false;
  }

  Container Close() {
    Container closed = std::move(open.back());
    open.pop_back();
    return closed;
  }

  bool Put(Json value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().members.empty()) {
      // In an object the key comes before its value, so a container without members here is an
      // array.
      open.back().items.push_back(std::move(value));
    } else {
      open.back().members.back().second = std::move(value);
    }
    return true;
  }

  std::vector<Container> open;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  TreeBuilder builder;
  if (nlohmann::json::sax_parse(WithStandardEscapes(text), &builder)) {
    return std::move(builder.root);
  }
  if (error) *error = std::move(builder.error);
  return std::nullopt;
}

}  // namespace mirelune
