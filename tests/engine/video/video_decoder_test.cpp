/*
 * Plays a one-second clip, decoded from Base64 into a scratch folder, through VideoDecoder,
 * checking size, frame times, end and rewind, and then that unusable bytes do not open.
 */
#include "engine/video/video_decoder.h"

#include <gtest/gtest.h>

#include "engine/data/digest.h"
#include "engine/data/files.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

// A WebM of 18 x 10 pixels: half a second of red, then half a second of blue.
constexpr const char* RedThenBlue =
    "GkXfo59ChoEBQveBAULygQRC84EIQoKEd2VibUKHgQJChYECGFOAZwEAAAAAAAHuEU2bdLpNu4tTq4QVSalmU6yBoU27"
    "i1OrhBZUrmtTrIHGTbuMU6uEElTDZ1OsggEMTbuMU6uEHFO7a1OsggHY7AEAAAAAAABZAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAVSalmoCrXsYMPQkBNgIRMYXZmV0GETGF2ZkSJiECPQAAAAAAAFlSua8GuAQAAAAAAADjXgQFzxYgAAAAAAAAAAZyB"
    "ACK1nIN1bmSIgQCGhVZfVlA4g4EBI+ODhB3NZQDgibCBErqBCpqBAhJUw2fRc3POY8CLY8WIAAAAAAAAAAFnyJhFo4dF"
    "TkNPREVSRIeLTGF2YyBsaWJ2cHhnyKJFo4hEVVJBVElPTkSHlDAwOjAwOjAxLjAwMDAwMDAwMAAAH0O2dfHngQCjvYEA"
    "AIDwAgCdASoSAAoAAEcIhYWIhYSIAgICdaoD+AP6AgoCHcD+/W7z/+OZNzDE/45t//FhPA4oyP/xUQCjrYEB9ADRAQAF"
    "EKwAGAxRUb/7lHAAAP7yZq//W/kv7fyX9wH8y31MD8PD8PfwABxTu2uRu4+zgQC3iveBAfGCAWLwgQM=";

// Samples the last pixel of the 18 x 10 frame, where a wrong size or row step would tell; a
// threshold of 200 leaves room for lossy colour.
bool ShowsRed(const VideoDecoder& video) { return *video.Frame().At(17, 9) > 200; }

TEST(VideoDecoder, ShowsEachFrameForItsTimeAndRewinds) {
  const ScratchFolder folder;
  WriteFileDurably(folder / "video", Base64Decode(RedThenBlue).value());
  const auto video = VideoDecoder::Open(folder / "video");
  ASSERT_TRUE(video);
  EXPECT_EQ(video->Width(), 18);
  EXPECT_NEAR(video->Duration(), 1, 0.01);
  for (int round = 0; round < 2; ++round) {
    // The red frame is already up after Open or Rewind, so 0.4 s brings no new frame and gives
    // false; 0.9 s passes the change at 0.5 s and gives true.
    EXPECT_FALSE(video->AdvanceTo(0.4));
    EXPECT_TRUE(ShowsRed(*video));
    EXPECT_TRUE(video->AdvanceTo(0.9));
    EXPECT_FALSE(ShowsRed(*video));
    EXPECT_FALSE(video->Ended());
    video->AdvanceTo(1);
    EXPECT_TRUE(video->Ended());
    ASSERT_TRUE(video->Rewind());
  }
}

TEST(VideoDecoder, RefusesWhatIsNotAVideoOfItsOwn) {
  const ScratchFolder folder;
  const std::string video = Base64Decode(RedThenBlue).value();
  WriteFileDurably(folder / "other", video);
  // The last input is an FFmpeg concat script naming the playable file beside it: Open would
  // succeed if it followed the script.
  for (const std::string& bytes :
       {std::string(), video.substr(0, 100), std::string("ffconcat version 1.0\nfile other\n")}) {
    WriteFileDurably(folder / "video", bytes);
    EXPECT_FALSE(VideoDecoder::Open(folder / "video"));
  }
}

}  // namespace
}  // namespace mirelune
