/*
 * Runs the level editor as a player would, through taps, keys and dialogs, from choosing two
 * photos to the uploaded level and the lists that show it. The fixture starts a game in a scratch
 * folder and opens the editor; its helpers choose photos, set and remove marks, and send the
 * level. Tests that upload start a server in the same process and plug its address in after the
 * game is open. Waits move the game's time along, while the transfer itself needs real time as
 * well. References into a scene or dialog hold just as long as that scene or dialog, so the
 * helpers look things up anew.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "community/editor/answer_build.h"
#include "community/editor/editor_dialogs.h"
#include "community/editor/image_crop.h"
#include "community/editor/photo_editor_controller.h"
#include "community/editor/photo_editor_game_area.h"
#include "community/editor/ports.h"
#include "community/hub/base_photo_list.h"
#include "community/hub/battle_main_controller.h"
#include "community/levels/online_game_manager.h"
#include "drive/player.h"
#include "engine/core/services.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/picture/resample.h"
#include "engine/scene/stage.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/busy_dialogs.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/events/game_events.h"
#include "foundation/net/login_helper.h"
#include "foundation/ports.h"
#include "foundation/scenes/scene_navigator.h"
#include "foundation/widgets/animated_button.h"
#include "server/game_server.h"
#include "support/fetch.h"
#include "support/scratch_folder.h"
#include "support/server_address.h"

namespace mirelune {
namespace {

// Seconds given to a scene or dialog to finish its change before the next tap or check.
constexpr double Settling = 2.5;

// A camera that has just taken the given file.
class StandInCamera final : public PhotoPickerPort {
 public:
  explicit StandInCamera(std::string taken) : taken(std::move(taken)) {}
  // The answer arrives inside the call itself, so a test needs no wait for the camera, just for
  // the dialog that follows.
  void TakePicture(int, Answer answer) override { answer(taken); }
  void PickImage(const std::string&, const std::string&, int, Answer answer) override {
    answer(std::nullopt);
  }
  std::string taken;
};

// A photo with a picture in it: bands across, so that a cut from the wrong place shows.
Bitmap Photo(int width, int height) {
  Bitmap photo = Bitmap::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = photo.At(x, y);
      // Red rises from left to right and green from top to bottom, so every region has its own
      // colour; blue adds a checkerboard of 64-pixel squares with sharp edges.
      p[0] = static_cast<std::uint8_t>(255 * x / width);
      p[1] = static_cast<std::uint8_t>(255 * y / height);
      p[2] = static_cast<std::uint8_t>((x / 64 + y / 64) % 2 ? 220 : 40);
      p[3] = 255;
    }
  }
  return photo;
}

// Taps land on whole screen pixels.
testing::AssertionResult Near(Vec2 at, Vec2 wanted) {
  if (std::abs(at.x - wanted.x) < 1 && std::abs(at.y - wanted.y) < 1) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "at (" << at.x << ", " << at.y << ")";
}

class Editor : public testing::Test {
 protected:
  // The editor as the home screen's button opens it, with nobody logged in.
  void Open(bool withHost = true) {
    // Game data goes into the scratch folder, so each test begins as a new install. That can bring
    // up the reward dialog, which has to be closed before the editor is opened.
    LaunchOptions options;
    options.data = folder / "game";
    player = std::make_unique<Player>(
        Player::Setup{.options = options, .scale = 0.25f, .withHost = withHost});
    player->Wait(Settling);
    if (player->TopDialog() == "RewardDialog") player->Back();
    player->Wait(Settling);
    SceneNavigator::GotoPhotoEditor();
    player->Wait(Settling);
  }

  // Writes the test picture as a JPEG and returns its path. The format is lossy, so later
  // comparisons must start from the file, not from the picture that was painted.
  std::string PhotoFile(const std::string& name, int width, int height) {
    std::string path = folder / name;
    EXPECT_TRUE(WriteFileDurably(path, EncodeJpeg(Photo(width, height), 90)));
    return path;
  }

  // Searches the scene that is current at the time of the call. After a change of scene the result
  // must be fetched again.
  template <class T>
  T& Find() {
    T* found = Stage::Current().SceneRoot().GetInChildren<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  PhotoEditorGameArea& Area() { return Find<PhotoEditorGameArea>(); }

  // Picks a file from the gallery for a slot and goes on with its preview.
  void Choose(const std::string& slot, const std::optional<std::string>& file,
              bool confirm = true) {
    player->Tap(slot);
    player->Wait(Settling);
    // Sets what the gallery will return, and so has to come before the tap that opens it.
    player->Pick(file);
    player->Tap("OnGalleryBtnClick");
    player->Wait(Settling);
    // A file that cannot be opened never gets as far as the preview, so its absence is no error
    // here; the tests for such files depend on that.
    if (confirm && player->TopDialog() == "CutPicDialog") {
      player->Tap("nextBtn");
      player->Wait(Settling);
    }
  }
  void ChooseBoth() {
    // One wide and one tall photo, so both directions of cutting take part in the tests built on
    // this.
    Choose("upContainerButton", PhotoFile("first.jpg", 1600, 1200));
    Choose("downContainerButton", PhotoFile("second.jpg", 1200, 1600));
  }

  // A tap on the upper picture, at a point of its container from its middle.
  void Mark(Vec2 local) {
    Node& container = *Area().upAnswerBuild->container;
    // Scene coordinates count up from the bottom of the screen and taps count down from the top,
    // so y is turned round: on a screen 1080 high, 300 becomes 780.
    const Vec2 screen = container.LocalToScreen(local);
    player->Tap(Vec2(screen.x, player->Game().GetEngine().platform.screen.Pixels().y - screen.y));
    player->Wait(0.5);
  }
  // The numbers come in the order the marks are held in, which is not sorted once a freed number
  // has been used again.
  std::vector<int> Numbers(const AnswerBuild& layer) {
    std::vector<int> numbers;
    for (const AnswerItem& item : layer.getAnswers()) numbers.push_back(item.id);
    return numbers;
  }
  // Presses a marker of the lower picture and removes its pair through the pop-up.
  void RemoveBelow(int number) {
    for (const AnswerItem& item : Area().downAnswerBuild->getAnswers()) {
      if (item.id != number) continue;
      // An empty point is the marker's own middle. The first tap opens the bin, the second uses
      // it, and each needs a moment to take effect.
      const Vec2 screen = item.rect->LocalToScreen({});
      player->Tap(Vec2(screen.x, player->Game().GetEngine().platform.screen.Pixels().y - screen.y));
      player->Wait(0.5);
      player->Tap("close_btn");
      player->Wait(0.5);
      // Leaves at once, so the loop does not go on through the markers after one has been taken
      // away.
      return;
    }
    ADD_FAILURE() << "no marker " << number;
  }

  // Lets the upload's transfer run on real time until the result dialog opens.
  void AwaitResult() {
    // Each round gives the game 0.05 s and the transfer 10 ms of real time. After 400 rounds, 20 s
    // of game time and at least 4 s of sleep, the check below fails instead of hanging.
    for (int i = 0; i < 400 && player->TopDialog() != UploadResultDialog::TemplateName; ++i) {
      player->Wait(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(player->TopDialog(), UploadResultDialog::TemplateName);
    player->Wait(Settling);
  }
  // Returns straight after the confirming tap without a wait, so that the caller decides how the
  // time of the upload passes.
  void Send() {
    player->Tap("sendBtn");
    player->Wait(Settling);
    ASSERT_EQ(player->TopDialog(), AffirmSendDialog::TemplateName);
    // The longer path picks the dialog's button; the screen behind it has a sendBtn of its own.
    player->Tap("buttons/sendBtn");
  }
  // Valid just while the result dialog is on top: any other dialog makes the cast throw, and the
  // reference points into the dialog. A value needed after the dialog closes has to be copied.
  const UploadResultDialogContext& Result() {
    return dynamic_cast<UploadResultDialog&>(*Dialog<>::Top()).dialogContext;
  }

  // Declared before the player, so it is destroyed after it. The game is gone by the time the
  // folder it writes to is removed.
  ScratchFolder folder;
  std::unique_ptr<Player> player;
};

TEST_F(Editor, MarkingWaitsForBothPhotosAndAPreviewLeftWithoutGoingOnCountsForNothing) {
  Open();
  // A picked file announced without a slot waiting for it must be ignored, not put into some
  // default slot.
  GameEvents::Current().PicSelectionEvent.Raise(PhotoFile("stray.jpg", 800, 600));
  player->Wait(Settling);
  EXPECT_EQ(player->TopDialog(), "") << "no slot has been asked for";

  Choose("upContainerButton", PhotoFile("first.jpg", 1600, 1200));
  Choose("downContainerButton", PhotoFile("second.jpg", 1200, 1600), false);
  ASSERT_EQ(player->TopDialog(), "CutPicDialog");
  player->Back();
  player->Wait(Settling);
  // The upper photo is confirmed and the lower one was left at its preview, so the tap must not
  // make a mark.
  Mark({0, 0});
  EXPECT_TRUE(Area().upAnswerBuild->getAnswers().empty());
  EXPECT_EQ(Area().paths[1], "") << "only a confirmed photo counts";
  EXPECT_FALSE(player->Sees("sendBtn"));
  EXPECT_TRUE(player->Sees("downAddPhoto")) << "the slot still offers its photo";

  Choose("downContainerButton", PhotoFile("third.jpg", 1200, 1600));
  EXPECT_TRUE(player->Sees("sendBtn"));
  EXPECT_EQ(Find<PhotoEditorController>().stepInfo->text, "MARK THE DIFFERENCES");
  EXPECT_EQ(std::filesystem::path(Area().paths[1]).filename(), "third.jpg");
  // The editor works on its own copy, so the path it keeps lies outside the folder the photo was
  // picked from.
  EXPECT_FALSE(Area().paths[1].starts_with(folder.Path() + "/third")) << "a copy is handed on";
}

TEST_F(Editor, MarksComeInPairsAndAFreedNumberIsHandedOutFirst) {
  Open();
  ChooseBoth();
  // These three get the numbers 1, 2 and 3 in both pictures.
  Mark({-300, 100});
  Mark({0, 0});
  Mark({300, -100});
  // A tap on a mark only opens its bin; the tip says so, and the bin takes the pair away.
  std::string tip;
  for (const Json& node : player->Tree()["nodes"].Items()) {
    if (node["path"].AsString().ends_with("/tip")) tip = node["text"].AsString();
  }
  EXPECT_NE(tip.find("its bin"), std::string::npos) << tip;
  // The removal is made below and checked above, which shows that the pair is tied together in
  // that direction too.
  RemoveBelow(2);
  EXPECT_EQ(Numbers(*Area().upAnswerBuild), (std::vector<int>{1, 3}))
      << "a removal in the lower picture takes its partner above too";
  Mark({-100, -200});
  Mark({100, 200});
  // The next mark takes the free number 2 but is added at the end of the list; with no gap left,
  // the one after it gets 4. Index 2 below is therefore the mark numbered 2.
  EXPECT_EQ(Numbers(*Area().upAnswerBuild), (std::vector<int>{1, 3, 2, 4}));
  EXPECT_EQ(Numbers(*Area().downAnswerBuild), (std::vector<int>{1, 3, 2, 4}));
  EXPECT_TRUE(Near(Area().upAnswerBuild->getAnswers()[2].rect->anchoredPosition, {-100, -200}));
  EXPECT_TRUE(Near(Area().downAnswerBuild->getAnswers()[2].rect->anchoredPosition, {-100, -200}))
      << "both pictures get the mark at the same spot";

  // A mark dragged past its picture's edge stops on it, and its partner stays.
  Node& dragged = *Area().downAnswerBuild->getAnswers()[0].rect;
  const float height = player->Game().GetEngine().platform.screen.Pixels().y;
  const Vec2 from = dragged.LocalToScreen({});
  player->Down(1, {from.x, height - from.y});
  player->Move(1, {from.x + 200, height - from.y});
  // Far beyond the right edge: from -300 the mark would reach 1700 and is held at 512, half of the
  // picture's 1024. Taps count y downwards, so 40 less lifts it from 100 to 140.
  player->Move(1, {from.x + 2000, height - from.y - 40});
  player->Up(1);
  player->Wait(0.5);
  EXPECT_EQ(dragged.anchoredPosition.x, 512);
  EXPECT_NEAR(dragged.anchoredPosition.y, 100 + 40, 1);
  // Making and removing work on both pictures, but dragging moves one mark alone, since a
  // difference need not lie at the same spot in each.
  EXPECT_TRUE(Near(Area().upAnswerBuild->getAnswers()[0].rect->anchoredPosition, {-300, 100}));
}

TEST_F(Editor, ASixthMarkOpensTheLimitOnceAndAgainOnlyAfterItHasClosed) {
  Open();
  ChooseBoth();
  player->Tap("sendBtn");
  player->Wait(Settling);
  EXPECT_EQ(player->TopDialog(), "GeneralDialog") << "nothing marked yet";
  player->Back();
  player->Wait(Settling);

  // Five marks in a row at x = -400, -200, 0, 200 and 400 fill the level; the one after them is
  // the sixth.
  for (int i = 0; i < 5; ++i) Mark({-400.f + 200 * i, 0});
  Mark({0, 200});
  EXPECT_EQ(player->TopDialog(), UpperLimitDialog::TemplateName);
  GameEvents::Current().AnswerBuildEvent.Raise({});  // Whatever asks, the layers hold five.
  // Calls the layer directly, because a tap would be caught by the open dialog and would not show
  // whether the layer itself holds back.
  Find<AnswerBuild>().OnPointerClick({});
  player->Wait(Settling);
  EXPECT_EQ(Dialog<>::Stacked().size(), 1u) << "one limit dialog at a time";
  player->Back();
  player->Wait(Settling);
  EXPECT_EQ(player->TopDialog(), "");
  // Once the first dialog has closed, the next attempt has to open it again; a mark that it was
  // shown must not stay set.
  Find<AnswerBuild>().OnPointerClick({});
  player->Wait(Settling);
  EXPECT_EQ(player->TopDialog(), UpperLimitDialog::TemplateName);
}

TEST_F(Editor, AFileThatIsNoPhotoLeavesTheSlotEmptyAndSaysSo) {
  Open();
  const std::string text = folder / "notes.jpg";
  WriteFileDurably(text, "not a picture at all");
  const std::string whole = EncodeJpeg(Photo(800, 600), 90);
  const std::string truncated = folder / "cut short.jpg";
  // The first third keeps the start of a real JPEG, so a check of the opening bytes alone would
  // let it through.
  WriteFileDurably(truncated, std::string_view(whole).substr(0, whole.size() / 3));
  struct Case {
    std::string file, toast, stillOpen;
  };
  const std::string notAPhoto =
      "That file could not be opened as a photo. Choose a JPEG or PNG picture.";
  for (const Case& c :
       {Case{text, notAPhoto, ""}, Case{truncated, notAPhoto, ""},
        Case{folder / "missing.jpg", "That file could not be read.", "PicSelectDialog"}}) {
    Choose("upContainerButton", c.file);
    EXPECT_EQ(player->TopDialog(), c.stillOpen) << c.file;
    EXPECT_EQ(player->Toasts().back(), c.toast) << c.file;
    if (!c.stillOpen.empty()) player->Back();
    player->Wait(Settling);
    EXPECT_TRUE(player->Sees("upAddPhoto")) << c.file;
    EXPECT_EQ(Area().paths[0], "") << c.file;
  }
}

TEST_F(Editor, ASlotShowsTheCentreCutOfAnyPhotoAtTheLevelsSize) {
  Open();
  struct Case {
    std::string name;
    int width, height;
  };
  // Covers a name with spaces, quotes and a character outside ASCII, a single pixel that has to be
  // blown up to the full size, and a photo far larger than the level.
  for (const Case& c : {Case{"tall ☕ \"photo\".jpg", 3024, 4032}, Case{"dot.jpg", 1, 1},
                        Case{"huge.jpg", 8000, 6000}}) {
    const std::string file = PhotoFile(c.name, c.width, c.height);
    Choose("upContainerButton", file);
    RawImage& slot = *Area().upPictureArea;
    ASSERT_NE(slot.texture, nullptr) << c.name;
    const Bitmap& shown = slot.texture->Pixels();
    EXPECT_EQ(shown.width, 1024) << c.name;
    EXPECT_EQ(shown.height, 700) << c.name;
    EXPECT_EQ(slot.Owner().Size(), Vec2(1024, 700)) << c.name;
    // The expected picture is cut from the decoded file, so the losses of the JPEG are the same on
    // both sides and every byte can be compared.
    EXPECT_EQ(shown.pixels, CentreCut(*DecodePicture(*ReadFile(file)), 1024, 700).pixels) << c.name;
    EXPECT_EQ(std::filesystem::path(Area().paths[0]).filename(), c.name);
    // The slot takes a new photo only in a new editor.
    SceneNavigator::GotoPhotoEditor();
    player->Wait(Settling);
  }
}

TEST_F(Editor, TheDesktopHasNoCameraAndACapturedPhotoIsRenamedByTheTime) {
  Open();
  player->Tap("upContainerButton");
  player->Wait(Settling);
  player->Tap("OnCamBtnClick");
  player->Wait(Settling);
  EXPECT_EQ(player->Toasts().back(), "There is no camera on this computer.");
  EXPECT_EQ(player->TopDialog(), "PicSelectDialog") << "the choice stays open";

  const std::string taken = PhotoFile("IMG_5.jpg", 1200, 900);
  // Replaces the camera while the dialog is open; the next tap on the same button already reaches
  // the new one.
  Plug<PhotoPickerPort>(std::make_shared<StandInCamera>(taken));
  player->Tap("OnCamBtnClick");
  player->Wait(Settling);
  ASSERT_EQ(player->TopDialog(), "CutPicDialog");
  player->Tap("nextBtn");
  player->Wait(Settling);
  const std::string stem = std::filesystem::path(Area().paths[0]).filename().string();
  // The original name is 9 characters long, so more than 12 means that at least four have been put
  // in before the extension.
  EXPECT_TRUE(stem.starts_with("IMG_5") && stem.ends_with(".jpg") && stem.size() > 12) << stem;
  // The capture is moved, not copied: nothing stays behind where the camera left it.
  EXPECT_FALSE(std::filesystem::exists(taken));
  EXPECT_TRUE(std::filesystem::exists(Area().paths[0]));
}

TEST_F(Editor, AFailedUploadKeepsTheMarksAndItsRetrySendsEachPairOnce) {
  GameServer server({.dataFolder = folder / "server", .contentFolder = ""});
  Open();
  // The first upload finds no server.
  Plug<GameServerPort>(std::make_shared<ServerAddress>("http://127.0.0.1:9"));
  // Photos and marks are made once and have to serve both uploads.
  ChooseBoth();
  Mark({-300, 100});
  Mark({250, -150});
  Send();
  AwaitResult();
  EXPECT_TRUE(Result().ErrorMsg.has_value());
  EXPECT_FALSE(Result().LevelId.has_value());
  EXPECT_TRUE(player->Sees("btnRetry"));
  EXPECT_FALSE(player->Sees("btnShare"));
  EXPECT_EQ(Area().upAnswerBuild->getAnswers().size(), 2u);

  // Now a running server is reachable. The retry must use the address valid at the time of the tap
  // and not one kept from the first attempt.
  Plug<GameServerPort>(std::make_shared<ServerAddress>(server.Url()));
  player->Tap("btnRetry");
  // Gives the old result dialog time to close. Without it the wait below would find that dialog
  // still on top and return with the first upload's error.
  player->Wait(0.5);
  AwaitResult();
  ASSERT_TRUE(Result().LevelId.has_value()) << Result().ErrorMsg.value_or("");
  EXPECT_TRUE(player->Sees("btnShare"));

  const HttpResponse details =
      Fetch({.url = server.Url() + "/level/details?id=" + *Result().LevelId});
  const std::optional<Json> level = Json::Parse(details.body);
  ASSERT_TRUE(level) << details.body;
  const Json ext = (*level)["data"]["ext"];
  // Two pairs, not four: the failed attempt must leave nothing behind that the retry would send
  // again.
  ASSERT_EQ(ext.Size(), 2u) << details.body;
  // The indexes are pair, picture and axis. This is the first pair's x in the upper picture; the
  // next line reads the second pair's y in the lower one. Coordinates are sent as text with two
  // decimals.
  EXPECT_EQ(ext[0]["pos"][0][0].AsString(), "-300.00");
  EXPECT_EQ(ext[1]["pos"][1][1].AsString(), "-150.00");

  // Copied, because the sharing tap below may close the dialog the id belongs to.
  const std::string levelId = *Result().LevelId;
  // The calls recorded so far are fetched and dropped, so the search below sees what the Share
  // button caused.
  player->Calls();
  player->Tap("btnShare");
  player->Wait(Settling);
  bool shared = false;
  for (const Json& call : player->Calls().Items()) {
    shared |= call["method"].AsString() == "shareContent" && call["args"][0].AsString() == levelId;
  }
  EXPECT_TRUE(shared) << "Share hands the new id to the host";
}

// The marks keep their numbers when the bin takes one; the level holds the pairs left, in the
// order they were made.
TEST_F(Editor, TheLevelHoldsThePairsTheBinLeft) {
  GameServer server({.dataFolder = folder / "server", .contentFolder = ""});
  Open();
  Plug<GameServerPort>(std::make_shared<ServerAddress>(server.Url()));
  ChooseBoth();
  Mark({-300, 100});
  Mark({0, 0});
  Mark({300, -100});
  RemoveBelow(2);
  Mark({100, 200});
  ASSERT_EQ(Numbers(*Area().downAnswerBuild), (std::vector<int>{1, 3, 2}));
  Send();
  AwaitResult();
  ASSERT_TRUE(Result().LevelId.has_value()) << Result().ErrorMsg.value_or("");
  const HttpResponse details =
      Fetch({.url = server.Url() + "/level/details?id=" + *Result().LevelId});
  // An answer that is no JSON turns into an empty value, and the size check reports it together
  // with the body.
  const Json ext = Json::Parse(details.body).value_or(Json())["data"]["ext"];
  ASSERT_EQ(ext.Size(), 3u) << details.body;
  // Follows the list order 1, 3, 2: the first mark, the third, and the late one that took over
  // number 2.
  const char* xs[] = {"-300.00", "300.00", "100.00"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ext[i]["pos"][0][0].AsString(), xs[i]) << i;
    EXPECT_EQ(ext[i]["pos"][1][0].AsString(), xs[i]) << i;
  }
}

TEST_F(Editor, EveryWayOutOfAFailedUploadsResultKeepsThePhotosAndMarks) {
  Open();
  Plug<GameServerPort>(std::make_shared<ServerAddress>("http://127.0.0.1:9"));
  ChooseBoth();
  Mark({-300, 100});
  Mark({250, -150});
  // The three ways run one after another in the same editor, so each round also shows that the
  // work kept by the one before can be sent again.
  for (const char* way : {"btnPlay", "closeBtn", "back"}) {
    SCOPED_TRACE(way);
    Send();
    AwaitResult();
    ASSERT_TRUE(Result().ErrorMsg.has_value());
    if (std::string(way) == "back") {
      player->Back();
    } else {
      player->Tap(way);
    }
    player->Wait(Settling);
    // The same play button leads to the hub after a successful upload; after a failure it has to
    // stay here, or the work would be lost.
    EXPECT_EQ(player->Scene(), "PhotoEditor") << "\"Your photos and marks are kept.\"";
    EXPECT_EQ(player->TopDialog(), "");
    EXPECT_EQ(Numbers(*Area().upAnswerBuild), (std::vector<int>{1, 2}));
    EXPECT_EQ(Numbers(*Area().downAnswerBuild), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Area().upPictureArea->texture && Area().downPictureArea->texture);
  }
}

TEST_F(Editor, AfterAnUploadTheFeedAndMyLevelsShowTheNewLevel) {
  GameServer server({.dataFolder = folder / "server", .contentFolder = ""});
  Open();
  Plug<GameServerPort>(std::make_shared<ServerAddress>(server.Url()));
  const Json login = Json::Object({{"authType", 1}, {"uniqId", "ada"}, {"firstName", "Ada"}});
  const std::optional<Json> answer = Json::Parse(Fetch({.url = server.Url() + "/user/login",
                                                        .method = HttpRequest::Method::Post,
                                                        .body = login.ToString()})
                                                     .body);
  ASSERT_TRUE(answer);
  // Logs in under the id the server gave out, so that the upload belongs to this user and appears
  // among her own levels.
  LoginHelper::SaveUserInfo({.Id = (*answer)["data"]["userId"].AsString(),
                             .Name = "Ada",
                             .AuthType = AuthType::Facebook});
  // The hub is seen first, so that its pages are kept: the public feed and her levels, none yet.
  const auto hub = [this]() -> BattleMainController& { return Find<BattleMainController>(); };
  // Waits for the list's request to finish and then half a second for its rows. A false result
  // means the request did not complete in time.
  const auto settled = [this](const BasePhotoList& list) {
    const bool done =
        player->WaitUntil([&list] { return list.requestState == RequestState::Done; });
    player->Wait(0.5);
    return done;
  };
  SceneNavigator::GotoBattleMain();
  player->Wait(Settling);
  ASSERT_TRUE(settled(*hub().photoLevelList));
  player->Tap("OnUserInfoBtnClick");
  ASSERT_TRUE(settled(*hub().postsList));
  EXPECT_TRUE(player->Sees("nullHint"));
  // And the public feed as a level opened from it saved it, for the hub to come back to.
  OnlineGameManager::Instance().SetListData(
      ListType::Photo,
      {std::make_shared<std::vector<PhotoFeedModel>>(1, PhotoFeedModel{.LevelID = "older"}), 0, 1,
       1});

  SceneNavigator::GotoPhotoEditor();
  player->Wait(Settling);
  ChooseBoth();
  Mark({0, 0});
  Send();
  AwaitResult();
  ASSERT_TRUE(Result().LevelId.has_value()) << Result().ErrorMsg.value_or("");
  // Copied before the tap closes the dialog, and compared again after the restart.
  const std::string levelId = *Result().LevelId;
  player->Tap("btnPlay");
  player->Wait(Settling);
  ASSERT_EQ(player->Scene(), "BattleMain");
  ASSERT_TRUE(settled(*hub().photoLevelList));
  ASSERT_FALSE(hub().photoLevelList->feedModels->empty());
  EXPECT_EQ(hub().photoLevelList->feedModels->front().LevelID, levelId);

  // Her own levels were last asked for before the upload; that page is out of date also after a
  // restart.
  player->Restart();
  player->Wait(Settling);
  if (player->TopDialog() == "RewardDialog") player->Back();
  // Plugged in once more for the restarted game, before the hub sends its first request.
  Plug<GameServerPort>(std::make_shared<ServerAddress>(server.Url()));
  SceneNavigator::GotoBattleMain();
  player->Wait(Settling);
  ASSERT_TRUE(settled(*hub().photoLevelList));
  player->Tap("OnUserInfoBtnClick");
  ASSERT_TRUE(settled(*hub().postsList));
  // The empty page seen before the upload was kept as well; finding one level here shows that it
  // was asked for again.
  ASSERT_EQ(hub().postsList->feedModels->size(), 1u);
  EXPECT_EQ(hub().postsList->feedModels->front().LevelID, levelId);
  EXPECT_FALSE(player->Sees("nullHint")) << "\"No levels here yet.\" for ten minutes";
}

TEST_F(Editor, LeavingWithAPhotoOrAMarkAsksFirstAndLeavingEmptyDoesNot) {
  Open();
  // Takes either the back key or the name of a button, so that it also serves to answer the
  // question itself.
  const auto leave = [this](const std::string& way) {
    if (way == "back") {
      player->Back();
    } else {
      player->Tap(way);
    }
    player->Wait(Settling);
  };
  // The on-screen button and the back key must follow the same rule, so both run through the whole
  // sequence.
  for (const char* way : {"OnBackClick", "back"}) {
    SCOPED_TRACE(way);
    leave(way);
    EXPECT_EQ(player->Scene(), "BattleMain") << "nothing to lose";
    SceneNavigator::GotoPhotoEditor();
    player->Wait(Settling);

    Choose("upContainerButton", PhotoFile("first.jpg", 1600, 1200));
    leave(way);
    ASSERT_EQ(player->TopDialog(), LeaveEditorDialog::TemplateName) << "one photo is work";
    player->Tap("stayBtn");
    player->Wait(Settling);
    Choose("downContainerButton", PhotoFile("second.jpg", 1200, 1600));
    Mark({0, 0});
    // Closing the question or pressing back on it counts as staying; leaving takes the button
    // meant for it.
    for (const char* stay : {"stayBtn", "closeBtn", "back"}) {
      leave(way);
      ASSERT_EQ(player->TopDialog(), LeaveEditorDialog::TemplateName) << stay;
      leave(stay);
      EXPECT_EQ(player->Scene(), "PhotoEditor") << stay;
      EXPECT_EQ(player->TopDialog(), "") << stay;
      EXPECT_EQ(Numbers(*Area().upAnswerBuild), (std::vector<int>{1})) << stay;
    }
    leave(way);
    player->Tap("leaveBtn");
    player->Wait(Settling);
    EXPECT_EQ(player->Scene(), "BattleMain");
    EXPECT_EQ(player->TopDialog(), "");
    // The next round expects an editor without photos, since it begins by leaving with nothing to
    // lose.
    SceneNavigator::GotoPhotoEditor();
    player->Wait(Settling);
  }
}

TEST_F(Editor, ASharedLevelsLinkAsksBeforeItTakesThePlayerFromTheirWork) {
  Open();
  ChooseBoth();
  Mark({0, 0});
  player->Send("DeepLink", "OpenLevel", "1");
  player->Wait(Settling);
  ASSERT_EQ(player->TopDialog(), LeaveEditorDialog::TemplateName);
  player->Tap("stayBtn");
  // Lets five more seconds pass, so that a link which was merely put off, not dropped, would show
  // itself by changing the scene.
  for (int i = 0; i < 100; ++i) player->Wait(0.05);
  EXPECT_EQ(player->Scene(), "PhotoEditor");
  EXPECT_EQ(Numbers(*Area().upAnswerBuild), (std::vector<int>{1}));

  player->Send("DeepLink", "OpenLevel", "1");
  player->Wait(Settling);
  ASSERT_EQ(player->TopDialog(), LeaveEditorDialog::TemplateName);
  player->Send("DeepLink", "OpenLevel", "1");  // A second link while it asks: one question.
  player->Wait(Settling);
  EXPECT_EQ(Dialog<>::Stacked().size(), 1u);
  player->Tap("leaveBtn");
  // Following the link includes fetching the level, so the test waits for the scene and not for a
  // fixed time.
  player->WaitUntil([this] { return player->Scene() == "PhotoBattle"; });
  EXPECT_EQ(player->Scene(), "PhotoBattle") << "the link is followed once the player agrees";
}

TEST_F(Editor, TheBackKeyOnAnUploadsResultLeavesTheEditorSoNothingIsSentTwice) {
  GameServer server({.dataFolder = folder / "server", .contentFolder = ""});
  Open();
  Plug<GameServerPort>(std::make_shared<ServerAddress>(server.Url()));
  ChooseBoth();
  Mark({0, 0});
  Send();
  AwaitResult();
  ASSERT_TRUE(Result().LevelId.has_value()) << Result().ErrorMsg.value_or("");
  // After a success the back key does the opposite of what it does after a failure: staying would
  // leave the finished level ready to be sent a second time.
  player->Back();
  player->Wait(Settling);
  EXPECT_EQ(player->Scene(), "BattleMain");
  EXPECT_EQ(player->TopDialog(), "");
}

TEST_F(Editor, ASaveThatTheHostNeverAnswersEndsInAMessageAndARetry) {
  // Starts the player without a host, so the request to compress the photos gets no reply.
  Open(false);
  ChooseBoth();
  Mark({0, 0});
  Send();
  // Stops one second short of the limit, while the save must still be running behind its
  // transition dialog. The two seconds after that carry it past the limit.
  player->Wait(PhotoEditorGameArea::CompressionPatience - 1);
  EXPECT_NE(Stage::Current().SceneRoot().GetInChildren<LevelTransitionDialog>(), nullptr);
  EXPECT_TRUE(Area().IsSaving());
  player->Wait(2);
  ASSERT_EQ(player->TopDialog(), UploadResultDialog::TemplateName);
  EXPECT_EQ(Result().ErrorMsg, PhotoEditorGameArea::HostSilent);
  EXPECT_TRUE(player->Sees("btnRetry"));
  EXPECT_EQ(Area().upAnswerBuild->getAnswers().size(), 1u);
  // The save must be over as well, not just reported as failed, and the mark must still be there,
  // or the retry on offer would have nothing to work with.
  EXPECT_FALSE(Area().IsSaving());
}

}  // namespace
}  // namespace mirelune
