/*
 * Checks picture and video offers from the host's JSON list, through download, to the screen and
 * the click. Each test scripts what the host answers, and the offers' files come from a loopback
 * HTTP server that the fixture keeps. The offer list is set before an ad preloads or a card is
 * shown; then frames are stepped, with real time left for the work beside them.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "engine/core/workers.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/ui/raw_image.h"
#include "foundation/net/loopback_server.h"
#include "host/promotion/float_video_ad.h"
#include "host/promotion/in_house_ad_large_img.h"
#include "host/videos/android_ad_bridge.h"
#include "host_fixture.h"
#include "support/test_video.h"

namespace mirelune {
namespace {

// One flag answers both questions, so a test switches both kinds of offer off together.
class Rules final : public PromotionRulesPort {
 public:
  bool IsShowFloatAd() const override { return on; }
  bool IsShowInHouseAdInFinal() const override { return on; }
  bool on = true;
};

// The app id is the id with a zero appended, so id 1 gives 10, the first value that the click log
// test expects. Doubled braces are fmt's way of writing a literal one. Without a server the URLs
// are bare paths, which is enough where an offer is only parsed.
std::string Offer(int id, const std::string& pkg, const std::string& server = "") {
  return fmt::format(
      R"({{"id":{0},"appId":{0}0,"pkg":"{1}","videoUrl":"{2}/clip.mkv","imgUrl":"{2}/poster.png",)"
      R"("title":"Lantern Tiles","callToAction":"GET IT","link":"https://example.org/{1}"}})",
      id, pkg, server);
}

class PromotionTest : public HostTest {
 protected:
  PromotionTest() {
    Plug<PromotionRulesPort>(rules);
    host.answers["isAppInstalled"] = false;
    host.answers["openInMarketWithUrl"] = true;
    host.answers["isUserBehaviorLogEnable"] = false;
    Make<AndroidAdBridge>(AndroidAdBridge::ReceiverName);
  }

  void Offers(const std::vector<std::string>& offers) {
    std::string list;
    for (const std::string& offer : offers) list += (list.empty() ? "" : ",") + offer;
    host.answers["getTransferFlowAds"] = R"({"offers":[)" + list + "]}";
  }

  // Steps frames with time for the transfers and the decoding beside them.
  void Run(double seconds) {
    // Rounds, since a quotient just under a whole number would lose a frame if it were cut off;
    // Run(FrameSeconds) is exactly one step.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }

  // A card as its template makes it, without the looks.
  FloatVideoAd& MakeCard() {
    Node& card = canvas->AddChild("FloatVideoAd").Sized({300, 400});
    card.Add<FadeGroup>();
    FloatVideoAd& offer = card.Add<FloatVideoAd>();
    Node& video = card.AddChild("videoView").Sized({200, 200});
    offer.videoView = video.Add<RawImage>();
    offer.videoPlayer = video.Add<VideoPlayer>();
    return offer;
  }

  static std::string Answer(const std::string& target, const std::string& video) {
    if (target == "/clip.mkv") return LoopbackServer::Reply(200, video);
    // The cut clip still comes with status 200, so the transfer succeeds and only the decoding can
    // fail.
    if (target == "/broken.mkv") return LoopbackServer::Reply(200, video.substr(0, 200));
    if (target == "/poster.png") return LoopbackServer::Reply(200, EncodePng(Bitmap::Blank(8, 12)));
    return LoopbackServer::Reply(404, "");
  }

  // Half a second of red, then half a second of blue.
  static std::string RedThenBlue(const std::string& file) {
    EXPECT_TRUE(WriteTestVideo(file, {1, 0, 0, 1}, {0, 0, 1, 1}));
    return ReadFile(file).value_or("");
  }

  std::shared_ptr<Rules> rules = std::make_shared<Rules>();
  // Declared before the server because members are built in order and destroyed in reverse: the
  // server's callback reads this clip and must not outlive it.
  const std::string video = RedThenBlue(folder / "clip.mkv");
  LoopbackServer server{[this](const std::string& target) { return Answer(target, video); }};
};

TEST_F(PromotionTest, ReadsTheOffersByMemberNameAndDrawsOnlyAppsNotInstalled) {
  // The 3 is no object and is left out, so one offer remains of two entries; the unknown member is
  // ignored.
  const auto read = TransferFlowAd::Parse(
      R"({"offers":[{"id":4,"appId":"nine","pkg":"a.b","title":7,"extra":1},3]})");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->offers.size(), 1u);
  EXPECT_EQ(read->offers[0].id, 4);
  EXPECT_EQ(read->offers[0].appId, 0) << "a member of another kind keeps its default";
  EXPECT_EQ(read->offers[0].pkg, "a.b");
  EXPECT_EQ(read->offers[0].title, "");
  EXPECT_FALSE(TransferFlowAd::Parse("[1]"));

  const std::vector<AdContent> offers =
      TransferFlowAd::Parse("{\"offers\":[" + Offer(1, "one") + "," + Offer(2, "two") + "," +
                            Offer(3, "three") + "]}")
          ->offers;
  host.answers["isAppInstalled"] = true;
  std::vector<AdContent> drawn;
  EXPECT_FALSE(RandomAdContent(offers, drawn));
  std::set<std::string> asked;
  for (const auto& call : host.Of("isAppInstalled"))
    asked.insert(std::get<std::string>(call.args[0]));
  EXPECT_EQ(asked, (std::set<std::string>{"one", "two", "three"}));
  EXPECT_FALSE(RandomAdContent(offers, drawn)) << "all were drawn";
  std::vector<AdContent> twice;
  // Two entries but one distinct offer: a draw that went on until it had seen as many offers as
  // the list holds would never end.
  EXPECT_FALSE(RandomAdContent({offers[0], offers[0]}, twice)) << "the same offer twice";

  host.answers["isAppInstalled"] = false;
  std::vector<AdContent> fresh;
  EXPECT_TRUE(RandomAdContent(offers, fresh));
}

TEST_F(PromotionTest, ThePictureOfferIsPreparedOnlyWhenTheRulesAndTheHostHaveOne) {
  InHouseAdLargeImg none;
  EXPECT_FALSE(none.preload()) << "no offers";
  Offers({Offer(1, "one", server.url)});
  rules->on = false;
  EXPECT_FALSE(none.preload());
  rules->on = true;

  InHouseAdLargeImg offer;
  ASSERT_TRUE(offer.preload());
  EXPECT_FALSE(offer.IsLoaded());
  Run(1);
  ASSERT_TRUE(offer.IsLoaded());
  EXPECT_TRUE(offer.isDownloadCurrently);
  EXPECT_EQ(offer.GetImageUrl(),
            "file://" + DownloadManager::GetLocalFile(server.url + "/poster.png"));

  // A second ad for the same URL finds the file that the first one stored, and isDownloadCurrently
  // tells that case from a fresh transfer.
  InHouseAdLargeImg again;
  ASSERT_TRUE(again.preload());
  EXPECT_TRUE(again.IsLoaded()) << "a picture at hand is loaded at once";
  EXPECT_FALSE(again.isDownloadCurrently);
}

TEST_F(PromotionTest, TheCardWaitsForItsVideoPopsInAndPlaysIt) {
  Offers({Offer(1, "one", server.url)});
  FloatVideoAd& card = MakeCard();
  Node& anchor = canvas->AddChild("anchor").At({200, -300});
  Step();
  card.ShowAtRandomPosition({&anchor});
  EXPECT_EQ(card.Owner().Parent(), &anchor);
  EXPECT_EQ(card.Owner().scale, Vec2(0, 0)) << "shown before its video was ready";
  // Goes a frame at a time and stops as soon as the card shows, so the waits below are measured
  // from that moment; 300 frames bound the wait for a video that never gets ready.
  for (int frame = 0; frame < 300 && !card.IsShown(); ++frame) Run(FrameSeconds);
  ASSERT_TRUE(card.IsShown());
  EXPECT_TRUE(card.isPrepared);
  Wait(0.4);
  EXPECT_FLOAT_EQ(card.Owner().scale.x, 1);
  EXPECT_FLOAT_EQ(std::abs(card.Owner().rotation.z), FloatVideoAd::Tilt);
  EXPECT_FLOAT_EQ(card.Owner().Get<FadeGroup>()->alpha, 1);

  const auto shown = [&card] { return *card.videoView->texture->Pixels().At(180, 180); };
  EXPECT_GT(shown(), 200) << "the first half of the video is red";
  // About 1.6 s after showing, a one-second clip is in its blue half if it starts over and on its
  // blue last frame if it stops, so the red must be gone either way.
  Wait(1.2);
  EXPECT_LT(shown(), 60) << "the video did not play on";
  EXPECT_NE(std::abs(card.Owner().rotation.z), FloatVideoAd::Tilt) << "it does not wobble";

  host.Take();
  card.OnAdClick();
  ASSERT_EQ(host.Of("openInMarketWithUrl").size(), 1u);
  EXPECT_EQ(std::get<std::string>(host.Of("openInMarketWithUrl")[0].args[0]),
            "https://example.org/one");
  const auto tracked = host.Of("trackTrVideoAdClickLog");
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].args, (std::vector<HostValue>{"10", "one", "ig_float_ads", "1"}));
}

TEST_F(PromotionTest, ACardWithoutAPlayableVideoOrAnOfferShowsNothing) {
  for (const std::string& offer :
       {std::string(), Offer(1, "one", server.url + "/broken"), Offer(1, "one", "ftp://x")}) {
    if (offer.empty()) {
      host.answers.erase("getTransferFlowAds");
    } else {
      std::string broken = offer;
      const std::size_t at = broken.find("/broken/clip.mkv");
      // Offer appends /clip.mkv to the server it is given, so the 16 characters of
      // /broken/clip.mkv become the path that serves the cut clip. The ftp address has no such
      // part and stays as it is.
      if (at != std::string::npos) broken.replace(at, 16, "/broken.mkv");
      Offers({broken});
    }
    FloatVideoAd& card = MakeCard();
    Node& anchor = canvas->AddChild("anchor");
    Step();
    card.ShowAtRandomPosition({&anchor});
    Run(1.5);
    EXPECT_FALSE(card.IsShown()) << offer;
    EXPECT_FALSE(card.Owner().IsShown() && card.Owner().scale.x > 0) << offer;
    card.Owner().Destroy();
  }
  rules->on = false;
  EXPECT_EQ(FloatVideoAd::createObject(*canvas), nullptr);
}

}  // namespace
}  // namespace mirelune
