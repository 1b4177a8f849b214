// Turns the sources of content/ into the files that the game loads. See docs/content.md.
#pragma once

#include <vector>

#include "bake/files.h"
#include "bake/problem.h"

namespace mirelune::bake {

struct Order {
  Path content;
  Path props;      // the prop package's folder
  Path templates;  // the C++ that registers the dialogs
  Path output;
  std::vector<Path> only;  // sources to review: baked afresh, with pictures for their author
  bool whole = false;      // also check that the documents and the rest fit together
  unsigned threads = 1;
};

struct Outcome {
  int baked = 0;
  int fresh = 0;
  Problems problems;
};

// A source with a problem stops nothing else from being baked.
Outcome Bake(const Order& order);

}  // namespace mirelune::bake
