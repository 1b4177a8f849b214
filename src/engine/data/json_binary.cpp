// The binary form of a tree: each node is a tag byte and its payload. Counts are 32-bit and numbers
// are doubles, both little-endian; a text is its length, seven bits to a byte, and its UTF-8.
#include <fmt/core.h>

#include <bit>
#include <stdexcept>

#include "engine/data/json.h"

namespace mirelune {
namespace {

// These values, 1 to 6, are the format itself: a new order would change the meaning of bytes
// already written.
enum Tag : char { ArrayTag = 1, ObjectTag, TextTag, NumberTag, NullTag, BoolTag };

constexpr int CountBytes = 4;
constexpr int NumberBytes = 8;
// Five groups of seven bits give 35, enough for any 32-bit length.
constexpr int MaxLengthBytes = 5;

// Lowest byte first: 258 in four bytes becomes 02 01 00 00.
void WriteFixed(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i);
}

void WriteText(std::string& out, std::string_view text) {
  std::size_t length = text.size();
  // The high bit says that more follows. A length of 300 is written as AC 02: its low seven bits,
  // 2C, with the high bit set, then 300 >> 7 = 2.
  for (; length >= 0x80; length >>= 7) out += static_cast<char>(length | 0x80);
  out += static_cast<char>(length);
  out += text;
}

// Writes depth first, a parent's tag and count before its children, which is the order in which
// Reader::Node takes them back.
void WriteNode(std::string& out, const Json& node) {
  if (node.IsArray()) {
    out.push_back(ArrayTag);
    WriteFixed(out, node.Size(), CountBytes);
    for (const Json& item : node.Items()) WriteNode(out, item);
  } else if (node.IsObject()) {
    out.push_back(ObjectTag);
    WriteFixed(out, node.Size(), CountBytes);
    for (const auto& [key, value] : node.Members()) {
      WriteText(out, key);
      WriteNode(out, value);
    }
  } else if (node.IsString()) {
    out.push_back(TextTag);
    WriteText(out, node.AsString());
  } else if (node.IsNumber()) {
    out.push_back(NumberTag);
    // The bits are copied, not converted, so the exact double comes back.
    WriteFixed(out, std::bit_cast<std::uint64_t>(node.AsDouble()), NumberBytes);
  } else if (node.IsBool()) {
    out.push_back(BoolTag);
    out.push_back(static_cast<char>(node.AsBool()));
  } else {
    out.push_back(NullTag);
  }
}

// Takes memory only for bytes that are there, whatever a count or a length claims.
class Reader {
 public:
  // Keeps a view, so the bytes must outlive the reader. The finished tree does not depend on them,
  // as texts are copied into its nodes.
  explicit Reader(std::string_view bytes) : rest(bytes) {}

  Json Node(int depth) {
    // The root has depth 0, so depth 100 is still read and 101 fails. This bounds the recursion,
    // whatever the input.
    if (depth > Json::MaxDepth) Fail("Nested too deeply");
    switch (const auto tag = Fixed(1)) {
      case ArrayTag:
        return Array(depth);
      case ObjectTag:
        return Object(depth);
      case TextTag:
        return Text();
      case NumberTag:
        return std::bit_cast<double>(Fixed(NumberBytes));
      case NullTag:
        return {};
      case BoolTag:
        // Any byte other than zero reads as true.
        return Fixed(1) != 0;
      default:
        Fail(fmt::format("Unknown tag: {}", tag));
    }
  }

 private:
  [[noreturn]] static void Fail(const std::string& reason) {
    throw std::runtime_error("Error deserializing JSON. " + reason);
  }

  Json Array(int depth) {
    std::vector<Json> items;
    // Nothing is reserved from the count. An item takes at least its tag byte, so a count that is
    // too large soon fails in Take.
    for (int left = Count(); left > 0; --left) items.push_back(Node(depth + 1));
    return Json::Array(std::move(items));
  }

  Json Object(int depth) {
    std::vector<Json::Member> members;
    for (int left = Count(); left > 0; --left) {
      // The key has to be read before its value, as it stands first in the bytes. The view stays
      // valid while Node reads on, since that moves `rest` and not the bytes.
      const std::string_view key = Text();
      members.emplace_back(key, Node(depth + 1));
    }
    return Json::Object(std::move(members));
  }

  std::string_view Text() {
    std::uint64_t length = 0;
    for (int i = 0; i < MaxLengthBytes; ++i) {
      const std::uint64_t byte = Fixed(1);
      // Undoes WriteText: AC 02 gives 2C, which is 44, plus 2 << 7 = 256, so 300. The sum is 64
      // bits wide, so the fifth group, shifted by 28, still fits.
      length |= (byte & 0x7F) << 7 * i;
      if (byte < 0x80) return Take(length);
    }
    Fail("Bad text length");
  }

  // The count is signed: FF FF FF FF is -1, which the loops above treat as an empty list.
  int Count() { return static_cast<std::int32_t>(Fixed(CountBytes)); }

  std::uint64_t Fixed(int size) {
    const std::string_view bytes = Take(size);
    std::uint64_t value = 0;
    // From the last byte down, since the lowest comes first: 02 01 00 00 gives 258. The cast to
    // unsigned keeps bytes from 0x80 up from spreading their sign over the value.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  }

  // All reading passes through here, so this one check keeps it inside the input. It comes before
  // `rest` is cut, because remove_prefix must not go past the end.
  std::string_view Take(std::uint64_t size) {
    if (size > rest.size()) Fail("Unexpected end");
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
  }

  std::string_view rest;
};

}  // namespace

std::string Json::ToBinary() const {
  std::string out;
  WriteNode(out, *this);
  return out;
}

std::optional<Json> Json::FromBinary(std::string_view bytes, std::string* error) {
  try {
    // Fail throws out of any depth of the recursion and the half-built tree is released on the
    // way. On success `error` is left as it was.
    return Reader(bytes).Node(0);
  } catch (const std::runtime_error& fault) {
    if (error) *error = fault.what();
    return std::nullopt;
  }
}

}  // namespace mirelune
