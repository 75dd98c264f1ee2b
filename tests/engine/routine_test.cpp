/*
 * Checks how coroutines run on a component: when they resume, what stops them, and what their
 * awaiter then receives. Each test starts routines on a Worker, steps the game frame by frame and
 * reads the order of events from a string that the routines append to.
 */
#include "support/game_test.h"

namespace velmora {
namespace {

class Worker : public Component {
 public:
  Async<int> CoAnswer(float seconds) {
    // Runs when the coroutine's frame goes, whether it finished or was stopped halfway. It reads
    // the node's name, so routines must be ended while their node still exists.
    const Finally cleanUp([this] { *cleanedUpOn = node.Name(); });
    co_await Seconds(seconds);
    co_return 42;
  }

  // Shared, so that a test can keep a copy and read it after the worker is gone.
  std::shared_ptr<std::string> cleanedUpOn = std::make_shared<std::string>();
};

class RoutineTest : public GameTest {
 protected:
  Handle<Worker> owner = Node::Create("owner").Add<Worker>();
  std::string trace;
};

TEST_F(RoutineTest, RunsToItsFirstRealWaitAtOnceAndKeepsTime) {
  owner->StartRoutine([&]() -> Routine {
    co_await Until([] { return true; });
    trace += "a";
    trace += std::to_string((co_await owner->CoAnswer(0.5f)).value());
    co_await EndOfFrame();
    trace += "e";
    co_await RealSeconds(0.5f);
    trace += "r";
    co_await Seconds(0.1f);
    trace += "never";
  });
  EXPECT_EQ(trace, "a");
  // Half a second is 30 frames: after 29 the answer is still out, and the next brings both it and
  // the end of that frame.
  Step(29);
  EXPECT_EQ(trace, "a");
  Step();
  EXPECT_EQ(trace, "a42e");
  // At scale 0 the real wait still ends, but the game-time wait after it never does.
  Time::SetScale(0);
  Wait(2);
  EXPECT_EQ(trace, "a42er");
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotTasks) {
  const auto tick = [&](char mark) {
    return [this, mark]() -> Routine {
      for (;; trace += mark) co_await NextFrame();
    };
  };
  owner->StartRoutine(tick('r'));
  owner->StartTask(tick('t'));
  Step();
  owner->node.SetActive(false);
  EXPECT_FALSE(owner->StartRoutine(tick('x')).IsRunning());
  Step();
  owner->node.SetActive(true);
  owner->node.Destroy();
  Step(3);
  // One r and one t, a t while inactive, and a last t in the frame at whose end the node goes.
  // Reactivating did not revive r.
  EXPECT_EQ(trace, "rttt");
}

TEST_F(RoutineTest, WhoeverAwaitsADestroyedWorkerGoesOnEmptyHanded) {
  auto& worker = Node::Create("worker").Add<Worker>();
  const auto cleanedUpOn = worker.cleanedUpOn;
  owner->StartRoutine([&]() -> Routine { trace = (co_await worker.CoAnswer(5)) ? "answered" : "empty"; });
  worker.node.Destroy();
  Step(2);
  EXPECT_EQ(trace, "empty");
  EXPECT_EQ(*cleanedUpOn, "worker");
}

TEST_F(RoutineTest, MayStopItselfAndDestroyItsOwner) {
  RoutineHandle self;
  self = owner->StartRoutine([&]() -> Routine {
    const Finally cleanUp([&] {
      self.Stop();
      trace += "c";
    });
    co_await NextFrame();
    // Stopping itself does not cut the body short: it runs on to the next co_await, so "a" is
    // still added before the clean-up's "c".
    self.Stop();
    owner->node.Hidden().Destroy();
    trace += "a";
    co_await owner->CoAnswer(0);
    trace += "never";
  });
  Step(3);
  EXPECT_EQ(trace, "ac");
  EXPECT_FALSE(owner);
}

TEST_F(RoutineTest, ATokenStopsItAndAnExceptionReachesTheAwaiterOrTheLog) {
  Prepare();
  const CancelSource source;
  const RoutineHandle cancelled = owner->StartTask([&]() -> Routine { co_await owner->CoAnswer(5); }, source.Token());
  source.Cancel();
  EXPECT_FALSE(cancelled.IsRunning());
  EXPECT_EQ(*owner->cleanedUpOn, "owner");

  ExpectError("uncaught");
  // The message is taken by value because the coroutine's frame then owns a copy that outlasts the
  // caller's temporary.
  const auto fail = [](std::string message) -> Routine {
    co_await NextFrame();
    throw std::runtime_error(message);
  };
  owner->StartRoutine([&]() -> Routine {
    try {
      co_await fail("caught");
    } catch (const std::exception& error) {
      trace = error.what();
    }
    co_await fail("uncaught");
  });
  Step(3);
  EXPECT_EQ(trace, "caught");
}

}  // namespace
}  // namespace velmora
