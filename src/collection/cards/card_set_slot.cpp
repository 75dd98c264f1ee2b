/*
 * Lays out and fills the tile of one card set, its reward cell and a separate glowing badge. Build
 * has to run first, since the setup methods write to the nodes it makes. On the collection page,
 * Setup keeps the set and takes the owned and new counts from the card rules, and ReSetupProgress
 * reads them again for the same set. On the set-reward screen, SetupBeforeClaimReward stages an
 * empty bar and GainProgress fills it later, without asking how many cards are owned.
 */
#include "collection/cards/card_set_slot.h"

#include "collection/cards/collection_card_rules.h"
#include "collection/cards/live_ops_collection_card_controller.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/string_extensions.h"
#include "core/time_utils.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kEntranceDelay = 0.5f;
constexpr float kEntranceTime = 0.3f;
// Counted from the end of the tile's entrance, not from the start of the setup.
constexpr float kBarDelay = 0.1f;
constexpr float kFillTime = 0.5f;
constexpr float kBarHideTime = 0.2f;
constexpr float kCheckTime = 0.2f;
/// Owned cards from which a set counts as nearly done, and its bar turns gold.
constexpr int kNearlyDone = 7;

}  // namespace

void SetCardReward::Build(Node& root, float size) {
  PackInGameItem::Build(root, size);
  const kit::Box cell(root);
  m_Bg = cell.Named("Bg").Stretched().Sprite("kit/round", Color::Hex(0xfff6e6, 0.9f));
  // The base has built its own content by now. Moving the plate to the front of the sibling order,
  // and the ribbon to the place after it, puts both ahead of that content.
  m_Bg->node.MoveToFirst();
  m_Ribbon =
      cell.Named("Band").At(Anchor::Bottom, 0, size * 0.12f).Sized(size * 1.1f, size * 0.32f).Sprite("kit/ribbon_go");
  m_Ribbon->node.SetSiblingIndex(1);
}

void SetCardReward::SetRibbon(bool isCoins) {
  m_Ribbon->SetPicture(isCoins ? "kit/ribbon_alert" : "kit/ribbon_go");
  m_Bg->SetEnabled(!isCoins);
}

void SetCardReward::Setup(const InGameItem& item) {
  PackInGameItem::Setup(item);
  SetRibbon(item.type == InGameItemType::coins);
}

void SetCardReward::SetupForAllBooster(const InGameItem& item) {
  const bool isCoins = item.type == InGameItemType::coins;
  // A picture that is already there is kept unless the item is coins. When the item's icon is put
  // in, alpha goes back to 1 so that it shows.
  if (isCoins || !ItemIcon().GetPicture()) ItemIcon().SetPicture(item.icon()).SetAlpha(1);
  SetRibbon(isCoins);
  // For endless lives the amount is a duration, so it is written as a time and not as a count.
  Amount().SetText(item.type == InGameItemType::infinityLives ? TimeUtils::FormatTime(item.amount)
                                                              : "x" + StringExtensions::FormatCoin(item.amount));
}

void BadgeItemReward::Build(Node& root, float size) {
  const kit::Box cell = root.Sized(size, size);
  m_GlowBackEffect = cell.Named("Glow").Rays(size * 2, Color::Hex(0xffe27a, 0.5f)).node;
  kit::Spin(m_GlowBackEffect);
  m_GlowParticleSys = cell.Glow(size * 1.6f, kWhite);
  cell.Sparkles(size * 1.3f, 6);
  m_BadgeItem = cell.Icon({}, size);
  m_IconRect = m_BadgeItem->node;
}

void BadgeItemReward::Setup(Picture icon, Color colour) {
  m_BadgeItem->SetPicture(icon);
  // A glow without a colour of its own, as a remote reward has, is left see-through.
  m_GlowParticleSys->SetTint(colour);
}

void BadgeItemReward::ActiveGlowBackEffect(bool active) {
  if (m_GlowBackEffect) m_GlowBackEffect->SetActive(active);
}

void CardSetSlot::Build(Node& root) {
  const kit::Box slot = root.Sized(kSize);
  slot.Named(root.Name()).TapArea([this] { OnCardSetSlotTap(); }).node.Add<ButtonAudio>();
  m_Tile = slot.Child("Tile").Stretched(0, 0, 0, 44).Add<Image>(kWhite);
  m_Tile->SetRadius(26);
  kit::Box(m_Tile->node).Stretched(6).Sprite("kit/pattern", kWhite.WithAlpha(0.12f)).SetTiled({80, 80});
  m_NearlyDone = slot.Named("Nearly").At(0, 40).Glow(240, Color::Hex(0xfff0a0, 0.7f)).node;
  m_CardSetIcon = slot.At(0, 52).Icon({}, 118);
  m_NameForeground = slot.At(0, -28).Child("Name", {204, 50}).Add<Image>(kWhite);
  m_NameForeground->SetRadius(16);
  m_CardSetName = kit::Box(m_NameForeground->node).Stretched(8, 2, 8, 2).Label({}, kit::Outlined(26));
  m_ProgressBar = slot.At(Anchor::Bottom, -8, 24).Sized(176, 40).Meter(kit::Tone::Video);
  m_Checkmark = slot.At(Anchor::Bottom, 0, 26).Child("Check", {60, 60});
  m_CheckmarkEffect = kit::Box(*m_Checkmark).Glow(150, Color::Hex(0x9cf07a, 0.8f)).node;
  kit::Box(*m_Checkmark).Icon("icons/check", 60);
  m_PackInGameItem = slot.At(Anchor::TopRight, -22, -22).Child("Reward").Build<SetCardReward>(68.f);
  m_NotifyIcon = slot.At(Anchor::TopLeft, 24, -20).Child("Notify", {52, 52});
  m_NotifyQuantity = kit::Box(*m_NotifyIcon).Badge(kit::Plain("1"));
  m_NotifyQuantity->node.At(0, 0);
}

void CardSetSlot::Setup(const CardSetData& set, Handle<LiveOpsCollectionCardController> page) {
  m_CardSetData = set;
  m_Controller = page;
  SetupTheme();
  SetupProgress();
  SetupLabelNew();
}

void CardSetSlot::ReSetupProgress() {
  SetupLabelNew();
  SetupProgress();
}

void CardSetSlot::SetupTheme() {
  m_CardSetIcon->SetPicture(m_CardSetData.cardSetIcon);
  m_CardSetName->SetText(Localizes::GetString(TextId(m_CardSetData.cardSetKey)));
  m_NameForeground->SetTint(m_CardSetData.cardSetColor.Shaded(0.85f));
  m_Tile->SetGradient(Lerp(m_CardSetData.cardSetColor, kWhite, 0.35f), m_CardSetData.cardSetColor);
  if (!m_CardSetData.rewardList.inGameItemList.empty()) {
    m_PackInGameItem->Setup(m_CardSetData.rewardList.InGameItemListFillterPackCard().front());
  }
}

// With 7 of 9 cards owned the bar is gold and the glow is on. At 9 of 9 the bar and the glow both
// go and the checkmark takes their place.
void CardSetSlot::SetupProgress() {
  const int owned = GetCurrentCollectedCardInSet(m_CardSetData);
  const int total = int(m_CardSetData.cardData.size());
  m_Checkmark->SetActive(owned == total);
  m_ProgressBar->node.SetActive(owned != total);
  m_ProgressBar->SetProgress(owned, total);
  m_ProgressBar->SetTone(owned >= kNearlyDone ? kit::Tone::Gold : kit::Tone::Video);
  m_NearlyDone->SetActive(owned >= kNearlyDone && owned < total);
}

void CardSetSlot::SetupLabelNew() {
  // Hidden first, so that a count of 0 leaves no badge behind from an earlier setup.
  HideNotifyIcon();
  const int count = GetNewCardCountInSet(m_CardSetData);
  if (count <= 0) return;
  m_NotifyIcon->SetActive(true);
  m_NotifyQuantity->SetText(std::to_string(count));
}

void CardSetSlot::OnCardSetSlotTap() {
  // The page is set by Setup alone; a slot that was only prepared for the reward screen ignores
  // taps.
  if (!m_Controller) return;
  m_Controller->OpenSetView(CollectionCardData::Get().SetIndex(m_CardSetData.cardSetId));
}

// Stages the moment before the last card counts, whatever the player owns now. The theme is shared
// with Setup, but the progress is set here by hand.
void CardSetSlot::SetupBeforeClaimReward(const CardSetData& set) {
  m_CardSetData = set;
  SetupTheme();
  HideNotifyIcon();
  m_NearlyDone->SetActive(false);
  m_Checkmark->SetActive(false);
  m_ProgressBar->node.SetActive(true);
  const int total = int(set.cardData.size());
  // The bar is set one card short, 8 of 9 for a set of nine, and max keeps an empty set from going
  // below 0. The fill is emptied afterwards, so GainProgress has the full length to run.
  m_ProgressBar->SetProgress(std::max(total - 1, 0), total);
  m_ProgressBar->SetFill(0);
  node.SetLocalScale(0);
  m_ProgressBar->node.SetLocalScale(0);
  Tweens().Scale(node, 1, kEntranceTime).Delayed(kEntranceDelay).Eased(Ease::OutBack);
  // The bar waits for the tile: 0.5 + 0.3 + 0.1 puts its start at 0.9 s and its end at 1.2 s.
  // GainProgress does not wait for this by itself.
  Tweens().Scale(m_ProgressBar, 1, kEntranceTime).Delayed(kEntranceDelay + kEntranceTime + kBarDelay);
}

// Runs three steps, each started by the end of the one before: the fill, the shrinking of the bar
// and the landing of the checkmark. It returns at once, while they are still to play.
float CardSetSlot::GainProgress() {
  const int total = int(m_CardSetData.cardData.size());
  Tweens()
      .Value(m_ProgressBar->Fill(), 1, kFillTime, Bind([this](float fill) { m_ProgressBar->SetFill(fill); }))
      .OnComplete(Bind([this, total] {
        // The count becomes complete only when the fill has reached the end.
        m_ProgressBar->SetProgress(total, total);
        Tweens().Scale(m_ProgressBar, 0, kBarHideTime).OnComplete(Bind([this] {
          if (m_CheckmarkEffect) m_CheckmarkEffect->SetActive(true);
          AudioManager::PlaySfx("ProgressFullDone");
          m_Checkmark->SetActive(true);
          m_Checkmark->SetLocalScale(0);
          Tweens().Scale(m_Checkmark, 1, kCheckTime).Eased(Ease::OutBounce);
        }));
      }));
  // The second kBarHideTime covers the checkmark, whose kCheckTime is the same 0.2 s: 0.2 * 2 +
  // 0.5 = 0.9 s. The two constants have to stay equal for the sum to hold.
  return kBarHideTime * 2 + kFillTime;
}

}  // namespace velmora
