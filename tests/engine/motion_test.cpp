/*
 * Plays tweens and clip machines on a target node and checks its position, whether the motion is
 * still active and which callbacks ran. Note builds callbacks that append a mark to one shared
 * string, which thus records what fired, how often and in which order. The nodes are held through
 * handles, as some tests destroy them.
 */
#include "support/game_test.h"

namespace velmora {
namespace {

class Owner : public Component {};

class MotionTest : public GameTest {
 protected:
  Callback Note(std::string mark) {
    return [this, mark] { trace += mark; };
  }
  float X() const { return target->Position().x; }

  Handle<Owner> owner = Node::Create("owner").Add<Owner>();
  Handle<Node> target = Node::Create("target").Hidden();
  std::string trace;
};

TEST_F(MotionTest, StartValuesAreReadAfterTheDelayAndTheLastTweenWins) {
  owner->Tweens().Move(target, Axis::X, 20, 1).Delayed(1).OnComplete(Note("a")).OnKill(Note("k"));
  target->At(10, 0, 0);
  Wait(1.5f);
  // Half of the tween is done after the delay, where the default easing stands at 0.75: 10 + 0.75
  // * 10 = 17.5. A start read at creation would give 15.
  EXPECT_NEAR(X(), 17.5f, 1e-3);
  owner->Tweens().Move(target, kZero, 0.5f).OnComplete(Note("b"));
  Wait(0.5f);
  EXPECT_EQ(X(), 0);
  // The newer tween does not kill the older. Both end together: the first writes 20 and notes a
  // and k, then the second writes 0 and notes b.
  EXPECT_EQ(trace, "akb");
}

TEST_F(MotionTest, EveryWayOfEndingCallsTheKillCallbackOnce) {
  // Tweens are ended from outside, from their own callbacks, and by destroying the target or the
  // owner. The mark c appears only where the tween completes, k once in every case.
  const std::pair<std::function<void(Tween)>, std::string> endings[] = {
      {[](Tween tween) { tween.Kill(); }, "k"},
      {[](Tween tween) { tween.Complete(); }, "ck"},
      {[](Tween tween) { tween.OnUpdate([tween] { tween.Kill(); }); }, "k"},
      {[](Tween tween) { tween.OnUpdate([tween] { tween.Complete(); }); }, "ck"},
      {[&](Tween tween) { tween.OnComplete([&] { owner->node.Destroy(); }); }, "ck"},
      {[&](Tween) { Tweener::KillTarget(*target); }, "k"},
      {[&](Tween) { target->Destroy(); }, "k"},
      {[&](Tween) { owner->node.Destroy(); }, "k"},
  };
  for (const auto& [end, expected] : endings) {
    owner = Node::Create("owner").Add<Owner>();
    target = Node::Create("target");
    const Tween tween = owner->Tweens().Scale(target, 2, 1).OnComplete(Note("c")).OnKill(Note("k"));
    end(tween);
    Wait(2);
    // Killing a tween that has already ended must add no second k.
    tween.Kill();
    EXPECT_EQ(std::exchange(trace, ""), expected);
  }
}

TEST_F(MotionTest, ASequencePlaysItsPartsInOrderAndLoops) {
  const Tweener tweens = owner->Tweens();
  const Tween sequence = tweens.Chain()
                             .Append(tweens.Move(target, Axis::X, 10, 0.5f))
                             .Join(tweens.Scale(target, 3, 1).OnComplete(Note("s")))
                             .Call(Note("c"))
                             .Interval(0.5f)
                             .Append(tweens.Move(target, Axis::X, 20, 0.5f).Eased(Ease::Linear))
                             .Looped(2);
  Wait(1.75f);
  // The joined scale starts with the first move and stretches that part to 1 second; the interval
  // then ends at 1.5 and the last move at 2. At 1.75 that move is halfway from 10 to 20.
  EXPECT_NEAR(X(), 15, 1e-3);
  EXPECT_EQ(trace, "sc");
  Wait(0.5f);
  // This is 0.25 seconds into the second round, where the first move starts from 0 again and is
  // eased to 0.75 of 10.
  EXPECT_NEAR(X(), 7.5f, 1e-3);
  // Completing jumps to the end but still makes the calls left in the round.
  sequence.Complete();
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(trace, "scsc");
}

TEST_F(MotionTest, ShapedMotionsEndWhereTheyShould) {
  const Tweener tweens = owner->Tweens();
  const Vec3 start(1, 0, 0), end(4, 0, 4);
  // Each motion is set to last one second, or 60 steps. BySpeed covers a distance of 5 at speed 5,
  // and the yoyos make two rounds of half a second.
  const std::pair<std::function<Tween()>, Vec3> cases[] = {
      {[&] { return tweens.Jump(target, end, 2, 1, 2); }, end},
      {[&] { return tweens.Path(target, {end}, 1, PathShape::CatmullRom); }, end},
      {[&] { return tweens.Path(target, {start, kUp, end}, 1, PathShape::CatmullRom); }, end},
      {[&] { return tweens.Move(target, end, 5).BySpeed(); }, end},
      {[&] { return tweens.Move(target, end, 0.5f).Looped(2, LoopMode::Yoyo); }, start},
      {[&] { return tweens.Chain().Append(tweens.Move(target, end, 0.5f)).Looped(2, LoopMode::Yoyo); }, start},
      {[&] { return tweens.PunchPosition(target, kUp, 1); }, start},
      {[&] { return tweens.ShakePosition(target, kOne, 1); }, start},
  };
  for (const auto& [begin, expected] : cases) {
    target->At(start);
    const Tween tween = begin();
    Step(20);
    EXPECT_GT(glm::distance(target->Position(), start), 0.01f);
    Step(39);
    EXPECT_TRUE(tween.IsActive());
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(glm::distance(target->Position(), expected), 0, 1e-4);
  }
}

TEST_F(MotionTest, AClipMachineRaisesEventsAndKeepsATriggerUntilItIsUsed) {
  auto& machine = owner->node.Add<ClipMachine>();
  // The event lies at the very end of the clip and must still fire before the machine moves on.
  machine.Add("Spawn", 0.5f).Event(0.5f, Note("spawned "));
  machine.Add("Idle", 1).Looping();
  machine.Add("Break", 1).Position(target, Axis::X, {{0, 0}, {1, 8, Ease::Linear}}).Event(0.25f, Note("broken"));
  machine.From("Spawn").To("Idle").AtEnd();
  machine.From("Idle").To("Break").On("Break");
  machine.PlayOnEnable("Spawn");

  // Spawn has no transition for this trigger, so it is kept until Idle begins at 0.5 and starts
  // Break there, which ends by 1.5.
  machine.Trigger("Break");
  Wait(0.4f);
  EXPECT_EQ(machine.Current(), "Spawn");
  Wait(2);
  EXPECT_EQ(trace, "spawned broken");
  // Nothing leads out of Break, so the target stays at its last key.
  EXPECT_EQ(X(), 8);
}

}  // namespace
}  // namespace velmora
