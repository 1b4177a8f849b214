#include "bake/levels/survey.h"

#include "bake/levels/footprint.h"

namespace mirelune::bake {
namespace {

// Hands each changed pixel to the mark whose footprint it lies in. Marks that could both have
// changed one pixel are left out.
std::map<int, std::vector<Point>> ShareOut(const std::vector<Point>& changed,
                                           const std::map<int, Footprint>& footprints) {
  std::map<int, std::vector<Point>> shares;
  std::set<int> contested;
  for (Point point : changed) {
    int owner = 0;
    for (const auto& [number, footprint] : footprints) {
      if (!footprint.Covers(point.x, point.y)) continue;
      if (owner != 0) contested.insert({owner, number});
      owner = number;
      shares[number].push_back(point);
    }
  }
  for (int number : contested) shares.erase(number);
  return shares;
}

}  // namespace

// Marks lie well apart, so one drawing with all of them applied nearly always serves for each.
// Only a mark that cannot be told from its neighbours costs a drawing of its own.
Survey SurveyPicture(const MarkedPicture& picture, const PropSet& props) {
  Survey survey{picture.Applying({}).Render(props)};

  std::set<int> together;
  std::map<int, Footprint> footprints;
  for (int number : picture.Numbers()) {
    if (!picture.StaysInPlace(number)) continue;
    together.insert(number);
    footprints.try_emplace(number, picture.Alone(number), props);
  }
  const Raster all = picture.Applying(together).Render(props);
  const auto shares = ShareOut(ChangedPixels(survey.base, all), footprints);

  for (int number : picture.Numbers()) {
    if (const auto share = shares.find(number); share != shares.end()) {
      survey.changes.push_back(MeasureChange(number, survey.base, all, share->second));
    } else {
      const Raster one = picture.Applying({number}).Render(props);
      survey.changes.push_back(
          MeasureChange(number, survey.base, one, ChangedPixels(survey.base, one)));
    }
  }
  return survey;
}

}  // namespace mirelune::bake
