/*
 * Checks how items reach the player: a bundle is granted, packs turn into coins outside the card
 * season, and the amounts land in the saved record. The other tests hold each item kind to a
 * picture and a name, and the product table to being replaced whole or kept. They share the booted
 * game's user record, so counts are zeroed or noted before a grant.
 */
#include "collection/cards/collection_card_rules.h"
#include "config/const.h"
#include "config/items/iap_item_list_data.h"
#include "core/localizes.h"
#include "engine/base/json_binding.h"
#include "engine/host/prefs.h"
#include "support/booted_test.h"

namespace velmora {
namespace {

using namespace testing;
using enum InGameItemType;
using ItemsTest = BootedTest;
using Items = std::vector<InGameItem>;

TEST_F(ItemsTest, EveryKindIsGrantedAndSaved) {
  StartAtLevel(2, [](UserData& record) { record.booster_magic_wand = record.challenge_ticket = record.token = 0; });
  const int before = User::data->money;
  Events();
  // The 500 coins and the green packs' 200 are reported as one transaction of 700. The blue pack
  // received on its own below adds the other 500.
  InGameItemData("Gift", {{coins, 500},
                          {greenPack, 3},
                          {boosterMagicWand, 2},
                          {coffeeToken, 4},
                          {challengeTicket, 5},
                          {challengeMedal, 6},
                          {infinityLives, 60}})
      .ConsumeInGameItem("Test");
  EXPECT_THAT(
      Sent("currencyTransaction"),
      ElementsAre(HasSubstr(R"("amount":700,)"),
                  HasSubstr(R"("source":"Gift","currency":"meta_build_coffee_token","source_category":"Test")")));
  InGameItem{bluePack, 1}.ReceiveItem("League", "League");

  // Reads the stored text back, so a grant that stayed in memory would fail here.
  const auto saved = User::Parse(Prefs::GetString("USER_DATA"));
  EXPECT_EQ(saved->money - before, 700 + 500);
  EXPECT_EQ(saved->heart_unlimited_remain_time, 60);
  EXPECT_THAT((std::vector{saved->booster_magic_wand, saved->token, saved->challenge_ticket, saved->challenge_medal}),
              ElementsAre(2, 4, 5, 6));
}

TEST_F(ItemsTest, PacksAreCoinsOutsideTheCardSeason) {
  Reach({InGameEventType::CollectionCard});
  StartAtLevel(LEVEL_UNLOCK_COLLECTION_CARD);
  const InGameItemData bundle("", {{brownPack, 1}, {boosterSort, 1}, {redPack, 2}});
  // Both kinds of pack merge into a single coins entry, which comes after the items that stay.
  EXPECT_EQ(bundle.InGameItemListFillterPackCard(), (Items{{boosterSort, 1}, {coins, 2100}}));
  User::data->in_collection_card_time = true;
  EXPECT_EQ(bundle.InGameItemListFillterPackCard(), bundle.inGameItemList);
}

TEST_F(ItemsTest, EveryKindHasItsPictureAndName) {
  StartAtLevel(2);
  // Walks the enum itself, so a new kind without a picture or a text fails here.
  for (const InGameItemType type : EnumValues<InGameItemType>()) {
    const InGameItem item{type, 1};
    EXPECT_TRUE(Files::ReadAsset("pictures/" + item.icon() + ".svg")) << EnumName(type);
    EXPECT_TRUE(Localizes::HasString(item.label())) << EnumName(type);
  }
  // The upper bounds are inclusive: 1200 is still the first heap and 1201 the second. A negative
  // amount takes the smallest.
  for (const auto& [amount, heap] : {std::pair(-1, 1), {1200, 1}, {1201, 2}, {56000, 5}, {56001, 6}}) {
    EXPECT_EQ((InGameItem{coins, amount}.icon()), fmt::format("icons/coins_{}", heap));
  }
}

TEST_F(ItemsTest, TheProductTableIsTakenWholeOrNotAtAll) {
  Prepare();
  IAPItemListData catalogue;
  const auto row = [](std::string_view amounts) {
    return fmt::format(R"({{"ID":"{}",{}}})", Const::LIVE_PACK, amounts);
  };
  // The unknown ID is passed over, the count of 0 adds no item, and the coins come first although
  // the row names them last.
  catalogue.UpdateFromJson(R"([{"id":"unknown","coins":1},)" + row(R"("redPack":1,"boosterUndo":0,"coins":50)") + "]");
  // Two rows for one product throw, and the earlier contents must survive that.
  EXPECT_THROW(catalogue.UpdateFromJson("[" + row(R"("coins":1)") + "," + row(R"("coins":2)") + "]"), JsonError);
  EXPECT_EQ(catalogue.Find(Const::LIVE_PACK)->inGameItemList, (Items{{coins, 50}, {redPack, 1}}));
  EXPECT_EQ(catalogue.Find("unknown"), nullptr);
}

}  // namespace
}  // namespace velmora
