/*
 * Builds the short scene that closes each chapter and registers it once per chapter. The texts and
 * pictures sit in one table, and a single builder lays out any entry of it. The layer's animation
 * then fades the scene in, raises the character, types and holds each line in turn, fades out and
 * destroys the story component.
 */
#include "templates/story/endings.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/tween/animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "story/openings/story_ending.h"

namespace mirelune {
namespace {

constexpr Vec2 SceneSize{1080, 1400};
constexpr Vec2 CharacterSize{520, 706};
constexpr float FadeSeconds = 0.5f;
constexpr float RiseSeconds = 0.6f;
constexpr float LetterSeconds = 0.035f;  // Each letter of a line, as it is typed out.
// Once a line stands whole, it stays long enough for a young reader to take it in.
constexpr float ReadPauseSeconds = 1.5f;
constexpr float WordSeconds = 0.45f;

struct Line {
  const char* speaker;
  const char* picture;
  const char* words;
};

// Counts words as spaces plus one. "Case closed. The Moon Lantern shines again!" has 6 spaces, so
// 7 words, and stays 1.5 + 7 * 0.45 = 4.65 seconds. A double space would count as an extra word.
float ReadSeconds(const std::string& words) {
  const auto count = 1 + std::count(words.begin(), words.end(), ' ');
  return ReadPauseSeconds + WordSeconds * static_cast<float>(count);
}

struct Ending {
  int chapter;
  const char* ribbon;
  // Needs at least one entry, because MakeEnding takes the first picture from the front of the
  // list.
  std::vector<Line> lines;
};

// The table is built once and lives until the program ends. The registered builders keep
// references to its entries, so it must stay unchanged after registration.
const std::vector<Ending>& Endings() {
  static const std::vector<Ending> endings{
      {1,
       "CHAPTER 1",
       {{"Wren", "Characters/Ending_001_w",
         "The manor has told us all it knows, Biscuit. Now we think it through."}}},
      {2,
       "CHAPTER 2",
       {{"Marlow", "Characters/Ending_002_w",
         "Three letters out, and one reply. It blew away towards the old quarter!"}}},
      {3,
       "CHAPTER 3",
       {{"Ms Quill", "Characters/Ending_003_w",
         "The rain has stopped, but take the umbrella anyway. And mind you put every scrap "
         "together, dear."}}},
      {4,
       "CHAPTER 4",
       {{"Pip", "Characters/pip_sad",
         "Please don't be cross with Mr Finch. He only ever wanted to help."}}},
      {5,
       "CHAPTER 5",
       {{"Wren", "Characters/wren",
         "The mill has gone quiet, Biscuit. Get some sleep. Tomorrow is festival day."}}},
      {6,
       "CASE CLOSED",
       {{"Lady Odile", "Characters/odile",
         "I cracked it myself when I was nine, dear. How do you think Mr Finch learned to mend "
         "it?"},
        {"Wren", "Characters/Ending_001_w", "Case closed. The Moon Lantern shines again!"}}},
  };
  return endings;
}

Node& MakeEnding(Node& parent, const Ending& ending) {
  Node& layer = kit::Layer(parent, "Ending", SortingLayer::Overlay);
  story::StoryEnding& story = layer.Add<story::StoryEnding>();
  FadeGroup& fade = layer.Add<FadeGroup>();
  // Starts unseen, as the timeline's first step raises the alpha to 1.
  fade.alpha = 0;
  // Takes the touches, so they don't reach whatever lies under the ending.
  kit::Block(layer, "night", kit::palette::NightDeep).takesHits = true;
  // The chapter is padded to three digits: chapter 1 shows "Openings/scene_001".
  kit::Picture(layer, "scene", fmt::format("Openings/scene_{:03}", ending.chapter), SceneSize)
      .Owner()
      .Pin(anchor::Top);

  Image& picture = kit::Picture(layer, "character", ending.lines.front().picture, CharacterSize);
  // The character waits just below the screen. With the pivot at its feet and an offset of -706,
  // its own height, its head is level with the bottom edge, and the timeline later lifts the feet
  // to 330.
  Node& character = picture.Owner().Pin(anchor::Bottom, {0, -CharacterSize.y});
  character.pivot = anchor::Bottom;

  Node& ribbon = layer.AddChild("ribbon").Pin(anchor::Top, {0, -160}).Sized({760, 150});
  ribbon.Add<Image>(kit::Art("Kit/ribbon", kit::art::RibbonRim));
  kit::Lettering(ribbon, "title", ending.ribbon, kit::type::Title, kit::palette::RibbonEdge)
      .Owner()
      .Fill(48, 26, 48, 12);

  Node& box = layer.AddChild("box").Pin(anchor::Bottom, {0, 90}).Sized({980, 380});
  box.Add<Image>(kit::Art("Kit/sheet", kit::art::SheetRim));
  Node& column = kit::Column(box, "column", 16).Pin(anchor::Center);
  Text& speaker = kit::Heading(column, "speaker", "");
  Text& words = kit::Paragraph(column, "words", "", {kit::type::Body, kit::Ground::Paper, 820});
  words.Owner().Sized({820, 200});

  // The nodes are held by reference and belong to this same layer, while the lines are copied into
  // the lambda.
  layer.Add<Animation>([&story, &fade, &character, &picture, &speaker, &words,
                        lines = ending.lines](Sequence& timeline) {
    timeline.Append(DoFade(fade, 1, FadeSeconds))
        .Append(DoAnchorPosY(character, 330, RiseSeconds).SetEase(Ease::OutBack));
    for (const Line& line : lines) {
      const std::string said = line.words;
      // Speaker, picture and words change when playback gets here, not while the timeline is put
      // together. Otherwise chapter 6 would open with its second speaker, Wren, in place of Lady
      // Odile. The line is copied because the callback outlives the loop.
      timeline.AppendCallback([&speaker, &words, &picture, line] {
        speaker.text = line.speaker;
        picture.sprite = kit::Art(line.picture);
        words.text.clear();
      });
      // Typing time grows with the length, which keeps the pace the same for every line: 43
      // characters take 43 * 0.035, about 1.5 seconds. The reading pause starts only after that.
      timeline.Append(DoText(words, said, LetterSeconds * static_cast<float>(said.size())))
          .AppendInterval(ReadSeconds(said));
    }
    // Destroy comes after the fade, so the scene is already invisible when it goes.
    timeline.Append(DoFade(fade, 0, FadeSeconds)).AppendCallback([&story] { story.Destroy(); });
  });
  return layer;
}

}  // namespace

void RegisterEndings() {
  for (const Ending& ending : Endings()) {
    // The path is a format string filled with the chapter number, which gives each ending its own
    // key. fmt::runtime lets fmt take it without a compile-time check.
    Templates::Current().Add(
        fmt::format(fmt::runtime(story::StoryEnding::TemplatePath), ending.chapter),
        [&ending](Node& parent) -> Node& { return MakeEnding(parent, ending); });
  }
}

}  // namespace mirelune
