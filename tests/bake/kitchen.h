// A small content folder to bake in tests.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "bake/bake.h"
#include "bake/scratch_folder.h"

namespace mirelune::bake {

class Kitchen : public testing::Test {
 protected:
  // Provides seven props, "a" to "g", and no content, so a test bakes what it has written itself.
  Kitchen() {
    WriteFile(folder / "props/package.json", "{}");
    std::string icons;
    for (char name = 'a'; name <= 'g'; ++name) {
      icons += fmt::format(R"({}"{}": {{"body": "<rect width='128' height='128'/>"}})",
                           icons.empty() ? "" : ",", name);
    }
    WriteFile(folder / "props/icons.json", R"({"icons": {)" + icons + "}}");
  }

  void Write(const Path& source, std::string_view text) {
    WriteFile(folder / "content" / source, text);
  }

  Path Baked(const Path& path) const { return folder / "baked" / path; }

  // Gives the problems, one to a line.
  std::string Bake(bool whole = false) {
    // Replaces the outcome of the bake before, so read `outcome` before baking again.
    outcome = bake::Bake({.content = folder / "content",
                          .props = folder / "props",
                          .templates = folder / "content/templates",
                          .output = folder / "baked",
                          .whole = whole,
                          .threads = 2});
    std::string report;
    for (const Problem& problem : outcome.problems) report += std::string(problem.what()) + "\n";
    return report;
  }

  static std::string Picture(const std::string& things) {
    return R"(<svg width="1024" height="700"><rect width="100%" height="100%" fill="#808080"/>)"
           "\n" +
           things + "</svg>";
  }

  // Differences 2 to 10 are fair, along the top and the middle; the first is the test's own.
  static std::string Level(const std::string& first) {
    std::string things = first;
    for (int n = 2; n <= 10; ++n) {
      // Numbers 2 to 6 stand at x = 130, 310, 490, 670 and 850 with y = 100, and 7 to 10 at the
      // first four of these with y = 300. Neighbours are thus at least 180 apart, more than the
      // 160 that a fair level needs.
      things += fmt::format(R"(<rect data-without="{}" x="{}" y="{}" width="40" height="40"/>)", n,
                            130 + (n - 2) % 5 * 180, n < 7 ? 100 : 300);
    }
    return Picture(things);
  }

  // Its centre is (612, 550). The nearest other centre is that of number 10 at (690, 320), about
  // 243 away.
  static constexpr const char* FairFirst =
      R"(<rect data-with="1" x="592" y="530" width="40" height="40"/>)";

  ScratchFolder folder;
  Outcome outcome;
};

}  // namespace mirelune::bake
