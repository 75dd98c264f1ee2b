#pragma once

#include <filesystem>
#include <optional>
#include <set>

#include "core/prelude.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"

namespace velmora {

class UserData;

// An operation that could not be done. The run can go on.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::string dataFolder;
  // With a time the clock moves with the frames; without, it is the device's.
  std::optional<DateTime> now;
  std::optional<std::uint64_t> seed;
  Vec2 size{720, 1600};
  // Where the boot ends, if not in "Home" or "Game".
  std::string scene;
};

// Runs the real game without a window: the same boot, scenes and input path, one frame at a time. The game's state is
// static, so a process has one run. Points are pixels from the top left.
class Driver {
 public:
  static constexpr float kFrameTime = 1.f / 60;
  static constexpr float kPatience = 60;

  // Opens the data folder; Boot then starts the game in it.
  void Open(const DriverOptions& options);
  // Between Open and Boot: stores a new player's record, edited, for the boot to load. The league's week is this week,
  // or a player past the first levels would find one to end.
  void SaveRecord(const std::function<void(UserData&)>& edit);
  void Boot();
  void Quit();
  // Sets one key of the remote configuration, which the boot reads.
  void SetRemote(const std::string& key, const std::string& value);

  // ---- Time

  void Step(int frames = 1);
  void Wait(float seconds);
  // Runs frames until the condition holds, and throws, naming `what`, when that takes too long.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience = kPatience);
  void UntilScene(std::string_view name);
  // That screen is on top and takes input.
  void UntilScreen(std::string_view name);
  // Every screen has closed, and none is on its way.
  void UntilNoScreen();
  void Pause();
  void Resume();
  // Moves the clock, either way, without a frame.
  void Skip(double seconds);

  // ---- Input

  void Tap(Vec2 point);
  // The frontmost reachable control with this name, or else with this text.
  void Tap(std::string_view name);
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Swipe(Vec2 from, Vec2 to);
  void Type(std::string_view text);
  void Key(std::string_view name);
  // Holds a key, or the right mouse button as Input::kRightButton, until KeyUp.
  void KeyDown(std::string_view name);
  void KeyUp(std::string_view name);
  void Back() { Key(Input::kBackKey); }
  // Random taps, drags, back keys, waits, pauses and clock jumps. Answers the screens that it saw.
  std::set<std::string> Monkey(int actions);

  // ---- The level. BoardView::Read looks at it.

  // Once the boot has ended, loads the game scene with this text of a level file in place of the player's level.
  void LoadLevel(std::string_view json, int seed = 0);
  // The same for a level file by its name.
  void LoadNamedLevel(const std::string& name, int seed = 0);
  void UntilReady();
  // By its place in the order of creation.
  void TapTray(int index);

  // ---- Looking

  // Bottom first.
  std::vector<std::string> Screens() const;
  // Empty when no screen is open.
  std::string TopScreen() const;
  bool CanTap(std::string_view name) const;
  bool Shows(std::string_view text) const;
  const std::vector<std::string>& Errors() const { return *m_Errors; }
  Json Look() const;
  // The player record as it would be saved now.
  Json Record() const;
  // The analytics events since the last call, each with its `name` and `params`.
  std::vector<Json> Events() { return std::exchange(*m_Events, {}); }
  // The scheduled notifications, the soonest first.
  std::vector<Json> Notifications() const;
  void Shot(const std::filesystem::path& file) const;

  // Between the driver's points and the engine's, whose y is up; the same both ways.
  static Vec2 Flip(Vec2 point) { return {point.x, Display::Size().y - point.y}; }

 private:
  void DeliverInput();

  // Shared with the log's listener, which stays for the rest of the process.
  std::shared_ptr<std::vector<std::string>> m_Errors = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<Json>> m_Events = std::make_shared<std::vector<Json>>();
  bool m_ClockFollowsFrames = false;
};

}  // namespace velmora
