// The text reader of JSON and of the record files: any bytes are read or refused, and whatever is
// read writes back to text and binary that read as the same tree.
#include "engine/data/json.h"
#include "fuzz_target.h"

using mirelune::Json;
using mirelune::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<Json> tree = Json::Parse(mirelune::fuzz::Bytes(data, size));
  if (!tree) return 0;
  const std::string indented = tree->ToIndentedString();
  const std::optional<Json> again = Json::Parse(indented);
  Require(again.has_value(), "the indented form reads back");
  Require(again->ToIndentedString() == indented, "the indented form is stable");
  const std::optional<Json> compact = Json::Parse(tree->ToString());
  Require(compact && compact->ToIndentedString() == indented, "the compact form reads back");
  const std::optional<Json> binary = Json::FromBinary(tree->ToBinary());
  Require(binary && binary->ToIndentedString() == indented, "the binary form reads back");
  return 0;
}
