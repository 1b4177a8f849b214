// The links that open the game: any text gives parameters with names, or none.
#include "fuzz_target.h"
#include "host/links/app_start_bridge.h"

using mirelune::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string link(mirelune::fuzz::Bytes(data, size));
  const std::optional<mirelune::LinkParameters> parameters =
      mirelune::AppStartBridge::ParseQueryParameters(link);
  if (!parameters) return 0;
  for (const auto& [name, value] : *parameters) Require(!name.empty(), "a parameter has a name");
  return 0;
}
