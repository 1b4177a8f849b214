#include "host/feedback/rate_us_dialog.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kit/kit.h"
#include "templates/host/host_templates.h"

namespace mirelune {
namespace {

// The dialog opens short, with the question, the stars and a way to decline; choosing a star
// grows it downwards to make room for the panel of that choice, which waits under the fold.
constexpr float Width = kit::measure::SheetWidth;
constexpr float ShortHeight = 860;
constexpr float Margin = 80;  // Room round the paper for the ribbon and the close button.
constexpr float TopAt = 250;
constexpr float StarsAt = 10;
constexpr float ButtonsAt = -270;
constexpr float ChoicePanelBelow = -300;  // From the decline button.
constexpr float StarSize = 140;

Node& ChoicePanel(Node& parent, std::string name, std::string words) {
  Node& panel = kit::Column(parent, std::move(name)).At({0, ChoicePanelBelow});
  kit::Paragraph(panel, std::move(words), {kit::type::Body, kit::Ground::Paper, Width - 160});
  return panel;
}

}  // namespace

Node& MakeRateUsDialog(Node& parent) {
  Node& layer = kit::Layer(parent, "Dialog");
  Image& shade = kit::Shade(layer);
  RateUsDialog& dialog = layer.Add<RateUsDialog>();
  dialog.background = &shade;

  // What slides, and what grows: the clipped content and the paper behind it.
  Node& content =
      layer.AddChild("rectContent").Sized({Width + 2 * Margin, ShortHeight + 2 * Margin});
  dialog.panel = content;
  dialog.rectContent = content;
  // Everything but the margin under the paper: what waits below it stays hidden.
  Node& fold = content.AddChild("fold").Fill(0, Margin, 0, 0);
  fold.Add<RectMask>();
  // The middle of the content, from which the parts are placed.
  Node& middle = fold.AddChild("middle").At({0, -Margin / 2});
  Node& paper = middle.AddChild("rectPanelBg").Sized({Width, ShortHeight});
  paper.Add<Image>(kit::Art("Kit/sheet", kit::art::SheetRim)).takesHits = true;
  dialog.rectPanelBg = paper;

  Node& top = middle.AddChild("rectTop").At({0, TopAt});
  dialog.rectTop = top;
  Node& ribbon = top.AddChild("ribbon").At({0, ShortHeight / 2 - TopAt - 20}).Sized({560, 150});
  ribbon.Add<Image>(kit::Art("Kit/ribbon", kit::art::RibbonRim));
  kit::Lettering(ribbon, "title", "ENJOYING IT?", kit::type::Title, kit::palette::RibbonEdge)
      .Owner()
      .Fill(48, 26, 48, 12);
  kit::Picture(top, "face", "Host/rate_face", {150, 150}).Owner().At({0, 20});
  dialog.rateText =
      kit::Label(top, "rateText", "", {kit::type::Heading, kit::Ground::Paper, Width - 140});
  dialog.rateText->Owner().At({0, -110});

  Node& stars = kit::Row(middle, "rectStars", 14).At({0, StarsAt});
  dialog.rectStars = stars;
  dialog.sprites = {kit::Art("Host/star_unlit"), kit::Art("Host/star_lit")};
  for (int i = 0; i < 5; ++i) {
    Node& star = stars.AddChild("OnStarClick" + std::to_string(i + 1)).Sized({StarSize, StarSize});
    star.Add<Image>(dialog.sprites[0]);
    // A star pops by itself when it is chosen, so it does without the button's own press.
    AnimatedButton& button = star.Add<AnimatedButton>();
    button.hasAnim = false;
    dialog.stars[i] = button;
  }

  Node& buttons = middle.AddChild("rectButtons").At({0, ButtonsAt});
  dialog.rectButtons = buttons;
  dialog.back = kit::Button(buttons, "back", "NO, THANKS", kit::Violet, 420);

  Node& four =
      ChoicePanel(buttons, "fourPanel", "What kept it from five stars? Tell us, and we'll fix it.");
  dialog.fourPanel = four;
  dialog.submit = kit::WideButton(four, "submit", "TELL US", kit::Green);

  Node& five = ChoicePanel(buttons, "fivePanel", "Thank you!\nWould you say so in the store?");
  five.Hidden();
  dialog.fivePanel = five;
  kit::WideButton(five, "RateUsFiveStar", "RATE 5 STARS", kit::Gold)
      .onClick.Add(dialog, &RateUsDialog::RateUsFiveStar);

  AnimatedButton& close = kit::IconButton(paper, "close", "Kit/icon_close", kit::Rose, 124);
  close.Owner().Pin(anchor::TopRight, {-6, -6}).pivot = anchor::Center;
  close.onClick.Add(dialog, &RateUsDialog::OnCloseClick);
  dialog.close = close;
  return layer;
}

}  // namespace mirelune
