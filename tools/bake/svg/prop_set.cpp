/*
 * Serves ready-made drawings by name out of an icon package. Construction reads just the manifest,
 * whose fingerprint serves as the edition; the large JSON file waits for the first call of Symbol.
 * After that the bodies stay unchanged and are shared by the callers.
 */
#include "bake/svg/prop_set.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "bake/problem.h"

namespace mirelune::bake {
namespace {

void InsertAfterEach(std::string& text, std::string_view mark, const std::string& addition) {
  for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at)) {
    // Moves past the mark before inserting; otherwise the next search would find the same one
    // again without end.
    at += mark.size();
    text.insert(at, addition);
  }
}

}  // namespace

PropSet::PropSet(Path folder) : package(std::move(folder)) {
  const Path manifest = package / "package.json";
  if (!exists(manifest)) throw Problem(package, "the prop set is missing: run `npm ci`");
  edition = Fingerprint({ReadFile(manifest)});
}

void PropSet::Load() const {
  // Several threads may ask for their first prop at once: one parses while the others wait here,
  // then find the map filled. Symbol reads the map after the lock is released, which relies on
  // nothing changing it after loading.
  const std::scoped_lock lock(loading);
  if (!bodies.empty()) return;
  auto set = nlohmann::json::parse(ReadFile(package / "icons.json"));
  for (auto& [name, icon] : set.at("icons").items()) {
    // Takes the string out of the parsed document, which is thrown away afterwards, instead of
    // copying it.
    bodies.emplace(name, std::move(icon.at("body").get_ref<std::string&>()));
  }
}

std::optional<std::string> PropSet::Symbol(const std::string& name) const {
  Load();
  const auto found = bodies.find(name);
  if (found == bodies.end()) return std::nullopt;

  const std::string id = std::string(PropPrefix) + name;
  std::string body = found->second;
  // Keeps props in one document from sharing ids. For "teapot", id="a" becomes id="prop-teapot_a",
  // and href="#a" and url(#a) change to match.
  for (const char* mark : {" id=\"", "href=\"#", "url(#"}) InsertAfterEach(body, mark, id + "_");
  return fmt::format(R"(<symbol id="{}" viewBox="0 0 128 128">{}</symbol>)", id, body);
}

}  // namespace mirelune::bake
