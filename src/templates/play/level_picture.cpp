/*
 * Builds what lies on a level's pictures: the picture with an overlay for each difference, the
 * marks for right and wrong taps, the hint effects and the guides. A maker adds its node under the
 * given parent, ties the node's component to the images or nodes it works on, and returns the
 * result. MakeLevelPicture hands the two mark makers straight to the PictureArea, while the
 * effects and guides are reached through the paths that RegisterPictureEffects adds.
 */
#include "engine/core/tasks.h"
#include "engine/draw/content.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "foundation/widgets/effects.h"
#include "kit/kit.h"
#include "play/clock/bottom_bar.h"
#include "play/hints/hint_effects.h"
#include "play/pictures/guide.h"
#include "play/pictures/marks.h"
#include "play/pictures/picture_area.h"
#include "templates/play/play_templates.h"

namespace mirelune {

Node& MakeCorrectMark(Node& parent) {
  Node& mark = parent.AddChild("correctMark").Sized({200, 200});
  Image& ring = mark.Add<Image>(kit::Art("Play/correct_mark"));
  // A radial fill lets the ring be drawn as a sweep, by changing the filled share of the image.
  ring.fill = Image::Fill::Radial;
  mark.Add<CorrectAnim>();
  // The child that the mirrored picture turns back.
  Node& glow = mark.AddChild("glow").Sized({64, 64});
  glow.Add<Image>(kit::Art("Play/sparkle")).color.a = 0.85f;
  glow.At({62, 62});
  return mark;
}

Node& MakeWrongMark(Node& parent) {
  Node& mark = parent.AddChild("wrongMark").Sized({120, 120});
  MarkWrong& strokes = mark.Add<MarkWrong>();
  // The side's name serves three times: as the child's name, as the end of the art's path and to
  // choose the field. The right stroke is added first, so the left one lies over it.
  for (const char* side : {"right", "left"}) {
    Image& stroke = kit::Picture(mark, side, std::string("Play/wrong_") + side);
    stroke.fill = Image::Fill::Horizontal;
    (std::string(side) == "right" ? strokes.right : strokes.left) = stroke;
  }
  return mark;
}

namespace {

// Sparks thrown out of a filled slot; the node goes when they have died down.
Node& MakeSparkles(Node& parent) {
  Node& burst = parent.AddChild("CorrectParticle").Sized({160, 160});
  Particles& sparks = burst.Add<Particles>();
  sparks.sprite = kit::Art("Play/sparkle");
  sparks.burst = 14;
  // With no steady rate, the 14 sparks of the burst are the whole effect.
  sparks.rate = 0;
  sparks.duration = 0.1f;
  sparks.lifetime = {0.5f, 0.9f};
  sparks.speed = {160, 320};
  sparks.size = {26, 44};
  sparks.spin = {-180, 180};
  sparks.drag = 1.5f;
  // The last spark is gone by 0.1 + 0.9 = 1.0 seconds, so removing the node at 1.2 cuts none of
  // them short. Raise this delay along with the duration or the lifetime.
  Tasks::After(burst, 1.2f, [&burst] { burst.Destroy(); });
  return burst;
}

Particles& Glitter(Node& parent, float radius) {
  Particles& glitter = parent.AddChild("particleSystem").Fill().Add<Particles>();
  glitter.sprite = kit::Art("Play/sparkle");
  glitter.looping = true;
  // Eight sparks a second, living 0.6 to 1.1 seconds, keep roughly five to nine of them in view at
  // a time.
  glitter.rate = 8;
  glitter.emitRadius = radius;
  glitter.lifetime = {0.6f, 1.1f};
  glitter.speed = {10, 40};
  glitter.size = {24, 40};
  glitter.spin = {-90, 90};
  return glitter;
}

Node& MakeAreaHint(Node& parent) {
  Node& area = parent.AddChild("AreaHint").Sized({512, 350});
  AreaHintAnim& anim = area.Add<AreaHintAnim>();
  Image& circle = area.AddChild("circle").Fill().Add<Image>(kit::Art("Play/area_hint", 90));
  anim.circleImage = circle;
  // The radius of 160 stays within half the area's height, 175, so the sparks start inside the
  // circle. The ring of MakeAutoHint likewise takes 90 against a half of 110.
  anim.particleSystem = Glitter(area, 160);
  return area;
}

Node& MakeAutoHint(Node& parent) {
  Node& ring = parent.AddChild("AutoHint").Sized({220, 220});
  AutoHintAnim& anim = ring.Add<AutoHintAnim>();
  Image& circle = ring.Add<Image>(kit::Art("Play/auto_hint"));
  circle.fill = Image::Fill::Radial;
  anim.circleImage = circle;
  anim.particleSystem = Glitter(ring, 90);
  return ring;
}

Node& MakeMagnifier(Node& parent) {
  Node& holder = parent.AddChild("HintMagnifier").Sized({200, 200});
  HintMagnifier& magnifier = holder.Add<HintMagnifier>();
  magnifier.magnifier = kit::Picture(holder, "magnifier", "Play/magnifier");
  return holder;
}

Node& MakeFloatHint(Node& parent) {
  Node& marker = parent.AddChild("FloatHint").Sized({150, 150});
  FloatHint& hint = marker.Add<FloatHint>();
  hint.image = marker.Add<Image>(kit::Art("Play/float_hint"));
  return marker;
}

Node& MakeAddTime(Node& parent) {
  Node& effect = parent.AddChild("AddTime").Sized({320, 140}).At({0, 260});
  AddTimeAnim& anim = effect.Add<AddTimeAnim>();
  anim.clock = kit::Picture(effect, "clock", "Play/clock", {104, 120});
  anim.clock->Owner().Pin(anchor::Left);
  anim.addTimeText = kit::Lettering(effect, "addTimeText", "+60s", 72, Color::Hex(0x1d6a2c));
  anim.addTimeText->color = Color::Hex(0x8dff9a);
  // The left inset of 110 clears the clock, which is 104 wide.
  anim.addTimeText->Owner().Fill(110, 0, 0, 0);
  return effect;
}

Node& MakeHandGuide(Node& parent) {
  Node& guide = parent.AddChild("HandGuide").Sized({200, 200});
  HandGuide& component = guide.Add<HandGuide>();
  Node& ring = kit::Picture(guide, "ring", "Play/auto_hint", {200, 200}).Owner();
  ring.Add<ShowAnswerAnim>();
  Node& hand = guide.AddChild("hand").Sized({150, 150}).At({50, -90});
  Image& picture = hand.Add<Image>(kit::Art("Play/hand_up"));
  GuideHand& frames = hand.Add<GuideHand>();
  frames.image = picture;
  // The raised hand comes first, the same art the image starts with, and the pressed hand second.
  frames.handsSprites = {kit::Art("Play/hand_up"), kit::Art("Play/hand_press")};
  component.handObject = hand;
  return guide;
}

Node& MakePinchGuide(Node& parent) {
  Node& guide = parent.AddChild("PinchGuide").Sized({420, 300});
  kit::Picture(guide, "hand", "Play/pinch_hand", {190, 190}).Owner().At({0, 40});
  Node& tip = guide.AddChild("tip").Sized({420, 110}).At({0, -105});
  tip.Add<Image>(kit::Art("Kit/pill", kit::art::PillRim));
  tip.Add<StaysInside>();
  Text& words = kit::Label(tip, "words", "Pinch or scroll to zoom",
                           {kit::type::Small, kit::Ground::Night, 380});
  // Insets of 20 at the sides leave 420 - 40 = 380 units, the width given to the label above.
  words.Owner().Fill(20, 6, 20, 6);
  return guide;
}

}  // namespace

// Adds one half of the level to the container. The result points to a component of the new node,
// so it is never null, and it must not be used after that node is gone.
PictureArea* MakeLevelPicture(Node& container, const PictureTemplate& source, bool findSame) {
  Node& picture = container.AddChild("picture").Sized({1024, 700});
  Image& raw = picture.Add<Image>();
  raw.takesHits = true;
  // The cast gives both branches the same type, so that FindSameArea, which has to derive from
  // PictureArea, can be handled as one from here on.
  PictureArea& area = findSame ? static_cast<PictureArea&>(picture.Add<FindSameArea>())
                               : picture.Add<PictureArea>();
  area.rawImage = raw;
  area.correctMarkPrefab = MakeCorrectMark;
  area.wrongMarkPrefab = MakeWrongMark;
  Content& content = Content::Current();
  int index = 0;
  for (const DiffItemTemplate& item : source.diffItems) {
    // The names count from 1 and the list from 0, so "diff1" is diffItems[0].
    Node& overlay = picture.AddChild("diff" + std::to_string(++index));
    overlay.Sized(item.size).At(item.anchoredPosition);
    Image& image = overlay.Add<Image>();
    if (!item.sprite.empty()) image.sprite = content.LoadSprite(item.sprite);
    // An image without a sprite is drawn as a plain block of colour, so a difference with neither
    // sprite is made transparent and leaves the picture beneath it visible.
    if (item.sprite.empty() && item.anotherSprite.empty()) image.color = Color::Clear();
    DiffItem& diff = overlay.Add<DiffItem>();
    diff.image = image;
    if (!item.anotherSprite.empty()) diff.anotherSprite = content.LoadSprite(item.anotherSprite);
    overlay.SetActive(item.active);
    // Inactive differences are added too, so that positions in this list match those in the source
    // template.
    area.diffItems.emplace_back(diff);
  }
  return &area;
}

void RegisterPictureEffects() {
  Templates& templates = Templates::Current();
  templates.Add("Prefabs/CorrectParticle", MakeSparkles);
  templates.Add("Prefabs/Effects/AreaHint", MakeAreaHint);
  templates.Add("Prefabs/Effects/AutoHint", MakeAutoHint);
  templates.Add("Prefabs/Hint/HintMagnifier", MakeMagnifier);
  templates.Add("Prefabs/Hint/FloatHint", MakeFloatHint);
  templates.Add("Prefabs/AddTime", MakeAddTime);
  // MakeLevelScene asks for the two guides by these exact paths, so a change here has to be made
  // there as well.
  templates.Add("Prefabs/Guide/HandGuide", MakeHandGuide);
  templates.Add("Prefabs/Guide/PinchGuide", MakePinchGuide);
}

}  // namespace mirelune
