// What a new player meets, played from a new record with taps and the back key only.
#include "home/home_test.h"
#include "home/maps/build_panel.h"
#include "home/maps/map_list_data.h"
#include "soak/player.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class NewPlayerTest : public HomeTest {
 protected:
  std::vector<std::string> TokenCredits() {
    std::vector<std::string> credits;
    for (const std::string& params : Sent("currencyTransaction")) {
      if (params.find("meta_build_coffee_token") != params.npos) credits.push_back(params);
    }
    return credits;
  }
  static BuildPanel& Build() { return Home().GetBuildPanel(); }
  // All the bricks laid on the maps.
  static int Bricks() {
    const UserData& record = *User::data;
    int bricks = record.current_map_item_progress;
    for (int map = 0; map <= record.current_map; ++map) {
      const auto& parts = MapListData::Get().mapDatas[map].mapItemData;
      for (int part = 0; part < (map < record.current_map ? int(parts.size()) : record.current_map_item); ++part) {
        bricks += parts[part].maxProgress;
      }
    }
    return bricks;
  }

  // From the win screen to the home scene.
  void GoOn() {
    WaitUntil("the continue button", [this] { return CanTap("Continue"); });
    Tap("Continue");
    UntilScene("Home");
  }

  void HoldBuild() {
    WaitUntil("the build button", [this] { return CanTap("Build"); });
    const Json look = Look();
    for (const Json& button : look["buttons"].Items()) {
      if (button["name"].AsString() == "Build") Press({button["x"].AsFloat(), button["y"].AsFloat()});
    }
    WaitUntil("the tokens to be spent", [] { return User::data->token == 0; });
    Release();
    WaitUntil("the panel to close", [] { return !Build().IsShown(); });
  }
};

TEST_F(NewPlayerTest, WinsPayTokensFromTheLevelBeforeBuildingAndTheMapsAreBuiltWithThem) {
  Start();
  Player player(*this);
  ASSERT_TRUE(player.PlayLevel());
  EXPECT_EQ(User::data->token, 0);
  EXPECT_THAT(TokenCredits(), testing::IsEmpty());

  ASSERT_EQ(User::data->level_to_show, Const::LEVEL_UNLOCK_BUILD - 1);
  ASSERT_TRUE(player.PlayLevel());
  const int earned = Saved()->token;
  EXPECT_GT(earned, 0);
  const std::vector<std::string> credits = TokenCredits();
  ASSERT_EQ(credits.size(), 1);
  EXPECT_THAT(credits[0], HasSubstr(R"("Win Game")"));
  EXPECT_THAT(credits[0], HasSubstr(R"("InGame")"));
  EXPECT_THAT(credits[0], HasSubstr(std::to_string(earned)));

  // Building opens with the next visit home, and the first build is forced until the tokens are spent.
  GoOn();
  WaitUntil("the build panel", [] { return Scenes::Find<HomeController>() && Build().IsShown(); });
  HoldBuild();
  EXPECT_EQ(Saved()->token, 0);
  EXPECT_EQ(Bricks(), earned);

  // The levels go on paying, and what they pay builds on.
  ASSERT_TRUE(player.PlayLevel());
  GoOn();
  // The league greets a player on the way, and shows its tab.
  for (int move = 0; move < 20 && !CanTap("Build"); ++move) {
    if (!TopScreen().empty()) {
      Back();
    } else if (CanTap("HomeTab")) {
      Tap("HomeTab");
    }
    Wait(1);
  }
  const int paid = Saved()->token;
  EXPECT_GT(paid, 0);
  const int before = Bricks();
  Tap("Build");
  HoldBuild();
  EXPECT_EQ(Bricks() - before, paid);
}

}  // namespace
}  // namespace velmora
