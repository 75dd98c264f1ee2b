#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "collection/cards/collection_card_data.h"

namespace velmora {

/// One opened pack, waiting for its screen: the cards in draw order, each with its set.
struct PackOpenData {
  std::vector<CardData> listCardData;
  std::vector<CardSetData> listCardSetData;
  PackCardType type = PackCardType::Brown;
};

/// Opens card packs: draws their cards, credits them to the album at once, pays the sets that they complete, and
/// queues each opening for its screen. A feature that grants packs calls AddScreenOpenPack(false) after its own
/// presentation, so that the openings follow it.
class CollectionCardReward {
 public:
  /// Card id, then set id, in the order of the draws.
  using DrawList = std::vector<std::pair<std::string, std::string>>;

  static constexpr float CARD_1_STAR_RATE = 34.35f;
  static constexpr float CARD_2_STAR_RATE = 26.23f;
  static constexpr float CARD_3_STAR_RATE = 17.56f;
  static constexpr float CARD_4_STAR_RATE = 10.61f;
  static constexpr float CARD_5_STAR_RATE = 6.25f;
  static constexpr float CARD_GOLD_RATE = 5;
  static constexpr float PURPLE_PACK_3_TIMES_RATE = 33;
  static constexpr float PURPLE_PACK_4_TIMES_RATE = 66;
  static constexpr int NUM_CARD_BROWN_PACK = 2;
  static constexpr int NUM_CARD_GREEN_PACK = 3;
  static constexpr int NUM_CARD_BLUE_PACK = 4;
  static constexpr int NUM_CARD_PURPLE_PACK = 6;
  static constexpr int NUM_CARD_RED_PACK = 6;
  /// The star class of the rare cards.
  static constexpr int kRareClass = 6;

  /// Lost at exit; the cards stay credited.
  static inline std::deque<PackOpenData> packOpenList;

  /// Opens one pack. The caller saves.
  static void ClaimReward(PackCardType type);
  /// Requests the screen of the oldest waiting opening; false when none waits.
  static bool AddScreenOpenPack(bool isTutorial);
  /// Takes every waiting opening and requests all their screens at once.
  static void OpenAllWaitingPacks();

  static DrawList RandomPack(PackCardType type);
  static DrawList ListRandomCardRedPack(int drawIndex);
  static DrawList ListRandomCardPurplePack(int drawIndex);
  static DrawList ListRandomCardNormalPack(int drawIndex);
  static int GetStarByRate(float rate);
  static DrawList GetAllCardListByStar(int star, bool hasDecidedCard);
  static DrawList GetNotOwnerCardListByStar(int star);
  static int GetNumCardByPackType(PackCardType type);
};

}  // namespace velmora
