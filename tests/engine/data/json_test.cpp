/*
 * Checks that a JSON value survives its compact, indented and binary forms byte for byte, and that
 * damaged input ends in an error. Reading a value is lenient: a wrong kind or a missing key gives
 * a default, so only the parsers report failure.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

#include <climits>

namespace mirelune {
namespace {

using namespace std::string_literals;

TEST(Json, ReadsWhatIsMissingOrOfAnotherKindLeniently) {
  const Json json = Json::Parse(R"({"id":345,"likes":-12.9,"x":"12.50","huge":1e300})").value();
  EXPECT_EQ(json["id"].AsString(), "345");
  // Numbers are cut toward zero, so -12.9 reads as -12, and 1e300 stops at INT_MAX.
  EXPECT_EQ(json["likes"].AsInt(), -12);
  EXPECT_EQ(json["x"].AsFloat(), 12.5f);
  EXPECT_EQ(json["huge"].AsInt(), INT_MAX);
  EXPECT_EQ(json["no"]["such"][3].AsString(), "");
  EXPECT_TRUE(json["id"].Items().empty());
}

TEST(Json, CompactTextKeepsOrderAndStaysValid) {
  const std::string text = R"({"z":[1,0.5,true,null,{}],"a":"é\n\u0007","t":1798329600})";
  EXPECT_EQ(Json::Parse(text)->ToString(), text);
  EXPECT_EQ(Json("a\xC3").ToString(), R"("a\ufffd")");
}

TEST(Json, RecordFormIsExactAndReadsBack) {
  const Json record = Json::Object(
      {{"list", Json::Array({0, Json::Array(), Json::Object()})}, {"text", "\a\0\x01\\0é😀"s}});
  // Byte 1 stays raw while a zero byte gets a short escape; doubling the backslash keeps the
  // backslash and 0 after it from reading back as a zero byte.
  const std::string text =
      "{\n    \"list\": [\n        0,\n        [],\n        {\n\n        }\n    ],\n"
      "    \"text\": \"\\a\\0\x01\\\\0\\u00e9\\ud83d\\ude00\"\n}";
  EXPECT_EQ(record.ToIndentedString(), text);
  EXPECT_EQ(Json::Parse(text), record);
}

TEST(Json, BadTextIsAnError) {
  for (const std::string& text : {""s, "<html>"s, "{\"a\":"s, "[1] 2"s, "\"\\"s,
                                  std::string(100000, '[') + std::string(100000, ']')}) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
    EXPECT_NE(error, "");
  }
}

TEST(Json, BinaryFormIsExactAndIgnoresItsTail) {
  // Tag 1 is an array with a four-byte count, low byte first; tag 3 is a string after its length.
  // Three-digit octal escapes keep the lengths apart from the digits that follow.
  EXPECT_EQ(Json::Array({"12", "345"}).ToBinary(), "\1\2\0\0\0\3\00212\3\003345"s);
  const Json tree = Json::Object({{"k", Json::Array({1.5, true, nullptr, std::string(300, 'x')})}});
  const std::string bytes = tree.ToBinary();
  EXPECT_EQ(Json::FromBinary(bytes + "tail"), tree);
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(Json::FromBinary(bytes.substr(0, size))) << size;
  }
}

TEST(Json, HostileBinaryIsAnError) {
  std::string deep, error;
  for (int i = 0; i < 100000; ++i) deep += "\1\1\0\0\0"s;
  for (const auto& bytes : {deep, "\1\xFF\xFF\xFF\x7F"s, "\3\xFF\xFF\xFF\xFF\x7F"s, "\7"s}) {
    EXPECT_FALSE(Json::FromBinary(bytes, &error));
  }
  // The message is that of the last input, the lone tag 7.
  EXPECT_EQ(error, "Error deserializing JSON. Unknown tag: 7");
}

}  // namespace
}  // namespace mirelune
