// One community level of a feed, as the feeds and the community routes pass it around.
#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"

namespace mirelune {

struct PhotoFeedModel {
  std::string LevelID;
  std::string PreviewImage1URL;
  std::string LevelImage1URL;
  std::string LevelImage2URL;
  std::string AuthorID;
  std::string AuthorName;
  std::string AvatarImageURL;
  int LikeCount = 0;
  int PlayCount = 0;

  // One model per entry of a feed's JSON array, in order.
  static std::vector<PhotoFeedModel> CreateModelList(const Json& entries);
  // One model from its entry's JSON object.
  static PhotoFeedModel CreateModel(const Json& entry);

  friend bool operator==(const PhotoFeedModel&, const PhotoFeedModel&) = default;
};

// One parsed feed page.
struct PhotoFeedModelList {
  int PagesCount = 0;
  std::vector<PhotoFeedModel> PhotoFeedModels;
};

}  // namespace mirelune
