// The type names under which the event bus carries the rewarded-video results and host notices.
#pragma once

namespace mirelune {

// Holds compile-time text only, so it has no state and is used without an instance. Six groups,
// one per prefix, have the same four endings for loaded, rewarded, closed and clicked; the last
// name stands apart from them. Sender and listener have to use the same constant, since a mistyped
// literal would still compile. The constants are plain pointers, so == between two of them
// compares addresses, and a comparison of the text needs std::string or std::string_view on one
// side.
struct EventName {
  static constexpr const char* DOUBLE_VIDEO_LOADED = "doubleVideoLoaded";
  static constexpr const char* DOUBLE_VIDEO_REWARDED = "doubleVideoRewarded";
  static constexpr const char* DOUBLE_VIDEO_CLOSED = "doubleVideoClosed";
  static constexpr const char* DOUBLE_VIDEO_CLICKED = "doubleVideoClicked";
  static constexpr const char* HINT_VIDEO_LOADED = "hintVideoLoaded";
  static constexpr const char* HINT_VIDEO_REWARDED = "hintVideoRewarded";
  static constexpr const char* HINT_VIDEO_CLOSED = "hintVideoClosed";
  static constexpr const char* HINT_VIDEO_CLICKED = "hintVideoClicked";
  static constexpr const char* OL_HINT_VIDEO_LOADED = "olHintVideoLoaded";
  static constexpr const char* OL_HINT_VIDEO_REWARDED = "olHintVideoRewarded";
  static constexpr const char* OL_HINT_VIDEO_CLOSED = "olHintVideoClosed";
  static constexpr const char* OL_HINT_VIDEO_CLICKED = "olHintVideoClicked";
  static constexpr const char* RELIVE_VIDEO_LOADED = "reliveVideoLoaded";
  static constexpr const char* RELIVE_VIDEO_REWARDED = "reliveVideoRewarded";
  static constexpr const char* RELIVE_VIDEO_CLOSED = "reliveVideoClosed";
  static constexpr const char* RELIVE_VIDEO_CLICKED = "reliveVideoClicked";
  static constexpr const char* MORE_TIME_VIDEO_LOADED = "moreTimeVideoLoaded";
  static constexpr const char* MORE_TIME_VIDEO_REWARDED = "moreTimeVideoRewarded";
  static constexpr const char* MORE_TIME_VIDEO_CLOSED = "moreTimeVideoClosed";
  static constexpr const char* MORE_TIME_VIDEO_CLICKED = "moreTimeVideoClicked";
  // The texts of this group begin with "SC", unlike the constants, so a search for "scratch"
  // misses the raw strings.
  static constexpr const char* SCRATCH_VIDEO_LOADED = "SCVideoLoaded";
  static constexpr const char* SCRATCH_VIDEO_REWARDED = "SCVideoRewarded";
  static constexpr const char* SCRATCH_VIDEO_CLOSED = "SCVideoClosed";
  static constexpr const char* SCRATCH_VIDEO_CLICKED = "SCVideoClicked";
  static constexpr const char* EVENT_VIDEO_UPLOADED = "video_uploaded";
};

}  // namespace mirelune
