// One piece of baking: a picture, a sprite, a level, a document or a sound.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/problem.h"

namespace mirelune::bake {

// What a job made. An unfair level has both files and problems, so that it can be looked at.
struct Batch {
  std::map<std::string, std::string> files;  // bytes by path under the output folder
  Problems problems;
};

struct Job {
  std::string name;
  std::string fingerprint;  // of everything the job reads: equal prints give equal files
  std::function<Batch()> run;
};

using Jobs = std::vector<Job>;

}  // namespace mirelune::bake
