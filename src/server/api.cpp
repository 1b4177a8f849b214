/*
 * Turns one call into the JSON text of its reply. Answer passes the call to Dispatch, which looks
 * for a route with the same method and path, makes a Desk for the call and runs the route's
 * handler. Handlers read their parameters through Number, Ids, Text and Picture, ask the
 * LevelStore, and shape levels with Listing or Record. A bad parameter or an unknown level is
 * thrown as a Refusal from any depth and becomes a code and a message in Answer. A Desk holds only
 * references, so the store and the call must outlive it.
 */
#include "server/api.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/picture/codec.h"
#include "server/differences.h"

namespace mirelune::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;
constexpr std::size_t MaxListedIds = 200;
constexpr std::size_t MaxLoginBytes = 8192;

enum Code { Fine, Malformed, Unknown };
// The first and last values here, as in CounterType, are the bounds that Number checks "type"
// against, so a value added at either end needs its handler's range changed too.
enum FeedType { PublicFeed = 1, OwnLevels };
enum CounterType { Like = 1, Play };

struct Refusal {
  Code code;
  std::string message;
};

Refusal Invalid(std::string_view name) { return {Malformed, fmt::format("Invalid \"{}\".", name)}; }
Refusal NoSuchLevel() { return {Unknown, "There is no such level."}; }

// Starts from -1 because from_chars leaves the value alone when it fails: an empty text or
// "99999999999" stays at -1 and is refused by the same test as "-5". "12a" is refused because
// reading stops before the end.
int ReadNumber(std::string_view name, std::string_view text) {
  int value = -1;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, value).ptr != end || value < 0) throw Invalid(name);
  return value;
}

// One method for each request; each answers the reply's "data" or throws a Refusal.
class Desk {
 public:
  Desk(LevelStore& store, const Call& call) : store(store), call(call) {}

  // All three parameters must be present and valid, even "userId" for the public feed, which does
  // not use it.
  Json Feed() {
    const int page = Number("page", 1);
    const Id user = Number("userId");
    const bool own = Number("type", PublicFeed, OwnLevels) == OwnLevels;
    return Listing(own ? store.LevelsBy(user, page) : store.Feed(page));
  }

  Json Daily() {
    // Whole days since the epoch, so the list changes at midnight UTC: 172799 gives day 1 and
    // 172800 gives day 2.
    const Page page{store.Daily(call.unixTime / SecondsPerDay), 1};
    Json data = Listing(page);
    data["levelId"] = page.levels.empty() ? "" : std::to_string(page.levels.front().id);
    return data;
  }

  // A player's history may name levels of another server; those are passed over.
  Json Played() {
    Page page{.pageCount = 1};
    for (const Id id : Ids()) {
      if (auto level = store.Find(id)) page.levels.push_back(std::move(*level));
    }
    return Listing(page);
  }

  Json Details() { return Record(Number("id")); }

  // Unlike Played, one unknown id refuses the whole call, since Record throws for it.
  Json DetailsOfSeveral() {
    Json records = Json::array();
    for (const Id id : Ids()) records.push_back(Record(id));
    if (records.empty()) throw Invalid("id");
    return records;
  }

  Json Count() {
    const Id id = Number("id");
    const bool like = Number("type", Like, Play) == Like;
    // The store answers false when no level has the id, so counting needs no lookup beforehand.
    if (!(like ? store.CountLike(id) : store.CountPlay(id))) throw NoSuchLevel();
    return Json::object();
  }

  // The cheap checks of author and differences come first; the pictures, which have to be decoded,
  // come last. Nothing is stored until all have passed.
  Json Upload() {
    const Id author = Number("userId");
    if (!store.HasUser(author)) throw Refusal{Unknown, "Please log in again."};
    const auto differences = ReadDifferences(Text("ext"));
    if (!differences) throw Refusal{Malformed, "A level needs one to five differences."};
    const Id id =
        store.Add({{author, {Picture("file1"), Picture("file2")}, WriteDifferences(*differences)}});
    return {{"id", std::to_string(id)}};
  }

  Json Users() {
    Json users = Json::array();
    for (const Id id : store.FirstUsers()) users.push_back({{"userId", std::to_string(id)}});
    return {{"lists", users}};
  }

  Json LogIn() {
    // An oversized body becomes null and an unreadable one a discarded value, as parse is told not
    // to throw. Neither is an object, so the next test refuses both.
    Json body = call.body.size() <= MaxLoginBytes ? Json::parse(call.body, nullptr, false) : Json();
    if (!body.is_object()) throw Invalid("body");
    // Looking up an absent key adds it to the body as null, which is why the body is not const. An
    // absent or non-string value thus reads as an empty text.
    const auto text = [&](const char* key) {
      return body[key].is_string() ? body[key].get<std::string>() : std::string();
    };
    if (!body["authType"].is_number_integer()) throw Invalid("authType");
    if (text("uniqId").empty()) throw Invalid("uniqId");

    const std::string first = text("firstName");
    const std::string last = text("lastName");
    // The space goes in only between two names: "A" and "B" give "A B", "A" alone stays "A", and
    // with neither the player is called "Player".
    const std::string nick = first + (first.empty() || last.empty() ? "" : " ") + last;
    const Id id = store.LogIn(body["authType"].get<std::int64_t>(), text("uniqId"),
                              nick.empty() ? "Player" : nick, text("profileUrl"));
    return {{"userId", std::to_string(id)}};
  }

 private:
  const std::string& Text(std::string_view name) const {
    const auto found = call.parameters.find(name);
    if (found == call.parameters.end()) {
      throw Refusal{Malformed, fmt::format("Missing \"{}\".", name)};
    }
    return found->second;
  }

  int Number(std::string_view name, int min = 0, int max = std::numeric_limits<int>::max()) const {
    const int value = ReadNumber(name, Text(name));
    if (value < min || value > max) throw Invalid(name);
    return value;
  }

  // Reads "7,9" as 7 and 9, keeping order and duplicates. An empty text gives no ids and a comma
  // at the end is ignored, but "7,,9" is refused for its empty number.
  std::vector<Id> Ids() const {
    std::vector<Id> ids;
    for (std::string_view rest = Text("id"); !rest.empty();) {
      const std::string_view id = rest.substr(0, rest.find(','));
      ids.push_back(ReadNumber("id", id));
      // The last id has no comma after it, so the step is cut to what remains; removing more than
      // that from a string_view is undefined.
      rest.remove_prefix(std::min(id.size() + 1, rest.size()));
    }
    if (ids.size() > MaxListedIds) throw Invalid("id");
    return ids;
  }

  // Decodes only to check; what is returned, and then stored, is the bytes as they were sent.
  const std::string& Picture(std::string_view name) const {
    const std::string& bytes = Text(name);
    if (!DecodePicture(bytes)) throw Refusal{Malformed, "A picture must be a PNG or a JPEG."};
    return bytes;
  }

  Json Listing(const Page& page) const {
    Json entries = Json::array();
    for (const Level& level : page.levels) {
      entries.push_back({{"level",
                          {{"levelId", std::to_string(level.id)},
                           {"previewUrl", call.picturesUrl + level.pictureNames[0]},
                           {"likeCount", level.likes},
                           {"playCount", level.plays}}},
                         {"user",
                          {{"userId", std::to_string(level.author.id)},
                           {"userNick", level.author.nick},
                           {"profileUrl", level.author.avatarUrl}}}});
    }
    return {{"pageCount", page.pageCount}, {"lists", std::move(entries)}};
  }

  Json Record(Id id) const {
    const auto level = store.Find(id);
    if (!level) throw NoSuchLevel();
    // "ext" is parsed so that the reply nests an array instead of a quoted string. The stored text
    // must be valid JSON, because a parse error is not a Refusal and would leave Answer as an
    // exception.
    return {{"id", std::to_string(id)},
            {"imgUrl1", call.picturesUrl + level->pictureNames[0]},
            {"imgUrl2", call.picturesUrl + level->pictureNames[1]},
            {"ext", Json::parse(level->differences)}};
  }

  LevelStore& store;
  const Call& call;
};

struct Route {
  std::string_view method;
  std::string_view path;
  Json (Desk::*answer)();
};

constexpr Route Routes[] = {
    {"GET", "/level/lists", &Desk::Feed},
    {"GET", "/level/dailyLists", &Desk::Daily},
    {"GET", "/level/localLists", &Desk::Played},
    {"GET", "/level/details", &Desk::Details},
    {"GET", "/level/levelLists", &Desk::DetailsOfSeveral},
    {"GET", "/counter/upload", &Desk::Count},
    {"GET", "/user/match", &Desk::Users},
    {"POST", "/level/upload", &Desk::Upload},
    {"POST", "/user/login", &Desk::LogIn},
};

// Paths must match exactly, and a known path with the wrong method is refused like an unknown one.
Json Dispatch(LevelStore& store, const Call& call) {
  for (const auto& [method, path, answer] : Routes) {
    if (method == call.method && path == call.path) return (Desk(store, call).*answer)();
  }
  throw Refusal{Unknown, "There is no such request."};
}

}  // namespace

std::string Answer(LevelStore& store, const Call& call) {
  try {
    return Json{{"code", Fine}, {"data", Dispatch(store, call)}}.dump();
  } catch (const Refusal& refusal) {
    return Json{{"code", refusal.code}, {"msg", refusal.message}}.dump();
  }
}

}  // namespace mirelune::server
