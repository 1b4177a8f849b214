// The maker's own offers of other apps, as the host's ad bridge gives them, and the draw of one
// offer whose app the player does not have yet.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mirelune {

struct AdContent {
  int id = 0;
  int priority = 0;
  int appId = 0;
  int adType = 0;
  std::string pkg;  // The promoted app's package, for the installed test and the click report.
  std::string iconUrl;
  std::string videoUrl;  // Of the floating offer.
  std::string imgUrl;    // Of the full-screen picture offer.
  std::string indexImgUrl;
  std::string title;
  std::string desc;
  std::string callToAction;
  std::string link;  // The store page opened on a tap.

  bool operator==(const AdContent&) const = default;
  // appId "_" id, the label of the offer's reports.
  std::string ReportLabel() const;
};

struct TransferFlowAd {
  std::vector<AdContent> offers;

  // Fills the members by name; one that is absent or of another kind keeps its default. None for
  // a text that is not a JSON object.
  static std::optional<TransferFlowAd> Parse(const std::string& json);
  // The host's offers; none when there is no host, no answer or no offer.
  static std::optional<TransferFlowAd> FromHost();
};

// Draws offers at random, each at most once asked about for being installed, until one whose app
// is not installed comes up. `randomedList` holds those drawn so far.
std::optional<AdContent> RandomAdContent(const std::vector<AdContent>& adContents,
                                         std::vector<AdContent>& randomedList);

}  // namespace mirelune
