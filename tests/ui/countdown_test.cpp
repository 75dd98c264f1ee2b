#include "ui/kit/countdown.h"
#include "stage_test.h"

namespace velmora {
namespace {

using CountdownTest = StageTest;

// A countdown whose end starts it again towards the same end, as a button does that counts down to a date it works
// out anew.
class CountingAgain : public Component {
 public:
  void CountDownTo(DateTime end) {
    m_End = end;
    m_Countdown.Start(*this, end, [this](std::string text) { shown = std::move(text); },
                      {.finished = "Ended", .onEnd = Bind(&CountingAgain::OnEnd)});
  }

  std::string shown;
  int ends = 0;

 private:
  void OnEnd() {
    ++ends;
    CountDownTo(m_End);
  }

  kit::Countdown m_Countdown;
  DateTime m_End;
};

TEST_F(CountdownTest, AFractionOfASecondLeftShowsAsOneAndTheEndComesOnlyAfterIt) {
  auto& countdown = stage->Child("Countdown").Add<CountingAgain>();
  const DateTime end = Clock::Now().AddSeconds(0.5);
  countdown.CountDownTo(end);
  EXPECT_EQ(countdown.shown, "1s");
  WaitUntil("the end", [&] { return countdown.ends > 0; });
  EXPECT_GE(Clock::Now(), end);
  EXPECT_EQ(countdown.shown, "Ended");
}

// Started again by its own end towards an end that is not in the future, it shows the end at once and ends again at
// each tick, never inside itself.
TEST_F(CountdownTest, AnEndThatStartsItAgainTowardsAPastEndWaitsForTheNextTick) {
  auto& countdown = stage->Child("Countdown").Add<CountingAgain>();
  countdown.CountDownTo(Clock::Now().AddSeconds(-5));
  EXPECT_EQ(countdown.shown, "Ended");
  EXPECT_EQ(countdown.ends, 1);
  Wait(2.5f);
  EXPECT_GE(countdown.ends, 3);
  EXPECT_LE(countdown.ends, 4);
}

}  // namespace
}  // namespace velmora
