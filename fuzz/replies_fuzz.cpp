// The game server's replies as the client reads them: any body gives entries or none.
#include "foundation/net/server_requests.h"
#include "foundation/net/user_info.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(mirelune::fuzz::Bytes(data, size));
  (void)mirelune::ApiLevelFeed::ParseResponse(body);
  (void)mirelune::UserInfo::Parse(body);
  return 0;
}
