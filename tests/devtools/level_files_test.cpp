/*
 * Runs the level file tool on a scratch asset folder and checks that its rewrites keep what a
 * level records. Levels are built in memory or copied from the shipped assets, stored through
 * DoorManager, rewritten by the tool and read back for comparison. The static functions of
 * MigrateData work on a level or a text in memory, while the tool's own methods go through files
 * and return false when they fail.
 */
#include "devtools/levelfiles/migrate_data.h"
#include "engine/host/files.h"
#include "levels/door_manager.h"
#include "levels/level_json.h"
#include "levels/sample_levels.h"
#include "support/game_test.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using enum ElementColor;
using namespace samples;

class LevelFilesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Prepare();
    fs::create_directories(tool.LevelFolder());
  }

  fs::path File(std::string_view name) const { return tool.LevelFolder() / (std::string(name) + ".jld"); }
  void Put(std::string_view name, std::string_view text) const { DoorManager::CloseS(text, File(name)); }
  void Put(std::string_view name, const DataLevel& level) const { Put(name, LevelToJson(level)); }
  std::string Text(std::string_view name) const { return *DoorManager::OpenF(File(name)); }
  // The file as it lies on disk, still enciphered, for showing that it was not touched. Text gives
  // the deciphered content instead. Both need the file to exist, since they dereference the result
  // unchecked.
  std::string Bytes(std::string_view name) const { return *Files::Read(File(name)); }

  ScratchFolder assets;
  // Must stay below assets: members are initialised in the order of declaration, and this one
  // takes its path from the folder.
  MigrateData tool{assets.Path()};
};

TEST_F(LevelFilesTest, EveryShippedLevelKeepsItsRecordThroughEveryRewrite) {
  fs::copy(Files::AssetFolder() / MigrateData::kLevelFolder, tool.LevelFolder());
  std::map<fs::path, std::string> expected;
  for (const auto& entry : fs::directory_iterator(tool.LevelFolder())) {
    // The expected text is worked out before the tool changes anything, with the same Round and
    // Renumber, so the test is about the whole chain of rewrites and not about those two.
    DataLevel level = ParseLevel(*DoorManager::OpenF(entry.path()));
    MigrateData::Round(level);
    MigrateData::Renumber(level);
    expected[entry.path()] = LevelToJson(level);
  }
  // An empty folder would let the loop at the end pass without comparing anything.
  ASSERT_GT(expected.size(), 200u);

  EXPECT_TRUE(tool.ReplaceSomeText());
  EXPECT_TRUE(tool.MigarteStep1());
  EXPECT_TRUE(tool.RoundValue());
  EXPECT_TRUE(tool.OptimizeObjectId());
  EXPECT_TRUE(tool.OptimizeJson());
  // Run last, so that the comparison below also shows that the search leaves the files as they
  // were.
  EXPECT_TRUE(tool.FindOldLevel());
  for (const auto& [file, text] : expected) EXPECT_EQ(*DoorManager::OpenF(file), text) << file;
}

TEST_F(LevelFilesTest, TheOlderKeysAreRenamedInOrderAndTheLevelThenReads) {
  const DataLevel level = LevelOf({{Tray(Green), Tray(Red, 3)}});
  std::string old = LevelToJson(level);
  // Pairs of current and older key, used to turn a current level back into the older layout. The
  // quotes are part of the match, so "ratioBlend" is not found again inside "ratioBlendLayer".
  for (const auto& [from, to] : {std::pair{R"("hard")", R"("isHardLevel")"},
                                 {R"("colors")", R"("elementColors")"},
                                 {R"("allTrans")", R"("allPackTransform")"},
                                 {R"("ratioBlend")", R"("ratioBlendLayer")"},
                                 {R"("packs")", R"("packCoffeeDatas")"}}) {
    for (std::size_t at = old.find(from); at != std::string::npos; at = old.find(from, at + 1)) {
      old.replace(at, std::string_view(from).size(), to);
    }
  }
  // Two different older keys end up as the same new one, and both entries stay in place.
  EXPECT_EQ(MigrateData::ReplacedText(R"({"layerLocalTransform":1,"localTransform":2})"), R"({"trans":1,"trans":2})");
  Put("L1", old);
  // Already in the current layout. If the search reported it as well, there would be four lines
  // instead of two.
  Put("L2", level);

  std::vector<std::string> lines;
  Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  EXPECT_TRUE(tool.FindOldLevel());
  // Only the file of the older layout, by its path and then its text.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], File("L1").string());

  EXPECT_TRUE(tool.ReplaceSomeText());
  EXPECT_TRUE(tool.MigarteStep1());
  EXPECT_EQ(Text("L1"), LevelToJson(level));
}

TEST_F(LevelFilesTest, RenumberingFollowsTheLayersAndTheRopes) {
  DataLevel level = LevelOf({{Tray(Green), Tray(Red, 3), Tray(Blue, 6)}, {Tray(Pink), Tray(Cyan, 3)}});
  Rope(level.layers[0].packs[2], level.layers[1].packs[0]);
  MigrateData::Renumber(level);
  std::vector<std::string> ids;
  // An id is the layer's index followed by the tray's, so the first tray of the second layer is
  // "10". A tray left without an id would show up as "none".
  for (const PackCoffeeData& tray : level.AllTrays()) ids.push_back(tray.packId.value_or("none"));
  EXPECT_THAT(ids, testing::ElementsAre("00", "01", "02", "10", "11"));
  EXPECT_EQ(level.layers[0].packs[2].packLink, "10");
  EXPECT_EQ(level.layers[1].packs[0].packLink, "02");
}

TEST_F(LevelFilesTest, AnIdThatWouldMislinkStopsTheBatchAtThatFile) {
  ExpectError("is given twice");
  // Layer 1 tray 10 and layer 11 tray 0 would both be 110.
  std::vector<std::vector<PackCoffeeData>> layers(12, {Tray(Green)});
  // Thirteen trays, so that index 10 exists: "1" and "10" give the same text as "11" and "0".
  layers[1] = std::vector(13, Tray(Red));
  layers[11] = std::vector(3, Tray(Blue));
  DataLevel colliding = LevelOf(layers);
  DataLevel repeated = LevelOf({{Tray(Green), Tray(Red, 3)}});
  repeated.layers[0].packs[0].packId = repeated.layers[0].packs[1].packId = "7";
  DataLevel dangling = LevelOf({{Tray(Green)}});
  // No tray has this id, so the link leads nowhere.
  dangling.layers[0].packs[0].packLink = "9";

  for (const DataLevel* bad : {&colliding, &repeated, &dangling}) {
    DataLevel copy = *bad;
    EXPECT_THROW(MigrateData::Renumber(copy), std::runtime_error);
    // The level must be unchanged after the throw, so Renumber has to find the trouble before it
    // writes any id.
    EXPECT_EQ(LevelToJson(copy), LevelToJson(*bad));
  }
  // The names set the order: A1 is rewritten, B1 stops the batch and C1 is never reached. What was
  // done to A1 is not undone.
  Put("A1", LevelOf({{Tray(Green)}}));
  Put("B1", colliding);
  Put("C1", LevelOf({{Tray(Red)}}));
  const std::string before = Bytes("B1"), after = Bytes("C1");
  EXPECT_FALSE(tool.OptimizeObjectId());
  EXPECT_EQ(ParseLevel(Text("A1")).layers[0].packs[0].packId, "00");
  EXPECT_EQ(Bytes("B1"), before);
  EXPECT_EQ(Bytes("C1"), after);
}

TEST_F(LevelFilesTest, AFileThatDoesNotDecipherStopsTheBatch) {
  ExpectError("cannot be read or deciphered");
  Put("A1", LevelOf({{Tray(Green)}}));
  // Written without DoorManager, so it is plain text where an enciphered file is expected.
  Files::Write(File("B1"), "not a level");
  EXPECT_FALSE(tool.OptimizeJson());
  EXPECT_FALSE(tool.ReadJson("B1"));
}

TEST_F(LevelFilesTest, ReadJsonWritesOneLevelInPlainByItsNameOrItsPath) {
  Put("L12", LevelOf({{Tray(Green)}}));
  EXPECT_TRUE(tool.ReadJson("L12.jld"));
  // Compared without dereferencing, so a missing file fails the check instead of breaking the
  // test.
  EXPECT_EQ(Files::Read(assets / "AAA.json"), Text("L12"));

  const ScratchFolder elsewhere;
  const DataLevel other = LevelOf({{Tray(Red, 3)}});
  DoorManager::CloseS(LevelToJson(other), elsewhere / "L40.jld");
  EXPECT_TRUE(tool.ReadJson((elsewhere / "L40.jld").string()));
  // The second level differs from the first, so an output left over from the earlier call would be
  // caught.
  EXPECT_EQ(Files::Read(assets / "AAA.json"), LevelToJson(other));
}

TEST_F(LevelFilesTest, ReadJsonRefusesWhatIsNoLevelFile) {
  ExpectError("ReadJson: ");
  const ScratchFolder elsewhere;
  Files::Write(elsewhere / "plain.txt", "not a level");
  for (const std::string& path : {std::string("L99"), (elsewhere / "missing.jld").string(), elsewhere.Path().string(),
                                  (elsewhere / "plain.txt").string(), std::string()}) {
    EXPECT_FALSE(tool.ReadJson(path)) << path;
  }
  // None of the refusals may leave an output behind, so the input has to be accepted before
  // anything is written.
  EXPECT_FALSE(Files::Exists(assets / "AAA.json"));
}

}  // namespace
}  // namespace velmora
