// The player's opinion of a level, sent as analytics events.
#pragma once

#include <string>

namespace mirelune {

class FeedbackUtils {
 public:
  // Line breaks become blanks, so that the report stays on one line.
  static void Feedback(const std::string& level, const std::string& name,
                       const std::string& content);
  static void Like(const std::string& level);
  static void Dislike(const std::string& level);
};

}  // namespace mirelune
