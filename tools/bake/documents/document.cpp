/*
 * Parses a JSON source and turns the parser's byte position into a line for the Problem.
 */
#include "bake/documents/document.h"

#include <nlohmann/json.hpp>

#include "bake/problem.h"

namespace mirelune::bake {

Json ReadDocument(const Path& path) {
  const std::string text = ReadFile(path);
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1, PlaceInText from 0.
    throw Problem(PlaceInText(path, text, error.byte - 1), error.what());
  }
}

}  // namespace mirelune::bake
