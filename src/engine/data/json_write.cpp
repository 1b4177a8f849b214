// Tree to text, in the compact form and in the indented form of the record files.
#include <fmt/core.h>

#include <cmath>

#include "engine/data/json.h"

namespace mirelune {
namespace {

constexpr char32_t ReplacementMark = 0xFFFD;

// Takes one character of several bytes off the text; a byte that starts none is taken alone.
char32_t TakeWideCharacter(std::string_view& text) {
  // Indexed by length: the smallest code that needs so many bytes. It refuses overlong forms, such
  // as C0 80, which would give 0.
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const unsigned char lead = text[0];
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  bool valid = lead >= 0xC0 && lead < 0xF8 && length <= text.size();
  // The shift leaves the lead byte's own bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  // C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; valid && i < length; ++i) {
    valid = (text[i] & 0xC0) == 0x80;
    code = code << 6 | (text[i] & 0x3F);
  }
  valid = valid && code >= Smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  // After a bad sequence only one byte goes, so in E2 28 the bracket 28 is still read as a
  // character of its own.
  text.remove_prefix(valid ? length : 1);
  return valid ? code : ReplacementMark;
}

class Writer {
 public:
  enum class Form { Compact, Record };

  static std::string Write(const Json& root, Form form) {
    Writer writer(form);
    writer.Node(root, 0);
    // A member is not moved out by a plain return, so the move spares a copy of the whole text.
    return std::move(writer.out);
  }

 private:
  explicit Writer(Form form) : record(form == Form::Record) {}

  void Node(const Json& node, int depth) {
    if (node.IsObject()) {
      Object(node, depth);
    } else if (node.IsArray()) {
      Array(node, depth);
    } else if (node.IsString()) {
      Text(node.AsString());
    } else if (node.IsBool()) {
      out += node.AsBool() ? "true" : "false";
    } else if (node.IsNumber() && std::isfinite(node.AsDouble())) {
      // A negative zero is written as the zero it reads back as.
      const double number = node.AsDouble();
      out += fmt::format("{}", number == 0 ? 0.0 : number);
    } else {
      // Besides null itself, infinities and not-a-number end here, as JSON has no form for them.
      out += "null";
    }
  }

  void Object(const Json& object, int depth) {
    out += '{';
    const char* separator = "";
    for (const auto& [key, value] : object.Members()) {
      // The first pass adds nothing and the later ones a comma, so none trails.
      out += std::exchange(separator, ",");
      NewLine(depth + 1);
      Text(key);
      out += record ? ": " : ":";
      Node(value, depth + 1);
    }
    // In the record form an empty object holds a blank line, while an empty array stays [] on one
    // line.
    if (object.Size() == 0) NewLine(0);
    NewLine(depth);
    out += '}';
  }

  void Array(const Json& array, int depth) {
    out += '[';
    const char* separator = "";
    for (const Json& item : array.Items()) {
      out += std::exchange(separator, ",");
      NewLine(depth + 1);
      Node(item, depth + 1);
    }
    if (array.Size() > 0) NewLine(depth);
    out += ']';
  }

  void NewLine(int depth) {
    if (record) out.append("\n").append(4 * depth, ' ');
  }

  void Text(std::string_view text) {
    out += '"';
    while (!text.empty()) {
      if (text[0] & 0x80) {
        WideCharacter(text);
      } else {
        PlainCharacter(text[0]);
        text.remove_prefix(1);
      }
    }
    out += '"';
  }

  void PlainCharacter(char c) {
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";
    // The two strings run in step: a line feed is found at 4, where Letters has n. A zero
    // character is not found, as the view ends before the literal's terminator.
    if (const auto at = Escaped.find(c); at != Escaped.npos) {
      out += {'\\', Letters[at]};
    } else if (record && (c == '\a' || c == '\0')) {
      out += c == '\a' ? "\\a" : "\\0";
    } else if (!record && c < ' ') {
      Unit(c);
    } else {
      // In the record form other control characters go out bare, which WithStandardEscapes accepts
      // on reading.
      out += c;
    }
  }

  void WideCharacter(std::string_view& text) {
    const char* start = text.data();
    const char32_t code = TakeWideCharacter(text);
    if (!record && code != ReplacementMark) {
      out.append(start, text.data());
    } else if (code > 0xFFFF) {
      // Codes above 0xFFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits
      // 0x3D give d83d and whose lower ten, 0x200, give de00.
      Unit(0xD800 + ((code - 0x10000) >> 10));
      Unit(0xDC00 + (code & 0x3FF));
    } else {
      Unit(code);
    }
  }

  void Unit(unsigned unit) { out += fmt::format("\\u{:04x}", unit); }

  bool record;
  std::string out;
};

}  // namespace

std::string Json::ToString() const { return Writer::Write(*this, Writer::Form::Compact); }
std::string Json::ToIndentedString() const { return Writer::Write(*this, Writer::Form::Record); }

}  // namespace mirelune
