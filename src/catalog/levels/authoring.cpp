/*
 * Layout helpers that log a distance, log a level id or rescale child positions, each doing its
 * work in one explicit call.
 */
#include "catalog/levels/authoring.h"

#include "catalog/levels/level_manager.h"
#include "engine/data/log.h"
#include "engine/scene/node.h"

namespace mirelune {

void CheckDistance::RenameAll() {
  if (target) Log("{}", Distance(Owner().LocalPosition(), target->LocalPosition()));
  Remove();
}

void FindLevelForConfig::Find() {
  const LevelManager& catalogue = LevelManager::Instance();
  const LevelInfo* slot = catalogue.GetLevelInfo(catalogue.GetChapter(chapter), order);
  Log("levelId -> {}", slot ? std::to_string(slot->Id) : "none");
}

void RestoreDiffLocalPosition::RestoreLocalPosition(Node& obj) const {
  // Reaches direct children only, and a second call would scale them again. A child at (540, 360)
  // moves to about (512, 350).
  for (Node* child : obj.Children()) {
    child->anchoredPosition = {child->anchoredPosition.x * xRatio,
                               child->anchoredPosition.y * yRatio};
  }
}

}  // namespace mirelune
