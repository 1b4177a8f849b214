/*
 * Checks the two documents that have rules of their own, picked by content path; a document of
 * another name passes with no problems. Broken rules are gathered, so one run can report several.
 * A missing key or a wrong type throws inside the JSON library, which ends the check but keeps
 * what was found before it.
 */
#include "bake/documents/document_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace mirelune::bake {
namespace {

bool IsColour(const std::string& text) {
  return text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

void CheckColourGrids(const Json& document, const std::string& where, Problems& problems) {
  if (document.at("levels").empty()) problems.emplace_back(where, "holds no grid");
  for (const Json& grid : document.at("levels")) {
    const int width = grid.at("width");
    const int height = grid.at("height");
    const std::vector<std::string> colours = grid.at("colors");
    const std::vector<int> movable = grid.at("init");
    // A grid of 3 by 2 needs exactly 6 colours and at least 6 entries in "init", which may be
    // longer. The product is taken in 64 bits, as two large ints could overflow.
    if (width < 1 || std::ssize(colours) != int64_t{width} * height ||
        movable.size() < colours.size()) {
      problems.emplace_back(where, R"("colors" and "init" need one entry for each tile)");
    }
    // Only entries equal to 1 count as movable.
    if (std::ranges::count(movable, 1) < 2) {
      problems.emplace_back(where, "fewer than two tiles can be moved");
    }
    for (const std::string& colour : colours) {
      if (IsColour(colour)) continue;
      problems.emplace_back(where, fmt::format("'{}' is not six hexadecimal digits", colour));
    }
  }
}

void CheckQuestions(const Json& document, const std::string& where, Problems& problems) {
  enum Kind { Memory = 1, Selection = 2, Find = 3 };
  for (const Json& level : document.at("levels")) {
    const std::string subject = fmt::format("{}: level {}", where, level.at("id").get<int>());
    const int kind = level.at("type");
    if (kind < Memory || kind > Find) problems.emplace_back(subject, R"(has an unknown "type")");
    // A Find level is not asked for an answer.
    if (kind == Find) continue;

    // A memory level that lists no options has its choices in its template.
    const int answer = level.value("answer", 0);
    const int options = std::ssize(level.value("options", Json::array()));
    // Answers count from 1, and a missing one reads as 0 and fails. Answer 3 of two options fails
    // for either kind; answer 3 with no options passes for Memory and fails for Selection.
    if (answer < 1 || (answer > options && (options > 0 || kind == Selection))) {
      problems.emplace_back(subject, fmt::format(R"("answer" {} names no choice)", answer));
    }
  }
}

}  // namespace

Problems CheckDocument(const std::string& name, const Json& document, const std::string& where) {
  Problems problems;
  try {
    if (name == "Config/colorGradation") CheckColourGrids(document, where, problems);
    if (name == "newmode_levels") CheckQuestions(document, where, problems);
  } catch (const Json::exception& error) {
    problems.emplace_back(where, error.what());
  }
  return problems;
}

}  // namespace mirelune::bake
