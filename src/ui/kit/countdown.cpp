#include "ui/kit/countdown.h"

#include "core/time_manager.h"
#include "core/time_utils.h"
#include "ui/kit/widgets.h"

namespace velmora::kit {

void Countdown::Start(const Component& owner, DateTime end, Show show, CountdownOptions options) {
  Stop();
  m_Owner = &owner;
  m_End = end;
  m_Show = std::move(show);
  m_Options = std::move(options);
  m_Counting = true;
  m_HasEnded = false;
  ++m_Runs;
  TimeManager::onASecondPassedOnForeground.Add(this, &Countdown::Tick);
  if (m_Options.showsAtOnce) Redraw();
}

void Countdown::Start(const Component& owner, DateTime end, Label& text, CountdownOptions options) {
  Start(
      owner, end, [text = Handle<Label>(text)](std::string shown) { text->SetText(std::move(shown)); },
      std::move(options));
}

void Countdown::Start(const Component& owner, DateTime end, Plate& text, CountdownOptions options) {
  Start(
      owner, end, [text = Handle<Plate>(text)](std::string shown) { text->SetText(std::move(shown)); },
      std::move(options));
}

void Countdown::Start(const Component& owner, DateTime end, PushButton& text, CountdownOptions options) {
  Start(
      owner, end, [text = Handle<PushButton>(text)](std::string shown) { text->SetText(std::move(shown)); },
      std::move(options));
}

void Countdown::Stop() {
  if (!std::exchange(m_Counting, false)) return;
  TimeManager::onASecondPassedOnForeground.Remove(this);
}

int Countdown::Seconds() const { return SecondsUntil(m_End); }

std::string Countdown::Text(int seconds, std::string_view space) {
  return TimeUtils::FormatTime(std::max(seconds, 0), space);
}

void Countdown::Tick() {
  if (!m_Owner) return Stop();
  if (m_Owner->IsRunning()) Redraw();
}

void Countdown::Redraw() {
  const int seconds = Seconds();
  const int run = m_Runs;
  m_Show(seconds > 0 || m_Options.finished.empty() ? Text(seconds, m_Options.space) : m_Options.finished);
  // A show may start it again, towards another end. So may the end: one that starts it towards an end that is not in
  // the future either is called again at the next tick, not inside itself.
  if (run != m_Runs || seconds > 0 || m_IsEnding || std::exchange(m_HasEnded, true)) return;
  // Stopped first: what the end does may start it again.
  const std::function<void()> onEnd = m_Options.onEnd;
  if (!m_Options.goesOnAfterEnd) Stop();
  if (!onEnd) return;
  m_IsEnding = true;
  const Finally ended([this] { m_IsEnding = false; });
  onEnd();
}

// An end long past, or none (the earliest date), is 0; one beyond an int's reach stops there. A fraction of a second
// left counts as a whole one, so that the time is up only once the end has come.
int SecondsUntil(DateTime end) {
  const int64_t ticks = (end - Clock::Now()).Ticks();
  if (ticks <= 0) return 0;
  const int64_t seconds = (ticks + TimeSpan::kTicksPerSecond - 1) / TimeSpan::kTicksPerSecond;
  return int(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
}

}  // namespace velmora::kit
