/*
 * Shows the album as a row of set pages, fills only those near the page in view, and enlarges a
 * tapped card over them. Setup matches the number of pages to the sets and starts CoOpen, which
 * fills the first page and then its neighbours; from there OnPageChanged moves the filled range
 * along. ShowCardPopup and OnHiddenButtonTap are a pair that take a copy of the card out and back,
 * with one flag to keep their animations apart. Both ways of closing end in Close.
 */
#include "collection/cards/live_ops_collection_set_view_controller.h"

#include "collection/cards/card_set_slot.h"
#include "collection/cards/collection_card_item.h"
#include "collection/cards/collection_card_rules.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/widgets/move_ui.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"
#include "ui/widgets/balloon.h"

namespace velmora {
namespace {

constexpr Vec2 kPageSize{680, 1120};
// Sizes the cards in the grid, and also the enlarged copy at the start and end of its flight, so
// that the copy matches the card it leaves and returns to.
constexpr float kPageCardScale = 0.88f;
constexpr float kCardGap = 12;
constexpr float kEnlargedScale = 1.75f;
constexpr float kPopupTime = 0.2f;
// Puts the 200-high info panel wholly below the bottom edge. Build and OnStart both use it and
// must agree.
constexpr float kInfoHiddenY = -400;
constexpr float kInfoNameY = 44;
constexpr float kBalloonWidth = 600;
constexpr Vec3 kCenter{0, 130, 0};

}  // namespace

void SetPage::Build(Node& root, Vec2 size) {
  const kit::Box page = root.Sized(size);
  m_ColorPage = page.Stretched().Sprite("kit/paper");
  m_TitleRibbon = page.At(Anchor::Top, 0, -20).Child("Ribbon", {560, 110}).Add<Image>("kit/ribbon_white");
  m_SetName = kit::Box(m_TitleRibbon->node).Stretched(70, 10, 70, 30).Label({}, kit::Outlined(46));
  page.At(Anchor::TopRight, -34, -34).CloseButton([this] { OnCloseButtonTap(); });

  const kit::Box progress = page.At(Anchor::Top, 0, -170).Child("Progress", {560, 100});
  // This group and "Completed" fill the same area, and UpdateProgressUI shows one of them at a
  // time. The reward hangs on their parent, so it stays in sight in both states.
  m_NormalProgress = progress.node.Child("Normal").Stretched();
  const kit::Box normal(*m_NormalProgress);
  normal.At(Anchor::Left, 36, 0)
      .Named("SetCards")
      .IconButton("emoji:🃏", [this] { OnProgressCardIconTap(); }, kit::Tone::Purple, 72);
  m_Progress = normal.At(0, 0).Sized(340, 56).Meter(kit::Tone::Video);
  m_CardSpawnBalloonPoint = normal.At(Anchor::Left, 36, 50).Child("CardPoint");
  m_RewardSpawnBalloonPoint = normal.At(Anchor::Right, -50, 50).Child("RewardPoint");
  m_CompletedGroup = progress.node.Child("Completed").Stretched();
  kit::Box(*m_CompletedGroup).At(-40, 0).Sized(380, 70).Ribbon("MESSAGE_SET_COMPLETE", kit::Tone::Go);
  const kit::Box reward = progress.At(Anchor::Right, -50, 0).Child("Reward");
  m_PackInGameItem = reward.node.Build<SetCardReward>(96.f);
  reward.Named("SetReward").TapArea([this] { OnProgressRewardIconTap(); });

  const Vec2 cell = CollectionCardItem::kSize * kPageCardScale;
  m_CardGrid = page.At(0, -80).Grid(cell, 3, kCardGap).node;
}

// A loaded page ignores the call and keeps its set, so UnloadCards has to come before the page is
// filled again.
void SetPage::Setup(const CardSetData& set, Handle<LiveOpsCollectionSetViewController> setView) {
  if (hasLoaded) return;
  m_Data = set;
  m_Controller = setView;
  m_SetName->SetText(Localizes::GetString(TextId(set.cardSetKey)));
  m_TitleRibbon->SetTint(set.cardSetColor);
  // The paper takes a pale shade of the set's colour, three quarters of the way to white: a
  // channel of 0.2 becomes 0.8.
  m_ColorPage->SetTint(Lerp(set.cardSetColor, kWhite, 0.75f));
  if (!set.rewardList.inGameItemList.empty())
    m_PackInGameItem->Setup(set.rewardList.InGameItemListFillterPackCard().front());
  m_CardGrid->DestroyChildren();
  m_Cards.clear();
  for (const CardData& card : set.cardData) {
    // The grid places the holder, and the scale sits on the child, so a scaled card fits a cell
    // that was sized with the same factor.
    Node& holder = m_CardGrid->Child(card.cardId);
    auto& item = holder.Child("Card").Scaled(kPageCardScale).Build<CollectionCardItem>(card.cardStar == 5);
    item.Setup(card, set, setView);
    m_Cards.emplace_back(item);
  }
  UpdateProgressUI();
  hasLoaded = true;
}

// Destroys each card's holder, since removing the card alone would leave an empty cell in the
// grid. The title and colours stay, and the cleared flag lets Setup fill the page again.
void SetPage::UnloadCards() {
  for (const auto& card : m_Cards) card->node.Parent()->Destroy();
  m_Cards.clear();
  hasLoaded = false;
}

// Redraws the cards in place without building them again. On an unloaded page there are no cards
// to redraw, and only the progress is updated.
void SetPage::ForceRefresh() {
  for (const auto& card : m_Cards) card->ResetCardFace();
  UpdateProgressUI();
}

// With nine cards in the set, seven owned show the bar at 7 of 9, and nine owned swap it for the
// ribbon.
void SetPage::UpdateProgressUI() {
  const int owned = GetCurrentCollectedCardInSet(m_Data);
  const int total = int(m_Data.cardData.size());
  m_Progress->SetProgress(owned, total);
  m_NormalProgress->SetActive(owned < total);
  m_CompletedGroup->SetActive(owned >= total);
}

void SetPage::ClearAllIsNewFlags() { ClearNewCards(m_Data); }

void SetPage::OnProgressRewardIconTap() {
  auto& balloon = m_RewardSpawnBalloonPoint->Child("Balloon").Build<MessageBallon>();
  balloon.Init(Localizes::Get(LocalizedKey::MESSAGE_COMPLETE_SET_FOR_REWARD), BalloonMode::Right);
  balloon.LimitBalloonWidth(kBalloonWidth);
}

void SetPage::OnProgressCardIconTap() {
  auto& balloon = m_CardSpawnBalloonPoint->Child("Balloon").Build<MessageBallon>();
  balloon.Init(Localizes::Get(LocalizedKey::MESSAGE_COLLECT_ALL_CARDS_IN_SET), BalloonMode::Left);
  balloon.LimitBalloonWidth(kBalloonWidth);
}

void SetPage::OnCloseButtonTap() {
  // The flags go before the redraw, or the faces would be drawn from the old marks.
  ClearAllIsNewFlags();
  ForceRefresh();
  if (m_Controller) m_Controller->Close();
}

void LiveOpsCollectionSetViewController::Build(Node& root) {
  const kit::Overlay screen(root);
  screen.Wash(Color::Hex(0x3a2a6e), Color::Hex(0x1a1030));
  // Each page is as wide as the screen and holds its set in the middle, so that the pages beside stay out of sight.
  m_ScrollSnap = screen.Stretched().Child("Pages").Add<SnapPages>();
  m_ScrollSnap->onPageChanged.Add(this, &LiveOpsCollectionSetViewController::OnPageChanged);
  m_PageCounterText = screen.At(Anchor::Bottom, 0, 90).Sized(200, 60).Tag().Caption();

  // Covers the screen while a card is enlarged, so that a tap outside it sends the card back. It
  // starts switched off, and ShowCardPopup turns it on.
  m_HiddenButton = screen.Named("CloseCard").TapArea([this] { OnHiddenButtonTap(); }).node;
  m_HiddenButton->Add<Image>(kBlack.WithAlpha(0.55f));
  m_HiddenButton->SetActive(false);
  m_CenterTransform = screen.At(kCenter.x, kCenter.y).Child("Center");
  m_CenterTransform->SetActive(false);

  const kit::Box info = screen.At(Anchor::Bottom, 0, kInfoHiddenY).Child("CardInfo", {600, 200});
  m_CardInfo = info.node;
  // Up from below the screen to where the slide rests.
  m_CardInfoMoveUI = info.node.Add<MoveUI>(MoveUI::Direction::Up);
  info.Stretched().Sprite("kit/paper");
  m_CardInfoName = info.At(0, kInfoNameY).Sized(540, 60).Label({}, kit::kHeading);
  m_CardInfoName->SetLiteral();
  m_CardInfoDescription = info.At(0, -34).Sized(540, 90).Label(LocalizedKey::MESSAGE_CARD_SOURCE_EVENTS_REWARDS,
                                                               kit::Aligned(kit::kBody, TextAlign::Center));
}

void LiveOpsCollectionSetViewController::OnStart() {
  m_CardInfo->SetAnchoredPosition({0, kInfoHiddenY});
  m_CardInfoMoveUI->ReapplyPosition(MoveUI::Direction::Up);
}

// Reuses the pages there are and adds or drops only the difference: three pages and five sets add
// two. A start index out of range is pulled in, so with nine sets 12 opens the last and -1 the
// first.
void LiveOpsCollectionSetViewController::Setup(const std::vector<CardSetData>& allSets, int startIndex) {
  m_AllSets = allSets;
  while (int(m_Pages.size()) < int(m_AllSets.size())) {
    Node& page = m_ScrollSnap->AddPage(fmt::format("Page{}", m_Pages.size()));
    m_Pages.emplace_back(page.Child("Set").At(0, 20).Build<SetPage>(kPageSize));
  }
  while (int(m_Pages.size()) > int(m_AllSets.size())) {
    // The parent is the pager's own page, so the whole page goes and not just the set inside it.
    m_Pages.back()->node.Parent()->Hidden().Destroy();
    m_Pages.pop_back();
  }
  // Must come before the clamp, which with no sets would get an upper bound of -1 below its lower
  // bound of 0, and std::clamp does not allow that.
  if (m_AllSets.empty()) return;
  StartRoutine(CoOpen(std::clamp(startIndex, 0, int(m_AllSets.size()) - 1)));
}

// Expects an index already in range, as Setup's clamp gives it. Opening the first set fills pages
// 0 and 1 only, since -1 is passed over.
Routine LiveOpsCollectionSetViewController::CoOpen(int index) {
  m_Pages[index]->Setup(m_AllSets[index], *this);
  co_await NextFrame();
  // Set first, so that the pager's own report of this page is no change.
  m_CurrentSetIndex = index;
  m_ScrollSnap->GoToPage(index, true);
  UpdatePageCounter(index);
  // Reported here because OnPageChanged returns early for the page that is already current.
  if (onCardSetViewed) onCardSetViewed(m_AllSets[index]);
  // The neighbours come a frame later, so that the page shown is there at once.
  for (const int neighbour : {index - 1, index + 1}) {
    if (neighbour < 0 || neighbour >= int(m_Pages.size()) || m_Pages[neighbour]->IsLoaded()) continue;
    co_await NextFrame();
    m_Pages[neighbour]->Setup(m_AllSets[neighbour], *this);
  }
}

void LiveOpsCollectionSetViewController::UpdatePageCounter(int index) {
  m_PageCounterText->SetText(fmt::format("{}/{}", index + 1, m_AllSets.size()));
}

// Going from page 4 to 5 clears the marks of set 4, unloads page 3 and fills page 6. The old index
// is needed for the clearing, so it is replaced only afterwards.
void LiveOpsCollectionSetViewController::OnPageChanged(int index) {
  if (index < 0 || index >= int(m_AllSets.size()) || index == m_CurrentSetIndex) return;
  // The index is -1 until the first page has opened, and then there is no page to clear.
  if (m_CurrentSetIndex >= 0 && m_CurrentSetIndex < int(m_Pages.size())) {
    ClearIsNewTagsOfSet(&m_AllSets[m_CurrentSetIndex]);
    m_Pages[m_CurrentSetIndex]->ForceRefresh();
  }
  m_CurrentSetIndex = index;
  UpdatePageCounter(index);
  if (onCardSetViewed) onCardSetViewed(m_AllSets[index]);
  // Goes through all the pages and not just the one left, so a jump is handled too: from 0 to 5 it
  // unloads 0 and 1 and fills 4, 5 and 6.
  for (int i = 0; i < int(m_Pages.size()); ++i) {
    if (std::abs(i - index) > kLoadedNeighbours) {
      if (m_Pages[i]->IsLoaded()) m_Pages[i]->UnloadCards();
    } else if (!m_Pages[i]->IsLoaded()) {
      m_Pages[i]->Setup(m_AllSets[i], *this);
    }
  }
}

int LiveOpsCollectionSetViewController::LoadedPageCount() const {
  return int(std::ranges::count_if(m_Pages, [](const auto& page) { return page->IsLoaded(); }));
}

void LiveOpsCollectionSetViewController::ClearIsNewTagsOfSet(const CardSetData* set) {
  if (set) ClearNewCards(*set);
}

// Leaves the tapped card in its grid, shown as a slot, and flies a copy to the centre. The copy
// starts at the card's own place and size and grows from 0.88 to 1.75, about double. Taps during
// the flight are dropped.
void LiveOpsCollectionSetViewController::ShowCardPopup(CollectionCardItem& card) {
  if (m_IsPopupAnimating) return;
  if (m_CurrentPopupCard) m_CurrentPopupCard->node.Destroy();
  m_OriginCardItem = card;
  card.ForceShowSlot();
  Node& copy = m_CenterTransform->Child("Enlarged");
  m_CenterTransform->SetActive(true);
  // Kept for the way back, where OnHiddenButtonTap sends the copy to this same place.
  m_LastPopupOriginPos = card.node.Position();
  copy.SetPosition(m_LastPopupOriginPos);
  copy.SetLocalScale(kPageCardScale);
  auto& enlarged = copy.Build<CollectionCardItem>(card.GetCardData().cardStar == 5);
  enlarged.Setup(card.GetCardData(), card.GetCardSetData(), {});
  // A tap on the copy would enlarge it again, over itself.
  enlarged.SetTappable(false);
  m_CurrentPopupCard = enlarged;
  ShowCardInfo(card.Quantity(), card.GetCardData());
  m_IsPopupAnimating = true;
  Tweens().Scale(copy, kEnlargedScale, kPopupTime).Eased(Ease::OutBack);
  Tweens().Move(copy, m_CenterTransform->Position(), kPopupTime).OnComplete(Bind([this] {
    m_IsPopupAnimating = false;
  }));
  m_HiddenButton->SetActive(true);
  // Later siblings are drawn on top, so these two moves lift the card above the dark layer and
  // then the info panel above the card.
  m_CenterTransform->MoveToLast();
  m_CardInfo->MoveToLast();
}

void LiveOpsCollectionSetViewController::ShowCardInfo(int quantity, const CardData& card) {
  // Three copies read as the name with ×3 after it, while one or none shows the name alone. The
  // two escapes are Unicode direction isolates, which keep the count in order beside a name
  // written from right to left.
  m_CardInfoName->SetText(quantity > 1
                              ? fmt::format("{}  \u2066×{}\u2069", Localizes::GetString(TextId(card.cardKey)), quantity)
                              : Localizes::GetString(TextId(card.cardKey)));
  // The note on where to find the card appears only when none is owned, and the name then moves up
  // to make room for it.
  m_CardInfoDescription->node.SetActive(quantity == 0);
  // Alone, the name stands in the middle of the panel.
  m_CardInfoName->node.SetAnchoredPosition({0, quantity == 0 ? kInfoNameY : 0});
  m_CardInfoMoveUI->MoveToPosition(kPopupTime);
}

void LiveOpsCollectionSetViewController::HideCardInfo() { m_CardInfoMoveUI->MoveBackPosition(kPopupTime); }

void LiveOpsCollectionSetViewController::OnHiddenButtonTap() {
  // A second tap during the flight is ignored, so the return cannot be started twice.
  if (!m_CurrentPopupCard || m_IsPopupAnimating) return;
  m_IsPopupAnimating = true;
  const Handle<CollectionCardItem> copy = m_CurrentPopupCard;
  Tweens().Scale(copy, kPageCardScale, kPopupTime).Eased(Ease::InBack);
  Tweens().Move(copy, m_LastPopupOriginPos, kPopupTime).Eased(Ease::InQuad).OnComplete(Bind([this, copy] {
    if (copy) copy->node.Destroy();
    m_HiddenButton->SetActive(false);
    m_CenterTransform->SetActive(false);
    // The card in the grid gets its face back only after the copy is gone, so the two are not seen
    // together.
    if (m_OriginCardItem) m_OriginCardItem->ResetCardFace();
    m_OriginCardItem = {};
    m_CurrentPopupCard = {};
    m_IsPopupAnimating = false;
  }));
  HideCardInfo();
}

// With a card enlarged, the first press only puts it back and the next one closes the view. A
// press during the flight does nothing.
void LiveOpsCollectionSetViewController::OnKeyBack() {
  // The NEW marks of the page shown stay for the next visit.
  if (m_CurrentPopupCard) return OnHiddenButtonTap();
  Close();
}

void LiveOpsCollectionSetViewController::Close() {
  // Lets only the first call through, so a repeated close cannot run onClosed twice.
  if (std::exchange(m_IsClosed, true)) return;
  KeepCardsSeen();
  ScreenManager::Close(*this);
  if (onClosed) onClosed();
}

}  // namespace velmora
