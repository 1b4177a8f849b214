// The binary tree reader of the caches and the baked content: any bytes are read or refused, and a
// tree that is read writes back to the same tree.
#include "engine/data/json.h"
#include "fuzz_target.h"

using mirelune::Json;
using mirelune::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<Json> tree = Json::FromBinary(mirelune::fuzz::Bytes(data, size));
  if (!tree) return 0;
  const std::string binary = tree->ToBinary();
  const std::optional<Json> again = Json::FromBinary(binary);
  Require(again && again->ToBinary() == binary, "the binary form is stable");
  return 0;
}
