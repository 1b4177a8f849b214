/*
 * Makes a player's level from an order that names a story picture and some of its differences.
 * PlanSample reads the order and parses the picture at once, so a malformed order throws during
 * planning. BakeSample runs later, and puts a difference that the picture lacks into the batch as
 * a problem. The jobs hold the pantry by reference, so it must outlive them.
 */
#include "bake/levels/sample_recipe.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "bake/documents/document.h"
#include "bake/levels/marked_picture.h"
#include "bake/levels/survey.h"
#include "bake/picture/encode.h"
#include "engine/data/json.h"

namespace mirelune::bake {
namespace {

// A player's level holds one to five differences.
constexpr std::size_t MaxDifferences = 5;

// The set makes repeats easy to find, and sorts the numbers whatever order the source lists them
// in.
struct Order {
  std::string picture;
  std::set<int> differences;
};

Order ReadOrder(const Path& source) {
  const Json document = ReadDocument(source);
  Order order;
  // A missing key or a value of the wrong type throws from the JSON library, and is turned into a
  // Problem that names the source.
  try {
    order.picture = document.at("picture").get<std::string>();
    for (const Json& number : document.at("differences")) {
      if (!order.differences.insert(number.get<int>()).second) {
        throw Problem(source.string(), fmt::format("difference {} is named twice", number.dump()));
      }
    }
  } catch (const nlohmann::json::exception& fault) {
    throw Problem(source.string(), fault.what());
  }
  // Checks the count alone. Whether the picture has these differences is found out in BakeSample.
  if (order.differences.empty() || order.differences.size() > MaxDifferences) {
    throw Problem(source.string(), "a player's level has one to five differences");
  }
  return order;
}

// Each coordinate as the game writes it: text with two decimals, from the picture's centre, y up.
mirelune::Json Point(const Change& change) {
  // A centre at (612, 250) gives the texts 100.00 and 100.00. Dividing by 2.0 keeps the values
  // floating point, which the format with decimals requires.
  return mirelune::Json::Array({fmt::format("{:.2f}", change.centre.x - PictureWidth / 2.0),
                                fmt::format("{:.2f}", PictureHeight / 2.0 - change.centre.y)});
}

Batch BakeSample(const std::string& name, const Path& source, const Order& order,
                 const MarkedPicture& picture, const Pantry& pantry) {
  Batch batch;
  // Goes through the whole order before giving up, so that one run reports every missing
  // difference. The batch then returns without files, before the costly rendering.
  for (int number : order.differences) {
    if (!picture.Numbers().contains(number)) {
      batch.problems.emplace_back(source.string(),
                                  fmt::format("{} has no difference {}", picture.Name(), number));
    }
  }
  if (!batch.problems.empty()) return batch;

  const Survey survey = SurveyPicture(picture, pantry.props);
  mirelune::Json ext = mirelune::Json::Array();
  for (const Change& change : survey.changes) {
    // The survey measures all of the picture's marks, so those that were not ordered are passed
    // over here. The entries follow the order of the mark numbers.
    if (!order.differences.contains(change.number)) continue;
    ext.Add(
        mirelune::Json::Object({{"pos", mirelune::Json::Array({Point(change), Point(change)})}}));
  }
  const std::string upper = name + "a.jpg";
  const std::string lower = name + "b.jpg";
  mirelune::Json level = mirelune::Json::Object();
  level.Set("imgUrl1", upper);
  level.Set("imgUrl2", lower);
  level.Set("ext", std::move(ext));

  batch.files[upper] = EncodeJpeg(survey.base);
  // Drawn afresh with the chosen differences applied together, not pieced together from overlays.
  batch.files[lower] = EncodeJpeg(picture.Applying(order.differences).Render(pantry.props));
  batch.files[name] = level.ToBinary();
  return batch;
}

}  // namespace

Jobs PlanSample(const Path& source, const Pantry& pantry) {
  const std::string name = pantry.NameOf(source, "samples");
  const Order order = ReadOrder(source);
  const Path level = pantry.content / "levels" / (order.picture + ".svg");
  // Checked before the picture is opened, so that the problem names the sample that asks for it.
  if (!exists(level)) throw Problem(source.string(), "there is no level " + order.picture);
  const auto picture =
      std::make_shared<MarkedPicture>(level, MarkedPicture::Kind::Differences, pantry.shared);
  // The order's own text is in the print as well as the markup, since choosing other differences
  // changes the result while the picture stays the same.
  return {{name,
           Fingerprint({ReadFile(source), picture->Everything().markup, pantry.props.Edition()}),
           [=, &pantry] { return BakeSample(name, source, order, *picture, pantry); }}};
}

}  // namespace mirelune::bake
