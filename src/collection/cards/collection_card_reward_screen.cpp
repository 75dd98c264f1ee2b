/*
 * Plays one pack opening as a chain of stages that two taps drive. InitRewardScreen lays out the
 * grid and sends the pack in; the first tap runs OpenPack and then CoCardFlight, the second runs
 * CoClaim, which ends in OnKeyBack. Two flags say which tap is due, and ShowSkipArea decides
 * whether a tap advances or skips. Tweens passed to Track and the flight routine are what a skip
 * has to stop before it jumps to the state in which the claim is due.
 */
#include "collection/cards/collection_card_reward_screen.h"

#include "collection/cards/collection_card_home.h"
#include "collection/cards/collection_card_item.h"
#include "collection/cards/collection_card_rules.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/home_controller.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kBackgroundAlpha = 0.99f;
constexpr float kBackgroundTime = 0.5f;
constexpr float kPromptTime = 0.2f;
constexpr float kPackArrivalTime = 0.5f;
constexpr float kCutTime = 1.3f;
constexpr float kPackDropTime = 0.4f;
constexpr float kFlightDelay = 0.25f;
constexpr float kCardFlightTime = 0.3f;
constexpr float kCardInterval = 0.3f;
constexpr float kPackLift = 100;
constexpr float kPackLiftTime = 0.3f;
constexpr float kPackFall = 600;
// Cards are a little smaller while they lie in the pack and grow to kGridScale on their flight.
constexpr float kInPackScale = 0.8f;
constexpr float kGridScale = 0.88f;
constexpr float kRareFlipInterval = 0.3f;
constexpr float kSkipPromptDelay = 0.5f;
constexpr float kStarWait = 0.45f;
constexpr float kTokenDelay = 0.1f;
constexpr float kStarBarTime = 0.3f;
constexpr float kStarBarStay = 1.3f;
constexpr float kStarBarLeave = 400;
constexpr float kCloseWithoutStars = 0.5f;
constexpr float kPunch = 0.15f;
constexpr float kPunchTime = 0.1f;
constexpr float kTopFlyTime = 0.6f;

// The order has to follow the numeric values of PackCardType, because Setup uses the cast type as
// the index here and in kPackColors; a value above 4 makes at() throw.
constexpr std::array<const char*, 5> kPackPictures{"icons/pack_brown", "icons/pack_green", "icons/pack_blue",
                                                   "icons/pack_purple", "icons/pack_red"};
constexpr std::array<Color, 5> kPackColors{Color::Hex(0xa0683a), Color::Hex(0x58c437), Color::Hex(0x3590ee),
                                           Color::Hex(0x9a5cf0), Color::Hex(0xf04343)};

}  // namespace

// Back and front show the same picture, with the card container between them, so the cards seem to
// lie inside. Only the strip needs a colour of its own, as its sprite is shared by all kinds.
void PackCollectionCard::Setup(PackCardType type) {
  const auto index = std::size_t(type);
  m_RedCardEffect->SetActive(type == PackCardType::Red);
  m_BackImg->SetPicture(kPackPictures.at(index));
  m_BottomImg->SetPicture(kPackPictures.at(index));
  m_TopImg->SetTint(kPackColors.at(index));
}

void PackCollectionCard::PlayOpenPackAnim() {
  // The strip is snipped off and flies away; the front falls open to let the cards out.
  Tweens().PunchScale(node, Vec3(0.08f), 0.3f);
  Tweens().MoveAnchored(m_Top, m_Top->AnchoredPosition() + Vec2(260, 220), kTopFlyTime).Delayed(0.3f);
  Tweens().Rotate(m_Top, Vec3(0, 0, -80), kTopFlyTime).Delayed(0.3f);
  Tweens().Fade(m_Top->GetOrAdd<Group>(), 0, kTopFlyTime).Delayed(0.4f);
  // The front is gone at 0.9 + 0.4 = 1.3 s, which is kCutTime, the moment OpenPack lets the pack
  // drop. Change these times together.
  Tweens().Fade(m_BottomImg->node.GetOrAdd<Group>(), 0, 0.4f).Delayed(0.9f);
  kit::Burst(node, kSize);
}

void CollectionCardRewardScreen::InitRewardScreen(const PackOpenData& data, bool isTutorial) {
  m_HomeController = Scenes::Find<HomeController>();
  for (const auto& card : m_CardObjectList) card->node.Destroy();
  m_CardObjectList.clear();
  if (m_Pack) m_Pack->node.Destroy();
  m_StartedText->SetActive(isTutorial);
  // The prompt stays at scale 0 until a tap is expected; ScaleTapText brings it out.
  m_TapText->node.SetLocalScale(0);
  m_CardList = data.listCardData;
  m_CardSetDataList = data.listCardSetData;
  m_TitleLabel->SetText(Localizes::Get(TextId(InGameItem{ItemTypeOf(data.type), 1}.label())));
  // The star bar is still off the screen here. If the pack holds duplicates, CoClaim writes
  // another number before the bar slides in.
  m_StarCount->SetText(fmt::format("{}", User::data->collection_card_total_star));
  Tweens().Fade(m_BG, kBackgroundAlpha, kBackgroundTime).Eased(Ease::OutExpo);
  m_Animation->Play("Open");
  SetupGridColumn(int(m_CardList.size()));
  SetupPack(data.type);
}

// Centres the rows and columns around the grid's middle. Five cards give 3 columns and (5 + 2) / 3
// = 2 rows; with cells of 206 by 282, card 3 is row 1, column 0 and lands at x = -1 * 224 = -224,
// y = -0.5 * 300 = -150. A short last row starts at the left and is not centred.
void CollectionCardRewardScreen::SetupGridColumn(int count) {
  const int columns = ColumnsFor(count);
  // For an empty pack ColumnsFor returns 0; the max keeps the division valid, and the result goes
  // unused since each cell is then skipped.
  const int rows = (count + columns - 1) / std::max(columns, 1);
  const Vec2 cell = m_Grid->ChildAt(0).Size();
  constexpr float kSpacing = 18;
  m_CardTargetList.clear();
  for (int i = 0; i < kCells; ++i) {
    Node& target = m_Grid->ChildAt(i);
    target.SetActive(i < count);
    if (i >= count) continue;
    const int row = i / columns;
    const int column = i % columns;
    target.At((float(column) - float(columns - 1) / 2) * (cell.x + kSpacing),
              (float(rows - 1) / 2 - float(row)) * (cell.y + kSpacing));
    // Only used cells enter the list, so it matches the cards one to one as long as a pack holds
    // no more than kCells of them.
    m_CardTargetList.emplace_back(target);
  }
}

void CollectionCardRewardScreen::SetupPack(PackCardType type) {
  Node& pack = m_CardLayer->Child("Pack");
  pack.SetPosition(m_PackOriginalTransform->Position());
  m_Pack = pack.Build<PackCollectionCard>();
  m_Pack->Setup(type);
  SetupCardItem();
  ShowSkipArea(true);
  AudioManager::PlaySfx("Vut");
  // Until the pack has arrived a tap means skip. The completion switches to the continue area and
  // arms the cut, so OpenPack cannot start from a pack that is still moving.
  Track(Tweens().Move(m_Pack, m_PackCenter->Position(), kPackArrivalTime).OnComplete(Bind([this] {
    ShowSkipArea(false);
    ScaleTapText(1, kPromptTime, Ease::OutBack, LocalizedKey::TAP_TO_COUNTINUE);
    m_IsActiveOpenPack = true;
  })));
}

void CollectionCardRewardScreen::SetupCardItem() {
  for (std::size_t i = 0; i < m_CardList.size(); ++i) {
    const CardData& card = m_CardList[i];
    Node& widget = m_Pack->CardContainer().Child("Card");
    auto& item = widget.Build<CollectionCardItem>(card.cardStar == 5);
    item.SetupBeforeOpen(card, m_CardSetDataList[i]);
    widget.SetLocalScale(kInPackScale);
    m_CardObjectList.emplace_back(item);
  }
  // The best card lies on top, and takes the first cell.
  std::ranges::stable_sort(m_CardObjectList, [](const auto& a, const auto& b) {
    const CardData& x = a->GetCardData();
    const CardData& y = b->GetCardData();
    // Stars decide first and rarity breaks the tie, so a rare 5-star card sorts after an ordinary
    // 5-star one; equal cards keep their draw order. From here on, indices of m_CardObjectList no
    // longer match m_CardList, so later steps read the data from the item itself.
    return std::pair(x.cardStar, x.IsRare()) < std::pair(y.cardStar, y.IsRare());
  });
  for (const auto& card : m_CardObjectList) card->node.MoveToLast();
}

void CollectionCardRewardScreen::ScaleTapText(float scale, float duration, Ease ease, const TextId& text) {
  if (!text.name.empty()) m_TapText->SetText(Localizes::Get(text));
  // An earlier scale that is still running would pull against the new one. An empty text leaves
  // the shown words as they are.
  Tweener::KillTarget(m_TapText->node);
  Tweens().Scale(m_TapText, scale, duration).Eased(ease);
}

// One tap area is on at a time: skip while something plays, continue while the screen waits.
// OnSkipAnimButtonTap turns both off for a moment.
void CollectionCardRewardScreen::ShowSkipArea(bool shown) {
  m_SkipAnimHiddenButton->SetActive(shown);
  m_HiddenButton->SetActive(!shown);
}

// Cells count from the top left, while the best card is last in m_CardObjectList, so callers pass
// count - 1 - i: of 4 cards, item 3 goes to cell 0. An index without a cell throws.
Vec3 CollectionCardRewardScreen::CellPosition(int index) const { return m_CardTargetList.at(index)->Position(); }

// Between the stages both flags are false and a tap does nothing.
void CollectionCardRewardScreen::OnHiddenButtonTap() {
  if (m_IsActiveOpenPack) return OpenPack();
  if (m_IsActiveClaimCard) StartRoutine(CoClaim());
}

void CollectionCardRewardScreen::OpenPack() {
  ShowSkipArea(true);
  ScaleTapText(0, kPromptTime, Ease::InBack);
  // Cleared at once, so that a further tap cannot cut the same pack again.
  m_IsActiveOpenPack = false;
  m_Pack->PlayOpenPackAnim();
  AudioManager::PlaySfx("CutPackCard");
  Track(Tweens().Move(m_Pack, m_PackBottom->Position(), kPackDropTime).Delayed(kCutTime).OnComplete(Bind([this] {
    // The handle is kept because a skip has to stop the flight midway.
    m_SpawnCardRoutine = StartRoutine(CoCardFlight());
  })));
}

Routine CollectionCardRewardScreen::CoCardFlight() {
  co_await Seconds(kFlightDelay);
  const int count = int(m_CardObjectList.size());
  for (int i = count - 1; i >= 0; --i) {
    const Handle<CollectionCardItem> card = m_CardObjectList[i];
    AudioManager::PlaySfx("CardFlying");
    // The card leaves the pack's node first; otherwise the pack's own exit would carry it along.
    card->node.SetParent(m_CardLayer);
    Track(Tweens().Scale(card, kGridScale, kCardFlightTime));
    // Ordinary cards and duplicates turn when they land. A new rare card stays unturned until the
    // loop after the flight.
    const bool flipsOnArrival = !card->GetCardData().IsRare() || card->Quantity() > 1;
    Track(Tweens().Move(card, CellPosition(count - 1 - i), kCardFlightTime).OnComplete(Bind([card, flipsOnArrival] {
      // The handle is captured by value and tested, since the card may be gone by the time the
      // tween ends.
      if (card && flipsOnArrival) card->RotateCard();
    })));
    co_await Seconds(kCardInterval);
  }
  // The last flight and the last wait both take 0.3 s, so this puts every card exactly on its cell
  // before the rare ones turn.
  for (int i = 0; i < count; ++i) m_CardObjectList[i]->node.SetPosition(CellPosition(count - 1 - i));
  // The pack leaves while each new rare card, now that all have landed, turns with its flash.
  const Vec3 lifted = m_Pack->node.Position() + Vec3(0, kPackLift, 0);
  Sequence leave = Tweens()
                       .Chain()
                       .Append(Tweens().Move(m_Pack, lifted, kPackLiftTime))
                       .Append(Tweens().Move(m_Pack, m_PackBottom->Position() - Vec3(0, kPackFall, 0), kPackLiftTime));
  Track(leave);
  for (int i = count - 1; i >= 0; --i) {
    const auto& card = m_CardObjectList[i];
    // The opposite of the flipsOnArrival test, so that no card turns twice.
    if (!card->GetCardData().IsRare() || card->Quantity() != 1) continue;
    co_await Seconds(kRareFlipInterval);
    card->RotateRareCard();
  }
  // The claim is armed only after the pack has gone, 0.3 s up and 0.3 s down, even when there is
  // no rare card to turn.
  co_await leave;
  ShowSkipArea(false);
  ScaleTapText(1, kPromptTime, Ease::OutBack, LocalizedKey::TAP_TO_COUNTINUE);
  m_IsActiveClaimCard = true;
}

// Jumps to the end state from any stage, including before the cut. The routine and the tracked
// tweens stop first, because they would go on moving cards that are placed here.
void CollectionCardRewardScreen::OnSkipAnimButtonTap() {
  AudioManager::StopSfx();
  m_SpawnCardRoutine.Stop();
  for (const Tween& tween : std::exchange(m_CardTweens, {})) tween.Kill();
  m_SkipAnimEffect->SetActive(true);
  Tweens().Fade(m_SkipAnimEffect->GetOrAdd<Group>(), 0, kSkipPromptDelay).OnComplete(Bind([this] {
    m_SkipAnimEffect->SetActive(false);
    // The fade leaves the group at 0; without this the next flash would be invisible.
    m_SkipAnimEffect->Get<Group>()->SetAlpha(1);
  }));
  m_IsActiveOpenPack = false;
  m_IsActiveClaimCard = false;
  ShowSkipArea(false);
  // ShowSkipArea(false) has just turned this on. Both areas stay dead for kSkipPromptDelay, so a
  // quick double tap on skip does not also claim.
  m_HiddenButton->SetActive(false);
  const int count = int(m_CardObjectList.size());
  for (int i = count - 1; i >= 0; --i) {
    const auto& card = m_CardObjectList[i];
    // Before the cut the cards are still children of the pack and would vanish when it is hidden
    // below.
    card->node.SetParent(m_CardLayer);
    card->node.SetPosition(CellPosition(count - 1 - i));
    card->ScaleAndSkipAnim();
    card->node.SetLocalScale(kGridScale);
  }
  m_Pack->node.SetActive(false);
  ScaleTapText(0, 0, Ease::Linear);
  AudioManager::PlaySfx("ProgressFullDone");
  Tweens().After(kSkipPromptDelay, Bind([this] {
                   m_HiddenButton->SetActive(true);
                   ScaleTapText(1, kPromptTime, Ease::OutBack, LocalizedKey::TAP_TO_COUNTINUE);
                   m_IsActiveClaimCard = true;
                 }));
}

Routine CollectionCardRewardScreen::CoClaim() {
  // Cleared before the first wait, so that another tap cannot start a second claim.
  m_IsActiveClaimCard = false;
  Tweens().Scale(m_TitleText, 0, kPromptTime);
  Tweens().Scale(m_StartedText, 0, kPromptTime);
  ScaleTapText(0, kPromptTime, Ease::InBack);
  bool hasDuplicate = false;
  for (const auto& card : m_CardObjectList) {
    if (card->Quantity() <= 1) continue;
    // One sound covers all the duplicates of the pack.
    if (!hasDuplicate) AudioManager::PlaySfx("CardTransformToStars");
    hasDuplicate = true;
    card->TransformToStar(*m_CardLayer);
  }
  if (hasDuplicate) co_await Seconds(kStarWait);
  for (const auto& card : m_CardObjectList) {
    if (card->Quantity() != 1) continue;
    card->TransformToClaimed();
    const CardSetData& set = card->GetCardSetData();
    // Ownership comes from the saved progress, which already includes this pack, so the card that
    // fills the last gap finds its set complete.
    if (!IsSetComplete(set)) continue;
    hasClaimReward = true;
    if (m_HomeController) CardSetRewardQueue::Of(*m_HomeController).Add(set);
  }
  const int shownStars = User::data->collection_card_total_star;
  for (int i = int(m_CardObjectList.size()) - 1; i >= 0; --i) {
    const auto& card = m_CardObjectList[i];
    if (card->Quantity() <= 1) continue;
    const Vec3 target = m_StarTargetPoint->Position();
    Tweens().After(kTokenDelay, card->Bind([this, card, target, shownStars] {
      card->GoToTarget(target, Bind([this, shownStars] {
                         // Each landing star writes the same final balance, so the first to arrive
                         // already shows the full amount.
                         PunchScaleChestStar();
                         m_StarCount->SetText(fmt::format("{}", shownStars));
                       }));
    }));
  }
  if (hasDuplicate) {
    // The counter shows the balance before this pack until the stars land.
    int before = shownStars;
    for (const auto& card : m_CardObjectList) {
      // Undoes what AddCollectionCardProgress credited: with a balance of 40 and duplicates worth
      // 3 and 5, the counter starts at 32. The max below covers a balance that was spent or reset
      // in the meantime.
      if (card->Quantity() > 1) before -= card->GetCardData().DuplicateStars();
    }
    m_StarCount->SetText(fmt::format("{}", std::max(before, 0)));
    co_await Tweens().MoveAnchored(m_StarBarTransform, Axis::X, m_StarBarTargetX, kStarBarTime);
    co_await Seconds(kStarBarStay);
    // Past its target by 400, the bar is off the right edge again before the screen closes.
    co_await Tweens().MoveAnchored(m_StarBarTransform, Axis::X, m_StarBarTargetX + kStarBarLeave, kStarBarTime);
    co_await Seconds(kStarBarTime);
  } else {
    co_await Seconds(kCloseWithoutStars);
  }
  OnKeyBack();
}

void CollectionCardRewardScreen::PunchScaleChestStar() {
  Tweens().PunchScale(m_StarChestIcon, Vec3(kPunch), kPunchTime);
}

void CollectionCardRewardScreen::OnKeyBack() {
  // The claim's end, the back key and a second tap can all come here: the screen closes once.
  if (std::exchange(m_IsClosed, true)) return;
  ScreenManager::Close(*this);
  CollectionCardReward::AddScreenOpenPack(false);
  if (hasClaimReward && m_HomeController) CardSetRewardQueue::Of(*m_HomeController).Show();
}

}  // namespace velmora
