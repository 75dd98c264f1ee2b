#include "config/remote/remote_manager.h"
#include "economy/lucky_wheel/lucky_wheel_controller.h"
#include "economy/lucky_wheel/lucky_wheel_data.h"
#include "economy/lucky_wheel/lucky_wheel_rules.h"
#include "economy/lucky_wheel/prize_wheel.h"
#include "engine/host/files.h"
#include "engine/host/prefs.h"
#include "home/buttons/spin_button.h"
#include "home/home_test.h"
#include "support/every_save.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// What a prize can add to.
std::map<InGameItemType, int> Holdings(const UserData& record) {
  return {{InGameItemType::coins, record.money},
          {InGameItemType::boosterUndo, record.GetUsageCountBooster(BoosterType::Undo)},
          {InGameItemType::boosterSort, record.GetUsageCountBooster(BoosterType::Sort)},
          {InGameItemType::boosterAddSlots, record.GetUsageCountBooster(BoosterType::AddSlots)},
          {InGameItemType::infinityLives, record.heart_unlimited_remain_time}};
}

std::map<InGameItemType, int> Plus(std::map<InGameItemType, int> holdings, const InGameItem& prize) {
  holdings[prize.type] += prize.amount;
  return holdings;
}

class LuckyWheelTest : public HomeTest {
 protected:
  void StartWith(const Edit& edit = {}) {
    Set("advertOutcome", R"("reward")");
    Set("purchaseOutcome", R"("completed")");
    StartAtHome(8, [&](UserData& record) {
      for (const auto booster : {BoosterType::AddSlots, BoosterType::Sort, BoosterType::Undo}) {
        record.UnlockBooster(booster);
      }
      if (edit) edit(record);
    });
    Settle();
  }
  // Spins today's spins as they stand, without the reset that a new day brings at start-up.
  void StartToday(int free, int videos, int cooldown = 0) {
    StartWith([=](UserData& record) {
      record.last_spin_time = Clock::Now();
      record.spinFree = free;
      record.spinRV_remain = videos;
      record.spin_CDTime = cooldown;
    });
  }
  void OpenWheel(std::string_view screen = "LuckyWheel") {
    Tap("Spin");
    UntilScreen(screen);
  }
  static PrizeWheel& Wheel() { return *Scenes::Find<PrizeWheel>(); }
  // Spins with the button and waits until the wheel stands still; the prize under the pointer.
  InGameItem SpinWith(std::string_view button) {
    Tap(button);
    WaitUntil("the wheel's start", [] { return Wheel().IsSpinning(); });
    WaitUntil("the wheel's stop", [] { return !Wheel().IsSpinning(); });
    return Wheel().Pieces().at(size_t(Wheel().IndexAtPointer()));
  }
  void TakeReward() {
    UntilScreen("RewardScreen");
    Wait(1.5f);
    Tap("Continue");
    Wait(2);
  }
  // As a new visit to the home screen finds it.
  void ComeHomeAgain() {
    ScreenManager::Load("Home");
    Wait(0.5f);
    Settle();
  }
  static bool ShowsSuperWheel() {
    return std::ranges::any_of(Scenes::Find<SpinButton>()->node.FindAllInChildren<Image>(), [](const auto& image) {
      return image->GetPicture().Name() == "lucky_wheel/super_wheel_icon";
    });
  }
};

TEST_F(LuckyWheelTest, TheFreeSpinGrantsThePieceItShowsOnceAndOffersTheVideoSpins) {
  StartWith();
  EXPECT_EQ(User::data->spinFree, 1);
  OpenWheel();
  EXPECT_FALSE(CanTap("VideoSpin"));
  const auto before = Holdings(*User::data);
  Events();
  const InGameItem prize = SpinWith("FreeSpin");
  EXPECT_EQ(Holdings(*Saved()), Plus(before, prize));
  TakeReward();

  EXPECT_EQ(Holdings(*User::data), Plus(before, prize));
  EXPECT_THAT(Sent("luckywheelPlayed"),
              ElementsAre(AllOf(HasSubstr(R"("wheelID":1)"), HasSubstr(fmt::format(R"("amount":{})", prize.amount)),
                                HasSubstr(R"("spinSource":"free")"))));
  // No cooldown after the free spin: the next wheel comes back with its video spin ready.
  UntilScreen("LuckyWheel");
  EXPECT_TRUE(CanTap("VideoSpin"));
  EXPECT_EQ(User::data->spin_CDTime, 0);
  EXPECT_EQ(User::data->wheelDataId, 1);
  EXPECT_TRUE(Shows("Spins left: 3/3"));
}

// The spin spent and its prize land in one save: one of its own before the wheel turned lost the spin to a kill.
TEST_F(LuckyWheelTest, TheSpinSpentIsSavedOnlyWithItsPrize) {
  StartWith();
  OpenWheel();
  const auto before = Holdings(*User::data);
  const EverySave saves;
  const InGameItem prize = SpinWith("FreeSpin");
  ASSERT_FALSE(saves.Saves().empty());
  for (const auto& saved : saves.Saves()) {
    EXPECT_EQ(saved->spinFree == 0, Holdings(*saved) == Plus(before, prize)) << "spins left " << saved->spinFree;
  }
}

TEST_F(LuckyWheelTest, TheFirstVisitAtTheUnlockLevelOpensTheWheelByItself) {
  Set("advertOutcome", R"("reward")");
  StartAtHome(Const::LEVEL_UNLOCK_LUCKY_WHEEL, [](UserData& record) { record.wheel_unlocked = false; });
  UntilScreen("LuckyWheel");
  EXPECT_TRUE(CanTap("FreeSpin"));
  EXPECT_TRUE(User::data->wheel_unlocked);
}

TEST_F(LuckyWheelTest, VideoSpinsWaitForTheirCooldownAndTheLastTurnsTheButtonIntoTheSuperWheel) {
  StartToday(0, 2);
  OpenWheel();
  SpinWith("VideoSpin");
  // Home counts it down meanwhile.
  EXPECT_GT(User::data->spin_CDTime, LuckyWheelRules::kVideoCooldown - 8);
  TakeReward();
  UntilScreen("LuckyWheel");
  EXPECT_FALSE(CanTap("VideoSpin"));
  EXPECT_FALSE(CanTap("FreeSpin"));
  EXPECT_TRUE(Shows(fmt::format("4m{}s", User::data->spin_CDTime - 240)));

  // Time away from the screen comes off the cooldown when it opens again; the rest is counted down at home.
  Back();
  UntilNoScreen();
  Skip(290);
  OpenWheel();
  EXPECT_LE(User::data->spin_CDTime, 10);
  Wait(11);
  EXPECT_TRUE(CanTap("VideoSpin"));

  // The last video spin leaves no cooldown, and the wheel does not come back.
  SpinWith("VideoSpin");
  EXPECT_EQ(User::data->spin_CDTime, 0);
  TakeReward();
  Wait(1);
  EXPECT_TRUE(Screens().empty());
  EXPECT_TRUE(ShowsSuperWheel());
}

TEST_F(LuckyWheelTest, TheCooldownOnlyEverShrinksAndEndsAtZero) {
  StartToday(0, 2);
  struct Case {
    int cooldown;
    double secondsAgo;
    int left;
  };
  for (const Case& with : {Case{300, 100, 200}, Case{300, -3600, 300}, Case{100, 500, 0}, Case{-40, 5, 0}}) {
    User::data->spin_CDTime = with.cooldown;
    User::data->last_spin_time = Clock::Now().AddSeconds(-with.secondsAgo);
    CatchUpSpinCooldown();
    EXPECT_EQ(User::data->spin_CDTime, with.left) << with.cooldown << " seconds, " << with.secondsAgo << " ago";
  }
  // At 0 the dot comes back.
  User::data->wheel_hideNotify = false;
  ComeHomeAgain();
  EXPECT_TRUE(Scenes::FindNode("Notify")->IsActive());
}

TEST_F(LuckyWheelTest, ANewDayBringsBackTheSpinsAtStartUpAndWhenTheWheelClosesAfterMidnight) {
  options.now = DateTime::ParseIso("2025-03-12T23:59:30");
  StartWith([](UserData& record) {
    record.last_spin_time = Clock::Now().AddDays(-1);
    record.superwheel_purchase = true;
    record.wheelDataId = 2;
  });
  EXPECT_EQ(User::data->spinFree, 1);
  EXPECT_EQ(User::data->spinRV_remain, LuckyWheelRules::SPIN_AVAIABLE);
  EXPECT_FALSE(User::data->superwheel_purchase);
  EXPECT_EQ(User::data->wheelDataId, 0);

  OpenWheel();
  User::data->spinFree = 0;
  User::data->spinRV_remain = 0;
  // Midnight passes with the screen open, away from the home screen's own count to it.
  Skip(60);
  Back();
  UntilNoScreen();
  EXPECT_EQ(Saved()->spinFree, 1);
  EXPECT_EQ(Saved()->spinRV_remain, LuckyWheelRules::SPIN_AVAIABLE);
  EXPECT_EQ(Saved()->last_spin_time.Date(), Clock::Today());
}

TEST_F(LuckyWheelTest, TheBackKeyWaitsForThePrizeAndAScreenThatGoesAnywayHasPaidIt) {
  StartWith();
  OpenWheel();
  const auto before = Holdings(*User::data);
  Tap("FreeSpin");
  Wait(1);
  Back();
  Wait(0.5f);
  EXPECT_EQ(TopScreen(), "LuckyWheel");
  WaitUntil("the wheel's stop", [] { return !Wheel().IsSpinning(); });
  const InGameItem prize = Wheel().Pieces().at(size_t(Wheel().IndexAtPointer()));
  Back();
  UntilScreen("RewardScreen");
  Back();
  Wait(0.5f);
  EXPECT_EQ(TopScreen(), "RewardScreen");
  Tap("Continue");
  UntilScreen("LuckyWheel");
  EXPECT_EQ(Holdings(*User::data), Plus(before, prize));

  // The next wheel, with its video spin, is swept away mid-spin.
  const auto paid = Holdings(*User::data);
  Tap("VideoSpin");
  Wait(1.5f);
  ScreenManager::DestroyAll();
  Wait(3);
  const auto saved = Saved();
  EXPECT_EQ(saved->spinRV_remain, LuckyWheelRules::SPIN_AVAIABLE - 1);
  int gained = 0;
  for (const auto& [type, amount] : Holdings(*saved)) gained += amount != paid.at(type);
  EXPECT_EQ(gained, 1);
}

class SuperWheelTest : public LuckyWheelTest, public testing::WithParamInterface<std::string> {};

TEST_P(SuperWheelTest, OnlyACompletedPurchaseSpinsAndPays) {
  const std::string outcome = GetParam();
  StartToday(0, 0);
  Set("purchaseOutcome", fmt::format(R"("{}")", outcome));
  if (outcome == "failed") ExpectError("Purchased failed");
  OpenWheel("SuperWheel");
  const auto before = Holdings(*User::data);
  const int spins = User::data->wheel_id;
  Events();
  Tap("Buy");
  Wait(1);
  if (outcome != "completed") {
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_EQ(Holdings(*Saved()), before);
    EXPECT_FALSE(Saved()->superwheel_purchase);
    EXPECT_TRUE(CanTap("Buy"));
    EXPECT_THAT(Sent("IAPPurchaseFailed"), ElementsAre(HasSubstr("super.winner.lucky.wheel")));
    Back();
    UntilNoScreen();
    EXPECT_TRUE(CanTap("Spin"));
    return;
  }
  ASSERT_TRUE(Wheel().IsSpinning());
  Back();
  WaitUntil("the wheel's stop", [] { return !Wheel().IsSpinning(); });
  const InGameItem prize = Wheel().Pieces().at(size_t(Wheel().IndexAtPointer()));
  EXPECT_EQ(Holdings(*Saved()), Plus(before, prize));
  EXPECT_TRUE(Saved()->superwheel_purchase);
  const auto events = Events();
  const auto sent = [&](std::string_view name) {
    return std::ranges::count_if(events, [&](const Json& event) { return event["name"] == name; });
  };
  EXPECT_EQ(sent("luckywheelPlayed"), 1);
  EXPECT_EQ(sent("IAPTransaction"), 1);
  std::string all;
  for (const Json& event : events) all += event.Dump();
  EXPECT_THAT(all, AllOf(HasSubstr(R"("spinSource":"IAP")"), HasSubstr(fmt::format(R"("wheelID":{})", spins)),
                         HasSubstr(R"("shopId":"SuperWheel")"), HasSubstr(R"("buttonName":"spin_super_wheel")")));
  TakeReward();
  EXPECT_EQ(Holdings(*User::data), Plus(before, prize));
  EXPECT_FALSE(CanTap("Spin"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SuperWheelTest, testing::Values("completed", "cancelled", "failed"));

// A wheel on which no prize can be drawn would greet the player with a free spin and no button to spin it: a remote
// table with one is refused whole, by its name, and the shipped wheels spin.
TEST_F(LuckyWheelTest, ATableWithAWheelWhoseEveryChanceIsZeroIsRefusedAndTheShippedWheelSpins) {
  Prepare();
  const Json shipped = Json::Parse(*Files::Read(Files::AssetFolder() / "data" / "economy" / "lucky_wheel.json"));
  Json rows = Json::Array();
  for (Json row : shipped.Items()) {
    row.Set("chance", Json(0));
    rows.Push(std::move(row));
  }
  Files::Write(Files::DataFolder() / "remote" / "lucky_wheel", rows.Dump());
  SetRemote("fileConfig_economy", R"({"lucky_wheel":"lucky_wheel"})");
  ExpectError("the table \"lucky_wheel\": wheel 0 has no prize that can be drawn");
  StartWith();
  OpenWheel();
  const auto before = Holdings(*User::data);
  const InGameItem prize = SpinWith("FreeSpin");
  TakeReward();
  EXPECT_EQ(Holdings(*User::data), Plus(before, prize));
}

TEST_F(LuckyWheelTest, BadWheelsAreLoggedAndWhatCannotBeShownIsNotOffered) {
  StartToday(0, 0);
  auto warnings = std::make_shared<std::vector<std::string>>();
  Log::AddListener([warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings->emplace_back(line);
  });
  ExpectError("cannot spin");
  LuckyWheelData& wheels = LuckyWheels();
  // Outside the card season the shipped wheel's card pack is worth its coins.
  PrizeWheel& wheel = Node::Create("Wheel").Build<PrizeWheel>(PrizeWheelLook{});
  ASSERT_EQ(wheels.LuckyWheel(1).pieces.at(3).type, InGameItemType::greenPack);
  ASSERT_TRUE(wheel.Setup(wheels.LuckyWheel(1)));
  EXPECT_EQ(wheel.Pieces().at(3),
            (InGameItem{InGameItemType::coins, RemoteManager::GetPackCardValue(InGameItemType::greenPack)}));

  wheels.UpdateFromJson(R"([{"wheelId":4,"chance":5,"coins":10},{"wheelId":4,"chance":5},
                            {"wheelId":9,"requirementType":"SUPER_LUCKY_WHEEL","chance":1,"coins":99}])");
  ASSERT_EQ(wheels.LuckyWheelCount(), 1);
  EXPECT_EQ(wheels.LuckyWheel(0).pieces.size(), 1u);
  EXPECT_THAT(*warnings, testing::Contains(HasSubstr("\"lucky_wheel\": wheel 4 has a row without a prize")));
  EXPECT_EQ(wheels.superWheelData()->pieces.front().amount, 99);

  // Refused whole: the wheels stay as they were.
  EXPECT_THROW(wheels.UpdateFromJson(R"([{"wheelId":1,"requirementType":"SUPER_LUCKY_WHEEL","chance":1,"coins":1},
                                         {"wheelId":2,"chance":1,"coins":2}])"),
               JsonShapeError);
  EXPECT_EQ(wheels.superWheelData()->pieces.front().amount, 99);

  // Without a super wheel, a player with no video spin left is offered nothing.
  wheels.UpdateFromJson(R"([{"wheelId":0,"chance":0,"coins":10},{"wheelId":0,"chance":3,"coins":20}])");
  EXPECT_EQ(wheels.superWheelData(), nullptr);
  ComeHomeAgain();
  EXPECT_FALSE(CanTap("Spin"));

  // A piece of chance 0 is never drawn, and a wheel of none cannot spin. The scene that held the first wheel is gone.
  PrizeWheel& other = Node::Create("Wheel").Build<PrizeWheel>(PrizeWheelLook{});
  ASSERT_TRUE(other.Setup(wheels.LuckyWheel(0)));
  for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(other.Pick(), 1);
  EXPECT_FALSE(other.Setup({.pieces = {WheelPiece{{InGameItemType::coins, 5}, 0}}}));
  EXPECT_EQ(other.Pick(), -1);
}

}  // namespace
}  // namespace velmora
