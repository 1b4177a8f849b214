#include "engine/video/video_decoder.h"

#include <gtest/gtest.h>

#include "engine/data/digest.h"
#include "engine/data/files.h"
#include "support/scratch_folder.h"

namespace mirelune {
namespace {

// A WebM of 18 x 10 pixels: half a second of red, then half a second of blue.
constexpr const char* RedThenBlue =
    "GkXfo59ChoEBQveBAULygQRC84EIQoKEd2VibUKHgQJChYECGFOAZwEAAAAAAAHaEU2bdLpNu4tTq4QVSalmU6yBoU27"
    "i1OrhBZUrmtTrIHGTbuMU6uEElTDZ1OsggEETbuMU6uEHFO7a1OsggHE7AEAAAAAAABZAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAVSalmoCrXsYMPQkBNgIRMYXZmV0GETGF2ZkSJiAAAAAAAAAAAFlSua7muAQAAAAAAADDXgQFzxYgAAAAAAAAAAZyB"
    "ACK1nIN1bmSIgQCGhVZfVlA4g4EB4ImwgRK6gQqagQISVMNn0XNzzmPAi2PFiAAAAAAAAAABZ8iYRaOHRU5DT0RFUkSH"
    "i0xhdmMgbGlidnB4Z8iiRaOIRFVSQVRJT05Eh5QwMDowMDowMC4wMDAwMDAwMDAAAB9DtnXl54EAo72BAACA8AIAnQEq"
    "EgAKAABHCIWFiIWEiAICAnWqA/gD+gIKAh3A/v1u8//jmTcwxP+Obf/xYTwOKMj/8VEAo6GBAAAA0QEADxH8ABgM0M1Y"
    "25RwEgD+4cN/tojmETmJgAAcU7trkbuPs4EAt4r3gQHxggFa8IED";

bool ShowsRed(const VideoDecoder& video) { return *video.Frame().At(17, 9) > 200; }

TEST(VideoDecoder, ShowsEachFrameForItsTimeAndRewinds) {
  const ScratchFolder folder;
  WriteFileDurably(folder / "video", Base64Decode(RedThenBlue).value());
  const auto video = VideoDecoder::Open(folder / "video");
  ASSERT_TRUE(video);
  EXPECT_EQ(video->Width(), 18);
  EXPECT_NEAR(video->Duration(), 1, 0.01);
  for (int round = 0; round < 2; ++round) {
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
  for (const std::string& bytes :
       {std::string(), video.substr(0, 100), std::string("ffconcat version 1.0\nfile other\n")}) {
    WriteFileDurably(folder / "video", bytes);
    EXPECT_FALSE(VideoDecoder::Open(folder / "video"));
  }
}

}  // namespace
}  // namespace mirelune
