/*
 * Holds the stored form of a level to its rules, first as JSON and then as an enciphered file.
 * Small records from the samples are written, altered and read back, so the writer and the reader
 * are checked against each other and against fixed text. The statistics test counts a record
 * straight from its fields, without that trip through text.
 */
#include <gmock/gmock.h>

#include "engine/base/json_binding.h"
#include "engine/base/strings.h"
#include "levels/design/level_statistics.h"
#include "levels/level_cipher.h"
#include "levels/level_json.h"
#include "levels/sample_levels.h"

namespace velmora {
namespace {

using enum ElementColor;
using namespace samples;

// The exact text expected of the writer, down to field order and the .0 of whole floats. It is
// also the text that the reading test alters, so a change here must keep the pieces which that
// test replaces.
constexpr std::string_view kOneTray =
    R"({"hard":false,"noRand":false,"groupLayers":[{"idLayers":[0],"ratioBlend":1}],)"
    R"("allTrans":{"pos":{"x":0.0,"y":0.0,"z":-22.7},"rot":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"scale":{"x":1.0,"y":1.0,"z":1.0}},)"
    R"("layers":[{"trans":{"pos":{"x":0.0,"y":0.0,"z":0.0},"rot":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"scale":{"x":1.0,"y":1.0,"z":1.0}},)"
    R"("packs":[{"packId":null,"trans":{"pos":{"x":1.5,"y":0.0,"z":2.25},"rot":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"scale":{"x":1.0,"y":1.0,"z":1.0}},)"
    R"("packType":1,"colors":[0,0,0,0],"mysBox":false,"iceBlock":false,"iceCount":0,"packLink":null,"isED":false,"countDownTime":0,)"
    R"("isKey":false,"isLocked":false,"lockCount":0,"keyLockType":0,"ropeHookTrans":null}],)"
    R"("spawnTrayDatas":[],"packGlueDatas":[]}],"tutorialGamePlay":null,"whiteList":[]})";

TEST(LevelRecord, IsWrittenInTheStoredLayoutWithRoundedPoses) {
  EXPECT_EQ(LevelToJson(LevelOf({{Tray(Green, 1.5f, 2.25f)}})), kOneTray);
  // 0.0625 and 0.1875 are exact in binary and lie halfway between two thousandths, so they show
  // that a half goes to the even digit: 0.062 but 0.188.
  EXPECT_EQ(ToJsonText(CustomVector3::Rounded({0.12345f, 0.0625f, 0.1875f})), R"({"x":0.123,"y":0.062,"z":0.188})");
}

TEST(LevelRecord, ReadingForgivesCaseStrangersNullListsAndLayersPastANull) {
  // Each pair swaps one piece of kOneTray for a looser spelling that must read as the same level.
  // In the last one the layer list ends at the null: the {} behind it has no trays and would be
  // refused if it were read.
  const std::pair<const char*, const char*> variants[] = {
      {R"("allTrans")", R"("groupSize":7,"tutorialTapUI":{"NameItem":"Undo"},"ALLTRANS")"},
      {R"("packGlueDatas":[])", R"("packGlueDatas":null)"},
      {R"("whiteList":[])", R"("whiteList":null)"},
      {R"(}],"tutorialGamePlay")", R"(},null,{}],"tutorialGamePlay")"},
  };
  for (const auto& [from, to] : variants) {
    const DataLevel level = ParseLevel(ReplaceAll(kOneTray, from, to));
    EXPECT_EQ(LevelToJson(level), kOneTray) << to;
    EXPECT_FALSE(level.tutorialTapUI);
  }
}

TEST(LevelRecord, RefusesWhatCouldNotBeBuilt) {
  // The record needs a rope, a glued pair and a spawner because the damages below reach into each
  // of them. Rope() gives tray 1 the id "a" and tray 2 the id "b", each linked to the other.
  DataLevel sound = LevelOf({{Tray(Green), Tray(Red, 3), Tray(Blue, 6)}});
  Rope(sound.layers[0].packs[1], sound.layers[0].packs[2]);
  sound.layers[0].packGlueDatas = {Glue(Pink, Cyan, -3)};
  sound.layers[0].spawnTrayDatas = {Spawner({Tray(Yellow)})};
  // Without this the throws below could come from a fault that the undamaged record already has.
  EXPECT_NO_THROW(ParseLevel(LevelToJson(sound)));

  using Damage = void (*)(DataLevel&, LayerData&);
  // Each entry breaks one thing. The tutorial's 6 is past the three laid trays, the glued two and
  // the one in the spawner taken together; group layer 1 is past the single layer 0; "a" is tray
  // 1's own id, and no tray is called "c".
  const std::pair<const char*, Damage> damages[] = {
      {"no root pose", [](auto& level, auto&) { level.allTrans.scale.reset(); }},
      {"no trays", [](auto&, auto& layer) { layer = {.trans = layer.trans}; }},
      {"group past the layers", [](auto& level, auto&) { level.groupLayers[0].idLayers = {1}; }},
      {"tutorial past the trays", [](auto& level, auto&) { level.tutorialGamePlay = TutorialGamePlayData{{6}}; }},
      {"no tray pose", [](auto&, auto& layer) { layer.packs[0].trans.reset(); }},
      {"no colours", [](auto&, auto& layer) { layer.packs[0].colors.clear(); }},
      {"unknown colour", [](auto&, auto& layer) { layer.packs[0].colors[1] = ElementColor{9}; }},
      {"unknown tray", [](auto&, auto& layer) { layer.spawnTrayDatas[0].packs[0].packType = PackType::unKnows; }},
      {"unknown lock", [](auto&, auto& layer) { layer.packs[0].keyLockType = KeyLockType{3}; }},
      {"stray express cups", [](auto&, auto& layer) { layer.packs[0].colors[0] = ED; }},
      {"rope to nowhere", [](auto&, auto& layer) { layer.packs[1].packLink = "c"; }},
      {"rope to itself", [](auto&, auto& layer) { layer.packs[1].packLink = "a"; }},
      {"no hook", [](auto&, auto& layer) { layer.packs[2].ropeHookTrans.reset(); }},
      {"short glue list", [](auto&, auto& layer) { layer.packGlueDatas[0].lockCounts = {0}; }},
      {"no exit box", [](auto&, auto& layer) { layer.spawnTrayDatas[0].targetSpawnTray = {}; }},
  };
  for (const auto& [name, damage] : damages) {
    // A fresh copy for each damage, so that one refusal cannot hide behind an earlier one.
    DataLevel level = sound;
    damage(level, level.layers[0]);
    EXPECT_THROW(ParseLevel(LevelToJson(level)), JsonError) << name;
  }
  for (const char* text : {"", "null", "[]", "{}", R"({"layers":[)"}) EXPECT_THROW(ParseLevel(text), JsonError) << text;
}

TEST(LevelRecord, StatisticsCountGluedTraysAndEmptySpawners) {
  DataLevel level = LevelOf({{Tray(Green)}});
  level.hard = true;
  level.layers[0].spawnTrayDatas = {{}};
  level.layers[0].packGlueDatas = {Glue(Green, Red)};
  level.layers[0].packGlueDatas[0].glueType = PackGlueType::sixSlots;
  level.layers[0].packGlueDatas[0].isIces = {true, true};
  // The cups are 4 of the plain tray and 2 times 6 of the glued pair, 16 in all: the glue type
  // sets the size, not the four colours listed for each half. The spawner is named though it holds
  // no tray, the ice on the pair is not, and index 2 is written as level 3.
  EXPECT_EQ(
      ToJsonText(Tools::GetDataLevel(level, "L3", 2)),
      R"({"levelId":3,"IntroOrTutorial":"","HardLevel":"X","ColorsAmount":2,"TraySizes":"4-6","TotalCoffeeCups":16,)"
      R"("TotalCoffeeTrays":3,"Obtacles":"Tray Spawner,Sticking Tray","levelName":"L3"})");
}

TEST(LevelCipher, PadsUsesAFreshVectorAndRefusesDamage) {
  const std::string key(32, 'k');
  // A file is 16 bytes of vector and then the padded text. Padding is added even to a full block,
  // so 15 characters fill one block and make 32 bytes, while 16 need a second block and make 48.
  for (const auto [textSize, fileSize] : {std::pair(0u, 32u), {15u, 32u}, {16u, 48u}}) {
    const std::string text(textSize, 'x');
    const std::string file = LevelCipher::Close(text, key);
    EXPECT_EQ(file.size(), fileSize);
    EXPECT_NE(file, LevelCipher::Close(text, key));
    EXPECT_EQ(LevelCipher::Open(file, key), text);
    // 10 cuts into the vector, 16 leaves the vector with no block behind it, and 31 leaves a block
    // one byte short.
    for (const size_t cut : {10, 16, 31}) EXPECT_THROW(LevelCipher::Open(file.substr(0, cut), key), std::runtime_error);
  }
  EXPECT_THROW(LevelCipher::Close("text", "short"), std::runtime_error);
}

// A file enciphered elsewhere as AES-256 in CBC mode with PKCS#7 padding, its vector first, as the shipped ones are.
TEST(LevelCipher, OpensAFileOfTheStandardCipher) {
  // The length must be given, since the first byte is zero and would otherwise end the string at
  // once.
  const std::string vector("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16);
  const std::string body =
      "\x9f\xb6\x75\xb5\x0b\x1b\xe3\xb1\xaf\x69\x7b\xa9\x88\x4d\x47\xcd"
      "\xfe\xab\x40\xd1\x56\x25\x36\xb8\x8a\x56\x69\x94\x39\xe7\x02\x54";
  EXPECT_EQ(LevelCipher::Open(vector + body, std::string(32, 'k')), "A level, as the baker wrote it.");
}

}  // namespace
}  // namespace velmora
