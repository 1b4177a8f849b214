// The templates of the story question mode: its screen and sub-modes, the levels' pictures and
// answer pages, its dialogs and effects, and the samples that open them.
#pragma once

#include "engine/scene/node.h"
#include "templates/play/play_templates.h"

namespace mirelune {

class GameMemoryMode;

void RegisterQuestionTemplates();

namespace question_look {

// Where every question picture stands on the screen, and how large it is shown.
inline constexpr Vec2 PictureCentre{0, -120};
inline constexpr float PictureSide = 1000;
inline constexpr float PictureScale = 1.04f;

// The clipped frame that a question picture is shown in, with its cream rim over it.
Node& PictureFrame(Node& parent, const std::string& name);

// The marks, the guide and the overlay that the pictures use; a miss is crossed as in a level.
Node& MakeCorrectMark(Node& parent);
using mirelune::MakeWrongMark;
Node& MakeMagnifyingGuide(Node& parent);
Node& MakeReadyGo(Node& parent);
Node& MakeWinAnimPanel(Node& parent);

void RegisterLevelTemplates();
void RegisterQuestionDialogs();

}  // namespace question_look
}  // namespace mirelune
