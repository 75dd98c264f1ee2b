/*
 * Presents a bundle of items as one sequence: show them, wait for a tap, send them off, close.
 * InitRewardScreen stores the options and the filtered items that the later steps read, then
 * starts CoPresent, which awaits the steps in order. Items appear in a grid or out of a chest, and
 * CoClaim then runs one overlapping task per cell in m_ItemList. The flights themselves are left
 * to RewardManagerV2, and Completion objects let the routines here wait for them.
 */
#include "ui/rewards/reward_screen_controller.h"

#include "config/registry/live_events.h"
#include "core/audio_manager.h"
#include "core/event_dispatcher.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/string_extensions.h"
#include "ui/rewards/chest.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kMotionTime = 0.5f;
constexpr float kHintTime = 0.2f;
constexpr float kLongestItemInterval = 0.1f;
constexpr float kItemScale = 1.5f;
constexpr float kLoneItemScale = 2;
constexpr int kColumnCount = 3;
constexpr Vec2 kSpacing{200, 200};
constexpr float kSourceTitleDrop = 50;
constexpr int kSprayedCoins = 8;

// Looks through the scenes, not just this screen. Coins get no widget because CoClaimItem sprays
// them instead, and an empty result makes the cell shrink away.
Handle<Node> WidgetFor(const InGameItem& item) {
  if (item.Booster()) return Scenes::FindNode(Flight::kPlayButton);
  if (item.type == InGameItemType::infinityLives) return NodeRef(Scenes::Find<LivesCounter>());
  return {};
}

}  // namespace

void RewardScreenItem::Setup(const InGameItem& data) {
  constexpr float kPackRaise = 15;
  PackInGameItem::Setup(data);
  m_Data = data;
  const bool isCoins = data.type == InGameItemType::coins;
  if (isCoins) Amount().SetText(StringExtensions::FormatCoin(data.amount));
  if (!isCoins && data.type != InGameItemType::infinityLives) Amount().SetAlign(TextAlign::Right);
  if (data.IsPackCollectionCardType()) CustomSetupIcon(1, 0, ItemIcon().node.LocalPosition().y + kPackRaise);
}

void RewardScreenController::OnWake() {
  EventDispatcher::instance->RegisterListener(this, EventID::OnChestPlaySound, [](const std::any& value) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // such an event is ignored.
    const int* sound = std::any_cast<int>(&value);
    if (sound && *sound == Chest::kChestSound) AudioManager::PlaySfx("ChestOpen");
    if (sound && *sound == Chest::kBoxSound) AudioManager::PlaySfx("BoxOpen");
  });
}

void RewardScreenController::InitRewardScreen(const InGameItemData& inGameItemData, RewardScreenOptions options) {
  m_Options = std::move(options);
  m_InGameItemListFiltered = inGameItemData.InGameItemListFillterPackCard();
  const auto count = std::ssize(m_InGameItemListFiltered);
  // Emptying the option as well as destroying the chest is what sends CoPresent to the grid: 13
  // items still come out of a chest, 14 do not.
  if (m_Options.chest && (count == 0 || count > kLargestChestBundle))
    std::exchange(m_Options.chest, {})->node.Destroy();
  // An empty bundle still goes through CloseScreen, so onClaimComplete runs for it too.
  if (count == 0) return CloseScreen();
  // A task, since another screen may hide this one for a while.
  StartTask(CoPresent());
}

Routine RewardScreenController::CoPresent() {
  if (m_Options.useFakeShield) Tweens().Fade(m_BG, 0.99f, kMotionTime).Eased(Ease::OutExpo);
  m_Animation->Play("Open");
  co_await (m_Options.chest ? CoShowChest() : CoShowGrid());
  co_await CoAwaitTap(Localizes::Get(LocalizedKey::TAP_TO_COUNTINUE));
  co_await CoClaim();
  CloseScreen();
}

Routine RewardScreenController::CoShowGrid() {
  AudioManager::PlaySfx("ProgressFullDone");
  m_Confetti->SetActive(true);
  const int count = int(m_InGameItemListFiltered.size());
  const auto places = GridPlaces(count, kColumnCount, kSpacing);
  const Vec2 drop = SourceTitleDrop();
  Tween growth;
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await Seconds(ItemInterval());
    Node& item = AddItem(m_InGameItemListFiltered[i]).node.At(places[i] - drop);
    growth = Tweens().Scale(item, count == 1 ? kLoneItemScale : kItemScale, kMotionTime).Eased(Ease::OutBack);
  }
  co_await growth;
}

Routine RewardScreenController::CoShowChest() {
  const auto chest = m_Options.chest;
  auto layout = ChestLayout(int(m_InGameItemListFiltered.size()));
  layout.ChestPos -= SourceTitleDrop();
  for (Vec2& place : layout.ItemTargetList) place -= SourceTitleDrop();
  m_Light->At(layout.ChestPos);
  // Taken before the chest changes parent and pivot, then set again, so that the flight starts
  // where the art was seen.
  const Vec3 start = chest->Art().Position();
  chest->node.SetParent(m_ChestParent->At(layout.ChestPos));
  chest->node.Pivoted(Anchor::Center).SetPosition(start);
  Tweens().After(0.1f, [] { AudioManager::PlaySfx("Vut"); }).OnRealTime();
  auto path = RewardManagerV2::CalculatePath(start, m_ChestParent->Position(), PathAxis::X);
  path.erase(path.begin());
  Tweens().Scale(chest, 1, kMotionTime).Eased(Ease::InQuad);
  Tweens().Scale(chest->Art(), 1, kMotionTime).Eased(Ease::InQuad);
  // The two scalings above last as long as this path, so waiting for it covers them.
  co_await Tweens().Path(chest, path, kMotionTime, PathShape::CatmullRom).Eased(Ease::InQuad);

  chest->ActiveAnimator(true);
  if (!m_Options.isAutoOpen) {
    chest->SetReadyState();
    co_await CoAwaitTap(Localizes::Get(LocalizedKey::TAP_TO_OPEN));
  }
  AudioManager::PlaySfx("TapOpenChest");
  chest->Open();
  co_await Seconds(Chest::kOpenTime);

  m_Confetti->SetActive(true);
  Tween motion;
  for (std::size_t i = 0; i < m_InGameItemListFiltered.size(); ++i) {
    if (i > 0) co_await Seconds(ItemInterval());
    Node& item = AddItem(m_InGameItemListFiltered[i]).node;
    item.SetPosition(chest->RewardStartPos->Position());
    Tweens().Scale(item, kItemScale, kMotionTime);
    motion = Tweens().MoveAnchored(item, layout.ItemTargetList[i], kMotionTime);
  }
  // The motions are equally long and start in turn, so the last one ends the burst.
  co_await motion;
}

Routine RewardScreenController::CoAwaitTap(std::string hint) {
  m_TapText->SetText(std::move(hint));
  ScaleTapText(1, Ease::OutBack);
  // A tap only clears this flag, so one made before this point is not remembered and cannot skip
  // the wait.
  m_IsReady = true;
  co_await Until([this] { return !m_IsReady; });
  ScaleTapText(0, Ease::InBack);
}

Routine RewardScreenController::CoClaim() {
  if (m_Options.useFakeShield) Tweens().Fade(m_BG, 0, kMotionTime).Eased(Ease::InExpo);
  Tweens().Fade(m_Confetti->GetOrAdd<Group>(), 0, kMotionTime);
  Tweens().Scale(m_Title, 0, kMotionTime).Eased(Ease::InBack);
  if (const auto chest = m_Options.chest) {
    Tweens().Scale(chest, 0, kMotionTime).Eased(Ease::InBack).OnKill(chest->Bind([chest] { chest->node.Destroy(); }));
  }
  std::vector<RoutineHandle> motions;
  for (const auto& item : m_ItemList) {
    if (!motions.empty()) co_await Seconds(ItemInterval());
    motions.push_back(StartTask(CoClaimItem(item)));
  }
  // The tasks overlap, so awaiting them in turn takes only as long as the slowest needs.
  for (auto& motion : motions) co_await motion;
}

Routine RewardScreenController::CoClaimItem(Handle<RewardScreenItem> item) {
  const InGameItem data = item->Data();
  if (const auto widget = m_Options.useAnim ? WidgetFor(data) : nullptr) {
    co_await RealSeconds(kMotionTime);
    // The widget may have vanished during the wait; the cell then shrinks like the rest.
    if (widget) co_return co_await CoFlyToWidget(item->node, widget);
  }
  co_await Tweens().Scale(item, 0, kMotionTime).Eased(Ease::InBack);
  if (data.type != InGameItemType::coins) co_return;
  if (!m_Options.useAnim) co_return RefreshableCurrency::RefreshAll();
  // Given as both callbacks, of which exactly one runs, so the wait ends whether the coins land or
  // are cancelled.
  Completion<> ended;
  RewardManagerV2::instance->ClaimMultiCoin(TweenOwner::CoinAnimation, item->node.Position(), kSprayedCoins,
                                            data.amount, ended, ended);
  co_await ended;
}

Routine RewardScreenController::CoFlyToWidget(Handle<Node> item, Handle<Node> widget) {
  Flight::Lift(*widget);
  const Finally putBack([widget] { Flight::PutBack(widget); });
  Completion<> ended;
  // onKill rather than onComplete, because it also runs when the flight is cut short. The flight
  // destroys the cell, and putBack returns the widget afterwards.
  RewardManagerV2::instance->MoveCustomItem(item, widget, {.onKill = ended});
  co_await ended;
}

void RewardScreenController::CloseScreen() {
  ScreenManager::Close(*this);
  if (m_Options.activeCardScreen) LiveEvents::ShowWaitingRewards();
  if (m_Options.onClaimComplete) m_Options.onClaimComplete();
}

void RewardScreenController::TurnOnSourceTitle() {
  if (m_Options.sourceTitle.empty()) return;
  m_SourceTitleText->SetText(m_Options.sourceTitle);
  Tweens().Scale(m_SourceTitleText, 1, kMotionTime).Eased(Ease::OutBack);
}

void RewardScreenController::ScaleTapText(float scale, Ease ease) {
  // Stops a scaling still under way, so that showing and hiding the hint do not pull against each
  // other.
  Tweener::KillTarget(m_TapText->node);
  Tweens().Scale(m_TapText, scale, kHintTime).Eased(ease);
}

// The source's name under the title takes room from the items below it.
Vec2 RewardScreenController::SourceTitleDrop() const {
  return {0, m_Options.sourceTitle.empty() ? 0 : kSourceTitleDrop};
}

// Keeps the whole row of starts within kMotionTime: 4 items would give 0.125 and are capped at
// 0.1, while 10 items give 0.05. The list must not be empty, which InitRewardScreen ensures by
// closing first.
float RewardScreenController::ItemInterval() const {
  return std::min(kMotionTime / float(m_InGameItemListFiltered.size()), kLongestItemInterval);
}

}  // namespace velmora
