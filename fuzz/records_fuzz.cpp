// The record files of the data folder, as their keepers read them back: any bytes give a record or
// an empty start, never a crash.
#include "catalog/levels/answer_recode_manager.h"
#include "catalog/levels/clue.h"
#include "engine/data/json.h"
#include "foundation/net/user_info.h"
#include "fuzz_target.h"

using mirelune::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(mirelune::fuzz::Bytes(data, size));
  (void)mirelune::UserInfo::Parse(text);
  const std::optional<Json> record = Json::Parse(text);
  if (!record) return 0;
  const mirelune::AnswerRecodeData answers = mirelune::AnswerRecodeData::FromRecord(*record);
  (void)mirelune::AnswerRecodeData::FromRecord(answers.ToRecord());
  for (const Json& node : (*record)["clueList"].Items()) (void)mirelune::Clue::FromRecord(node);
  return 0;
}
