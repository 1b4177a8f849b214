/*
 * Builds two overlays for a found clue: a layer with a single spark, and a full-screen card with
 * pictures, texts and a button. Each builder adds the story component to its layer, makes the
 * child nodes and stores them in the component's fields, so the component can reach them later
 * without a search by name.
 */
#include "templates/story/clue_effects.h"

#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "story/clues/clue_collection.h"
#include "story/clues/clue_fireworks_anim.h"

namespace mirelune {

Node& MakeClueFireworks(Node& parent) {
  Node& layer = kit::Layer(parent, "ClueFireworks", SortingLayer::Overlay);
  story::ClueFireworksAnim& flight = layer.Add<story::ClueFireworksAnim>();
  Image& spark = kit::Picture(layer, "spark", "Truth/spark", {140, 140});
  flight.spark = spark.Owner();
  return layer;
}

Node& MakeClueCollection(Node& parent) {
  Node& layer = kit::Layer(parent, "ClueCollection", SortingLayer::Dialog, 5);
  story::ClueCollection& card = layer.Add<story::ClueCollection>();
  // The group sits on the layer itself, so one alpha value covers the shade, the column and the
  // hint together.
  card.canvasGroup = layer.Add<FadeGroup>();
  Image& shade = kit::Shade(layer);
  shade.color.a = 0.86f;
  // The whole layer is the button, which lets a tap anywhere reach OnTap. Its animation is off
  // because the layer holds the entire card.
  AnimatedButton& tap = layer.Add<AnimatedButton>();
  tap.hasAnim = false;
  tap.onClick.Add(card, [&card] { card.OnTap(); });

  Node& column = kit::Column(layer, "column", 30).Pin(anchor::Center, {0, 80});
  card.characterImage = kit::Picture(column, "characterImage", "StoryUI/clue_001", {480, 400});
  Image& paper = kit::Card(column, "clueCard", {560, 560});
  card.clueImage = kit::Picture(paper.Owner(), "clueImage", "Kit/icon_question", {480, 480});
  card.title =
      kit::Lettering(column, "title", "NEW CLUE!", kit::type::Title, kit::palette::RibbonEdge);
  card.title->Owner().Sized({800, 100});
  card.clueText =
      kit::Paragraph(column, "clueText", "", {kit::type::Body, kit::Ground::Night, 860});
  AnimatedButton& check = kit::WideButton(column, "OnAnalyse", "ANALYSE", kit::Green);
  // The lambda holds the card by reference, which works because card and button belong to the same
  // layer.
  check.onClick.Add(card, [&card] { card.OnAnalyse(); });
  card.checkBtn = check.Owner();
  kit::Label(layer, "hint", "Tap anywhere to go on", {kit::type::Small, kit::Ground::Night, 800})
      .Owner()
      .Pin(anchor::Bottom, {0, 90});
  return layer;
}

}  // namespace mirelune
