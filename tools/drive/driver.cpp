/*
 * Drives the game by turning its frames and queueing input, and reads the outcome from the scenes,
 * the screen manager and the services. Open sets up the log, clock, seed and view before it opens
 * the application, and Boot starts the game. From then on waits and input both come down to Step:
 * a wait repeats it until a condition holds, an input call until the queue is empty. Points come
 * in with y down and are flipped on their way to Input, and flipped back when controls are
 * reported.
 */
#include "drive/driver.h"

#include "app/application.h"
#include "app/scenes.h"
#include "core/user.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/host/clock.h"
#include "engine/host/prefs.h"
#include "engine/render/screenshot.h"
#include "platform/desktop/analytics_file.h"
#include "platform/notification_service.h"
#include "platform/settings.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr int kSwipeFrames = 8;

// Goes through all names before any text, so a control named "Start" wins over one in front of it
// that merely reads "Start". The search runs from the back of the list, so the last of several
// matches is taken.
std::optional<ReachableControl> FindControl(std::string_view name) {
  const std::vector<ReachableControl> controls = ReachableControls();
  for (const auto field : {&ReachableControl::name, &ReachableControl::text}) {
    const auto found = std::ranges::find(controls.rbegin(), controls.rend(), name, field);
    if (found != controls.rend()) return *found;
  }
  return std::nullopt;
}

Json ToArray(const std::vector<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

}  // namespace

void Driver::Open(const DriverOptions& options) {
  // Added before anything else, so that errors logged while the application opens are collected
  // too.
  Log::AddListener([errors = m_Errors](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) errors->emplace_back(message);
  });
  if (options.now) Clock::SetManual(*options.now);
  m_ClockFollowsFrames = options.now.has_value();
  if (options.seed) Random::Seed(*options.seed);
  Display::SetSize(options.size);
  Application::Open(options.dataFolder);
  if (!options.scene.empty()) StartIn(options.scene);
  AnalyticsFile::onAppended.Add(&App(), [events = m_Events](const Json& entry) {
    // Other targets are dropped, and of an analytics entry only the name and parameters are kept.
    if (entry["target"] != "analytics") return;
    events->push_back(Json::Object({{"name", entry["name"]}, {"params", entry["params"]}}));
  });
}

void Driver::SaveRecord(const std::function<void(UserData&)>& edit) {
  const auto record = std::make_unique<UserData>();
  // The ISO year goes with the ISO week and can differ from the calendar year: 30 December 2024
  // lies in week 1 of 2025.
  record->league_weekly_year = Clock::Now().IsoYear();
  record->league_weekly_number = Clock::Now().IsoWeek();
  // The edit comes last, so it can replace the week set above.
  edit(*record);
  Prefs::SetString("USER_DATA", record->ToJsonText());
}

void Driver::Boot() { Application::Boot(); }

// The remote settings are stored as one JSON text, so the present keys are copied first and the
// whole is written back. Setting the new key last lets it win over an old value.
void Driver::SetRemote(const std::string& key, const std::string& value) {
  Json remote = Json::Object();
  for (const auto& [oldKey, oldValue] : Settings::Get().remote) remote.Set(oldKey, oldValue);
  remote.Set(key, value);
  Settings::Set("remote", remote.Dump());
}

void Driver::Quit() {
  Frame::Quit();
  Application::Close();
}

void Driver::Step(int frames) {
  // A game that has asked to end turns no further frame.
  for (int i = 0; i < frames && !Frame::IsQuitRequested(); ++i) {
    // The clock moves first, so the frame already sees its own time.
    if (m_ClockFollowsFrames) Clock::Advance(kFrameTime);
    Frame::Step(kFrameTime);
  }
}

// Rounds to the nearest frame, because 1 s can divide to a hair under 60 in float and truncation
// would then lose a frame. Less than half a frame, such as 0.005 s, turns none.
void Driver::Wait(float seconds) { Step(int(std::lround(seconds / kFrameTime))); }

// Tests the condition before the first frame, so one that already holds costs no time. Patience is
// counted in frames, not real time: 60 s is about 3600 of them. Once the game has asked to quit,
// Step does nothing but the count still runs down, so the wait ends in the error.
void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
  for (int frames = int(patience / kFrameTime); !condition(); Step()) {
    if (frames-- > 0) continue;
    throw DriverError(fmt::format("waited {} s in vain for {}; the scene is {}, with screens [{}]", patience, what,
                                  Scenes::Current(), Join(Screens(), ", ")));
  }
}

void Driver::UntilScene(std::string_view name) {
  WaitUntil(fmt::format("the scene {}", name),
            [&] { return Scenes::Current() == name && !ScreenManager::IsChangingScene(); });
}

void Driver::UntilScreen(std::string_view name) {
  WaitUntil(fmt::format("the screen {}", name), [&] { return TopScreen() == name && ScreenManager::TakesInput(); });
}

// The second wait also ends when a new screen opens meanwhile, so the shield of that one is not
// waited out.
void Driver::UntilNoScreen() {
  WaitUntil("the screens to close", [] { return ScreenManager::IsNoMoreScreen() && ScreenManager::TakesInput(); });
  // The last shield fades a little longer than its screen.
  WaitUntil("the shield to go", [] { return !ScreenManager::IsNoMoreScreen() || !Scenes::FindNode("Screen Shield"); });
}

// While paused, DeliverInput turns no frames, so input given now stays queued until a later input
// call or Step after Resume.
void Driver::Pause() {
  Frame::SetFocused(false);
  Frame::SetPaused(true);
}

void Driver::Resume() {
  Frame::SetPaused(false);
  Frame::SetFocused(true);
}

void Driver::Skip(double seconds) { Clock::Advance(seconds); }

// Draining the queue after each event keeps a press and its release from being queued together.
void Driver::DeliverInput() {
  while (Input::HasQueued() && !Frame::IsPaused()) Step();
}

void Driver::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Driver::Tap(std::string_view name) {
  const std::optional<ReachableControl> control = FindControl(name);
  if (!control) {
    std::vector<std::string> names;
    for (const ReachableControl& other : ReachableControls()) names.push_back(other.name);
    throw DriverError(fmt::format("no control \"{}\" can be tapped now; there are [{}]", name, Join(names, ", ")));
  }
  // The control's point has y up, while Tap expects y down and Press flips it again: in a view
  // 1600 high, 300 becomes 1300 and then 300.
  Tap(Flip(control->point));
}

void Driver::Press(Vec2 point) {
  Input::QueuePress(Flip(point));
  DeliverInput();
}

void Driver::Move(Vec2 point) {
  Input::QueueMove(Flip(point));
  DeliverInput();
}

void Driver::Release() {
  Input::QueueRelease();
  DeliverInput();
}

void Driver::Swipe(Vec2 from, Vec2 to) {
  Press(from);
  // Starts at 1 because Press is already at the start; the last step is 8/8, exactly the end. From
  // x 0 to 80 the moves are at 10, 20 and so on to 80.
  for (int i = 1; i <= kSwipeFrames; ++i) Move(Lerp(from, to, float(i) / kSwipeFrames));
  Release();
}

void Driver::Type(std::string_view text) {
  Input::QueueText(text);
  DeliverInput();
}

void Driver::Key(std::string_view name) {
  for (const bool down : {true, false}) {
    Input::QueueKey(name, down);
    DeliverInput();
  }
}

void Driver::KeyDown(std::string_view name) {
  Input::QueueKey(name, true);
  DeliverInput();
}

void Driver::KeyUp(std::string_view name) {
  Input::QueueKey(name, false);
  DeliverInput();
}

std::vector<std::string> Driver::Screens() const {
  std::vector<std::string> names;
  for (const auto& screen : ScreenManager::Screens())
    names.push_back(screen->node.FindInParents<ScreenController>()->node.Name());
  return names;
}

std::string Driver::TopScreen() const {
  const std::vector<std::string> screens = Screens();
  return screens.empty() ? "" : screens.back();
}

bool Driver::CanTap(std::string_view name) const { return FindControl(name).has_value(); }

// A part of a shown text is enough: "Start" is also found in "Start now".
bool Driver::Shows(std::string_view text) const {
  return std::ranges::any_of(VisibleTexts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

Json Driver::Look() const {
  Json buttons = Json::Array();
  for (const ReachableControl& control : ReachableControls()) {
    // Flipped and rounded to whole pixels, so x and y can be given back to Tap as they are.
    const Vec2 point = glm::round(Flip(control.point));
    buttons.Push(
        Json::Object({{"name", control.name}, {"text", control.text}, {"x", int(point.x)}, {"y", int(point.y)}}));
  }
  return Json::Object({{"scene", Scenes::Current()},
                       {"screens", ToArray(Screens())},
                       {"buttons", buttons},
                       {"texts", ToArray(VisibleTexts())},
                       {"errors", ToArray(Errors())}});
}

Json Driver::Record() const {
  if (!User::data) throw DriverError("the record has not been loaded yet");
  return Json::Parse(User::data->ToJsonText());
}

std::vector<Json> Driver::Notifications() const {
  std::vector<Json> scheduled;
  for (const auto& [notification, time] : NotificationService::Get().Scheduled()) {
    scheduled.push_back(Json::Object({{"id", *notification.Id},
                                      {"title", notification.Title},
                                      {"body", notification.Body},
                                      {"time", time.ToString("yyyy-MM-ddTHH:mm:ss")},
                                      {"badge", notification.BadgeNumber}}));
  }
  return scheduled;
}

void Driver::Shot(const std::filesystem::path& file) const { SaveScreenshot(file); }

}  // namespace velmora
