/*
 * Drives the game one frame at a time: input is posted to the engine's queue, and a frame is
 * stepped so that it takes effect before the call returns. Game time comes from the manual clock,
 * which moves by a fixed amount per frame, while time limits and drawing times are measured on the
 * real clock. Nodes are looked up by name among the current placements, whose order is the drawing
 * order. Callers count y from the top and the engine from the bottom, so points are flipped on the
 * way in and out. Most methods go through Game, which throws when no game is running.
 */
#include "drive/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "desktop/desktop_host.h"
#include "desktop/photo_picker.h"
#include "engine/core/services.h"
#include "engine/data/files.h"
#include "engine/input/pointer.h"
#include "engine/picture/codec.h"
#include "engine/scene/placement.h"
#include "engine/scene/samples.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/scenes/transition_helper.h"
#include "foundation/widgets/animated_button.h"

namespace mirelune {
namespace {

// The finger that taps; the mouse's, as in the window.
constexpr int TapFinger = -1;

using Seconds = std::chrono::duration<double>;

// The steady clock does not jump when the system time is changed, so limits and spans measured
// with it hold.
double RealNow() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::vector<Placement> Shown() {
  std::vector<Placement> placements = PlaceAll(Stage::Current().Root());
  std::erase_if(placements, [](const Placement& placed) { return placed.closesStencil; });
  return placements;
}

// The nearest handler of taps, on the node or above it.
const Component* Tappable(const Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      // A disabled handler is passed over and the search goes on upwards, so a parent may take the
      // tap.
      if (dynamic_cast<const ClickHandler*>(component.get()) && component->IsActiveAndEnabled()) {
        return component.get();
      }
    }
  }
  return nullptr;
}

// Unlike Tappable, this looks at the one node only and accepts a disabled handler. Tree can thus
// list a switched-off button with `button` false instead of leaving the entry out.
const Component* ClickHandlerOn(const Node& node) {
  for (const auto& component : node.Components()) {
    if (dynamic_cast<const ClickHandler*>(component.get()) && component->IsAlive()) {
      return component.get();
    }
  }
  return nullptr;
}

// The part of a placement that can be seen, in screen pixels.
Rect Visible(const Placement& placed) { return placed.ScreenBounds().Intersection(placed.clip); }

// Whether a tap in the middle of the node reaches its handler now.
bool TakesTapsNow(const Placement& placed, const std::vector<Placement>& all) {
  const Component* handler = ClickHandlerOn(*placed.node);
  if (!handler || !handler->IsActiveAndEnabled()) return false;
  // Being active and enabled is not enough: these three types each have an `interactable` flag of
  // their own, and AnimatedButton can also block input.
  if (const auto* button = dynamic_cast<const Button*>(handler); button && !button->interactable) {
    return false;
  }
  if (const auto* field = dynamic_cast<const InputField*>(handler); field && !field->interactable) {
    return false;
  }
  if (const auto* button = dynamic_cast<const AnimatedButton*>(handler);
      button && (!button->interactable || button->blockInput)) {
    return false;
  }
  const Rect visible = Visible(placed);
  if (visible.IsEmpty()) return false;
  // This is the same point that CentreOf gives, so the answer holds for a tap by name. The graphic
  // hit may be a child, such as a label, from which Tappable climbs to the handler; a graphic of
  // something else lying on top leads elsewhere and gives false.
  const Graphic* hit = HitTest(all, visible.Center());
  return hit && Tappable(&hit->Owner()) == handler;
}

// The end of a path counts only from a whole segment on. For "Home/Canvas/OnQuit" (18 characters),
// "Canvas/OnQuit" (13) matches because character 18 - 13 - 1 = 4 is a slash; "Quit" fails because
// character 13 is an "n". The size comparison keeps that index from going below zero.
bool Names(const Node& node, std::string_view target) {
  const std::string path = node.Path();
  return path == target || node.name == target ||
         (path.size() > target.size() && path.ends_with(target) &&
          path[path.size() - target.size() - 1] == '/');
}

}  // namespace

// The rectangle is already clipped and still in the engine's space, with y from the bottom.
struct Player::Found {
  Ref<Node> node;
  Rect visible;  // In screen pixels.
};

// The other initializers read `setup`, not the moved-from `given`, so `setup` must stay the first
// of these members in the class.
Player::Player(Setup given)
    : setup(std::move(given)),
      clock(setup.startsAt.value_or(SystemClock().UnixSeconds())),
      random(setup.seed),
      screen(Screen::Offscreen(setup.options.screen, setup.scale)) {
  if (setup.options.data.empty()) throw std::invalid_argument("A player needs a data folder.");
  Launch();
}

// Members are destroyed in reverse order of declaration, so the app goes before the host, screen,
// random numbers and clock it was given. Keep that order in the class.
Player::~Player() = default;

App& Player::Game() {
  if (!app) throw std::runtime_error("The game is not running: it could not start again.");
  return *app;
}

// The host comes first because the app is given a bare pointer to it, null when there is no host.
// The clock is not remade, so game time runs on across a restart.
void Player::Launch() {
  host = setup.withHost ? App::MakeHost(setup.options) : nullptr;
  app = std::make_unique<App>(
      App::Given{clock, random, screen, host.get(), setup.options, true, setup.content});
  // As a player would, the first command finds the first screen in place.
  Settle();
}

// The app goes before the host it points to, and both are gone before new ones open the same data
// folder. If making the new app throws, `app` stays null and Game reports it.
void Player::Restart() {
  app.reset();
  host.reset();
  Launch();
}

void Player::Step() {
  // The clock moves first, so that the frame already runs at the new time.
  clock.Advance(FrameSeconds);
  Game().Frame(false);
}

// The time is rounded to whole frames: 0.5 s gives 30, while 0.005 s is 0.3 of a frame and steps
// none.
void Player::Wait(double seconds) {
  for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Step();
}

bool Player::IsBusy() {
  return Game().GetEngine().Busy() || TransitionHelper::IsTransitionAnimating();
}

// At least one frame is stepped before the first check, so work that has only just been asked for
// can begin. The limit is in real time, and much more game time may pass within it.
bool Player::Settle(double realSeconds) {
  const double until = RealNow() + realSeconds;
  do {
    Step();
  } while (IsBusy() && RealNow() < until);
  return !IsBusy();
}

// The condition is checked before anything else, so no frame is stepped when it already holds.
// Each round adds 1/60 s of game time for at least 2 ms of real time, so the game can run up to
// about eight times as fast as real time here.
bool Player::WaitUntil(const std::function<bool()>& done, double realSeconds) {
  const double until = RealNow() + realSeconds;
  while (!done()) {
    if (RealNow() >= until) return false;
    Wait(FrameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// With a screen 1000 high, y = 300 becomes 700 and 700 becomes 300 again. The flip is its own
// inverse, which is why FromScreen can call it. The size is that of the screen, not of the scaled
// frames.
Vec2 Player::ToScreen(Vec2 fromTopLeft) const {
  return {fromTopLeft.x, setup.options.screen.y - fromTopLeft.y};
}

Vec2 Player::FromScreen(Vec2 point) const { return ToScreen(point); }

void Player::Post(InputEvent::Kind kind, int finger, Vec2 at) {
  Game().GetEngine().input.Post({kind, finger, ToScreen(at)});
  Step();
}

// Post steps a frame after each event, so the press and the release fall in separate frames.
void Player::Tap(Vec2 at) {
  Post(InputEvent::Kind::Down, TapFinger, at);
  Post(InputEvent::Kind::Up, TapFinger, at);
}

// A match that takes no taps is tapped all the same, and the tap then goes to whatever lies at
// that point.
void Player::Tap(std::string_view target) { Tap(CentreOf(target)); }

// Only AnimatedButton is searched. The click is raised directly, so `interactable`, `blockInput`
// and anything lying on top are not consulted.
void Player::Click(std::string_view target) {
  Game();
  AnimatedButton* found = nullptr;
  for (AnimatedButton* button : Stage::Current().Root().GetAllInChildren<AnimatedButton>()) {
    if (Names(button->Owner(), target)) found = button;  // The last is drawn over the others.
  }
  if (!found) throw std::runtime_error(fmt::format("No button is called \"{}\".", target));
  found->onClick.Raise();
  Step();
}

void Player::Down(int finger, Vec2 at) { Post(InputEvent::Kind::Down, finger, at); }
void Player::Move(int finger, Vec2 to) { Post(InputEvent::Kind::Move, finger, to); }

void Player::Up(int finger) {
  const auto& touches = Game().GetEngine().input.Touches();
  // The finger is released where it was last seen. One that is not down still gets its event
  // posted, at a default point.
  const auto touch = std::ranges::find(touches, finger, &Input::Touch::finger);
  const Vec2 at = touch == touches.end() ? Vec2() : FromScreen(touch->position);
  Post(InputEvent::Kind::Up, finger, at);
}

void Player::Back() {
  Game().GetEngine().input.Post({InputEvent::Kind::Back});
  Step();
}

void Player::Type(std::string_view text) {
  Input& input = Game().GetEngine().input;
  // Checked before posting, so that the caller learns that there is no field to take the text.
  if (!input.WantsText()) throw std::runtime_error("No field has the focus.");
  input.Post({.kind = InputEvent::Kind::Type, .text = std::string(text)});
  Step();
}

std::optional<Player::Found> Player::Find(std::string_view target) {
  Game();
  const std::vector<Placement> all = Shown();
  std::optional<Found> best;
  // A match that takes taps is replaced only by a later one that does too; until one is found, the
  // latest match wins. With A taking taps, then B not, then C taking them, the result goes from A,
  // past B, to C.
  bool bestTakesTaps = false;
  for (const Placement& placed : all) {
    if (!Names(*placed.node, target)) continue;
    const bool takesTaps = TakesTapsNow(placed, all);
    // Later placements are drawn over earlier ones.
    if (!best || takesTaps || !bestTakesTaps) {
      best = Found{placed.node, Visible(placed)};
      bestTakesTaps = takesTaps;
    }
  }
  return best;
}

bool Player::Sees(std::string_view target) { return Find(target).has_value(); }

// The middle is that of the visible part: a node from 0 to 100 that is clipped to 60 to 100 gives
// 80, not 50, which would miss it.
Vec2 Player::CentreOf(std::string_view target) {
  const std::optional<Found> found = Find(target);
  if (!found) throw std::runtime_error(fmt::format("Nothing called \"{}\" is shown.", target));
  return FromScreen(found->visible.Center());
}

std::vector<std::string> Player::Dialogs() {
  Game();
  std::vector<std::string> names;
  for (const Dialog<>* dialog : Dialog<>::Stacked()) names.push_back(dialog->templateName);
  return names;
}

std::string Player::TopDialog() {
  const std::vector<std::string> names = Dialogs();
  return names.empty() ? "" : names.back();
}

std::string Player::Scene() { return Game().GetEngine().scenes.ActiveName(); }

Json Player::Tree() {
  Game();
  const std::vector<Placement> all = Shown();
  Json nodes = Json::Array();
  for (const Placement& placed : all) {
    const Node& node = *placed.node;
    const Rect box = placed.ScreenBounds();
    // The engine's y grows upwards, so the top edge is max.y: at 300 on a screen 1000 high, it is
    // reported as 700. The size in `rect` is that of the whole node, not of its clipped part.
    const Vec2 topLeft = FromScreen({box.min.x, box.max.y});
    Json components = Json::Array();
    for (const auto& component : node.Components()) {
      if (component->IsAlive()) components.Add(component->ClassName());
    }
    Json entry =
        Json::Object({{"path", node.Path()},
                      {"rect", Json::Array({std::round(topLeft.x), std::round(topLeft.y),
                                            std::round(box.Width()), std::round(box.Height())})},
                      {"components", std::move(components)}});
    if (const Text* text = node.Get<Text>()) entry.Set("text", text->text);
    if (const InputField* field = node.Get<InputField>()) {
      entry.Set("text", field->Value());
      entry.Set("focused", field->IsFocused());
    }
    // The key is there only for nodes with a click handler of their own; false means that a tap
    // would not reach it now.
    if (ClickHandlerOn(node)) entry.Set("button", TakesTapsNow(placed, all));
    nodes.Add(std::move(entry));
  }
  Json dialogs = Json::Array();
  for (const std::string& dialog : Dialogs()) dialogs.Add(dialog);
  return Json::Object(
      {{"scene", Scene()}, {"dialogs", std::move(dialogs)}, {"nodes", std::move(nodes)}});
}

// The clock is not advanced here. An empty encoding counts as a failure, just like a failed write.
void Player::Shot(const std::string& file) {
  const std::string png = EncodePng(Game().GetEngine().Capture());
  if (png.empty() || !WriteFileDurably(file, png)) {
    throw std::runtime_error(fmt::format("Cannot write the picture {}", file));
  }
}

Player::Timing Player::Draw(int frames) {
  if (frames < 1) throw std::invalid_argument("Draw at least one frame.");
  std::vector<double> spans;
  for (int i = 0; i < frames; ++i) {
    clock.Advance(FrameSeconds);
    // The span starts after the clock has moved and ends once drawing is finished, so it covers
    // the frame's work and its drawing.
    const double start = RealNow();
    Game().Frame(true);
    screen.WaitForDrawing();
    spans.push_back((RealNow() - start) * 1000);
  }
  std::ranges::sort(spans);
  const std::size_t middle = spans.size() / 2;
  // An even count takes the mean of the middle two: 2, 3, 5 and 9 ms give a median of 4 and a
  // worst of 9. At least one frame was drawn, so neither index runs out of range.
  const double median = spans.size() % 2 ? spans[middle] : (spans[middle - 1] + spans[middle]) / 2;
  return {median, spans.back()};
}

Json Player::Prefs() { return Game().GetEngine().prefs.ToJson(); }

void Player::Set(const std::string& key, const Json& value) {
  // The type needs its namespace here, because inside the class Prefs names the method.
  mirelune::Prefs& prefs = Game().GetEngine().prefs;
  if (value.IsString()) {
    prefs.SetString(key, value.AsString());
  } else if (value.IsBool()) {
    prefs.SetInt(key, value.AsBool() ? 1 : 0);
  } else if (value.IsNumber() && value.AsDouble() == std::trunc(value.AsDouble()) &&
             std::abs(value.AsDouble()) <= 2147483647.0) {
    prefs.SetInt(key, value.AsInt());
  } else if (value.IsNumber()) {
    prefs.SetFloat(key, value.AsFloat());
  } else {
    throw std::invalid_argument("A setting is a number or a text.");
  }
  prefs.Save();
}

std::vector<std::string> Player::List() {
  Game();
  std::vector<std::string> names = Samples::Current().Names();
  const Templates& templates = Game().GetEngine().templates;
  for (const char* folder : {"Scenes/", "Dialogs/"}) {
    for (std::string& name : templates.NamesUnder(folder)) names.push_back(std::move(name));
  }
  // A name can be both a sample and a template. Sorting brings duplicates together, and unique
  // removes only neighbours.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void Player::Show(const std::string& name) {
  Game();
  // A sample takes precedence over a scene of the same name. A dialog that has only a template is
  // refused with its own message.
  if (const Samples::Open* open = Samples::Current().Find(name)) {
    (*open)();
  } else if (Game().GetEngine().templates.Find("Scenes/" + name)) {
    Game().GetEngine().scenes.LoadNow(name);
  } else if (Game().GetEngine().templates.Find("Dialogs/" + name)) {
    throw std::runtime_error(fmt::format("The dialog {} has no sample input.", name));
  } else {
    throw std::runtime_error(fmt::format("There is no scene or dialog called {}.", name));
  }
  Step();
}

Json Player::Calls() {
  Json calls = Json::Array();
  // The cast gives null both without a host and for a host of another type, and the list is then
  // empty.
  auto* desktop = dynamic_cast<DesktopHost*>(host.get());
  if (!desktop) return calls;
  for (const DesktopHost::CallRecord& call : desktop->TakeCalls()) {
    Json args = Json::Array();
    for (const HostValue& arg : call.args) {
      std::visit(
          [&args](const auto& value) {
            // An empty argument becomes a JSON null. Every other alternative of HostValue must
            // convert to Json, or this does not compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
              args.Add(Json());
            } else {
              args.Add(Json(value));
            }
          },
          arg);
    }
    calls.Add(Json::Object(
        {{"class", call.className}, {"method", call.method}, {"args", std::move(args)}}));
  }
  return calls;
}

std::vector<std::string> Player::Toasts() const {
  const auto* desktop = dynamic_cast<const DesktopHost*>(host.get());
  return desktop ? desktop->Toasts() : std::vector<std::string>();
}

void Player::Pick(std::optional<std::string> file) {
  Game();
  auto* picker = Services::Current().Find<DesktopPhotoPicker>();
  if (!picker) throw std::runtime_error("The game has no photo picker.");
  picker->Pick(std::move(file));
  // The frame lets the game take up the answer before the next command.
  Step();
}

void Player::Send(std::string receiver, std::string method, std::string text) {
  Game().GetEngine().messages.Post(std::move(receiver), std::move(method), std::move(text));
  Step();
}

}  // namespace mirelune
