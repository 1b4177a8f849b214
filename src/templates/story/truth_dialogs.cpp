/*
 * Builds the dialogs in which a chapter's truth is answered. Each puzzle builder calls TruthSheet
 * for the shared sheet, fills the body it returns with a design of its own, and hands the pieces
 * to the story components through their fields. A puzzle dialog gets either option buttons or
 * puzzle contents, and the builder sets the other to null. Views that come later in a puzzle are
 * built here too but switched off, so the components only have to turn them on. The reveal prompt
 * has a simpler sheet of its own.
 */
#include "templates/story/truth_dialogs.h"

#include <array>

#include "catalog/levels/level_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "foundation/dialogs/dialog_util.h"
#include "kit/kit.h"
#include "story/minigames/widgets/drag_chip_cell.h"
#include "story/truth/chapter_puzzle_dialog.h"
#include "story/truth/chapter_puzzle_mail.h"
#include "story/truth/chapter_puzzle_note.h"
#include "story/truth/chapter_puzzle_phone.h"
#include "story/truth/drawn_mark.h"
#include "story/truth/find_answer_dialog.h"
#include "story/truth/maze_game.h"
#include "templates/play/play_templates.h"
#include "templates/story/mini_game_widgets.h"

namespace mirelune {
namespace {

using namespace story;

constexpr float TruthWidth = 1000;
// Five cells and their four gaps take 5 * 150 + 4 * 18 = 822 units. A sixth would bring the row to
// 990 of the sheet's 1000, before any padding is taken off.
constexpr float BoardCell = 150;
constexpr float BoardGap = 18;
constexpr int BoardColumns = 5;  // As many as the sheet holds side by side.
constexpr float BodyWidth = TruthWidth - 2 * kit::measure::SheetPadding;
constexpr Color DimInk = Color::Hex(0x4a2a17);

// Binds a click to a member function of a dialog. The method pointer is copied into the handler
// but the dialog is held by reference, so the dialog has to be alive whenever the handler runs.
template <class D, class M>
void On(AnimatedButton& button, D& dialog, M method) {
  button.onClick.Add(dialog, [&dialog, method] { (dialog.*method)(); });
}

// Refers to nodes and components that already stand in the scene, so returning it by value copies
// none of them and a builder can unpack it in one line.
struct Truth {
  ChapterPuzzleDialog& dialog;
  Node& body;  // Where the design's options or puzzle go.
};

// The sheet that every design shares: the question, the board of clues, the guide, the design's
// own body, the panel that follows an answer, and the way out.
Truth TruthSheet(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<ChapterPuzzleDialog>(parent, "THE TRUTH", TruthWidth);
  // The row gap is set only if the sheet has a grid layout; without one the sheet keeps its own
  // spacing.
  if (auto* column = sheet.Need<GridLayout>()) column->spacing.y = 22;
  dialog.titleText = kit::Paragraph(sheet, "titleText", "Find the truth",
                                    {kit::type::Heading, kit::Ground::Paper, BodyWidth});
  // The chapter's clues in one row, or two even ones: the cells past its clues are hidden.
  Node& board = kit::Grid(sheet, "clues", BoardColumns, {BoardGap, BoardGap});
  board.Need<GridLayout>()->evenRows = true;
  // All the cells are made up front, whatever the chapter, because the number of its clues isn't
  // known here. The dialog gets them in board order.
  for (int i = 0; i < ClueBoardCells; ++i)
    dialog.clues.emplace_back(MakeClueCell(board, BoardCell));
  // Nothing is built by this line: the dialog is handed the function that makes a picture, not a
  // picture.
  dialog.imagePrefab = MakeCluePicture;
  dialog.guideText =
      kit::Paragraph(sheet, "guideText", "", {kit::type::Small, kit::Ground::Paper, BodyWidth});
  Node& body = kit::Column(sheet, "body", 18);

  // Hangs on the dialog's panel instead of the sheet and floats, so it lies over the content and
  // doesn't become one more row of the column.
  Node& next = dialog.panel->AddChild("nextCanvasGroup").Pin(anchor::Bottom, {0, 60}).Floating();
  next.Sized({TruthWidth - 120, 420});
  // Taking hits keeps presses on this panel from reaching the puzzle that it covers.
  next.Add<Image>(kit::Art("Kit/card", kit::art::CardRim)).takesHits = true;
  dialog.nextCanvasGroup = next.Add<FadeGroup>();
  Node& words = kit::Column(next, "words", 30).Pin(anchor::Center);
  kit::Heading(words, "heading", "Your answer is in!");
  kit::Paragraph(words, "The truth will come out in the next chapter. Keep your eyes open.",
                 {kit::type::Body, kit::Ground::Paper, TruthWidth - 220});
  AnimatedButton& onward = kit::WideButton(words, "nextCanvasGroupBtn", "CONTINUE", kit::Green);
  On(onward, dialog, &ChapterPuzzleDialog::OnNextLevelClicked);
  dialog.nextCanvasGroupBtn = onward;
  next.SetActive(false);

  AnimatedButton& close = kit::CloseButton(sheet, "closeBtn");
  On(close, dialog, &ChapterPuzzleDialog::OnCloseClicked);
  dialog.closeBtn = close;
  return {dialog, body};
}

// Text for a dark screen: the ground is fixed to Night, and the size is Body unless the caller
// gives another.
Text& ScreenText(Node& parent, std::string name, std::string words, float width,
                 float size = kit::type::Body) {
  return kit::Paragraph(parent, std::move(name), std::move(words),
                        {size, kit::Ground::Night, width});
}

// --- The suspects -----------------------------------------------------------------------------

struct Suspect {
  const char* picture;
  const char* name;
};
// The order here becomes the order of the dialog's option buttons: Lady Odile is option0 and Jinx
// is option3. Moving an entry changes which index stands for which suspect.
constexpr std::array<Suspect, 4> Suspects{{{"Characters/odile", "Lady Odile"},
                                           {"Characters/marlow", "Marlow"},
                                           {"Characters/pip", "Pip"},
                                           {"Characters/jinx", "Jinx"}}};
// Four cards with the row's gaps of 10 take 4 * 190 + 3 * 10 = 790 units, which must fit in the
// body's width.
constexpr Vec2 SuspectCard{190, 300};

// Builds one card whose option component, button and image share a node, then points the option at
// its own mark, frame and tick. The index only goes into the node's name; the place in the
// dialog's list comes from the order of the calls.
ChapterPuzzleOption& SuspectOption(Node& row, const Suspect& suspect, int index) {
  Image& card = kit::Card(row, "option" + std::to_string(index), SuspectCard);
  Node& face = card.Owner();
  // The button on this node has no other image of its own, so the card has to take the presses.
  card.takesHits = true;
  kit::Picture(face, "portrait", suspect.picture, {150, 204}).Owner().Pin(anchor::Top, {0, -12});
  kit::Label(face, "name", suspect.name, {kit::type::Small, kit::Ground::Paper, 176})
      .Owner()
      .Pin(anchor::Bottom, {0, 40});
  ChapterPuzzleOption& option = face.Add<ChapterPuzzleOption>();
  option.optionBtn = face.Add<AnimatedButton>();

  // The ring is 210 by 310 against a card of 190 by 300, so it runs round the outside of the card.
  // The frame below is larger again, at 220 by 320.
  Image& mark = kit::Picture(face, "mark", "Truth/mark_ring", SuspectCard + Vec2{20, 10});
  // A radial fill allows the ring to be shown part of the way round.
  mark.fill = Image::Fill::Radial;
  mark.Owner().Add<DrawnMark>();
  option.mark = mark;
  option.frame = kit::Picture(face, "frame", "Truth/answer_frame", SuspectCard + Vec2{30, 20});
  option.answer = kit::Tick(face);
  return option;
}

// --- Small pieces of the screens --------------------------------------------------------------

Node& Screen(Node& parent, std::string name, Vec2 size) {
  // Makes a bare box with no image, so the picture of the device behind it still shows. Views
  // placed inside can fill it or pin to its edges without knowing where the glass lies in the
  // picture.
  Node& screen = parent.AddChild(std::move(name)).Sized(size);
  return screen;
}

}  // namespace

// The body holds a single row of suspect cards, and the dialog itself gets the options; no puzzle
// component is involved.
Node& MakeChapterPuzzleOptions(Node& parent) {
  auto [dialog, body] = TruthSheet(parent);
  dialog.puzzleContents = nullptr;  // The suspects are the whole answer.
  Node& row = kit::Row(body, "optionBtns", 10);
  for (int i = 0; i < static_cast<int>(Suspects.size()); ++i) {
    dialog.optionBtns.emplace_back(SuspectOption(row, Suspects[i], i));
  }
  return dialog.Owner();
}

// The laptop's screen holds three views on the same spot: the locked mail, the notice that an
// answer was taken, and the letter itself. Only the locked mail starts active, and the mail
// component gets a handle to each view.
Node& MakeChapterPuzzleMail(Node& parent) {
  auto [dialog, body] = TruthSheet(parent);
  // The component sits on the body and not on the laptop, because the keypad it also uses stands
  // outside the laptop's picture.
  ChapterPuzzleMail& mail = body.Add<ChapterPuzzleMail>();
  dialog.puzzleContents.emplace_back(mail);
  dialog.optionBtns = nullptr;  // The puzzle is the answer.

  Node& laptop = kit::Picture(body, "laptop", "Truth/laptop", {588, 420}).Owner();
  Node& screen = Screen(laptop, "screen", {460, 300}).At({0, 22});

  Node& locked = kit::Column(screen, "mailGroup", 10).Pin(anchor::Center);
  kit::Label(locked, "heading", "To: ??? - locked", {kit::type::Small, kit::Ground::Night, 470});
  kit::Label(locked, "hint", "One digit from each clue",
             {kit::type::Small, kit::Ground::Night, 470});
  Node& cells = kit::Row(locked, "answerList", 14);
  // The digits join answerList in this order, so entry 0 is the hour and entry 3 the letters.
  // Reordering the captions alone would put the wrong name under a digit.
  constexpr std::array<const char*, 4> Captions{"hour", "door", "ring", "letters"};
  for (const char* caption : Captions) {
    Node& slot = kit::Column(cells, std::string("cell_") + caption, 4);
    Image& cell = kit::Picture(slot, "cell", "Truth/mail_cell", {100, 116});
    Text& digit = kit::Lettering(cell.Owner(), "digit", "", kit::type::Title, DimInk);
    digit.color = DimInk;
    digit.Owner().Fill(0, 20, 0, 0);
    mail.answerList.emplace_back(digit);
    kit::Label(slot, "caption", caption, {kit::type::Small, kit::Ground::Night, 116});
  }
  mail.mailGroup = locked;
  // Switched off from the start, so text put into it doesn't show among the slots.
  Text& typed = kit::Label(locked, "answerTemp", "", {kit::type::Small, kit::Ground::Night, 10});
  typed.Owner().SetActive(false);
  mail.answerTemp = typed;

  Node& answered = screen.AddChild("selectedGroup").Fill();
  answered.Add<Image>(kit::Art("Kit/card", kit::art::CardRim));
  kit::Paragraph(answered, "words",
                 "Unlocked! But the name is smudged. Look for proof in the next chapter.",
                 {kit::type::Body, kit::Ground::Paper, 440})
      .Owner()
      .Pin(anchor::Center);
  answered.SetActive(false);
  mail.selectedGroup = answered;

  // Negative insets push the letter 10 units past each edge, making 480 by 320 out of a screen of
  // 460 by 300. Its words are 470 wide and would not fit otherwise.
  Node& revealed = screen.AddChild("answerGroup").Fill(-10, -10, -10, -10);
  revealed.Add<Image>(kit::Art("Kit/card", kit::art::CardRim));
  kit::Paragraph(revealed, "words",
                 "To Mr Tobias Finch, lamplighter. I did something awful and I can't tell Gran. "
                 "You can mend anything. Please come! Pip",
                 {kit::type::Small, kit::Ground::Paper, 470})
      .Owner()
      .Pin(anchor::Center);
  revealed.SetActive(false);
  mail.answerGroup = revealed;

  mail.keyword = Keypad(body, "keyword", {190, 124}, 16);
  return dialog.Owner();
}

// Lays the torn note, the whole note and two sets of scraps on one board. A block is a scrap in
// its place on the note, and the key with the same index is the movable copy in the tray. Both
// lists use the picture numbered index + 1, so they have to keep the same order and length.
Node& MakeChapterPuzzleNote(Node& parent) {
  auto [dialog, body] = TruthSheet(parent);
  Node& board = body.AddChild("noteBoard").Sized({BodyWidth, 720});
  ChapterPuzzleNote& note = board.Add<ChapterPuzzleNote>();
  dialog.puzzleContents.emplace_back(note);
  dialog.optionBtns = nullptr;  // The puzzle is the answer.

  // Raises the note to make room for the tray. At 480 high it reaches from -120 up to 360, the top
  // of a board 720 high, while scraps 160 high at -250 end at -170, 50 units below it.
  constexpr Vec2 NoteAt{0, 120};
  note.note1 = kit::Picture(board, "note1", "Truth/note_torn", {720, 480}).Owner().At(NoteAt);

  Node& whole = kit::Picture(board, "note2", "Truth/note_whole", {720, 480}).Owner().At(NoteAt);
  Text& writing = kit::Paragraph(whole, "text",
                                 "Dear Pip, chin up. Meet me at the ballpark by the boathouse, at "
                                 "dusk. Bring every piece. T. F.",
                                 {kit::type::Body, kit::Ground::Paper, 600});
  writing.Owner().Pin(anchor::Center);
  note.text = writing.Owner();
  // The tips share the middle of the sheet with the letter, so the two can be read only one at a
  // time; the component gets both.
  Node& tips = kit::Column(whole, "tips", 12).Pin(anchor::Center);
  kit::Paragraph(tips, "The ink is still wet. It will dry in the next chapter.",
                 {kit::type::Body, kit::Ground::Paper, 560});
  kit::Label(tips, "signature", "T. F.", {kit::type::Heading, kit::Ground::Paper, 300});
  note.tips = tips;
  whole.SetActive(false);
  note.note2 = whole;

  // The places of the scraps on the note, and where each scrap waits in the tray below it.
  constexpr std::array<Vec2, 3> Places{{{-200, 78}, {38, -46}, {278, 86}}};
  // The scraps wait out of order: the first at the right, the second at the left and the third
  // between them, so none lies straight below its place.
  constexpr std::array<Vec2, 3> Tray{{{250, -250}, {-250, -250}, {0, -250}}};
  for (std::size_t i = 0; i < Places.size(); ++i) {
    const std::string picture = "Truth/note_piece_" + std::to_string(i + 1);
    // Places are measured from the note's middle, hence the sum: the first scrap goes to {0, 120}
    // + {-200, 78} = {-200, 198} on the board.
    Node& block = kit::Picture(board, "block" + std::to_string(i + 1), picture, {200, 160})
                      .Owner()
                      .At(NoteAt + Places[i]);
    block.SetActive(false);
    note.blocks.emplace_back(block);
  }
  // A loop of its own adds the keys after all the blocks, so they come later among the board's
  // children.
  for (std::size_t i = 0; i < Tray.size(); ++i) {
    const std::string picture = "Truth/note_piece_" + std::to_string(i + 1);
    Node& key =
        kit::Picture(board, "key" + std::to_string(i + 1), picture, {200, 160}).Owner().At(Tray[i]);
    note.keys.emplace_back(key.Add<DragChipCell>());
    key.SetActive(false);  // The scraps come out to play; an answered note is whole.
  }
  return dialog.Owner();
}

// The phone's screen carries the lock view, the code entry, the notice of an answer and Pip's
// message, and only the lock view starts active. Sliding down on the lock view calls the puzzle
// component, which has handles to the other views.
Node& MakeChapterPuzzlePhone(Node& parent) {
  auto [dialog, body] = TruthSheet(parent);
  Node& phone = kit::Picture(body, "phone", "Truth/phone", {480, 832}).Owner();
  ChapterPuzzlePhone& puzzle = phone.Add<ChapterPuzzlePhone>();
  dialog.puzzleContents.emplace_back(puzzle);
  dialog.optionBtns = nullptr;  // The puzzle is the answer.
  Node& screen = Screen(phone, "screen", {400, 712}).At({0, 8});

  Node& lock = screen.AddChild("messageGroup").Fill();
  lock.Add<SlideDownArea>().onSlideDown = puzzle.Guard([&puzzle] { puzzle.OnSliderDownEvent(); });
  Node& lockWords = kit::Column(lock, "words", 20).Pin(anchor::Top, {0, -60});
  kit::Label(lockWords, "time", "19:42", {kit::type::Title, kit::Ground::Night, 360});
  kit::Label(lockWords, "owner", "Coach Bruna", {kit::type::Small, kit::Ground::Night, 360});
  Node& bubble = kit::Card(lockWords, "message", {360, 170}).Owner();
  kit::Paragraph(bubble, "words", "1 new message from Pip. Slide down.",
                 {kit::type::Small, kit::Ground::Paper, 320})
      .Owner()
      .Pin(anchor::Center);
  Node& arrow = kit::Picture(lock, "sliderDown", "Truth/slide_arrow", {140, 140})
                    .Owner()
                    .Pin(anchor::Bottom, {0, 150});
  puzzle.sliderDown = arrow;
  puzzle.messageGroup = lock;

  Node& entry = kit::Column(screen, "passwordGroup", 12).Pin(anchor::Top, {0, -24});
  ScreenText(entry, "riddle", "Ball, note, peg, photo, locker", 380, kit::type::Small);
  Node& field = kit::Card(entry, "context", {380, 84}).Owner();
  Text& digits = kit::Label(field, "digits", "", {kit::type::Body, kit::Ground::Paper, 360});
  InputField& input = field.Add<InputField>();
  input.textView = digits;
  // The field can't be typed into directly, which leaves the keypad under it as the way to enter
  // digits.
  input.interactable = false;
  puzzle.context = input;
  MiniKeyword& keypad = Keypad(entry, "keyword", {116, 110}, 12);
  puzzle.keyword = keypad;
  entry.SetActive(false);
  puzzle.passwordGroup = entry;

  // Covers just the lower 260 of the screen's 712 units, whereas the message further down fills
  // the screen.
  Node& answered = kit::Card(screen, "selected", {380, 260}).Owner().Pin(anchor::Bottom, {0, 30});
  kit::Paragraph(answered, "words",
                 "Unlocked! The message is still loading. Look for proof in the next chapter.",
                 {kit::type::Small, kit::Ground::Paper, 340})
      .Owner()
      .Pin(anchor::Center);
  answered.SetActive(false);
  puzzle.selected = answered;

  Node& revealed = screen.AddChild("answer").Fill();
  // The open message takes the hits so that presses don't fall through to the views behind it.
  revealed.Add<Image>(kit::Art("Kit/card", kit::art::CardRim)).takesHits = true;
  Node& message = kit::Column(revealed, "message", 16).Pin(anchor::Center);
  kit::Label(message, "from", "From: Pip", {kit::type::Heading, kit::Ground::Paper, 360});
  kit::Paragraph(message, "words",
                 "Coach, I hit my baseball indoors and it cracked the Moon Lantern. Mr Finch is "
                 "mending it. I'm so sorry. Pip",
                 {kit::type::Body, kit::Ground::Paper, 350});
  revealed.SetActive(false);
  puzzle.answer = revealed;
  return dialog.Owner();
}

namespace {

// The tunnels under the mill: where each waypoint lies and the swipes that arrive at it.
struct Waypoint {
  // Also the name of the waypoint's node, and the key by which the maze builder finds an exit's
  // picture.
  const char* name;
  GridPoint pos;
  std::vector<PointDirEnum> dirs;
};

using enum PointDirEnum;
// The list is built on the first call and shared afterwards. Tunnels and Route refer to its
// entries by index, so new points belong at the end. Directions must agree with the tunnels: the
// junction at {4, 3} has right for coming from the crossing, left from the clock exit and top from
// the waterside. A new tunnel therefore needs a direction at both of its ends.
const std::vector<Waypoint>& Waypoints() {
  static const std::vector<Waypoint> points{
      {"start", {0, 6}, {top, left}},      {"landing", {3, 6}, {right, top}},
      {"stairs", {3, 5}, {down, left}},    {"manorExit", {7, 5}, {right}},
      {"crossing", {0, 3}, {down, left}},  {"junction", {4, 3}, {right, left, top}},
      {"clockExit", {7, 3}, {right}},      {"waterside", {4, 0}, {down, left}},
      {"lighthouseExit", {7, 0}, {right}},
  };
  return points;
}
// The tunnels, each between two waypoints by their place in the list.
constexpr std::array<std::pair<int, int>, 8> Tunnels{
    {{0, 1}, {1, 2}, {2, 3}, {0, 4}, {4, 5}, {5, 6}, {5, 7}, {7, 8}}};
// The way to the lighthouse, drawn once the question is answered.
constexpr std::array<std::pair<int, int>, 4> Route{{{0, 4}, {4, 5}, {5, 7}, {7, 8}}};

constexpr float Step = 100;
constexpr Vec2 MapSize{800, 700};

// Turns a grid point into a place measured from the map's middle. The corners {0, 0} and {7, 6} go
// to {-350, -300} and {350, 300}, which leaves a margin of 50 on a map of 800 by 700. A wider grid
// needs new offsets as well as a new MapSize.
Vec2 PlaceOf(GridPoint point) {
  return {-350 + Step * static_cast<float>(point.x), -300 + Step * static_cast<float>(point.y)};
}

// Draws a passage as one upright rectangle, so its two ends must share a row or a column; a
// slanting pair would come out as a large box.
void Tunnel(Node& parent, std::string name, Vec2 from, Vec2 to, float thickness,
            std::string_view picture, float rim) {
  const Vec2 middle = (from + to) / 2;
  const Vec2 span = to - from;
  // The thickness is added both ways, so a passage runs half of it past each end and closes the
  // corner with the next one. Start to landing spans {300, 0} and becomes 386 by 86. The absolute
  // values let the ends come in either order.
  const Vec2 size{std::abs(span.x) + thickness, std::abs(span.y) + thickness};
  parent.AddChild(std::move(name)).At(middle).Sized(size).Add<Image>(kit::Art(picture, rim));
}

}  // namespace

// Puts the recording and the map in one area and hands both to the maze component. The recording
// view starts active, and PLAY goes to the maze, not to the pen.
Node& MakeChapterPuzzleMaze(Node& parent) {
  auto [dialog, body] = TruthSheet(parent);
  // The extra 170 above the map, which is pinned to the bottom, makes room for the answer card,
  // 150 high, at the top.
  Node& area = body.AddChild("maze").Sized({MapSize.x, MapSize.y + 170});
  MazeGame& maze = area.Add<MazeGame>();
  dialog.puzzleContents.emplace_back(maze);
  dialog.optionBtns = nullptr;  // The puzzle is the answer.

  // The recording pen comes first; the map stays hidden until it has played.
  Node& penView = kit::Column(area, "recordingPen", 24).Pin(anchor::Center);
  RecordingPen& pen = penView.Add<RecordingPen>();
  kit::Picture(penView, "pen", "Truth/pen", {260, 260});
  Node& voice = kit::Column(penView, "voice", 12);
  Image& recording = voice.Add<Image>();  // The whole recording, which the answer replaces.
  recording.color.a = 0;
  pen.voice = recording;
  kit::Picture(voice, "waves", "Truth/voice", {300, 140});
  kit::Paragraph(voice, "words",
                 "\"Finch here. If you want the lantern, follow the tunnel to... krrzzt!\"",
                 {kit::type::Body, kit::Ground::Paper, 680});
  AnimatedButton& play = kit::Button(penView, "OnPlayClick", "PLAY", kit::Green);
  play.onClick.Add(maze, [&maze] { maze.OnPlayClick(); });
  pen.playBtn = play.Owner();
  Node& penAnswer =
      kit::Paragraph(penView, "answerGroup",
                     "\"Finch here. The lantern is safe, at the top of the lighthouse "
                     "on Heron Island. Bring Pip!\"",
                     {kit::type::Body, kit::Ground::Paper, 680})
          .Owner();
  penAnswer.SetActive(false);
  pen.answerGroup = penAnswer;
  maze.recordingPen = pen;

  Node& map = kit::Picture(area, "map", "Truth/maze_floor", MapSize).Owner().Pin(anchor::Bottom);
  for (std::size_t i = 0; i < Tunnels.size(); ++i) {
    const auto [from, to] = Tunnels[i];
    Tunnel(map, "tunnel" + std::to_string(i), PlaceOf(Waypoints()[from].pos),
           PlaceOf(Waypoints()[to].pos), 86, "Truth/tunnel", 43);
  }
  // Added after the tunnels and only 26 thick against their 86, so the route shows as a line
  // inside them. It comes before the waypoints and the walker, which stay on top.
  Node& route = map.AddChild("mazeAnswer").Fill();
  for (std::size_t i = 0; i < Route.size(); ++i) {
    const auto [from, to] = Route[i];
    Tunnel(route, "step" + std::to_string(i), PlaceOf(Waypoints()[from].pos),
           PlaceOf(Waypoints()[to].pos), 26, "Kit/fill_green", 12);
  }
  route.SetActive(false);
  maze.mazeAnswer = route;
  const std::array<std::pair<const char*, const char*>, 3> exits{
      {{"manorExit", "Truth/exit_manor"},
       {"clockExit", "Truth/exit_clock"},
       {"lighthouseExit", "Truth/exit_lighthouse"}}};
  for (const Waypoint& point : Waypoints()) {
    Node& place = map.AddChild(point.name).At(PlaceOf(point.pos)).Sized({Step, Step});
    MazePoint& waypoint = place.Add<MazePoint>();
    waypoint.pos = point.pos;
    waypoint.dirs = point.dirs;
    maze.availablePoints.emplace_back(waypoint);
    for (const auto& [name, picture] : exits) {
      // The string_view makes this compare the letters; two plain char pointers would be compared
      // by address. Points without an entry in exits, such as the junction, get no picture.
      if (std::string_view(name) == point.name) kit::Picture(place, "exit", picture, {150, 150});
    }
  }
  // The walker's place comes from the game's own source point, so the picture starts where the
  // game counts from.
  maze.player = kit::Picture(map, "player", "Truth/walker", {110, 110})
                    .Owner()
                    .At(PlaceOf(MazeGame::sourcePoint));
  map.SetActive(false);
  maze.map = map;

  Node& answered = kit::Card(area, "selectGroup", {760, 150}).Owner().Pin(anchor::Top);
  kit::Paragraph(answered, "words",
                 "The tunnel ends at the water. Look for proof in the next chapter.",
                 {kit::type::Small, kit::Ground::Paper, 640})
      .Owner()
      .Pin(anchor::Center);
  answered.SetActive(false);
  maze.selectGroup = answered;
  return dialog.Owner();
}

// The title and the question are left for the dialog to fill in: the sheet has already made the
// title, so it is looked up by name, and the question starts empty.
Node& MakeFindAnswerDialog(Node& parent) {
  auto [dialog, sheet] = kit::Sheet<FindAnswerDialog>(parent, "CHAPTER");
  dialog.title = dialog.panel->Need<Text>("title");
  kit::Picture(sheet, "detective", "Characters/wren", {300, 407});
  kit::Heading(sheet, "heading", "The truth is out!");
  dialog.question = kit::Paragraph(sheet, "question", "", {});
  kit::Paragraph(sheet, "This clue answers the question. See whether you were right.",
                 {kit::type::Small, kit::Ground::Paper, kit::measure::ContentWidth});
  On(kit::WideButton(sheet, "OnViewClicked", "VIEW", kit::Green), dialog,
     &FindAnswerDialog::OnViewClicked);
  On(kit::CloseButton(sheet, "OnCloseClicked"), dialog, &FindAnswerDialog::OnCloseClicked);
  return dialog.Owner();
}

// The chapter's own data names the dialog to open, so this works for any of the designs. A chapter
// that isn't found opens nothing.
void ShowSampleTruth(int chapter) {
  const ChapterInfo* info = LevelManager::Instance().GetChapter(chapter);
  if (!info) return;
  DialogUtil::ShowDialogWithContext(info->PuzzleDialog,
                                    ChapterPuzzleDialogContext(chapter, nullptr, nullptr));
}

}  // namespace mirelune
