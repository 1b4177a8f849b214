/*
 * Calls the register function of each part of the program in turn, so that one call at the start
 * makes all their templates known.
 */
#include "templates/templates.h"

#include "engine/scene/templates.h"
#include "templates/catalog/catalog_templates.h"
#include "templates/community/battle_templates.h"
#include "templates/community/community_templates.h"
#include "templates/community/editor/editor_templates.h"
#include "templates/foundation/foundation_templates.h"
#include "templates/host/host_templates.h"
#include "templates/play/play_templates.h"
#include "templates/story/chapter_story_templates.h"
#include "templates/story/questions/question_templates.h"
#include "templates/story/story_templates.h"

namespace mirelune {

// A new group of templates needs a line here. The question scene looks up its hint effects when it
// is built, not when it registers, so it doesn't depend on this order.
void RegisterTemplates() {
  RegisterFoundationTemplates();
  RegisterHostTemplates();
  RegisterCatalogTemplates();
  RegisterPlayTemplates();
  RegisterChapterStoryTemplates();
  RegisterStoryTemplates();
  RegisterCommunityTemplates();
  RegisterEditorTemplates();
  RegisterQuestionTemplates();
  RegisterBattleTemplates();
}

}  // namespace mirelune
