/*
 * Turns the feed entries of a server reply into flat models, taking level data and author data
 * from the two nested objects of each entry.
 */
#include "foundation/net/photo_feed_model.h"

namespace mirelune {

std::vector<PhotoFeedModel> PhotoFeedModel::CreateModelList(const Json& entries) {
  std::vector<PhotoFeedModel> models;
  for (const Json& entry : entries.Items()) models.push_back(CreateModel(entry));
  return models;
}

PhotoFeedModel PhotoFeedModel::CreateModel(const Json& entry) {
  const Json& level = entry["level"];
  const Json& user = entry["user"];
  // LevelImage1URL and LevelImage2URL are not filled from a feed entry and stay empty.
  return {.LevelID = level["levelId"].AsString(),
          .PreviewImage1URL = level["previewUrl"].AsString(),
          .AuthorID = user["userId"].AsString(),
          .AuthorName = user["userNick"].AsString(),
          .AvatarImageURL = user["profileUrl"].AsString(),
          .LikeCount = level["likeCount"].AsInt(),
          .PlayCount = level["playCount"].AsInt()};
}

}  // namespace mirelune
