/*
 * Tests the card album's rules on the player's saved data and the album configuration, without
 * driving any screen. A test usually starts a run, edits card quantities and paid flags by hand,
 * opens packs, and then compares the save with the pack's contents. Both the save and the album
 * are reached through shared state, so hand edits must leave the two consistent before a pack is
 * opened. The last tests turn from play to configuration: remote reward tables laid over the
 * shipped album, and the shipped album itself.
 */
#include "collection/cards/collection_card_rules.h"
#include "collection/cards/collection_card_data.h"
#include "collection/cards/collection_card_reward.h"
#include "collection/cards/collection_card_set_reward_screen.h"
#include "config/const.h"
#include "config/registry/checked_table.h"
#include "core/localizes.h"
#include "home/profile/profile_customize_data.h"
#include "support/booted_test.h"

namespace velmora {
namespace {

using namespace testing;
using enum PackCardType;

// Keeps the separator after the last copy too, so a caller building a JSON array must append one
// more row to close it.
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class CollectionCardRulesTest : public BootedTest {
 protected:
  // A player in the first run of the March season, with nothing drawn yet.
  void StartInRun() {
    StartAtLevel(LEVEL_UNLOCK_COLLECTION_CARD);
    // The list is static and outlives a test, so packs left by an earlier one would upset the size
    // check below.
    CollectionCardReward::packOpenList.clear();
    RefreshCollectionCardEventData(true);
    // With this flag false, a consumed pack pays coins and queues nothing in packOpenList.
    User::data->in_collection_card_time = true;
    User::data->collection_card_join_time = 1;
  }

  static CollectionCardData& Album() { return CollectionCardData::Get(); }
  // Indexing creates a missing set or card entry, and the reference writes straight into the save.
  // That is how a test can plant a card that the album doesn't know.
  static CollectionCardProgress& Progress(const std::string& set, const std::string& card) {
    return User::data->collection_card_progress[set][card];
  }
  // Marks each set as paid along with its cards. Otherwise the next pack could find whole sets
  // still unpaid and pay them, which would disturb a test's counts.
  static void OwnEverything() {
    for (const CardSetData& set : Album().cardSetData) {
      for (const CardData& card : set.cardData) Progress(set.cardSetId, card.cardId).quantity = 1;
      User::data->collection_card_set_reward[set.cardSetId] = true;
    }
    SyncCollectionCardProgress();
  }
  // The reference points into packOpenList, so read it before anything clears or changes that
  // list.
  static const PackOpenData& Open(PackCardType type) {
    CollectionCardReward::ClaimReward(type);
    return CollectionCardReward::packOpenList.back();
  }
};

TEST_F(CollectionCardRulesTest, EachPackHoldsItsCountOfDistinctCardsCreditedAtOnce) {
  StartInRun();
  int owned = 0;
  // Only the first entry names std::pair: the list's element type is deduced from it, and the
  // braced entries convert to it.
  for (const auto& [type, count] : {std::pair(Brown, 2), {Green, 3}, {Blue, 4}, {Purple, 6}, {Red, 6}}) {
    const PackOpenData& pack = Open(type);
    std::set<std::string> ids;
    for (const CardData& card : pack.listCardData) ids.insert(card.cardId);
    EXPECT_EQ(ids.size(), std::size_t(count)) << EnumName(type);
    // The two lists run in parallel, with entry i of one naming the set of card i in the other.
    // The loop indexes both, hence the assert.
    ASSERT_EQ(pack.listCardSetData.size(), pack.listCardData.size());
    for (std::size_t i = 0; i < pack.listCardData.size(); ++i) {
      EXPECT_NE(Album().FindCard(pack.listCardSetData[i].cardSetId, pack.listCardData[i].cardId), nullptr);
    }
    owned = GetOwnedCardCount();
    EXPECT_EQ(User::data->collection_card_current_card_quantity, owned);
  }
  EXPECT_EQ(CollectionCardReward::packOpenList.size(), 5u);
  // One pack brings at most six different cards, so more than six shows that cards add up across
  // packs.
  EXPECT_GT(owned, 6);
}

TEST_F(CollectionCardRulesTest, ARedPackLeadsWithACardNotOwnedAndNeverWithOneStarOnceAllAreOwned) {
  StartInRun();
  OwnEverything();
  const CardSetData& last = Album().cardSetData.back();
  // The only card missing is one that the star draws never give.
  const CardData& decided = *std::ranges::find(last.cardData, CardRateType::Decided, &CardData::cardRateType);
  Progress(last.cardSetId, decided.cardId).quantity = 0;
  User::data->collection_card_set_reward[last.cardSetId] = false;
  EXPECT_EQ(Open(Red).listCardData.front().cardId, decided.cardId);
  // The pack above credited the missing card, so the album is whole again. Repeating the draw
  // gives a rare wrong result a chance to appear.
  for (int pack = 0; pack < 40; ++pack) {
    const CardData& first = Open(Red).listCardData.front();
    EXPECT_TRUE(first.cardStar > 1 || first.IsRare()) << first.cardId;
    EXPECT_NE(first.cardRateType, CardRateType::Decided);
  }
}

TEST_F(CollectionCardRulesTest, DuplicatesGiveTheirStarsTwiceOverWhenRare) {
  StartInRun();
  const CardSetData& set = Album().cardSetData[1];
  const CardData& rare = *std::ranges::find_if(set.cardData, &CardData::IsRare);
  // Picked by position, so the assert below guards against a configuration that puts a rare card
  // there.
  const CardData& plain = set.cardData[5];
  ASSERT_FALSE(plain.IsRare());
  AddCollectionCardProgress(rare.cardId, set.cardSetId);
  EXPECT_EQ(User::data->collection_card_total_star, 0);
  EXPECT_TRUE(Progress(set.cardSetId, rare.cardId).isNew);
  for (int copy = 0; copy < 2; ++copy) AddCollectionCardProgress(rare.cardId, set.cardSetId);
  AddCollectionCardProgress(plain.cardId, set.cardSetId);
  AddCollectionCardProgress(plain.cardId, set.cardSetId);
  // A first copy gives no stars. Three rare copies make two duplicates at double stars, and two
  // plain copies make one at single stars: with a rare card of 5 stars and a plain one of 2, 2 * 5
  // * 2 + 2 = 22.
  EXPECT_EQ(User::data->collection_card_total_star, 2 * rare.cardStar * 2 + plain.cardStar);
  // Counts different cards, not copies: five were credited, but only two are distinct.
  EXPECT_EQ(User::data->collection_card_current_card_quantity, 2);
}

TEST_F(CollectionCardRulesTest, PurplePityCountsPacksWithoutANewCardAndResetsOnOne) {
  StartInRun();
  OwnEverything();
  // With every card owned no pack can bring a new one, so the count rises by one each time.
  for (int pack = 1; pack <= 5; ++pack) {
    Open(Purple);
    EXPECT_EQ(User::data->collection_card_open_purple_pack_time, pack);
  }
  // From the fifth, the first card is always one not owned.
  const CardSetData& set = Album().cardSetData.front();
  Progress(set.cardSetId, set.cardData[0].cardId).quantity = 0;
  User::data->collection_card_set_reward[set.cardSetId] = false;
  EXPECT_EQ(Open(Purple).listCardData.front().cardId, set.cardData[0].cardId);
  EXPECT_EQ(User::data->collection_card_open_purple_pack_time, 0);
}

TEST_F(CollectionCardRulesTest, APackThatCompletesTwoSetsPaysEachOnceInDrawOrder) {
  StartInRun();
  OwnEverything();
  for (const int set : {2, 3}) {
    const CardSetData& data = Album().cardSetData[set];
    Progress(data.cardSetId, data.cardData[0].cardId).quantity = 0;
    User::data->collection_card_set_reward[data.cardSetId] = false;
  }
  // Quantities were edited by hand, so the derived card count has to be brought back in line.
  SyncCollectionCardProgress();
  // Discards the events sent so far, so that only those of the packs below are counted.
  Events();
  // Red, then purple at its sure pity: each leads with one of the two missing cards.
  Open(Red);
  User::data->collection_card_open_purple_pack_time = 5;
  Open(Purple);
  EXPECT_THAT(Sent(Const::LIVEOPS_MILESTONE_CLAIMED), SizeIs(2));
  EXPECT_TRUE(User::data->collection_card_set_reward.at(Album().cardSetData[2].cardSetId));
  EXPECT_TRUE(User::data->collection_card_set_reward.at(Album().cardSetData[3].cardSetId));
  Open(Red);
  // Both sets are already marked paid, so a further pack must not claim them again.
  EXPECT_THAT(Sent(Const::LIVEOPS_MILESTONE_CLAIMED), IsEmpty());
}

TEST_F(CollectionCardRulesTest, ASavedAlbumOfAnotherConfigurationIsMendedAndItsStrangersIgnored) {
  StartInRun();
  User::data->collection_card_progress.clear();
  Progress("retired_set", "retired_card").quantity = 3;
  const CardSetData& set = Album().cardSetData[4];
  Progress(set.cardSetId, set.cardData[0].cardId).quantity = 1;
  SyncCollectionCardProgress();
  // The sync adds an entry for each configured set and keeps the unknown one: 15 sets make 16
  // entries.
  EXPECT_EQ(User::data->collection_card_progress.size(), Album().cardSetData.size() + 1);
  EXPECT_EQ(User::data->collection_card_progress.begin()->first, "retired_set");
  // The three retired copies count for nothing; only the card of a configured set does.
  EXPECT_EQ(GetOwnedCardCount(), 1);
  EXPECT_EQ(User::data->collection_card_current_card_quantity, 1);
  for (int pack = 0; pack < 20; ++pack) {
    for (const CardData& card : Open(Red).listCardData) EXPECT_NE(card.cardId, "retired_card");
  }
}

TEST_F(CollectionCardRulesTest, AnAlbumWithTooFewCardsStopsThePackWithAnError) {
  StartInRun();
  ExpectError("has no other card to draw");
  CardSetData& set = Album().cardSetData.front();
  set.cardData.resize(3);
  Album().cardSetData.resize(1);
  // StartInRun made this call on the full album, so it is repeated now that one set of three cards
  // is left.
  RefreshCollectionCardEventData(true);
  // The blue pack's fourth card has nowhere to come from.
  EXPECT_EQ(Open(Blue).listCardData.size(), 3u);
  // The error ends the draw, but the three cards already drawn stay credited.
  EXPECT_EQ(GetOwnedCardCount(), 3);
}

TEST_F(CollectionCardRulesTest, TheGrandRewardPaysOnceAndOnlyInARun) {
  StartInRun();
  const ProfileReward& reward = *Album().GrandRewardOfRun(1);
  const int coins = User::data->money;
  EXPECT_TRUE(CollectionCardGrandRewardScreen::PayGrandReward(reward));
  EXPECT_FALSE(CollectionCardGrandRewardScreen::PayGrandReward(reward));
  // Exactly one reward's coins, so the refused second call added nothing.
  EXPECT_EQ(User::data->money - coins, reward.coins()->amount);
  EXPECT_EQ(User::data->current_badge_id, reward.profileRewardId);
  // Once the grand reward is paid, the claimed count is full, sets plus one, although this test
  // completes no set.
  EXPECT_EQ(GetClaimedRewardAmount(), int(Album().cardSetData.size()) + 1);
  // A run beyond the list takes its last entry.
  EXPECT_EQ(Album().GrandRewardOfRun(9), &Album().grandReward.back());
}

TEST_F(CollectionCardRulesTest, ARemoteTableReplacesTheGroupsThatHoldAndKeepsTheOthers) {
  StartAtLevel(2);
  // A copy, not a reference: it is the untouched baseline from which each case starts and against
  // which it is compared.
  const auto shipped = Album();
  // As the expected flags below show, rewardId 0 rows feed the grand rewards, 1 the star chests
  // and 2 the set rewards. The third chest has no collectCondition, which must read as 0.
  const std::string chests = R"({"rewardId":1,"checkPoint":1,"collectCondition":10,"coins":5},)"
                             R"({"rewardId":1,"checkPoint":2,"collectCondition":20,"bluePack":1},)"
                             R"({"rewardId":1,"checkPoint":3,"coins":9})";
  // The flags tell which groups the rows should replace. Each group is judged by itself, so a
  // refused grand reward doesn't stop valid chests in the same table.
  struct Case {
    std::string rows;
    bool grand, chests, sets;
  };
  const Case cases[] = {
      {"[" + chests + "]", false, true, false},
      // One grand reward for two runs, a grand reward of one item, an itemless set row, more set rows than sets.
      {R"([{"rewardId":0,"checkPoint":1,"coins":1,"boosterUndo":1},)" + chests + "]", false, true, false},
      {R"([{"rewardId":0,"checkPoint":1,"coins":1},{"rewardId":0,"checkPoint":2,"coins":1,"redPack":1}])", false, false,
       false},
      {R"([{"rewardId":2,"checkPoint":1,"coins":7},{"rewardId":2,"checkPoint":2}])", false, false, false},
      {"[" + Repeated(R"({"rewardId":2,"checkPoint":0,"coins":1},)", 16) + R"({"rewardId":3,"coins":1}])", false, false,
       false},
      {R"([{"rewardId":0,"checkPoint":1,"coins":1,"boosterUndo":1},{"rewardId":0,"checkPoint":2,"coins":2,"redPack":1},)"
       R"({"rewardId":2,"checkPoint":1,"purplePack":2}])",
       true, false, true},
  };
  for (const Case& test : cases) {
    CollectionCardData data = shipped;
    // True even when every group is refused; the result tells only that the text could be read.
    EXPECT_TRUE(FeedChecked("collection_card_rewards", data, test.rows)) << test.rows;
    EXPECT_EQ(data.grandReward.size() != shipped.grandReward.size() ||
                  data.grandReward[0].inGameItemList != shipped.grandReward[0].inGameItemList,
              test.grand)
        << test.rows;
    // Recognises the remote chests by their first price, 10, so the shipped first chest must cost
    // something else.
    EXPECT_EQ(data.starChestReward[0].collectCondition == 10, test.chests) << test.rows;
    EXPECT_EQ(data.cardSetData[0].rewardList.inGameItemList != shipped.cardSetData[0].rewardList.inGameItemList,
              test.sets)
        << test.rows;
    if (test.chests) EXPECT_EQ(data.starChestReward[2].collectCondition, 0);
    if (test.grand) {
      // Without a picture of its own, a remote grand reward shows its badge's.
      EXPECT_EQ(data.grandReward[0].BadgePicture(), Picture(data.grandReward[0].GetProfileCustomize().m_Sprite));
      EXPECT_EQ(data.grandReward[0].TutorialPicture(), data.grandReward[0].BadgePicture());
    }
  }
  CollectionCardData data = shipped;
  // Text that breaks off inside the JSON does return false, and the data keeps its shipped values.
  EXPECT_FALSE(FeedChecked("collection_card_rewards", data, "[{"));
  EXPECT_EQ(data.starChestReward[0].collectCondition, shipped.starChestReward[0].collectCondition);
}

TEST_F(CollectionCardRulesTest, TheShippedAlbumHoldsFifteenSetsOfNineNamedCards) {
  StartAtLevel(2);
  ASSERT_EQ(Album().cardSetData.size(), 15u);
  std::set<std::string> pictures;
  for (const CardSetData& set : Album().cardSetData) {
    EXPECT_EQ(set.cardData.size(), 9u) << set.cardSetId;
    EXPECT_TRUE(Localizes::HasString(set.cardSetKey)) << set.cardSetKey;
    EXPECT_FALSE(set.rewardList.inGameItemList.empty()) << set.cardSetId;
    for (const CardData& card : set.cardData) {
      EXPECT_TRUE(Localizes::HasString(card.cardKey)) << card.cardKey;
      // The set of names spans the whole album, so a picture shared by cards of two different sets
      // fails too.
      EXPECT_TRUE(pictures.insert(card.cardImage.Name()).second) << card.cardId;
    }
  }
  EXPECT_NO_THROW(Album().Check());
}

}  // namespace
}  // namespace velmora
