// What a player would see listed twice: a level that one shown list of the hub holds in two of
// its entries, or shows on two of its cards.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "community/hub/base_photo_list.h"
#include "community/hub/photo_feed_cell.h"
#include "engine/scene/node.h"

namespace mirelune {

// One line for each level listed twice, naming the list.
inline std::vector<std::string> ShownTwice(const Node& root) {
  std::vector<std::string> lines;
  const auto repeats = [&lines](const BasePhotoList& list, const std::vector<std::string>& ids,
                                const char* where) {
    std::set<std::string> seen;
    for (const std::string& id : ids) {
      if (!seen.insert(id).second) {
        lines.push_back(list.Owner().Path() + ": level " + id + " twice among its " + where);
      }
    }
  };
  for (const BasePhotoList* list : root.GetAllInChildren<BasePhotoList>()) {
    if (!list->Owner().IsShown()) continue;
    std::vector<std::string> entries;
    for (const PhotoFeedModel& entry : *list->feedModels) entries.push_back(entry.LevelID);
    repeats(*list, entries, "entries");
    std::vector<std::string> cards;
    for (const PhotoFeedCell* cell : list->Owner().GetAllInChildren<PhotoFeedCell>()) {
      if (cell->Owner().IsShown()) cards.push_back(cell->feedModel.LevelID);
    }
    repeats(*list, cards, "cards");
  }
  return lines;
}

}  // namespace mirelune
