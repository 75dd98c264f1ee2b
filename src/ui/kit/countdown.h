#pragma once

// The one countdown of every button and screen that shows the time left to something.

#include "core/prelude.h"

namespace velmora::kit {

class Plate;
class PushButton;

struct CountdownOptions {
  // Between the two units. Empty ("14h30m") but where a screen's design sets them apart ("14h 30m").
  std::string_view space;
  // Shown once the time is up; empty: the time stays at "0s".
  std::string finished;
  // Once, when the time is up, after the text.
  std::function<void()> onEnd;
  // Shows the end again each second after it, for a show that reads more than the time.
  bool goesOnAfterEnd = false;
  // False: the first show comes with the next second, for a show that does more than showing.
  bool showsAtOnce = true;
};

// Shows the time left until a moment as "14h30m", at once and then each second that the game spends in the
// foreground, and says so once the time is up. It follows the clock, so time in the background counts, and it keeps
// still while its owner is not running. Keep one as a member of the component that shows it:
//
//   m_Countdown.Start(*this, end, *m_TimeText, {.finished = Localizes::Get(LocalizedKey::ENDED)});
class Countdown : public Object {
 public:
  using Show = std::function<void(std::string)>;

  // Restarts it; a countdown whose end has passed shows the end at once, and calls it then too, unless it is started
  // by its own end: then at the next tick. A show that is bound to its maker is dropped with it.
  void Start(const Component& owner, DateTime end, Show show, CountdownOptions options = {});
  void Start(const Component& owner, DateTime end, Label& text, CountdownOptions options = {});
  void Start(const Component& owner, DateTime end, Plate& text, CountdownOptions options = {});
  void Start(const Component& owner, DateTime end, PushButton& text, CountdownOptions options = {});
  // Shows nothing more until it is started again.
  void Stop();

  bool IsCounting() const { return m_Counting; }
  // Whole seconds until the end, a fraction counted as one, never below 0.
  int Seconds() const;
  // What it shows for this many seconds left.
  static std::string Text(int seconds, std::string_view space = {});

 private:
  void Tick();
  void Redraw();

  Handle<const Component> m_Owner;
  DateTime m_End;
  Show m_Show;
  CountdownOptions m_Options;
  bool m_Counting = false;
  bool m_HasEnded = false;
  bool m_IsEnding = false;
  int m_Runs = 0;
};

// Whole seconds from now until `end`, a fraction counted as one, never below 0.
int SecondsUntil(DateTime end);
// The end of a time left that is given in seconds.
inline DateTime SecondsFromNow(int seconds) { return Clock::Now() + TimeSpan::FromSeconds(seconds); }

}  // namespace velmora::kit
