/*
 * Covers the player's profile at two levels. ProfileCatalogue checks the item lists and the remote
 * table as plain data, without opening the home scene. ProfileTest goes from the home avatar
 * through the profile page to the edit page, then compares the record, the events sent and the
 * avatar at home. Choices made on the edit page are kept by its Close button and dropped by the
 * back key, so the way a test leaves the page is part of what it checks.
 */
#include <set>

#include "config/registry/checked_table.h"
#include "core/localizes.h"
#include "core/rect_transform_extensions.h"
#include "home/home_test.h"
#include "home/profile/avatar_view.h"
#include "home/profile/profile_customize_data.h"
#include "home/profile/profile_rules.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using namespace testing;
using enum ProfileCustomizeData::CustomizeType;
using enum ProfileCustomizeData::RequirementType;

// The helpers lean on each other's order: OpenEditPage starts from the home screen, TapItem needs
// the edit page on top with the right tab open, and CloseBoth ends back at home.
class ProfileTest : public HomeTest {
 protected:
  /// From the home screen's avatar, through the profile page.
  void OpenEditPage() {
    Tap("Avatar");
    UntilScreen("Profile");
    Tap("EditProfile");
    UntilScreen("EditProfile");
  }

  /// Closes the edit page and the profile page under it.
  void CloseBoth() {
    Tap("Close");
    UntilScreen("Profile");
    Tap("Close");
    UntilNoScreen();
  }

  /// Scrolls the item's list to it, and taps it where the player would.
  void TapItem(std::string_view name) {
    const auto item = ScreenManager::Screens().back()->node.FindDescendant(name);
    RectTransformExtensions::ScrollToCenter(*item->FindInParents<ScrollView>(), *item);
    // The position is read after a frame has run, so that it reflects the scroll; Flip then turns
    // it into the coordinates that Tap takes.
    Step();
    Tap(Flip(Vec2(item->Position())));
  }

  // Keeps the parameters as JSON text in the order sent, so a comparison with a full string also
  // fixes the order of the keys.
  std::vector<std::string> Sent(std::string_view name) {
    std::vector<std::string> params;
    for (const Json& event : Events()) {
      if (event["name"] == name) params.push_back(event["params"].Dump());
    }
    return params;
  }

  /// What the home screen's avatar wears.
  static std::string HomePortrait() {
    // Narrowed to the "Profile" node first, so the portrait is looked up inside the player's own
    // avatar. The picture's name can be compared with an item's m_Sprite.
    const auto avatar = Scenes::Find<HomeController>()->node.FindDescendant("Profile");
    return avatar->FindDescendant("Portrait")->Get<Image>()->GetPicture().Name();
  }
};

// Data objects alone, read from the game's assets.
class ProfileCatalogue : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Prepare();
  }
};

TEST_F(ProfileCatalogue, TheShippedItemsKeepTheirRules) {
  const ProfileCustomizeListData catalogue;
  EXPECT_GE(catalogue.m_Avatars.size(), 16u);
  EXPECT_GE(catalogue.m_Coffees.size(), 8u);
  EXPECT_GE(catalogue.m_Badges.size(), 6u);
  // The avatars and the frames both begin with a free item. Badges need none, because a record may
  // wear no badge, stored as -1.
  EXPECT_EQ(catalogue.m_Avatars.front().m_RequirementType, NONE);
  EXPECT_EQ(catalogue.m_Coffees.front().m_RequirementType, NONE);

  // Declared outside the loop on purpose: a level may unlock one item across all three lists,
  // while ids have to be unique just within their own list.
  std::set<int> levels;
  for (const auto* items : {&catalogue.m_Avatars, &catalogue.m_Coffees, &catalogue.m_Badges}) {
    std::set<int> ids;
    for (const ProfileCustomizeData& item : *items) {
      EXPECT_FALSE(item.m_Sprite.empty()) << item.m_Id;
      EXPECT_TRUE(ids.insert(item.m_Id).second) << "a second item " << item.m_Id;
      if (item.m_RequirementType == LEVEL) EXPECT_TRUE(levels.insert(item.m_Requirement).second) << item.m_Requirement;
    }
  }
  for (const ProfileCustomizeData& badge : catalogue.m_Badges) {
    // Neither free badges nor badges unlocked by a level are allowed.
    EXPECT_THAT(badge.m_RequirementType, AnyOf(EVENT, MONEY, REWARD_VIDEO)) << badge.m_Id;
  }
  EXPECT_THAT(catalogue.m_Badges, Contains(Field(&ProfileCustomizeData::m_RequirementType, EVENT)));
}

// Level 10 is claimed by avatar 1 and by frame 0, and the avatar wins because its list comes
// first. The badge's 10 is a price and does not count. The result is 5 for avatar 0, 7 for frame 1
// and 10 for avatar 1.
TEST_F(ProfileCatalogue, ALevelMarksOnlyTheFirstItemThatItUnlocks) {
  ProfileCustomizeListData catalogue;
  const auto item = [](int id, ProfileCustomizeData::CustomizeType kind, int level) {
    return ProfileCustomizeData{
        .m_Id = id, .m_CustomizeType = kind, .m_RequirementType = LEVEL, .m_Requirement = level};
  };
  catalogue.m_Avatars = {item(0, AVATAR, 5), item(1, AVATAR, 10)};
  catalogue.m_Coffees = {item(0, COFFEE_FRAME, 10), item(1, COFFEE_FRAME, 7)};
  catalogue.m_Badges = {{.m_Id = 0, .m_CustomizeType = BADGE, .m_RequirementType = MONEY, .m_Requirement = 10}};

  std::map<int, std::pair<ProfileCustomizeData::CustomizeType, int>> marked;
  for (const auto& [level, items] : catalogue.CustomizeLevelRewards()) {
    ASSERT_THAT(items, SizeIs(1));
    marked[level] = {items.front().m_CustomizeType, items.front().m_Id};
  }
  EXPECT_THAT(marked, ElementsAre(Pair(5, Pair(AVATAR, 0)), Pair(7, Pair(COFFEE_FRAME, 1)), Pair(10, Pair(AVATAR, 1))));
}

TEST_F(ProfileCatalogue, ARemoteTableAppliesWholeOrNotAtAll) {
  const ProfileCustomizeListData shipped;
  // Ids start at 100, so a replaced first item can be told from a shipped one. The doubled braces
  // are fmt's way of writing a literal brace, and a count of 0 gives an empty table.
  const auto rows = [&](ProfileCustomizeData::CustomizeType kind, size_t count, std::string requirement) {
    Json table = Json::Array();
    for (size_t i = 0; i < count; ++i) {
      table.Push(
          Json::Parse(fmt::format(R"({{"id":{},"customizeType":"{}",{}}})", 100 + i, EnumName(kind), requirement)));
    }
    return table;
  };
  const size_t avatars = shipped.m_Avatars.size();
  ExpectError(fmt::format("needs {} rows", avatars));
  ExpectError(R"("HUG" is not a known type)");
  struct Case {
    std::string name;
    Json table;
    bool applies;
  };
  // A table needs a row for each shipped avatar, and one row short refuses it. A missing price is
  // accepted and becomes 0, while a negative price or an unknown requirement is not. A row of an
  // unknown kind changes no avatar, which is why the check below treats that case apart.
  const Case cases[] = {
      {"whole", rows(AVATAR, avatars, R"("requirementType":"MONEY","requirement":25)"), true},
      {"no price", rows(AVATAR, avatars, R"("requirementType":"MONEY")"), true},
      {"short", rows(AVATAR, avatars - 1, R"("requirementType":"NONE")"), false},
      {"unknown requirement", rows(AVATAR, avatars, R"("requirementType":"HUG")"), false},
      {"negative price", rows(AVATAR, avatars, R"("requirementType":"MONEY","requirement":-5)"), false},
      {"unknown kind",
       rows(AVATAR, 0, "").Push(Json::Parse(R"({"id":7,"customizeType":"HAT","requirementType":"NONE"})")), true},
  };
  for (const Case& with : cases) {
    ProfileCustomizeListData catalogue;
    FeedTable("profile_customize_items", catalogue, with.table.Dump());
    const ProfileCustomizeData& first = catalogue.m_Avatars.front();
    const bool changed = first.m_Id == 100;
    EXPECT_EQ(changed, with.applies && with.name != "unknown kind") << with.name;
    if (changed) EXPECT_EQ(first.m_Requirement, with.name == "whole" ? 25 : 0) << with.name;
    // Pictures, kinds and the rest of the catalogue stay.
    EXPECT_EQ(first.m_Sprite, shipped.m_Avatars.front().m_Sprite) << with.name;
    EXPECT_EQ(catalogue.m_Coffees.front().m_Id, shipped.m_Coffees.front().m_Id) << with.name;
  }
}

TEST_F(ProfileTest, ANameAndAnAvatarAreKeptAfterARestart) {
  InEarlierRun([this] {
    StartAtHome(4);
    Settle();
    OpenEditPage();
    // The default name is selected, and goes with the first letter.
    Tap("EditName");
    Type("Mira");
    Key("Return");
    TapItem("Avatar 3");
    CloseBoth();
    EXPECT_EQ(HomePortrait(), ProfileCustomizeListData::Get().GetAvatarDataById(3).m_Sprite);
    // Both changes travel in one event, sent when the edit page closes, with the untouched frame
    // still reported as 0.
    EXPECT_THAT(Sent("profileSubmitted"),
                ElementsAre(R"({"missionID":4,"nameSelected":"Mira","avatarSelected":3,"coffeeSelected":0})"));
  });
  // No record is prepared for this run, so the name and the avatar have to come from the save.
  Start();
  Settle();
  EXPECT_EQ(User::data->username, "Mira");
  EXPECT_EQ(User::data->current_avatar_id, 3);
  EXPECT_EQ(HomePortrait(), ProfileCustomizeListData::Get().GetAvatarDataById(3).m_Sprite);
}

TEST_F(ProfileTest, TheBackKeyDropsAChoiceThatWasNotSaved) {
  StartAtHome(4);
  Settle();
  OpenEditPage();
  TapItem("Avatar 2");
  Tap("Frames");
  TapItem("Frame 1");
  // The back key instead of Close: the avatar and the frame were both tapped, yet neither reaches
  // the record and no event is sent.
  Back();
  UntilScreen("Profile");
  EXPECT_EQ(User::data->current_avatar_id, 0);
  EXPECT_EQ(User::data->current_coffee_id, 0);
  Back();
  UntilNoScreen();
  EXPECT_EQ(HomePortrait(), ProfileCustomizeListData::Get().GetAvatarDataById(0).m_Sprite);
  EXPECT_THAT(Sent("profileSubmitted"), IsEmpty());
}

TEST_F(ProfileTest, ALockedItemCannotBeChosen) {
  // CoinTransaction adds its argument to the balance, so taking away the whole of it leaves 0 and
  // puts the priced avatar out of reach.
  StartAtHome(4, [](UserData& record) { record.CoinTransaction(-record.money); });
  Settle();
  OpenEditPage();
  // A level not reached, a video and a price; a frame at a level; a badge of an event, which explains itself.
  for (const char* locked : {"Avatar 6", "Avatar 15", "Avatar 17"}) TapItem(locked);
  Tap("Frames");
  TapItem("Frame 2");
  Tap("Badges");
  TapItem("Badge 5");
  EXPECT_TRUE(Shows(Localizes::Get(LocalizedKey::PROFILE_REQUIRE_EVENT_TOOLTIP)));
  CloseBoth();
  EXPECT_EQ(User::data->current_avatar_id, 0);
  EXPECT_EQ(User::data->current_coffee_id, 0);
  EXPECT_EQ(User::data->current_badge_id, -1);
  // Closing normally sends nothing either when no choice has changed.
  EXPECT_THAT(Sent("profileSubmitted"), IsEmpty());
}

TEST_F(ProfileTest, CoinsOrAVideoUnlockAnItemAndPutItOn) {
  struct Case {
    std::string buy;
    int coins;
    std::string advert;
    bool unlocks;
    std::string screen;
  };
  // Frame 5 costs 500 coins, avatar 15 a video.
  const Case cases[] = {
      {"Buy Frame 5", 499, "reward", false, "MiniCoinStore"},
      {"Buy Frame 5", 500, "reward", true, "EditProfile"},
      {"Watch Avatar 15", 0, "skip", false, "EditProfile"},
      {"Watch Avatar 15", 0, "reward", true, "EditProfile"},
  };
  // Every case plays in a run of its own, so an item unlocked by one case is not already owned in
  // the next.
  for (const Case& with : cases) {
    InEarlierRun([&] {
      // The difference brings the balance to exactly with.coins, whatever the record started with.
      StartAtHome(4, [&](UserData& record) { record.CoinTransaction(with.coins - record.money); });
      Set("advertOutcome", fmt::format(R"("{}")", with.advert));
      Settle();
      OpenEditPage();
      const bool isFrame = with.buy.ends_with("Frame 5");
      if (isFrame) Tap("Frames");
      TapItem(with.buy);
      Wait(2);
      // At 499 coins the price is one short and the coin store opens; at 500 the purchase goes
      // through and the edit page stays on top. A skipped video unlocks nothing.
      EXPECT_EQ(TopScreen(), with.screen) << with.buy << " " << with.coins << " " << with.advert;
      const auto& unlocked = isFrame ? User::data->unlocked_coffees : User::data->unlocked_avatars;
      EXPECT_EQ(!unlocked.empty(), with.unlocks) << with.buy << " " << with.advert;
      if (with.unlocks) {
        // Holds for both ways: 500 coins less the price of 500, and a video that started from 0
        // and cost none.
        EXPECT_EQ(User::data->money, 0);
        CloseBoth();
        // The item was tapped once, to unlock it, and is worn after closing without a second tap.
        EXPECT_EQ(isFrame ? User::data->current_coffee_id : User::data->current_avatar_id, isFrame ? 5 : 15);
      }
    });
  }
}

TEST_F(ProfileTest, AnItemsPictureRisesOnlyOverWhatItTakes) {
  // Exactly the price of frame 5, so that the purchase at the end can succeed.
  StartAtHome(4, [](UserData& record) { record.CoinTransaction(500 - record.money); });
  Settle();
  OpenEditPage();
  // Measures how far the picture stands above the middle of its item. It is looked up anew on each
  // call, so the value is current after a purchase too.
  const auto rise = [](std::string_view name) {
    const auto item = ScreenManager::Screens().back()->node.FindDescendant(name);
    return item->FindDescendant("Picture")->Position().y - item->Position().y;
  };
  // Free, a level not reached, a video, a price, an event (whose lock sits on the picture) and a price within reach.
  const std::pair<const char*, bool> cases[] = {{"Avatar 0", false}, {"Avatar 6", true}, {"Avatar 15", true},
                                                {"Avatar 17", true}, {"Badge 5", false}, {"Frame 5", true}};
  for (const auto& [name, rises] : cases) {
    // More than one unit counts as raised; a picture that should not rise must also lie within one
    // unit of the middle, so it may not sink either.
    EXPECT_EQ(rise(name) > 1, rises) << name;
    if (!rises) EXPECT_NEAR(rise(name), 0, 1) << name;
  }
  Tap("Frames");
  TapItem("Buy Frame 5");
  // Once bought, the frame has nothing left to ask for, and its picture returns to the middle.
  EXPECT_NEAR(rise("Frame 5"), 0, 1);
}

TEST_F(ProfileTest, ABadgeCanBeTakenOff) {
  StartAtHome(4, [](UserData& record) {
    record.unlocked_badges = {1};
    record.current_badge_id = 1;
  });
  Settle();
  const auto badge = Scenes::Find<HomeController>()->node.FindDescendant("Profile")->FindDescendant("Badge");
  EXPECT_TRUE(badge->IsActiveSelf());
  OpenEditPage();
  Tap("Badges");
  // Tapping the badge that is already worn takes it off, and the record goes back to -1.
  TapItem("Badge 1");
  CloseBoth();
  EXPECT_EQ(User::data->current_badge_id, -1);
  EXPECT_FALSE(badge->IsActiveSelf());
  // Taking something off counts as a change and is reported once, like putting something on.
  EXPECT_THAT(Sent("profileSubmitted"), SizeIs(1));
}

TEST_F(ProfileTest, ANameIsDrawnAsItWasTyped) {
  // Holds a rich-text tag, a fmt field, a printf field and an HTML entity; a label that
  // interpreted one of them would show a different text.
  const std::string name = "<b>Mira</b> {0} %s &amp;";
  StartAtHome(4, [&](UserData& record) { record.username = name; });
  Settle();
  Tap("Avatar");
  UntilScreen("Profile");
  EXPECT_TRUE(Shows(name));
  Tap("EditProfile");
  UntilScreen("EditProfile");
  EXPECT_TRUE(Shows(name));
  Tap("Close");
  UntilScreen("Profile");
  // Opening and closing the edit page without touching the field must not rewrite the name either.
  EXPECT_EQ(User::data->username, name);
}

TEST_F(ProfileTest, TheDefaultNameReadsInThePlayersLanguageAndStaysTheDefault) {
  StartAtHome(4, [](UserData& record) { record.user_language = "German"; });
  Settle();
  OpenEditPage();
  EXPECT_TRUE(Shows("Du"));
  // Confirming the name as shown keeps the default, which the reminders leave out.
  Tap("EditName");
  Key("Return");
  CloseBoth();
  // The record keeps the language-neutral default although "Du" was on screen when the field was
  // confirmed; storing the shown word would turn it into a chosen name.
  EXPECT_EQ(User::data->username, UserData::USERNAME_DEFAULT);
  Tap("LeagueTab");
  Wait(1);
  EXPECT_TRUE(Shows("Du")) << "the player's row on the board";
  EXPECT_FALSE(Shows(UserData::USERNAME_DEFAULT));
}

TEST_F(ProfileTest, TheEditPageTakesTheMarkOffTheProfile) {
  StartAtHome(4, [](UserData& record) {
    record.showProfileExclamation = true;
    record.new_avatars = {6, 14};
  });
  Settle();
  EXPECT_TRUE(Shows("!"));
  OpenEditPage();
  Wait(1);
  // The avatars' list, the first, has moved down to the later of the two new avatars, near its end.
  const auto lists = ScreenManager::Screens().back()->node.FindAllInChildren<ScrollView>();
  ASSERT_FALSE(lists.empty());
  // The scroll position falls towards 0 as the list nears its end, so a small value means it has
  // moved far down.
  EXPECT_LT(lists.front()->ScrollPosition(), 0.2f);
  CloseBoth();
  EXPECT_FALSE(User::data->showProfileExclamation);
  EXPECT_FALSE(Shows("!"));
}

TEST_F(ProfileTest, TheAchievementsShowTheRecordsFigures) {
  StartAtHome(4, [](UserData& record) {
    record.win_count = 2;
    record.lose_count = 1;
    record.current_league = 2;
    record.total_play_time = 3 * 3600 + 5 * 60;
    record.best_win_streak = 17;
    record.piggy_level = 1;
  });
  Settle();
  Tap("Avatar");
  UntilScreen("Profile");
  // 2 wins in 3 games give 66.67%, and 11100 seconds give 3h5m. The piggy level is stored from 0
  // and shown from 1, so a stored 1 reads as level 2.
  for (const std::string& shown : {std::string("66.67%"), Localizes::Get("TEXT_GOLD"), std::string("3h5m"),
                                   std::string("17"), Localizes::Get(LocalizedKey::LEVEL_NUMBER_FORMAT, 2)}) {
    EXPECT_TRUE(Shows(shown)) << shown;
  }
}

}  // namespace
}  // namespace velmora
