/*
 * Turns each opinion into one analytics event that names the level: written feedback goes out as
 * "edit", a like or a dislike as "feedback".
 */
#include "host/feedback/feedback_utils.h"

#include <algorithm>

#include "host/platform_utils.h"

namespace mirelune {
namespace {

std::string OnOneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

void FeedbackUtils::Feedback(const std::string& level, const std::string& name,
                             const std::string& content) {
  // The name "Ann" with "too", a line break and "hard" is reported as "Ann__too hard".
  PlatformUtils::ReportEvent("edit", level, OnOneLine(name) + "__" + OnOneLine(content));
}

void FeedbackUtils::Like(const std::string& level) {
  PlatformUtils::ReportEvent("feedback", level, "like");
}

void FeedbackUtils::Dislike(const std::string& level) {
  PlatformUtils::ReportEvent("feedback", level, "dislike");
}

}  // namespace mirelune
