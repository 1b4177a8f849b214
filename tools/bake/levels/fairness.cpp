/*
 * Turns what was measured of a picture's marks into problems, wherever a limit is missed.
 * CheckMarks and CheckNightWindow work from the measured changes, while the other two checks
 * compose or count the marks of the picture itself. The checks share nothing but the list they
 * append to, so a caller can pick those that suit its kind of level.
 */
#include "bake/levels/fairness.h"

#include <fmt/core.h>

#include <algorithm>
#include <numbers>

namespace mirelune::bake {
namespace {

constexpr int FewestPlainPixels = 200;
constexpr int FewestGreyPixels = 120;
constexpr double TapRadius = 100;
constexpr double LeastSpacing = 160;
constexpr size_t FewestDifferences = 10;
constexpr size_t SameItems = 5;

// The night window trails a point on an ellipse of 350 x 180, and so runs a little inside it.
constexpr double NightPathHalfWidth = 335;
constexpr double NightPathHalfHeight = 172;
constexpr double NightWindowRadius = 260;

std::string Locate(const MarkedPicture& picture, const Change& change) {
  return fmt::format("{} at ({}, {})", picture.Describe(change.number), change.centre.x,
                     change.centre.y);
}

// Tries the ellipse at every whole degree, so the result can be slightly too large between two
// samples. The picture's centre (512, 350) is nearest at 0 degrees, where the path passes (512,
// 522), and gives 172.
double DistanceFromNightPath(Point point) {
  double nearest = PictureWidth;
  for (int degrees = 0; degrees < 360; ++degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    const double x = PictureWidth / 2.0 + NightPathHalfWidth * std::sin(angle);
    const double y = PictureHeight / 2.0 + NightPathHalfHeight * std::cos(angle);
    nearest = std::min(nearest, std::hypot(point.x - x, point.y - y));
  }
  return nearest;
}

// Compares names in the order in which the drawings hold them, and ignores where each prop is
// used.
bool SameProps(const Drawing& a, const Drawing& b) {
  const auto name = [](const auto& prop) { return prop.first; };
  return std::ranges::equal(a.props, b.props, {}, name, name);
}

// Applying every mark takes the items away, so what is left is scenery. It is compared with the
// whole other picture, items included, and therefore has to run once in each direction: an item of
// one picture that is scenery in the other shows up in one of the two runs.
void CheckScenery(const MarkedPicture& picture, const MarkedPicture& other, Problems& problems) {
  const Drawing scenery = picture.Applying(picture.Numbers());
  const Drawing everythingElse = other.Everything();
  for (const auto& [prop, user] : scenery.props) {
    if (!everythingElse.props.contains(prop)) continue;
    problems.emplace_back(
        user.Where(), fmt::format("prop '{}' is no item, but is also in {}", prop, other.Name()));
  }
}

}  // namespace

void CheckMarks(const MarkedPicture& picture, const std::vector<Change>& changes,
                Problems& problems) {
  for (const Change& change : changes) {
    const auto report = [&](const std::string& what) {
      problems.emplace_back(Locate(picture, change), what);
    };
    // A mark with too few plain pixels gets this one report, and its grey pixels are not judged as
    // well.
    if (change.plainPixels < FewestPlainPixels) {
      report(fmt::format("changes too few pixels to be seen ({}, needs {})", change.plainPixels,
                         FewestPlainPixels));
    } else if (change.greyPixels < FewestGreyPixels) {
      report(fmt::format("changes only hue ({} pixels get lighter or darker, needs {})",
                         change.greyPixels, FewestGreyPixels));
    }
    if (change.reach >= TapRadius) {
      report(fmt::format("changes pixels {:.0f} from its centre, where a tap is wrong (limit {})",
                         change.reach, TapRadius));
    }
    // Stopping at the mark itself looks at each pair once, from the later mark: number 3 is
    // compared with 1 and 2. Marks without plain pixels are passed over, as their centre rests on
    // faint changes.
    for (const Change& earlier : changes) {
      if (earlier.number == change.number) break;
      const double spacing = Distance(change.centre, earlier.centre);
      if (spacing >= LeastSpacing || change.plainPixels == 0 || earlier.plainPixels == 0) continue;
      // Rounded down, so that a spacing of 159.7 is not printed as the 160 that would have been
      // enough.
      report(fmt::format("is only {} from number {} at ({}, {}) (needs {})", std::floor(spacing),
                         earlier.number, earlier.centre.x, earlier.centre.y, LeastSpacing));
    }
  }
}

void CheckEnoughDifferences(const MarkedPicture& picture, Problems& problems) {
  const size_t count = picture.Numbers().size();
  if (count >= FewestDifferences) return;
  problems.emplace_back(picture.Name(),
                        fmt::format("has {} differences (needs {})", count, FewestDifferences));
}

void CheckNightWindow(const MarkedPicture& picture, const std::vector<Change>& changes,
                      Problems& problems) {
  for (const Change& change : changes) {
    // Positive when the centre lies beyond the window's edge. It is rounded up below, so a
    // distance of 265.3 is reported as a miss by 6, and a tiny miss does not read as 0.
    const double miss = DistanceFromNightPath(change.centre) - NightWindowRadius;
    if (miss <= 0) continue;
    problems.emplace_back(Locate(picture, change),
                          fmt::format("the night window misses it by {}", std::ceil(miss)));
  }
}

void CheckSamePair(const MarkedPicture& a, const MarkedPicture& b, Problems& problems) {
  for (const MarkedPicture* picture : {&a, &b}) {
    const size_t count = picture->Numbers().size();
    if (count == SameItems) continue;
    problems.emplace_back(picture->Name(),
                          fmt::format("has {} items (needs exactly {})", count, SameItems));
    // A wrong count ends the check, because the loop below looks up the numbers of one picture in
    // the other. Numbers run from 1 without gaps, so equal counts mean equal numbers.
    return;
  }
  for (int number : a.Numbers()) {
    if (SameProps(a.Alone(number), b.Alone(number))) continue;
    problems.emplace_back(b.Describe(number), "is not the same thing as " + a.Describe(number));
  }
  CheckScenery(a, b, problems);
  CheckScenery(b, a, problems);
}

}  // namespace mirelune::bake
