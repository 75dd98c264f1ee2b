/*
 * Checks which reminders a pause schedules, which entries a resume leaves, and how the queue's
 * file is read back when damaged. Column takes one member of every scheduled notification in
 * order, so whole schedules are compared at once. The expected times are exact and rest on the set
 * clock, either the one from the options or one set within the test.
 */
#include "engine/host/clock.h"
#include "services/notifications/game_notifications_manager.h"
#include "services/notifications/notification_manager.h"
#include "support/booted_test.h"

namespace velmora {
namespace {

using namespace testing;

class NotificationsTest : public BootedTest {
 protected:
  std::vector<std::string> Column(std::string_view member) const {
    std::vector<std::string> values;
    for (const Json& notification : Notifications()) values.push_back(notification[member].AsString());
    return values;
  }

  static Files::Path QueueFile() { return Files::DataFolder() / "notifications.bin"; }
};

TEST_F(NotificationsTest, PausingSchedulesTheRemindersAndResumingClearsThem) {
  StartAtLevel(2);
  User::data->heart = 0;
  User::data->heart_remain_time = 420;
  // The next life takes the 420 seconds left and the lives after it 2400 more, which makes 2820.
  const std::string livesFull = Clock::Now().AddSeconds(2820).ToString("yyyy-MM-ddTHH:mm:ss");
  // The second round expects the same four reminders, so those of the first must not pile up.
  for (int round = 0; round < 2; ++round) {
    Pause();
    EXPECT_THAT(Column("time"),
                ElementsAre(livesFull, "2025-03-12T17:30:00", "2025-03-13T17:30:00", "2025-03-14T17:30:00"));
    EXPECT_THAT(Column("badge"), ElementsAre("1", "2", "3", "4"));
    // The length is given because a string made from the literal alone would end at its first zero
    // byte.
    EXPECT_EQ(Files::Read(QueueFile()), std::string("\1\0\0\0\0", 5));
    Resume();
  }
  Step();
  EXPECT_THAT(Notifications(), IsEmpty());
}

TEST_F(NotificationsTest, EachLaterDayKeepsTheReminderNearestToThePlayersHour) {
  ReachEveryEvent();
  SetRemote("setup_events", R"([{"eventType":"DailyChallenge","isActive":false}])");
  StartAtLevel(30, [](UserData& record) { record.username = "Mo"; });
  Pause();
  std::map<std::string, std::vector<std::string>> days;
  // From "2025-03-13T17:30:00" this takes "03-13" as the key and "17:30" as the value, so a day
  // with two reminders would show two entries.
  for (const std::string& time : Column("time")) days[time.substr(5, 5)].push_back(time.substr(11, 5));
  EXPECT_THAT(days["03-13"], ElementsAre("17:30"));
  EXPECT_THAT(days["03-15"], ElementsAre("10:00"));
  EXPECT_THAT(days["03-16"], ElementsAre("20:00")) << "The league's last call beats those at 21:30 and 23:00.";
  EXPECT_THAT(days["03-24"], ElementsAre("07:30"));
  EXPECT_THAT(days["03-31"], ElementsAre("17:30")) << "The daily challenge is off; the collection ends.";
  EXPECT_THAT(Column("body"), AllOf(Contains(HasSubstr(", Mo")), Each(Not(HasSubstr("{0}")))));
  EXPECT_THAT(Column("title"), Contains(HasSubstr("Bronze")));
}

TEST_F(NotificationsTest, AWeeklyReminderLiesAtLeastThreeDaysAhead) {
  using namespace NotificationManager;
  constexpr int kSunday = 0, kFriday = 5;
  Clock::SetManual({2025, 3, 10, 9});
  // 10 March is a Monday. The reminder falls on the eve of the start, Thursday the 20th for Friday
  // the 21st, and the nearer eve, the 13th, is passed over.
  EXPECT_THAT(CalculateLiveOpsNextNotificationStartedTime({kFriday}, 21, 30),
              ElementsAre(DateTime(2025, 3, 20, 21, 30)));
  // Friday the 14th and three days more give Monday the 17th, and the reminder comes on its eve.
  EXPECT_THAT(CalculateLiveOpsNextNotificationEndedTime({kFriday}, 3, 14, 30),
              ElementsAre(DateTime(2025, 3, 16, 14, 30)));
  Clock::SetManual({2025, 3, 15, 9});
  // The eve of the next Sunday is this same Saturday, with 21:30 still to come, yet the reminder
  // moves on a week.
  EXPECT_THAT(CalculateLiveOpsNextNotificationStartedTime({kSunday}, 21, 30),
              ElementsAre(DateTime(2025, 3, 22, 21, 30)));
}

TEST_F(NotificationsTest, AMarkedEntryOutlivesTheClearingAndADamagedFileHoldsNone) {
  StartAtLevel(2);
  // 300 characters are more than a single byte can count, so the round trip through the file also
  // covers a longer length.
  const std::string body(300, 'x');
  GameNotificationsManager::instance->SendNotification("Kept", body, Clock::Now().AddHours(1), 0, true);
  Pause();
  Resume();
  Step();
  const auto& queue = GameNotificationsManager::instance->PendingNotifications;
  ASSERT_THAT(queue, SizeIs(1));
  EXPECT_EQ(queue[0].Notification.Body, body);

  const std::string bytes = *Files::Read(QueueFile());
  // The file loses its last byte, has the four bytes after the first overwritten with huge values
  // in two ways, or is cut at ten bytes and filled with 0xff. Each must give an empty queue, not
  // some of the entries.
  for (const std::string& damaged :
       {bytes.substr(0, bytes.size() - 1), "\1\xff\xff\xff\x7f" + bytes.substr(5), std::string("\1\xff\xff\xff\xff"),
        bytes.substr(0, 10) + "\xff\xff\xff\xff\xff\xff"}) {
    Files::Write(QueueFile(), damaged);
    EXPECT_THAT(LoadPendingNotifications(QueueFile()), IsEmpty());
  }
}

}  // namespace
}  // namespace velmora
