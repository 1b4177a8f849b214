// How the desktop's local profile sheet looks.
#include "desktop/local_profile_login.h"
#include "engine/scene/templates.h"
#include "engine/ui/input_field.h"
#include "kit/kit.h"

namespace mirelune {
namespace {

constexpr Vec2 FieldSize{700, 130};

}  // namespace

LocalProfileSheet& MakeLocalProfileSheet(Node& parent) {
  // The builder hangs the sheet under the node it is handed, fills it in order and returns the
  // sheet's node, while callers of this function get the component itself.
  return Instantiate<LocalProfileSheet>(
      [](Node& under) -> Node& {
        auto [sheet, column] = kit::Sheet<LocalProfileSheet>(under, "SIGN IN");
        kit::Picture(column, "profile", "Community/avatar", {150, 150});
        kit::Paragraph(column,
                       "This is a local profile, kept on this computer. Choose the name that "
                       "other players will see beside your levels. No password is needed.",
                       {});
        // The limit comes from LocalProfileSheet, so the field and the sheet cannot disagree on
        // how long a name may be.
        sheet.nameField = kit::TypingCard(column, "nameField", FieldSize,
                                          LocalProfileSheet::NameLimit, "Your display name");
        Text& problem = kit::Label(column, "problem", "Please type a name first.",
                                   {kit::type::Small, kit::Ground::Paper});
        problem.color = kit::palette::Alert;
        // The message already has its final words and starts hidden, so reporting an empty name
        // takes no more than showing this node.
        problem.Owner().Hidden();
        sheet.problem = problem;
        Node& buttons = kit::Row(column);
        sheet.closeBtn = kit::Button(buttons, "OnCancel", "CANCEL", kit::Violet);
        sheet.signInBtn = kit::Button(buttons, "OnSignIn", "SIGN IN", kit::Green);
        return sheet.Owner();
      },
      parent);
}

}  // namespace mirelune
