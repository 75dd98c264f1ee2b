/*
 * Plays the building of the home maps against real game state: some tests call the progress rules
 * and the map table directly, the others tap and hold controls in the home scene. StartBuilding
 * writes a position and a token count into the record, OpenBuildPanel brings up the panel, and
 * HoldBuild keeps its button pressed. The checks then read User::data, the map on show and the
 * panel. The home screen's button and the panel's both answer to the name "Build", so the panel
 * must be open before HoldBuild runs.
 */
#include "home/home_test.h"
#include "home/maps/build_button.h"
#include "home/maps/build_panel.h"
#include "home/maps/build_rules.h"
#include "home/maps/currency_model.h"
#include "home/maps/map.h"
#include "home/maps/map_holder_controller.h"
#include "home/maps/map_item.h"
#include "home/maps/map_list_data.h"
#include "ui/kit/widgets.h"

namespace velmora {
namespace {

class MapsTest : public HomeTest {
 protected:
  static const MapListData& Maps() { return MapListData::Get(); }
  // Read from the loaded table, so the expectations follow the part sizes instead of repeating
  // them.
  static int PartSize(int map, int part) { return Maps().mapDatas[map].mapItemData[part].maxProgress; }
  static BuildPanel& Panel() { return Home().GetBuildPanel(); }
  // Asks for the current map on each call, because finishing a map puts another in its place; a
  // reference kept across that change would not follow it.
  static Map& Shown() { return *Home().GetMapHolder().CurrentMap(); }

  // A player at `level` on part `part` of map `map`, with `progress` bricks laid and `tokens` to spend.
  void StartBuilding(int level, int map, int part, int progress, int tokens, const Edit& edit = {}) {
    StartAtHome(level, [&](UserData& record) {
      record.current_map = map;
      record.current_map_item = part;
      record.current_map_item_progress = progress;
      record.token = tokens;
      record.build_feature_first_appear = true;
      // Runs after the defaults above, so a test can overrule them, as the forced first build does
      // with build_feature_first_appear.
      if (edit) edit(record);
    });
  }

  // Returns the first button of that name in one snapshot of the screen. A missing name is
  // recorded as a failure without ending the test, and the origin is returned.
  Vec2 Where(std::string_view name) const {
    const Json look = Look();
    for (const Json& button : look["buttons"].Items()) {
      if (button["name"].AsString() == name) return {button["x"].AsFloat(), button["y"].AsFloat()};
    }
    ADD_FAILURE() << "no control " << name;
    return {};
  }

  // Holds the panel's build button until the panel has closed itself, or for `seconds`.
  void HoldBuild(float seconds) {
    WaitUntil("the build button", [this] { return CanTap("Build"); });
    Press(Where("Build"));
    // A fixed time that does not look at the panel: callers that need it closed wait for that
    // themselves after the release.
    Wait(seconds);
    Release();
  }

  void OpenBuildPanel() {
    Settle();
    Tap("Build");
    // Both conditions are needed, since later steps press the button that the panel brings with
    // it.
    WaitUntil("the build panel", [] { return Panel().IsShown() && Scenes::Find<BuildButton>(); });
  }
};

// Writes raw positions into the record and checks where the rules put them. Finished parts and
// maps carry over to the next one, and indexes out of range are pulled back to the nearest valid
// position.
TEST_F(MapsTest, TheRulesMoveThePositionOnAndStopWhereEverythingIsBuilt) {
  StartAtHome(6);
  const int last = Maps().LastBuildable();
  const int lastPart = kPartsPerMap - 1;
  const int lastSize = PartSize(last, lastPart);
  struct Case {
    const char* what;
    int map, part, progress, tokens;
    int expectedMap, expectedPart, expectedProgress;
    bool enough;
  };
  // Tokens count together with the bricks already laid: with 10 laid, size - 10 tokens are enough
  // and size - 11 are not. A map past the list lands on the last buildable map with its last part
  // full, not on the placeholder.
  const Case cases[] = {
      {"a new record", 0, 0, 0, 0, 0, 0, 0, false},
      {"tokens that just finish the part", 0, 1, 10, PartSize(0, 1) - 10, 0, 1, 10, true},
      {"one token short", 0, 1, 10, PartSize(0, 1) - 11, 0, 1, 10, false},
      {"a full part moves on", 0, 1, PartSize(0, 1), 0, 0, 2, 0, false},
      {"a full last part moves to the next map", 1, lastPart, PartSize(1, lastPart), 0, 2, 0, 0, false},
      {"everything built, with tokens to spare", last, lastPart, lastSize, 500, last, lastPart, lastSize, false},
      {"a map past the list", last + 5, 0, 0, 500, last, lastPart, lastSize, false},
      {"negative indexes", -3, -2, -7, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    User::data->current_map = c.map;
    User::data->current_map_item = c.part;
    User::data->current_map_item_progress = c.progress;
    User::data->token = c.tokens;
    // Must come before the clamp, which rewrites the position that the answer depends on. The
    // question is therefore also put for indexes such as -3 and last + 5, and the answer there is
    // false.
    EXPECT_EQ(EnoughTokenForBuild(), c.enough) << c.what;
    ClampMapData();
    EXPECT_EQ(User::data->current_map, c.expectedMap) << c.what;
    EXPECT_EQ(User::data->current_map_item, c.expectedPart) << c.what;
    EXPECT_EQ(User::data->current_map_item_progress, c.expectedProgress) << c.what;
  }

  // Only the sign of the panel's count matters, and the final position takes no more.
  User::data->current_map = last;
  User::data->current_map_item = lastPart;
  User::data->current_map_item_progress = lastSize;
  for (const int count : {0, -1, 1}) {
    IncreaseMapProgressDataByOne(count);
    EXPECT_EQ(User::data->current_map_item_progress, lastSize) << count;
  }
  User::data->current_map = 0;
  User::data->current_map_item = 0;
  User::data->current_map_item_progress = 0;
  // A count of 0 lays nothing, and a count of 3 lays one brick, taking the progress from 0 to 1
  // and not to 3.
  IncreaseMapProgressDataByOne(0);
  EXPECT_EQ(User::data->current_map_item_progress, 0);
  IncreaseMapProgressDataByOne(3);
  EXPECT_EQ(User::data->current_map_item_progress, 1);
}

TEST_F(MapsTest, ARemoteTableIsCheckedBeforeItReplacesTheMaps) {
  StartAtHome(6);
  // A list of its own, so the shared one behind PartSize stays as it was and can serve as the
  // reference below.
  MapListData list;
  const size_t shipped = list.mapDatas.size();
  const std::string placeholder = list.mapDatas.back().name;
  // Builds one table row with the same size for all five parts: row(2, 7) gives mapID 2, part1 to
  // part5 of 7 bricks and 10 coins.
  const auto row = [](int id, int size, int coins = 10) {
    const std::string bricks = std::to_string(size);
    std::string text = "{\"mapID\": " + std::to_string(id);
    for (const char* part : {"part1", "part2", "part3", "part4", "part5"})
      text += ", \"" + std::string(part) + "\": " + bricks;
    return text + ", \"coins\": " + std::to_string(coins) + "}";
  };

  // A single bad row refuses the whole table: in the second case rows 1 and 3 are sound, but the
  // empty parts of row 2 leave the list untouched.
  const std::pair<const char*, std::string> refused[] = {
      {"one map", "[" + row(1, 5) + "]"},
      {"a part of no bricks", "[" + row(1, 5) + "," + row(2, 0) + "," + row(3, 5) + "]"},
  };
  ExpectError("meta_build_data is ignored");
  for (const auto& [what, table] : refused) {
    list.UpdateFromJson(table);
    EXPECT_EQ(list.mapDatas.size(), shipped) << what;
    EXPECT_EQ(list.mapDatas[0].mapItemData[0].maxProgress, PartSize(0, 0)) << what;
  }

  // Two maps and the placeholder: the rest of the list goes, the placeholder stays last with the last row's reward.
  list.UpdateFromJson("[" + row(1, 5) + "," + row(1, 99) + "," + row(2, 7) + "," + row(9, 3, 77) + "]");
  // Traced by row: map 1 takes size 5, the second row for map 1 with size 99 is passed over, and
  // map 2 takes size 7. Row 9 gives no map of its own, just its 77 coins to the placeholder, so
  // three entries remain.
  ASSERT_EQ(list.mapDatas.size(), 3u);
  EXPECT_EQ(list.mapDatas[0].mapItemData[0].maxProgress, 5);
  EXPECT_EQ(list.mapDatas[1].mapItemData[4].maxProgress, 7);
  EXPECT_EQ(list.mapDatas.back().name, placeholder);
  ASSERT_EQ(list.mapDatas.back().mapRewardData.inGameItemList.size(), 1u);
  EXPECT_EQ(list.mapDatas.back().mapRewardData.inGameItemList[0].amount, 77);
}

TEST_F(MapsTest, HoldingTheButtonSpendsEveryTokenOnBricksAndCloses) {
  StartBuilding(6, 0, 0, 0, 60);
  OpenBuildPanel();
  EXPECT_EQ(Shown().NeededProgress(), Shown().TotalBrick());
  HoldBuild(4);
  WaitUntil("the panel to close", [] { return !Panel().IsShown(); });

  EXPECT_EQ(User::data->token, 0);
  EXPECT_EQ(User::data->current_map, 0);
  EXPECT_EQ(User::data->current_map_item, 1);
  // One token lays one brick. The first part takes its full size out of the 60, and the rest
  // carries over to the second part within the same hold.
  EXPECT_EQ(User::data->current_map_item_progress, 60 - PartSize(0, 0));
  EXPECT_EQ(Shown().TotalBrick() - Shown().NeededProgress(), 60);
  // The panel may close only when no token is still flying; a count above zero here would mean one
  // outlived it.
  EXPECT_EQ(CurrencyModel::InstanceCount(), 0);
  Settle();
  EXPECT_FALSE(CanTap("Build")) << "no tokens, no build button";

  // What was built is saved with the release of the button.
  EXPECT_EQ(Record()["current_map_item_progress"].AsInt(), 60 - PartSize(0, 0));
}

// The umbrella is built on the finished cart: its tag, the bricks still to lay, stands on the cart's top and climbs
// from there, never down on the cart as though the cart asked for them.
TEST_F(MapsTest, APartBuiltOnAnotherHasItsTagOverIt) {
  // The tokens have to outlast the first two parts, or the third would never get a brick.
  StartBuilding(6, 0, 0, 0, 150);
  OpenBuildPanel();
  WaitUntil("the build button", [this] { return CanTap("Build"); });
  Press(Where("Build"));
  // Released as soon as the third part has a brick, so that part is still the current one when its
  // tag is measured.
  WaitUntil(
      "the umbrella's first bricks",
      [] { return User::data->current_map_item == 2 && User::data->current_map_item_progress > 0; }, 20);
  Release();
  float cartTop = 0;
  for (const auto& model : Shown().node.FindDescendant("Spawn2")->FindAllInChildren<Model>()) {
    cartTop = std::max(cartTop, model->WorldBounds().max.y);
  }
  // Guards the next check: if no model were found, cartTop would stay 0 and almost any tag height
  // would pass.
  EXPECT_GT(cartTop, 1);
  EXPECT_GE(Shown().CurrentItem()->ItemProgress().ModelPosition().y, cartTop - 0.05f);
}

TEST_F(MapsTest, AFinishedMapPaysItsRewardAndTheNextOneTakesItsPlace) {
  // The shipped street cart's last part takes 140 bricks.
  const int lastPart = kPartsPerMap - 1;
  // With 137 of 140 bricks laid, three of the ten tokens finish the map and seven are left over.
  // Setting complete_first_build keeps the first map's lesson out of this test.
  StartBuilding(8, 0, lastPart, 137, 10, [](UserData& record) { record.complete_first_build = true; });
  ASSERT_EQ(PartSize(0, lastPart), 140);
  // Taken before the last bricks are laid, so the reward is measured as a difference.
  const int coins = User::data->money;
  OpenBuildPanel();
  HoldBuild(0.2f);
  UntilScreen("RewardScreen");
  UntilRewardSource("Street Cart");
  // The coins and the new position are already in the record while the reward screen is open,
  // before Continue is tapped.
  EXPECT_EQ(User::data->money, coins + 500);
  EXPECT_EQ(User::data->current_map, 1);
  EXPECT_EQ(User::data->current_map_item, 0);
  WaitUntil("the rewards", [&] { return Shows("Tap to continue"); });
  Tap("Continue");
  UntilNoScreen();

  // The map's name and the holder's position are checked after the pan, as they would be in
  // between two maps during it.
  WaitUntil("the pan to the next map", [] { return !Panel().IsMovingMap(); });
  EXPECT_TRUE(Shows("Corner Café"));
  EXPECT_EQ(Shown().MapName(), Maps().mapDatas[1].name);
  EXPECT_EQ(Home().GetMapHolder().MapHolder().Position(), Vec3(15, 0, 15));
  EXPECT_FALSE(Home().GetMapHolder().LastMap());
  // The panel goes on with the tokens left on the new map.
  HoldBuild(2);
  WaitUntil("the panel to close", [] { return !Panel().IsShown(); });
  EXPECT_EQ(User::data->token, 0);
  // The seven left over from 137 + 10 - 140, all laid on the new map's first part.
  EXPECT_EQ(User::data->current_map_item_progress, 7);
}

// The lesson after the first map names the next one, and tells a player who still holds tokens to build on.
TEST_F(MapsTest, TheFirstFinishedMapsLessonNamesTheNextMapAndTheTokensInHand) {
  // The same start as the test above, but complete_first_build is left as the record has it, so
  // the lesson appears. It sets the flag itself, as the last check shows.
  StartBuilding(8, 0, kPartsPerMap - 1, 137, 10);
  OpenBuildPanel();
  HoldBuild(0.2f);
  UntilScreen("RewardScreen");
  WaitUntil("the rewards", [&] { return Shows("Tap to continue"); });
  Tap("Continue");
  UntilNoScreen();
  WaitUntil("the pan to the next map", [] { return !Panel().IsMovingMap(); });
  Wait(0.5f);
  EXPECT_TRUE(Shows("Your first place is finished! Hold the button to build the next one."));
  EXPECT_TRUE(Shows("Corner Café"));
  EXPECT_TRUE(User::data->complete_first_build);
}

TEST_F(MapsTest, TheFirstBuildAtLevelThreeIsForcedUntilTheTokensAreSpent) {
  // With the flag cleared at the unlocking level, the panel opens without a tap.
  StartBuilding(Const::LEVEL_UNLOCK_BUILD, 0, 0, 0, 50,
                [](UserData& record) { record.build_feature_first_appear = false; });
  WaitUntil("the build panel", [] { return Panel().IsShown(); });
  Wait(0.5f);
  EXPECT_TRUE(Shows("Hold the button to send your tokens flying. Each one lays a brick!"));
  EXPECT_FALSE(CanTap("Close"));
  EXPECT_FALSE(Home().CheckShowPopupCondition());
  // The flag is set while the forced build is still running, so it does not tell whether that
  // build has ended; CheckShowPopupCondition does, and stays false until the tokens are gone.
  EXPECT_TRUE(User::data->build_feature_first_appear);

  // Letting go early does not end it; the last token does.
  HoldBuild(0.3f);
  Wait(1);
  EXPECT_TRUE(Panel().IsShown());
  EXPECT_FALSE(Home().CheckShowPopupCondition());
  HoldBuild(5);
  WaitUntil("the panel to close", [] { return !Panel().IsShown(); });
  EXPECT_EQ(User::data->token, 0);
  EXPECT_TRUE(Home().CheckShowPopupCondition());
}

TEST_F(MapsTest, ARestartShowsTheMapAsItWasLeft) {
  InEarlierRun([this] {
    StartBuilding(6, 0, 0, 0, 70);
    OpenBuildPanel();
    HoldBuild(4);
    WaitUntil("the panel to close", [] { return !Panel().IsShown(); });
  });
  // Starts without editing the record, so everything checked below comes from what the earlier run
  // saved.
  Start();
  UntilScene("Home");
  EXPECT_EQ(User::data->current_map_item, 1);
  EXPECT_EQ(User::data->current_map_item_progress, 70 - PartSize(0, 0));
  EXPECT_EQ(Shown().CurrentItem()->Progress(), 70 - PartSize(0, 0));
  // Multiplied before the division, because these are whole numbers: the last part alone has 140
  // bricks, so 70 / TotalBrick() would be 0.
  EXPECT_EQ(Shown().GetProgressToPercent(), 70 * 100 / Shown().TotalBrick());
}

TEST_F(MapsTest, TheViewerPagesToTheMapStillToComeAndBack) {
  StartBuilding(6, 1, 2, 5, 0);
  Settle();
  Tap("ViewMap");
  WaitUntil("the viewer", [this] { return CanTap("Next"); });
  EXPECT_TRUE(Shows("Corner Café"));
  // The viewer opens on map 1, so counting starts at 1: if the placeholder were at index 4, three
  // taps would reach it. The pause lets one page settle before the next tap.
  for (int i = 1; i < Maps().Placeholder(); ++i) {
    Tap("Next");
    Wait(0.7f);
  }
  EXPECT_TRUE(Shows("Coming soon"));
  EXPECT_EQ(Shown().MapName(), "No Map Data");
  Tap("Back");
  WaitUntil("the home tab", [this] { return CanTap("PlayButton"); });
  // Leaving the viewer returns the holder from the placeholder to the player's own map, with its
  // five bricks still shown.
  EXPECT_EQ(Home().GetMapHolder().MapHolder().Position(), Vec3(15, 0, 15));
  EXPECT_EQ(Shown().CurrentItem()->Progress(), 5);
}

TEST_F(MapsTest, TokensInTheAirAndAHeldButtonLeaveNothingBehindWhenHidden) {
  StartBuilding(6, 0, 0, 0, 200);
  OpenBuildPanel();
  const Handle<BuildButton> button = Scenes::Find<BuildButton>();
  WaitUntil("the build button", [this] { return CanTap("Build"); });
  Press(Where("Build"));
  // Long enough for the hold time to pass one second, and 200 tokens are enough to keep some in
  // the air at that moment.
  Wait(1.2f);
  EXPECT_GT(button->HoldTime(), 1);
  // Without a token in flight here, the zero count at the end would prove nothing.
  ASSERT_GT(CurrencyModel::InstanceCount(), 0);
  // Leaving home mid-flight disables the tokens before they land.
  button->node.SetActive(false);
  // Hiding the button ends the hold at once, although the press is let go only on the next line.
  EXPECT_EQ(button->HoldTime(), 0);
  Release();
  Home().node.FindDescendant("GemHolder")->SetActive(false);
  EXPECT_EQ(CurrencyModel::InstanceCount(), 0);
}

TEST_F(MapsTest, WithoutTokensTheTokenBarIsEmpty) {
  StartBuilding(6, 0, 0, 0, 0);
  Settle();
  const Handle<kit::MeterBar> bar = Panel().node.FindDescendant("Tokens")->Get<kit::MeterBar>();
  EXPECT_EQ(bar->Fill(), 0);
}

TEST_F(MapsTest, TheGiftsBubbleHangsFromItClearOfTheBar) {
  StartAtHome(6);
  Settle();
  Tap("ViewMap");
  WaitUntil("the gift", [this] { return CanTap("Gift"); });
  Tap("Gift");
  Wait(1);
  Node& viewer = *Scenes::FindNode("ViewPanel");
  const Rect gift = viewer.FindDescendant("Gift")->WorldRect();
  const Rect bubble = viewer.FindDescendant("RewardBalloon")->WorldRect();
  const Rect bar = viewer.FindDescendant("Progress")->WorldRect();
  // World y grows upwards, so the bubble's top edge at or below the gift's bottom edge means that
  // it hangs underneath. One unit is allowed for rounding.
  EXPECT_LE(bubble.max.y, gift.min.y + 1) << "under the gift, whose bar it would cover otherwise";
  EXPECT_GT(bubble.max.x, gift.Center().x) << "its arrow marks the gift";
  EXPECT_LT(bubble.max.y, bar.min.y + 1);
}

}  // namespace
}  // namespace velmora
