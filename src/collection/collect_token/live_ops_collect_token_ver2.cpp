/*
 * Fits the shared collection-event screen to the token run, and adds the popup shown when a run
 * has ended. The screen's overrides answer the base from the user's stored data and claim through
 * the token rules, so it keeps no progress of its own. The ended popup first fills in its looks,
 * then pays the milestones that were reached but not claimed, and retires the event when it
 * closes.
 */
#include "collection/collect_token/live_ops_collect_token_ver2.h"

#include "collection/collect_token/collect_token_rules.h"
#include "collection/collect_token/live_ops_collect_token_button.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

// The panel reaches this far past the first and the last milestone shown.
constexpr float kPanelMargin = 30;
// The width is fixed, while the height follows the rows that are showing.
constexpr float kPanelWidth = 690;
// A thinner rim than the picture's own, so that the rows keep their room.
constexpr float kPanelBorderScale = 0.7f;

Handle<LiveOpsCollectTokenButton> HomeButtonOfTokens() {
  return Scenes::Find<LiveOpsCollectTokenButton>(Inactive::Include);
}

}  // namespace

void LiveOpsCollectTokenVer2Controller::Open(const LiveOpsTokenEventRewardData& theme, ScreenOptions options) {
  options.showAnimation = "ScaleShow";
  options.hideAnimation = "ScaleHide";
  ScreenManager::Add<LiveOpsCollectTokenVer2Controller>(
      std::move(options), [theme](LiveOpsCollectTokenVer2Controller& screen) { screen.Init(theme); });
}

// The base has to build first, since the panel takes its place from the first row. With that row's
// sibling index it comes before the rows and lies beneath them.
void LiveOpsCollectTokenVer2Controller::Build(Node& root) {
  LiveOpsCollectionEventController::Build(root);
  m_PanelBold = kit::Box(root).Child("PanelBold").Add<Image>();
  m_PanelBold->SetBorderScale(kPanelBorderScale);
  m_PanelBold->node.SetSiblingIndex(m_ItemList.front()->node.SiblingIndex());
}

// The theme and the count are stored before the base's setup steps, because ClaimMilestone and
// SetupProgressingBar read them.
void LiveOpsCollectTokenVer2Controller::Init(const LiveOpsTokenEventRewardData& entry) {
  m_Theme = entry;
  m_RewardCount = entry.Count();
  m_EndedEventTime = User::data->last_joined_collect_token_endedtime;
  const LiveOpsTokenAsset& asset = entry.eventAsset;
  SetupLooks(asset.title, asset.titleSprite, asset.token, asset.backgroundTheme);
  SetupItems(entry.liveOpsReward, asset.token);
  // Around the rows that the theme has.
  float top = -std::numeric_limits<float>::max();
  // The limits start the wrong way round, so the first active row sets both. If no row is active,
  // top stays below bottom and the panel is hidden.
  float bottom = std::numeric_limits<float>::max();
  for (const auto& item : m_ItemList) {
    if (!item->node.IsActiveSelf()) continue;
    top = std::max(top, item->node.AnchoredPosition().y + item->node.Size().y / 2);
    bottom = std::min(bottom, item->node.AnchoredPosition().y - item->node.Size().y / 2);
  }
  // A theme without a panel picture needs no panel; the return below then leaves it hidden.
  m_PanelBold->node.SetActive(!asset.panelBold.empty() && top > bottom);
  if (!m_PanelBold->node.IsActiveSelf()) return;
  m_PanelBold->SetPicture(asset.panelBold);
  // For rows 100 high at y 200 and -100, top is 250 and bottom -150: the panel is centred at 50
  // and is 400 + 60 = 460 high.
  m_PanelBold->node.At(0, (top + bottom) / 2).Sized(kPanelWidth, top - bottom + 2 * kPanelMargin);
}

// This and the other getters read the user's data on each call, so tokens or claims made elsewhere
// count without another Init.
int LiveOpsCollectTokenVer2Controller::Progress() const { return User::data->live_ops_token; }
int LiveOpsCollectTokenVer2Controller::LastOpenScreen() const { return User::data->live_ops_token_last_open_screen; }
void LiveOpsCollectTokenVer2Controller::MarkScreenShown(int count) const { MarkTokenScreenShown(count); }
int LiveOpsCollectTokenVer2Controller::LastClaimed() const { return User::data->last_index_collect_live_ops_reward; }

// An index past the theme's last milestone is ignored. The result of the claim is not needed here,
// unlike in PayWhatWasReached.
void LiveOpsCollectTokenVer2Controller::ClaimMilestone(int index) {
  if (index < m_Theme.Count()) ClaimTokenMilestones(m_Theme, index);
}

// Looks for the home button when the callback runs, not when it is made, and captures nothing of
// the screen.
Callback LiveOpsCollectTokenVer2Controller::ClaimComplete() const {
  return [] {
    if (const auto button = HomeButtonOfTokens()) button->CheckAvailableReward();
    RefreshableCurrency::RefreshAll();
  };
}

// Runs the base's version first, so the button swap below has the last word. Indexes count from 0:
// with 5 milestones, play gives way to close once the last claimed index is 4.
void LiveOpsCollectTokenVer2Controller::SetupProgressingBar(int value, Handle<LiveOpsCollectionEventItem> item) {
  LiveOpsCollectionEventController::SetupProgressingBar(value, item);
  if (User::data->last_index_collect_live_ops_reward < m_RewardCount - 1) return;
  m_EndedCloseButton->node.SetActive(true);
  m_PlayButton->node.SetActive(false);
}

// A remaining 0 still counts as time.
void LiveOpsCollectTokenVer2Controller::SetupTimeRemain() {
  const int seconds = User::data->live_ops_token_time_remain;
  // Below 0 the label gets the ended text and no countdown is started.
  if (seconds < 0) return void(m_TimeRemainText->SetText(Localizes::Get(LocalizedKey::ENDED)));
  m_Countdown.Start(*this, kit::SecondsFromNow(seconds), *m_TimeRemainText);
}

// Besides changing the texts and buttons, this sets the flag that makes OnKeyBack retire the
// event.
void LiveOpsCollectTokenVer2Controller::SetupFinishedUI() {
  m_TimeRemainText->SetText(Localizes::Get(LocalizedKey::ENDED));
  m_EndedCloseButton->node.SetActive(true);
  m_EndedCloseButton->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  m_PlayButton->node.SetActive(false);
  m_IsFinished = true;
}

// Only a screen marked as finished retires the event; otherwise closing leaves the run in place.
// The home button checks for a reward after that step, so it sees the result.
void LiveOpsCollectTokenVer2Controller::OnKeyBack() {
  const auto button = HomeButtonOfTokens();
  if (m_IsFinished) RetireEndedEvent(InGameEventType::CollectXToken);
  if (button) button->CheckAvailableReward();
  ScreenManager::Close(*this);
}

void LiveOpsCollectTokenVer2Controller::OnTutorialTap() { m_Theme.eventAsset.OpenTutorial(); }

void LiveOpsCollectTokenVer2FinishedController::Open(const LiveOpsTokenEventRewardData& theme) {
  ScreenManager::Add<LiveOpsCollectTokenVer2FinishedController>(
      {}, [theme](LiveOpsCollectTokenVer2FinishedController& screen) {
        // Init must come before the payment, which takes its title from the label that Init fills.
        screen.Init(theme.eventAsset);
        screen.PayWhatWasReached(theme);
      });
}

// A gradient needs two colours. With fewer, the backdrop keeps the plain white from Build.
void LiveOpsCollectTokenVer2FinishedController::Init(const LiveOpsTokenAsset& asset) {
  m_TitleImage->SetPicture(asset.titleSprite);
  m_TitleText->SetText(Localizes::Get(TextId(asset.title)));
  if (asset.backgroundTheme.size() >= 2) {
    m_Background->SetGradient(kit::ParseColor(asset.backgroundTheme[0], kWhite),
                              kit::ParseColor(asset.backgroundTheme[1], kWhite));
  }
}

// What the tokens reached before the run ended and was never claimed on the event's screen, paid as one reward over
// the popup that tells of the end.
void LiveOpsCollectTokenVer2FinishedController::PayWhatWasReached(const LiveOpsTokenEventRewardData& theme) {
  // Claims up to the last milestone that the tokens reached. An empty result means that nothing
  // was owed, and the popup then only tells of the end.
  const auto paid = ClaimTokenMilestones(theme, LastReachedTokenMilestone(theme));
  if (!paid) return;
  RewardManagerV2::instance->ClaimAtRunsEnd(*paid, std::string(m_TitleText->Text()));
}

// Both ways out of the popup lead here, so neither can close it without retiring the event.
void LiveOpsCollectTokenVer2FinishedController::OnKeyBack() {
  RetireEndedEvent(InGameEventType::CollectXToken);
  ScreenManager::Close(*this);
}

// The popup gets no title of its own; the ribbon's caption is kept so that Init can write the
// theme's title there.
void LiveOpsCollectTokenVer2FinishedController::Build(Node& root) {
  const kit::Popup popup(root, {}, &LiveOpsCollectTokenVer2FinishedController::OnKeyBack, {.ribbon = kit::Tone::Alert});
  m_TitleText = popup.ribbon->Caption();
  const kit::Box well = popup.Well(360);
  m_Background = well.Stretched(8, 8, 8, 8).Child("Backdrop").Add<Image>(kWhite).SetRadius(28);
  m_TitleImage = well.Hero({}, 260);
  popup.Label(LocalizedKey::MESSAGE_FINISHED_COLLECT_TOKEN, kit::kBody);
  popup.MainButton("BUTTON_CLOSE", &LiveOpsCollectTokenVer2FinishedController::OnKeyBack, kit::Tone::Video);
}

}  // namespace velmora
