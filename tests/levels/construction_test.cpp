/*
 * Builds levels from hand-made data and from shipped files, and checks the cup queue, the colours,
 * the introductions, the export, the solver, the bot and the board's place on the screen.
 * Hand-made levels go through Play, and shipped ones through Start, LoadNamedLevel and ClosePopups
 * in that order. The tests then read the result from the level that Built() returns, from the
 * queue and the trays, or from the projected bounds of the board.
 */
#include "drive/bot.h"
#include "engine/host/device.h"
#include "engine/host/files.h"
#include "levels/design/level_export.h"
#include "levels/design/level_validation.h"
#include "levels/door_manager.h"
#include "levels/level.h"
#include "levels/level_files.h"
#include "levels/level_json.h"
#include "levels/sample_levels.h"
#include "puzzle/geometry.h"
#include "puzzle/tray/pack_coffee.h"
#include "support/level_test.h"

#include <thread>

namespace velmora {
namespace {

using samples::Colors;
using testing::HasSubstr;

class ConstructionTest : public LevelTest {
 protected:
  // Dereferences the current level without a check, so a level must have been played or loaded
  // first. It is looked up at each call and so follows a change of level.
  static Level& Built() { return *Game().CurrentLevel(); }

  // Starts the search as a task of the level and steps the game until it ends. The routine writes
  // to a local by reference, so this must not return while it runs. With isPlay set, the check
  // also changes the board.
  bool IsSolvable(std::string_view cups, bool isPlay = false) {
    std::optional<bool> answer;
    const RoutineHandle check = Built().StartTask([&]() -> Routine {
      answer = co_await Tools::SolutionValidation(Built().node.FindAllInChildren<Layer>(), Colors(cups), isPlay);
    });
    // The search runs in real time, and the frames here would not wait for it.
    for (; check.IsRunning(); Step()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return answer.value();
  }
};

TEST_F(ConstructionTest, ALevelWithoutUsableGroupsOrWhiteListStillHasItsCups) {
  DataLevel level = Layers({{Tray(Red, 0)}, {Tray(Blue, 1)}});
  level.noRand = false;
  level.groupLayers = {{}};
  level.whiteList = {Seed{}};
  Play(level);
  // Each tray takes four cups, and the layers follow one another: four red, then four blue.
  EXPECT_EQ(Queue(), "RRRRBBBB");
  EXPECT_TRUE(ValidateLevelLayer(Built()));

  // The built level has a group for each of the two layers, though the data gave one empty group.
  // Copying group 0 over group 1 uses layer0 twice; dropping group 1 then leaves layer1 in no
  // group. Each ExpectError is set before the call that reports the error.
  Built().m_GroupLayers[1].layers = Built().m_GroupLayers[0].layers;
  ExpectError("layer layer0 is using");
  EXPECT_FALSE(ValidateLevelLayer(Built()));
  Built().m_GroupLayers.pop_back();
  ExpectError("Layer layer1 aren't used");
  EXPECT_FALSE(ValidateLevelLayer(Built()));
}

TEST_F(ConstructionTest, ARetrysColoursReplaceTheLevelsAllAtOnceInTraysAndSeeds) {
  DataLevel level = Layers({{Tray(Green, 0), Tray(Blue, 1)}});
  level.layers[0].packs[1].packType = PackType::halfHalf4;
  level.layers[0].packs[1].colors = Colors("BBYY");
  level.groupLayers.clear();
  level.whiteList = {{.preset = {{7, Yellow}}, .sequence = {{1, Colors("YBGGBGGY")}}}};
  // The level's colours in order are green, blue and yellow, so the record maps G to B, B to G and
  // Y to C. YBGGBGGY thus becomes CGBBGBBC. Replaced one after another, green would turn blue and
  // then green again, and the two would merge.
  Start([](UserData& record) { record.level_colors = {Blue, Green, Cyan}; });
  Play(level);
  EXPECT_EQ(Pack(1)->elementColors, Colors("GGCC"));
  EXPECT_EQ(Queue(), "CGBBGBBC");

  // Red takes the place of blue, in the cups and in tray 0 alike: CGBBGBBC becomes CGRRGRRC. Cyan
  // is in the level already, and asking for it changes nothing.
  Built().ReplaceColor(Red);
  Built().ReplaceColor(Cyan);
  EXPECT_EQ(Built().m_CoffeeCupColors, Colors("CGRRGRRC"));
  EXPECT_EQ(Pack(0)->PackColor(), Red);

  User::data->level_colors = {Red, Pink};
  Play(level);
  EXPECT_EQ(Queue(), "YBGGBGGY") << "A mapping of another length changes nothing.";
}

TEST_F(ConstructionTest, EachStartIntroducesOneNewKindOfElement) {
  // Two kinds are new to the player here, the tray machine and the ice tray. The first start shows
  // the machine and leaves the ice flag unset, the second shows the ice, and the third opens no
  // screen.
  DataLevel level = Layers({{Tray(Red, 0), Tray(Blue, 1)}});
  level.layers[0].packs[1].iceBlock = true;
  level.layers[0].spawnTrayDatas = {samples::Spawner({samples::Tray(Pink), samples::Tray(Pink)}, 7)};
  Play(level);
  UntilScreen("ClaimPopup");
  Wait(1.2f);
  EXPECT_TRUE(Shows("Tray Machine"));
  EXPECT_FALSE(User::data->isIceTrayUnlocked);
  Tap("Continue");
  UntilNoScreen();

  Play(level);
  UntilScreen("ClaimPopup");
  Back();
  UntilNoScreen();
  EXPECT_TRUE(User::data->isIceTrayUnlocked);

  Play(level);
  EXPECT_EQ(TopScreen(), "");
  const LevelInfo& info = *Built().m_LevelInfo;
  // Two trays on the layer and two in the spawner make 4 trays and 4 x 4 = 16 cups, in red, blue
  // and pink.
  EXPECT_EQ(std::tuple(info.totalTrays, info.totalCups, info.totalColors, info.cupholderMashines, info.featureInLevel),
            std::tuple(4, 16, 3, 1, "ICE_TRAY,TRAY_SPAWNER"));
}

TEST_F(ConstructionTest, AnExportedLevelIsTheLevelThatWasBuilt) {
  Start();
  // Between them they have a tutorial, a white list and every obstacle.
  for (const char* name : {"L1", "B2", "L8", "L13", "L18", "L23", "L28", "L33", "L38", "L43"}) {
    LoadNamedLevel(name);
    ClosePopups(*this);
    Tools::ExportLevelJsonData(Built(), Files::DataFolder(), "copy");
    const DataLevel copy = ParseLevel(DoorManager::OpenF(Files::DataFolder() / "copy.jld").value());
    const DataLevel shipped = ReadShippedLevel(name).value();
    // The last digit of a turn may differ, and the trays are numbered anew.
    const auto outline = [](DataLevel level) {
      for (LayerData& layer : level.layers) {
        // The lambda takes its level by value, so clearing these fields leaves the compared levels
        // untouched.
        for (PackCoffeeData& tray : layer.packs) tray.packId = {}, tray.trans->rot = {};
      }
      return LevelToJson(level);
    };
    EXPECT_EQ(outline(copy), outline(shipped)) << name;
  }
  // The result is read from the clipboard, not from a return value.
  Node::Create("L1").Add<LevelExport>().GetLevelInfo();
  EXPECT_THAT(Device::Clipboard(), HasSubstr(R"("IntroOrTutorial":"Tutorial")"));
}

TEST_F(ConstructionTest, TheDesignersCheckKnowsWhatLiesOnWhat) {
  Play(Layers({{Tray(Red, 0)}, {Tray(Blue, 0)}, {Tray(Green, 0)}, {Tray(Yellow, 0)}, {Tray(Cyan, 0)}}));
  // The five trays lie on one spot, red on top and cyan at the bottom. Cups that ask for cyan
  // first fail with four trays above it, while yellow first still works with three above. No tray
  // is pink, so PPPP cannot be served.
  EXPECT_FALSE(IsSolvable("CCCCRRRRBBBBGGGGYYYY"));
  EXPECT_FALSE(IsSolvable("PPPP"));
  EXPECT_TRUE(IsSolvable("YYYYRRRRBBBBGGGGCCCC"));
  EXPECT_EQ(Board().trays.size(), 5u);
  // This check plays on the real board and leaves two of the five trays, so it has to come last.
  EXPECT_TRUE(IsSolvable("RRRRBBBBGGGGYYYYCCCC", true));
  EXPECT_EQ(Board().trays.size(), 2u);
}

TEST_F(ConstructionTest, TheBotSaysSoWhenALevelCannotBeWon) {
  DataLevel level = Layers({{Tray(Red, 0)}, {Tray(Blue, 0)}, {Tray(Green, 0)}, {Tray(Yellow, 0)}, {Tray(Cyan, 0)}});
  // Reversing the groups brings the cyan cups first while the cyan tray still lies under the other
  // four. The game is over after four taps, before cyan can be sent.
  std::ranges::reverse(level.groupLayers);
  Play(level);
  const auto [won, taps] = PlayLevel(*this);
  EXPECT_FALSE(won);
  EXPECT_EQ(taps, 4);
  EXPECT_TRUE(Board().over);
}

// The board's picture on the screen, in pixels from the bottom left.
Rect BoardOnScreen(const Level& level) {
  const Camera& camera = *Camera::Main();
  // The bounds start from a real tray, so the level must have at least one. An empty box at the
  // origin would pull the origin into the result.
  Bounds board = level.AllTrays().front()->Box()->WorldBounds();
  for (const auto& tray : level.AllTrays()) board.Include(tray->Box()->WorldBounds());
  // The extremes start reversed, so that the first corner replaces both. The three bits of corner
  // choose max or min on x, y and z: 5 is binary 101, which gives max.x, min.y, max.z. All eight
  // are projected, since any of them may be outermost on the screen.
  Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec2 point(
        camera.WorldToScreen({corner & 1 ? board.max.x : board.min.x, corner & 2 ? board.max.y : board.min.y,
                              corner & 4 ? board.max.z : board.min.z}));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low, high};
}

// A dense hard board, at the narrowest width: it is drawn inside its mat with room to spare, and in its middle.
TEST_F(ConstructionTest, ADenseBoardIsFittedIntoItsMatAndCentredThere) {
  Start();
  LoadNamedLevel("H40");
  ClosePopups(*this);
  const Camera& camera = *Camera::Main();
  const auto [low, high] = BoardOnScreen(Built());
  // The mat's edges lie half its depth either side of its centre along z. They pass through the
  // same camera as the board, so both are compared in pixels, with y growing upwards.
  const float matTop = camera.WorldToScreen({0, 0, geometry::kMatCentreZ + geometry::kMatDepth / 2}).y;
  const float matBottom = camera.WorldToScreen({0, 0, geometry::kMatCentreZ - geometry::kMatDepth / 2}).y;
  EXPECT_LT(high.y, matTop);
  EXPECT_GT(low.y, matBottom);
  EXPECT_NEAR((high.y + low.y) / 2, (matTop + matBottom) / 2, 10);
  EXPECT_GT(low.x, 20);
  EXPECT_LT(high.x, Display::Size().x - 20);
}

// In a 9:16 view the booster bar, standing on the banner, reaches over the foot of the mat: the board keeps above it.
TEST_F(ConstructionTest, ABoardKeepsClearOfTheBoostersOverTheBanner) {
  options.size = {900, 1600};
  SetRemote("banner_start_lv", "2");
  Start([](UserData& record) { record.SetLevelToShow(12); });
  LoadNamedLevel("L12");
  ClosePopups(*this);
  // WorldRect is in canvas units, and the factor turns it into the pixels that BoardOnScreen
  // returns.
  const float barTop = Scenes::FindNode("Boosters")->WorldRect().max.y * Canvas::PixelsPerUnit();
  // Makes sure that the bar really stands high; over a low bar the last check would prove little.
  ASSERT_GT(barTop, 250);
  EXPECT_GT(BoardOnScreen(Built()).min.y, barTop);
}

}  // namespace
}  // namespace velmora
