/*
 * Turns one line of text into a call on the driver, and the result into a JSON answer. RunCommand
 * takes the first word as the command and offers it to Act, then to Ask, whose members it adds to
 * the answer. Both look the name up in a table of callbacks that read their own arguments, so a
 * missing or malformed argument shows only when its command runs. Failures travel as exceptions up
 * to RunCommand, which makes them the answer.
 */
#include "drive/commands.h"

#include "drive/board_view.h"
#include "drive/bot.h"
#include "engine/base/strings.h"
#include "engine/host/files.h"
#include "platform/settings.h"

namespace velmora {
namespace {

// What follows a command's name.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : m_Rest(Trim(text)) {}

  // Cuts the next word off the front: of "set remote x" the first call takes "set" and leaves
  // "remote x". The rest is kept trimmed, so a word is never empty; with nothing left, Rest
  // throws.
  std::string_view Word() {
    const std::string_view word = Rest().substr(0, m_Rest.find_first_of(" \t"));
    m_Rest = Trim(m_Rest.substr(word.size()));
    return word;
  }
  std::string_view Rest() const {
    if (m_Rest.empty()) throw DriverError("an argument is missing");
    return m_Rest;
  }
  template <class T>
  T Number() {
    const std::string_view word = Word();
    const std::optional<T> number = ParseNumber<T>(word);
    // The finite test refuses an infinity or a NaN that parsed as a float or double.
    if (!number || !std::isfinite(double(*number))) throw DriverError(fmt::format("\"{}\" is not a number", word));
    return *number;
  }
  // Braces evaluate from left to right, so x is read before y; the parentheses of a call would not
  // promise that.
  Vec2 Point() { return {Number<float>(), Number<float>()}; }
  // Looks without consuming, so that "tap" can still pass the whole rest on as a name: "360 800"
  // is a point, "Play 2" is a name.
  bool IsPoint() const {
    const std::vector<std::string> words = Split(m_Rest, ' ');
    return words.size() == 2 && ParseNumber<float>(words[0]) && ParseNumber<float>(words[1]);
  }

 private:
  // A view into the caller's line, which must outlive this object.
  std::string_view m_Rest;
};

void RunUntil(Driver& driver, Arguments& arguments) {
  const std::string_view subject = arguments.Word();
  if (subject == "scene") return driver.UntilScene(arguments.Rest());
  if (subject == "screen") return driver.UntilScreen(arguments.Rest());
  if (subject == "ready") return driver.UntilReady();
  throw DriverError(fmt::format("cannot wait until \"{}\"", subject));
}

void RunLevel(Driver& driver, std::string_view file) {
  const std::optional<std::string> json = Files::Read(file);
  if (!json) throw DriverError(fmt::format("cannot read {}", file));
  driver.LoadLevel(*json);
}

// The commands that only act. False for any other name.
bool Act(Driver& driver, std::string_view name, Arguments& arguments) {
  const std::map<std::string_view, Callback> commands{
      {"wait", [&] { driver.Wait(arguments.Number<float>()); }},
      {"until", [&] { RunUntil(driver, arguments); }},
      {"tap", [&] { arguments.IsPoint() ? driver.Tap(arguments.Point()) : driver.Tap(arguments.Rest()); }},
      {"tray", [&] { driver.TapTray(arguments.Number<int>()); }},
      {"level", [&] { RunLevel(driver, arguments.Rest()); }},
      {"press", [&] { driver.Press(arguments.Point()); }},
      {"move", [&] { driver.Move(arguments.Point()); }},
      {"release", [&] { driver.Release(); }},
      {"type", [&] { driver.Type(arguments.Rest()); }},
      {"key", [&] { driver.Key(arguments.Rest()); }},
      {"keydown", [&] { driver.KeyDown(arguments.Rest()); }},
      {"keyup", [&] { driver.KeyUp(arguments.Rest()); }},
      {"back", [&] { driver.Back(); }},
      {"pause", [&] { driver.Pause(); }},
      {"resume", [&] { driver.Resume(); }},
      {"skip", [&] { driver.Skip(arguments.Number<double>()); }},
      {"set",
       [&] {
         // Taken in a statement of its own: the order in which a call's arguments are evaluated is
         // not fixed, and Rest must come after Word.
         const std::string_view member = arguments.Word();
         Settings::Set(member, arguments.Rest());
       }},
      {"shot", [&] { driver.Shot(arguments.Rest()); }},
      {"quit", [] {}},
  };
  // False means only that the name is not in this table; a command that fails throws instead.
  const auto command = commands.find(name);
  if (command != commands.end()) command->second();
  return command != commands.end();
}

// The commands that answer with members of their own.
Json Ask(Driver& driver, std::string_view name, Arguments& arguments) {
  const std::map<std::string_view, std::function<Json()>> commands{
      {"look", [&] { return driver.Look(); }},
      {"board", [] { return BoardView::Read().ToJson(); }},
      {"record", [&] { return Json::Object({{"record", driver.Record()}}); }},
      {"events", [&] { return Json::Object({{"events", Json::Array(driver.Events())}}); }},
      {"notifications", [&] { return Json::Object({{"notifications", Json::Array(driver.Notifications())}}); }},
      {"play",
       [&] {
         const auto [won, taps] = PlayLevel(driver);
         return Json::Object({{"won", won}, {"taps", taps}});
       }},
      {"monkey",
       [&] {
         const std::set<std::string> seen = driver.Monkey(arguments.Number<int>());
         return Json::Object({{"screens", Json::Array({seen.begin(), seen.end()})}});
       }},
  };
  const auto command = commands.find(name);
  // Act has had its turn by now, so the name is in neither table.
  if (command == commands.end()) throw DriverError(fmt::format("there is no command \"{}\"", name));
  return command->second();
}

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
  try {
    // Without this test an empty line would be reported as a missing argument.
    if (Trim(line).empty()) throw DriverError("the line is empty");
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    Json answer = Json::Object({{"ok", true}});
    if (Act(driver, name, arguments)) return answer;
    const Json found = Ask(driver, name, arguments);
    for (const JsonMember& member : found.Members()) answer.Set(member.name, member.value);
    return answer;
  } catch (const std::exception& error) {
    return Json::Object({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace velmora
