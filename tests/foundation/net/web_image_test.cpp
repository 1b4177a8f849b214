/*
 * Follows pictures and files from a loopback server into views, the memory cache and the disk. A
 * typical test sets a URL on a view, lets Settle step frames until the transfers and workers are
 * idle, and then reads the width of the texture shown; the served pictures differ in width, so the
 * number tells which one arrived. The server's list of request heads shows whether a transfer took
 * place or a cache answered. The download tests build on the same fixture but wait for a callback
 * instead of a view.
 */
#include "foundation/net/web_image.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/workers.h"
#include "engine/data/digest.h"
#include "engine/data/files.h"
#include "engine/picture/codec.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "foundation/net/download_manager.h"
#include "foundation/net/loopback_server.h"
#include "foundation/net/web_image_cache_manager.h"
#include "foundation/net/web_image_download_manager.h"
#include "support/engine_fixture.h"

namespace mirelune {
namespace {

namespace fs = std::filesystem;

// A picture of `width` x 1 pixels in one colour, as the server sends it.
std::string Png(int width, std::uint8_t red) {
  Bitmap bitmap = Bitmap::Blank(width, 1);
  // Writes the first byte of each pixel; the others keep what Blank gave them.
  for (int x = 0; x < width; ++x) *bitmap.At(x, 0) = red;
  return EncodePng(bitmap);
}

class WebPictureTest : public EngineTest {
 protected:
  WebPictureTest() { MakeLoader(); }

  // Kept apart from the constructor because a test that calls Restart has to put a loader into the
  // scene again.
  void MakeLoader() {
    Stage::Current().SceneRoot().AddChild("Loader").Add<WebImageDownloadManager>();
  }

  // Runs on the server's thread, so it is static and touches nothing of the fixture. "/text"
  // succeeds with a body that is no picture, "/to-disk" redirects to a local file, and other
  // paths, such as "/gone", get a 404.
  static std::string Answer(const std::string& target) {
    if (target == "/wide.png") return LoopbackServer::Reply(200, Png(4, 200));
    if (target == "/narrow.png") return LoopbackServer::Reply(200, Png(2, 90));
    if (target == "/text") return LoopbackServer::Reply(200, "<html>Sign in</html>");
    if (target == "/to-disk") {
      return "HTTP/1.0 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n";
    }
    return LoopbackServer::Reply(404, "");
  }

  template <class View>
  View& MakeView(const char* name, float width = 300) {
    Node& node = canvas->AddChild(name).Sized({width, 50});
    return node.Add<View>();
  }

  // Steps once before the first check, so that work waiting for a frame can begin. It gives up
  // silently after 400 frames; a transfer that hangs shows up in the caller's own checks.
  void Settle() {
    for (int frame = 0; frame < 400; ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
      if (!Busy()) return;
    }
  }

  // Looks for transfers under these URLs alone. A new path in Answer has to be added here too, or
  // Settle may return while it is still loading.
  bool Busy() const {
    WebImageDownloadManager* loader = WebImageDownloadManager::Instance();
    for (const char* path : {"/wide.png", "/narrow.png", "/text", "/to-disk", "/gone"}) {
      if (loader && loader->IsDownloading(server.url + path)) return true;
    }
    return Workers::Current().Busy();
  }

  // Gives 0 both when there is no RawImage and when it has no texture.
  static int WidthShown(WebRawImage& view) {
    const RawImage* shown = view.Owner().Get<RawImage>();
    return shown && shown->texture ? shown->texture->Pixels().width : 0;
  }

  std::string Url(const char* path) const { return server.url + path; }

  LoopbackServer server{Answer};
};

TEST_F(WebPictureTest, ViewsShareATransferAndShowOnlyTheirLatestUrl) {
  auto& first = MakeView<WebRawImage>("first");
  auto& second = MakeView<WebRawImage>("second");
  auto& sprite = MakeView<WebImage>("sprite");
  auto& changed = MakeView<WebRawImage>("changed");
  first.SetAspectFitWidth(true);
  first.SetWebSprite(Url("/wide.png"));
  second.SetWebSprite(Url("/wide.png"));
  second.SetWebSprite(Url("/wide.png"));
  sprite.SetWebSprite(Url("/wide.png"));
  changed.SetWebSprite(Url("/wide.png"));
  // Set while the first URL is still pending, so the picture of "/wide.png" must not end up in
  // this view.
  changed.SetWebSprite(Url("/narrow.png"));
  Settle();

  // Six calls on four views name two different URLs, and a repeated call on the same view adds no
  // transfer either.
  EXPECT_EQ(server.Heads().size(), 2u) << "one transfer for each URL";
  EXPECT_EQ(WidthShown(first), 4);
  EXPECT_EQ(WidthShown(second), 4);
  EXPECT_EQ(sprite.Owner().Get<Image>()->sprite.region.Size(), Vec2(4, 1));
  EXPECT_EQ(WidthShown(changed), 2) << "the earlier URL's picture came in over the later one";
  // The picture is 4 x 1 and the view 300 wide, so the height becomes 300 / 4 = 75. The second
  // view did not ask for a fit and keeps its 50.
  EXPECT_FLOAT_EQ(first.Owner().Height(), 75) << "the picture's proportions at the view's width";
  EXPECT_FLOAT_EQ(second.Owner().Height(), 50);

  // The next view takes the picture from memory; an empty URL clears it again.
  auto& later = MakeView<WebRawImage>("later");
  later.SetWebSprite(Url("/wide.png"));
  // No frame is stepped between setting the URL and this check, so the picture has to be there at
  // once.
  EXPECT_EQ(WidthShown(later), 4);
  later.SetWebSprite("");
  EXPECT_EQ(WidthShown(later), 0);
  EXPECT_EQ(server.Heads().size(), 2u);
}

TEST_F(WebPictureTest, AFailedTransferShowsNothingCachesNothingAndCanBeTriedAgain) {
  for (const char* path : {"/gone", "/text", "/to-disk"}) {
    auto& view = MakeView<WebRawImage>(path);
    view.SetWebSprite(Url(path));
    Settle();
    EXPECT_EQ(WidthShown(view), 0) << path;
    EXPECT_FALSE(WebImageDownloadManager::Instance()->IsDownloading(Url(path))) << path;
    EXPECT_FALSE(FileExists(WebImageCacheManager::LocalPath(Url(path)))) << path;
  }
  const std::size_t asked = server.Heads().size();
  auto& again = MakeView<WebRawImage>("again");
  // Asks again for a URL that failed above. Exactly one more request must reach the server, so the
  // failure is neither remembered nor retried on its own.
  again.SetWebSprite(Url("/gone"));
  Settle();
  EXPECT_EQ(server.Heads().size(), asked + 1) << "a failed URL was never asked for again";
}

TEST_F(WebPictureTest, ADestroyedViewIsToldNothing) {
  auto& view = MakeView<WebRawImage>("gone");
  view.SetWebSprite(Url("/wide.png"));
  // The node goes before a single frame has run, with the transfer still pending. The transfer is
  // finished all the same, which is why the next view has its picture without a Settle.
  view.Owner().Destroy();
  Settle();
  auto& other = MakeView<WebRawImage>("other");
  other.SetWebSprite(Url("/wide.png"));
  EXPECT_EQ(WidthShown(other), 4);
}

TEST_F(WebPictureTest, TheDiskCacheOutlivesTheRunAndServesOnlyItsOwnFiles) {
  auto& view = MakeView<WebRawImage>("view");
  view.SetWebSprite(Url("/wide.png"));
  Settle();
  ASSERT_TRUE(FileExists(WebImageCacheManager::LocalPath(Url("/wide.png"))));
  // The file is named by the MD5 of the whole URL, with no extension.
  EXPECT_EQ(fs::path(WebImageCacheManager::LocalPath(Url("/wide.png"))).filename().string(),
            Md5Hex(Url("/wide.png")));

  Restart();
  MakeLoader();
  const std::size_t asked = server.Heads().size();
  // Two rounds, so that the picture is asked for both before and after this run has loaded it;
  // neither may reach the server.
  for (int round = 0; round < 2; ++round) {
    auto& again = MakeView<WebRawImage>("again");
    again.SetWebSprite(Url("/wide.png"));
    Settle();
    EXPECT_EQ(WidthShown(again), 4);
  }
  EXPECT_EQ(server.Heads().size(), asked) << "the disk cache was passed over";
  // A picture read from disk is held in memory under the address of its local file, not under the
  // web URL, as the next two checks show.
  const std::string local = *WebImageCacheManager::Instance().GetLocalCacheUrl(Url("/wide.png"));
  EXPECT_TRUE(WebImageCacheManager::Instance().GetMemoryCacheTexture2D(local));
  EXPECT_FALSE(WebImageCacheManager::Instance().GetMemoryCacheTexture2D(Url("/wide.png")));

  // Both files hold a valid picture, so a width of 0 below comes from where they lie and not from
  // what they contain.
  WriteFileDurably(folder / "settings.json", Png(3, 1));
  WriteFileDurably(folder / "elsewhere.png", Png(3, 1));
  // The cases are files beside the cache folder, a path that starts in it and climbs out through
  // "..", a system file, and a scheme that is not supported.
  for (const std::string& url :
       {"file://" + (folder / "settings.json"), "file://" + (folder / "elsewhere.png"),
        "file://" + WebImageCacheManager::CacheFolder() + "/../elsewhere.png",
        std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x.png")}) {
    auto& refused = MakeView<WebRawImage>("refused");
    refused.SetWebSprite(url);
    Settle();
    EXPECT_EQ(WidthShown(refused), 0) << url;
  }
}

TEST_F(WebPictureTest, ADamagedCacheFileIsFetchedAnewAndMended) {
  const std::string local = WebImageCacheManager::LocalPath(Url("/wide.png"));
  // The first 20 bytes of a PNG reach just past the width in its header, so that file looks like a
  // picture but has no pixels. The second case is an empty file.
  for (const std::string& damaged : {Png(4, 200).substr(0, 20), std::string()}) {
    // Written before the restart, so that the new run finds the damaged file already in place.
    WriteFileDurably(local, damaged);
    Restart();
    MakeLoader();
    const std::size_t asked = server.Heads().size();
    auto& view = MakeView<WebRawImage>("view");
    view.SetWebSprite(Url("/wide.png"));
    // The transfer stands under the cached file's name, which Settle does not watch.
    for (int frame = 0; frame < 400 && WidthShown(view) == 0; ++frame) Settle();
    EXPECT_EQ(WidthShown(view), 4);
    EXPECT_EQ(server.Heads().size(), asked + 1);
    // The file has the server's exact bytes again, so the next run can use it.
    EXPECT_EQ(ReadFile(local), Png(4, 200)) << "the cache holds the picture again";
  }
}

// Entries with the same key stand side by side, and a lookup finds the oldest. "a" goes in twice,
// with widths 1 and 2; 49 more make 51 entries, which drops the first "a" and brings the second to
// light. The entry "y" then drops that one as well.
TEST(WebImageCacheManager, KeepsTheLatestFiftyAndFindsTheOldestEntryOfAUrl) {
  WebImageCacheManager cache;
  const auto texture = [](int width) { return std::make_shared<Texture>(Bitmap::Blank(width, 1)); };
  cache.CacheTexture2D("a", texture(1));
  cache.CacheTexture2D("a", texture(2));
  EXPECT_EQ(cache.GetMemoryCacheTexture2D("a")->Pixels().width, 1);
  for (int i = 0; i < 49; ++i) cache.CacheTexture2D("x" + std::to_string(i), texture(3));
  EXPECT_EQ(cache.GetMemoryCacheTexture2D("a")->Pixels().width, 2) << "the 51st pushes out one";
  cache.CacheTexture2D("y", texture(3));
  EXPECT_FALSE(cache.GetMemoryCacheTexture2D("a"));
}

class DownloadTest : public WebPictureTest {
 protected:
  // Runs one download to its end; gives what it reported, or none.
  std::optional<bool> Download(const std::string& url) {
    // Lives until the function returns, so the callback cannot outlast the local it writes to. A
    // failed download reports nothing, so it runs through all 400 frames and gives nullopt.
    DownloadManager download;
    std::optional<bool> reported;
    download.DownloadFile(url, [&](bool now) { reported = now; });
    for (int frame = 0; frame < 400 && !reported; ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return reported;
  }

  // Counts by prefix because the folder may hold other files, such as the settings.
  static std::vector<std::string> MediaFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(DownloadManager::PREFIX)) names.push_back(name);
    }
    return names;
  }
};

TEST_F(DownloadTest, KeepsTheTwentyNewestFilesAndReportsWhetherItDownloaded) {
  for (int i = 0; i < 25; ++i) {
    const fs::path file = folder / ("vdad_old" + std::to_string(i));
    WriteFileDurably(file, "x");
    // The ages run from 50 hours for number 0 down to 26 for number 24, so the lowest numbers are
    // the oldest.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(50 - i));
  }
  EXPECT_EQ(Download(Url("/wide.png")), true);
  const std::vector<std::string> left = MediaFiles(folder.Path());
  // The 25 old files are cut to 20, which removes numbers 0 to 4, and the new download makes 21.
  EXPECT_EQ(left.size(), 21u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(FileExists(folder / ("vdad_old" + std::to_string(i)))) << i;
  }
  EXPECT_EQ(ReadFile(DownloadManager::GetLocalFile(Url("/wide.png"))), Png(4, 200));
  EXPECT_TRUE(DownloadManager::GetLocalFile(Url("/wide.png")).ends_with(".png"));

  const std::size_t asked = server.Heads().size();
  // False means that the file was already there; a failure would give nullopt.
  EXPECT_EQ(Download(Url("/wide.png")), false) << "a file at hand is reported at once";
  EXPECT_EQ(server.Heads().size(), asked);
}

TEST_F(DownloadTest, AFailedOrRefusedDownloadReportsNothingAndLeavesNoFile) {
  for (const std::string& url : {Url("/gone"), Url("/to-disk"), std::string("file:///etc/hostname"),
                                 std::string("ftp://127.0.0.1/a.mp4")}) {
    EXPECT_EQ(Download(url), std::nullopt) << url;
    EXPECT_TRUE(MediaFiles(folder.Path()).empty()) << url;
  }
}

TEST_F(DownloadTest, AUrlCannotChooseTheFolderOrAnOverlongName) {
  const std::string overlong = "https://example.com/" + std::string(400, 'a') + ".mp4";
  // The URLs try parent folders, characters unfit for a file name, encoded slashes, a name of 400
  // letters, and a slash or a space within the extension.
  for (const std::string& url :
       {std::string("https://example.com/a/../../../b.mp4"),
        std::string("https://ex.com/?>>>?.mp4"),
        std::string("https://example.com/clip.mp4/../..%2f..%2fx"), overlong,
        std::string("https://example.com/v.m/p4"), std::string("https://example.com/v.a b")}) {
    const fs::path local = DownloadManager::GetLocalFile(url);
    EXPECT_EQ(local.parent_path(), folder.Path()) << url;
    EXPECT_TRUE(local.filename().string().starts_with("vdad_")) << url;
    // Leaves room for four more characters within the 255 bytes that common file systems allow for
    // a name.
    EXPECT_LE(local.filename().string().size() + 4, 255u) << url;
    EXPECT_EQ(local.filename().string().find_first_of("/ \\"), std::string::npos) << url;
  }
  EXPECT_TRUE(DownloadManager::GetLocalFile(overlong).ends_with(".mp4"));
  // Names that have to be shortened must still differ when the URLs differ just at the end.
  EXPECT_NE(DownloadManager::GetLocalFile(overlong), DownloadManager::GetLocalFile(overlong + "b"));
}

TEST_F(DownloadTest, AResourceIsKeptInTheCacheFolderAndReadBackAsAPicture) {
  // Makes a new manager for each call, so the second call can find the file on disk but not in the
  // first manager's state.
  const auto fetch = [this] {
    ResDownloadManager download;
    std::optional<std::string> reported;
    download.DownloadFile(Url("/narrow.png"), nullptr,
                          [&](const std::string& path) { reported = path; });
    for (int frame = 0; frame < 400 && !reported; ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return reported;
  };
  const std::optional<std::string> path = fetch();
  ASSERT_TRUE(path);
  EXPECT_EQ(fs::path(*path).parent_path(), fs::path(WebImageCacheManager::CacheFolder()));
  EXPECT_TRUE(fs::path(*path).filename().string().starts_with("lvr_"));
  const std::size_t asked = server.Heads().size();
  EXPECT_EQ(fetch(), path);
  EXPECT_EQ(server.Heads().size(), asked) << "a file at hand is reported at once";

  ResDownloadManager reader;
  for (const auto& [file, width] :
       {std::pair(*path, 2), std::pair(std::string("/etc/hostname"), 0)}) {
    // Starts at -1 to tell "not called yet" from 0, which means the callback came without a
    // picture. The file outside the cache folder must still get its callback.
    int shown = -1;
    reader.LoadLocalImage(file, [&](const std::shared_ptr<Texture>& picture) {
      shown = picture ? picture->Pixels().width : 0;
    });
    for (int frame = 0; frame < 100 && shown < 0; ++frame) Step();
    EXPECT_EQ(shown, width) << file;
  }
}

}  // namespace
}  // namespace mirelune
