/*
 * Follows keys from the tray that carries them to a lock or into the store. Sending a keyed tray
 * frees its key, which flies to a lock of its type or is kept until one is uncovered. The tests
 * wait kKeyJourney after each such step, because locks and stored counts change only when the
 * flight is over.
 */
#include "obstacles/keys/key_box.h"
#include "obstacles/keys/key_element.h"
#include "obstacles/keys/lock_element.h"
#include "obstacles/obstacle_test.h"
#include "ui/rewards/reward_balloon.h"

namespace velmora {
namespace {

using KeysTest = ObstacleTest;
using testing::ElementsAre;

constexpr float kKeyJourney = 3;

// The gold key has two locks to choose from, needing 3 and 1, and takes the one that needs 1. The
// silver key finds no lock of its type and is stored.
TEST_F(KeysTest, AKeyOpensTheLockOfItsTypeThatNeedsFewest) {
  Begin(Layers({{Keyed(Tray(Red, 0)), Keyed(Tray(Blue, 1), KeyLockType::Silver), Locked(Tray(Green, 2), 3),
                 Locked(Tray(Pink, 3), 1), Tray(Cyan, 4)}}));
  Send(3);
  // A locked tray does not move when tapped.
  EXPECT_TRUE(Bar().empty());

  Send(0);
  Send(1);
  Wait(kKeyJourney);
  EXPECT_EQ(Pack(2)->m_LockObj->lockCount, 3);
  EXPECT_EQ(StoredKeys(), 1);
  Send(3);
  EXPECT_THAT(Bar(), ElementsAre(3));

  TapAt(Scenes::Find<KeyBox>()->node.Position() + kUp);
  EXPECT_TRUE(Scenes::Find<RewardBalloon>());
}

TEST_F(KeysTest, StoredKeysOpenALockThatAMysteryBoxHid) {
  Begin(Layers({{Keyed(Tray(Red, 0)), Keyed(Tray(Blue, 1)), Tray(Cyan, 2)}, {Boxed(Locked(Tray(Green, 2), 2))}}));
  Send(0);
  Send(1);
  Wait(kKeyJourney);
  ASSERT_EQ(StoredKeys(), 2);

  Send(2);
  Wait(kKeyJourney);
  EXPECT_FALSE(Board().over);
  EXPECT_EQ(StoredKeys(), 0);
  // Two keys for a lock of 2: both are spent as soon as the tray above is gone, without another
  // tap.
  EXPECT_TRUE(Pack(3)->IsReady());
}

TEST_F(KeysTest, TheWandSpendsStoredKeysOnALockThatItUncovers) {
  Begin(Layers({{Keyed(Tray(Red, 0)), Tray(Cyan, 2)}, {Locked(Tray(Green, 2), 1)}}));
  Send(0);
  Wait(kKeyJourney);
  Wand(1);
  Wait(kKeyJourney);
  EXPECT_FALSE(Board().over);
  EXPECT_TRUE(Pack(2)->IsReady());
}

TEST_F(KeysTest, AKeyWhoseLockIsForcedOpenServesAnother) {
  Begin(Layers({{Keyed(Tray(Red, 0)), Locked(Tray(Blue, 1), 1), Locked(Tray(Green, 2), 1), Tray(Cyan, 3)}}));
  const Handle<LockElement> lock = Pack(1)->m_LockObj;
  int openings = 0;
  lock->OnBreakLockComplete.Add(&Game(), [&] { ++openings; });
  TapTray(0);
  // The lock is marked when the key leaves, before it arrives. Forcing the lock open 0.3 seconds
  // later catches the key in flight.
  WaitUntil("the key to set off", [&] { return lock->IsBroking == 1; });
  Wait(0.3f);
  lock->BreakLock(true);

  // Time for two flights, since the key has to go on to the green tray's lock.
  Wait(2 * kKeyJourney);
  // The late key must not open the first lock a second time.
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(Pack(1)->IsReady());
  EXPECT_TRUE(Pack(2)->IsReady());
}

TEST_F(KeysTest, UndoPutsAKeyBackAndKeysFaceThePlayer) {
  DataLevel level = Layers({{Tray(Red, 0), Keyed(Tray(Blue, 2, 6))}});
  // The tray is turned by 90 degrees, but its key must still face an angle of 0.
  level.layers[0].packs[1].trans->rot = CustomQuaternion::Rounded(FromEuler({0, 90, 0}));
  Begin(level);
  const Node& key = Pack(1)->m_KeyObj->node;
  // DeltaAngle takes the short way round, so 359 degrees counts as 1 away from 0.
  EXPECT_NEAR(DeltaAngle(0, key.Euler().y), 0, 1);

  Send(1);
  EXPECT_GT(key.LocalPosition().y, 2);
  Use(BoosterType::Undo);
  EXPECT_LT(key.LocalPosition().y, 0.3f);
  EXPECT_NEAR(DeltaAngle(0, key.Euler().y), 0, 1);
}

}  // namespace
}  // namespace velmora
