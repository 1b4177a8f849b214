/*
 * Reads the host's offers of other apps from JSON and draws one whose app is not installed.
 * FromHost gets the text from the ad bridge and hands it to Parse, which builds one offer from
 * each record. RandomAdContent works on a list of offers and on a second list, held by the caller,
 * of those already drawn, so successive calls share their progress.
 */
#include "host/promotion/transfer_flow_ad.h"

#include <algorithm>

#include "engine/data/json.h"
#include "engine/device.h"
#include "host/platform_utils.h"
#include "host/videos/android_ad_bridge.h"

namespace mirelune {
namespace {

// The overload follows the member's type, so a number under a text member's key, or the reverse,
// is passed over.
void Read(const Json& record, const char* name, int& member) {
  if (const Json& value = record[name]; value.IsNumber()) member = value.AsInt();
}

void Read(const Json& record, const char* name, std::string& member) {
  if (const Json& value = record[name]; value.IsString()) member = value.AsString();
}

AdContent ReadOffer(const Json& record) {
  AdContent offer;
  Read(record, "id", offer.id);
  Read(record, "priority", offer.priority);
  Read(record, "appId", offer.appId);
  Read(record, "adType", offer.adType);
  Read(record, "pkg", offer.pkg);
  Read(record, "iconUrl", offer.iconUrl);
  Read(record, "videoUrl", offer.videoUrl);
  Read(record, "imgUrl", offer.imgUrl);
  Read(record, "indexImgUrl", offer.indexImgUrl);
  Read(record, "title", offer.title);
  Read(record, "desc", offer.desc);
  Read(record, "callToAction", offer.callToAction);
  Read(record, "link", offer.link);
  return offer;
}

}  // namespace

std::string AdContent::ReportLabel() const {
  return std::to_string(appId) + "_" + std::to_string(id);
}

std::optional<TransferFlowAd> TransferFlowAd::Parse(const std::string& json) {
  const std::optional<Json> tree = Json::Parse(json);
  if (!tree || !tree->IsObject()) return std::nullopt;
  TransferFlowAd read;
  for (const Json& record : (*tree)["offers"].Items()) {
    // An entry of another kind is dropped by itself: 3 followed by {"id": 5} gives one offer, with
    // id 5.
    if (record.IsObject()) read.offers.push_back(ReadOffer(record));
  }
  return read;
}

std::optional<TransferFlowAd> TransferFlowAd::FromHost() {
  AndroidAdBridge* bridge = AndroidAdBridge::Instance();
  const std::optional<std::string> json = bridge ? bridge->GetTransferFlowAds() : std::nullopt;
  if (!json || json->empty()) return std::nullopt;
  std::optional<TransferFlowAd> read = Parse(*json);
  // Parse accepts an empty list of offers, but a result from here holds at least one.
  if (!read || read->offers.empty()) return std::nullopt;
  return read;
}

std::optional<AdContent> RandomAdContent(const std::vector<AdContent>& adContents,
                                         std::vector<AdContent>& randomedList) {
  // The same offer twice in the list is one offer, or the draw would never give up.
  std::vector<AdContent> distinct;
  for (const AdContent& offer : adContents) {
    if (std::ranges::find(distinct, offer) == distinct.end()) distinct.push_back(offer);
  }
  // A, A, B counts as two offers: with both apps installed, the draw ends once A and B are in
  // randomedList. If that list is already full on entry, the answer is none at once.
  while (!adContents.empty() && randomedList.size() < distinct.size()) {
    const AdContent& drawn = adContents[Rng().Range(0, static_cast<int>(adContents.size()))];
    if (std::ranges::find(randomedList, drawn) == randomedList.end()) {
      randomedList.push_back(drawn);
    }
    if (!PlatformUtils::IsAppInstalled(drawn.pkg)) return drawn;
  }
  return std::nullopt;
}

}  // namespace mirelune
