/*
 * Plans the job that bakes a level, and does the baking when that job runs. PlanLevel takes the id
 * from the file name and chooses between a job for one picture and a job for a pair. Sources are
 * parsed while planning, because the fingerprint needs their markup, but rendering waits for the
 * run. The jobs hold the pantry by reference, so it must outlive them.
 */
#include "bake/levels/level_recipe.h"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "bake/levels/fairness.h"
#include "bake/levels/review.h"
#include "bake/levels/survey.h"
#include "bake/picture/encode.h"

namespace mirelune::bake {
namespace {

using Kind = MarkedPicture::Kind;

// The game measures from the picture's centre, with y upwards.
std::string Placement(const Change& change) {
  // A centre at (612, 250) becomes x = 612 - 512 = 100 and y = 350 - 250 = 100.
  return fmt::format(R"("x": {}, "y": {}, "width": {}, "height": {})",
                     change.centre.x - PictureWidth / 2, PictureHeight / 2 - change.centre.y,
                     change.overlay.width, change.overlay.height);
}

// Adds one picture's files and problems to the batch. Problems do not stop the files from being
// made. The changes are returned so that the caller can check them further without a second
// survey.
std::vector<Change> BakePicture(const std::string& id, const MarkedPicture& picture, Kind kind,
                                const Pantry& pantry, Batch& batch) {
  Survey survey = SurveyPicture(picture, pantry.props);
  CheckMarks(picture, survey.changes, batch.problems);

  std::vector<std::string> items;
  for (const Change& change : survey.changes) {
    std::string item = Placement(change);
    if (kind == Kind::Differences) {
      const std::string sprite = fmt::format("Levels/Level_{}/{}", id, change.number);
      // A mark that takes even one element away does not count as only adding, so a swap gets the
      // second key.
      const char* key = picture.OnlyAdds(change.number) ? "sprite" : "anotherSprite";
      item += fmt::format(R"(, "{}": "{}")", key, sprite);
      batch.files[sprite + ".png"] = EncodePng(change.overlay);
    }
    items.push_back("  {" + item + "}");
  }
  batch.files["Levels/Level_" + id + ".json"] =
      fmt::format("{{\"diffItems\": [\n{}\n]}}\n", fmt::join(items, ",\n"));
  batch.files["Pictures/Pic_" + id + ".jpg"] = EncodeJpeg(survey.base);

  if (pantry.review) {
    batch.files[id + ".png"] = EncodePng(survey.base);
    batch.files[id + "-marked.png"] = EncodePng(ReviewPicture(survey, kind == Kind::Differences));
  }
  // Without the move the list would be copied, overlays and all, since a member of a local is not
  // moved by itself.
  return std::move(survey.changes);
}

Job DifferencesJob(const std::string& id, const Path& source, const Pantry& pantry) {
  const auto picture = std::make_shared<MarkedPicture>(source, Kind::Differences, pantry.shared);
  // The id is padded with zeros, but atoi reads 007 as 7, so the set is searched by plain number.
  const bool night = pantry.nightLevels.contains(std::atoi(id.c_str()));
  return {"Levels/Level_" + id,
          Fingerprint({picture->Everything().markup, pantry.props.Edition(), night ? "night" : ""}),
          [=, &pantry] {
            Batch batch;
            const auto changes = BakePicture(id, *picture, Kind::Differences, pantry, batch);
            CheckEnoughDifferences(*picture, batch.problems);
            if (night) CheckNightWindow(*picture, changes, batch.problems);
            return batch;
          }};
}

// Reads both halves whichever one was planned, so either source leads to the same job name and
// fingerprint.
Job SameJob(const std::string& id, const Path& folder, const Pantry& pantry) {
  const auto read = [&](const char* half) {
    return std::make_shared<MarkedPicture>(folder / (id + half + ".svg"), Kind::Items,
                                           pantry.shared);
  };
  const auto a = read("a");
  const auto b = read("b");
  return {"Levels/Level_" + id,
          Fingerprint({a->Everything().markup, b->Everything().markup, pantry.props.Edition()}),
          [=, &pantry] {
            Batch batch;
            BakePicture(id + "a", *a, Kind::Items, pantry, batch);
            BakePicture(id + "b", *b, Kind::Items, pantry, batch);
            CheckSamePair(*a, *b, batch.problems);
            return batch;
          }};
}

}  // namespace

Jobs PlanLevel(const Path& source, const Pantry& pantry) {
  const std::string name = source.stem();
  // With digits alone the search finds nothing and substr takes the whole name. 303a splits into
  // 303 and a, while 303ab is refused below.
  const std::string digits = name.substr(0, name.find_first_not_of("0123456789"));
  const std::string half = name.substr(digits.size());
  if (digits.empty() || (!half.empty() && half != "a" && half != "b")) {
    throw Problem(source, "a level is named by its id, as 101.svg or 303a.svg");
  }
  // Pads to at least three digits: 7 becomes 007, and longer ids stay as they are.
  const std::string id = fmt::format("{:0>3}", digits);
  if (half.empty()) return {DifferencesJob(id, source, pantry)};
  return {SameJob(id, source.parent_path(), pantry)};
}

}  // namespace mirelune::bake
