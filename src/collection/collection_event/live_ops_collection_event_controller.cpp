/*
 * Shows the milestone screen and the popup that opens or closes a run. On the screen, Init copies
 * the theme, lays out the milestones and starts the bar; when the bar arrives at a reached
 * milestone, that one is claimed and its reward shown, and closing the reward starts the bar again
 * until it stands at the count. The steps are linked by callbacks and share the record's count,
 * last claimed index and shown mark, read through virtual methods so that another event can borrow
 * the screen. The intro class serves both ends of a run: opened for an ended one, it pays what was
 * left unclaimed and retires the event when dismissed.
 */
#include "collection/collection_event/live_ops_collection_event_controller.h"

#include "collection/collection_event/collection_event_rules.h"
#include "collection/collection_event/live_ops_collection_event_button.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "home/static.h"
#include "ui/kit/style.h"
#include "ui/kit/widgets.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr float kBarDelay = 0.5f;
constexpr float kBarTime = 1;
constexpr float kClaimedFadeTime = 0.5f;
constexpr float kPunchTime = 0.6f;

Handle<LiveOpsCollectionEventButton> HomeButtonOfCollection() {
  // Hidden buttons are searched too, since home may be inactive. The handle can still be empty, so
  // callers test it.
  return Scenes::Find<LiveOpsCollectionEventButton>(Inactive::Include);
}

}  // namespace

// ---- A milestone

void LiveOpsCollectionEventItem::Setup(const LiveOpsReward& reward, int index, Handle<Node> point, Picture icon,
                                       int lastClaimed) {
  m_EventReward = reward;
  m_IndexItem = index;
  m_ProgressPoint = point;
  // Comes last because SetupUI reads the reward, index and point stored above.
  SetupUI(icon, lastClaimed);
}

void LiveOpsCollectionEventItem::SetupUI(Picture icon, int lastClaimed) {
  m_RewardContainer->Setup(m_EventReward.InGameItemListFillterPackCard());
  m_ConditionText->SetText(std::to_string(m_EventReward.collectCondition));
  m_Icon->SetPicture(icon);
  // Claims go in order, so one index settles every item: with 1 as the last claimed, items 0 and 1
  // are ticked and item 2 is not.
  const bool claimed = lastClaimed >= m_IndexItem;
  m_ClaimedStatus->node.SetActive(claimed);
  // Restores full opacity, because SetClaimedStateUI starts its fade from 0.
  m_ClaimedStatus->SetAlpha(1);
  if (m_ProgressPoint) m_ProgressPoint->FindChild("Reached")->SetActive(claimed);
}

// The animated counterpart of SetupUI's claimed state. It changes only the looks; the claim itself
// is recorded through ClaimReward.
void LiveOpsCollectionEventItem::SetClaimedStateUI() {
  if (m_ProgressPoint) {
    m_ProgressPoint->FindChild("Reached")->SetActive(true);
    m_ProgressPoint->FindChild("Sparks")->Get<CanvasParticles>()->Emitter().Play();
  }
  m_ClaimedStatus->node.SetActive(true);
  m_ClaimedStatus->SetAlpha(0);
  Tweens().Fade(*m_ClaimedStatus, 1, kClaimedFadeTime);
}

void LiveOpsCollectionEventItem::ClaimReward() {
  // Goes through the screen's virtual ClaimMilestone, so an event that borrows the screen claims
  // by its own rules. Outside such a screen nothing happens.
  if (const auto screen = node.FindInParents<LiveOpsCollectionEventController>()) screen->ClaimMilestone(m_IndexItem);
}

void LiveOpsCollectionEventItem::OpenClaimPopup() {
  if (const auto screen = node.FindInParents<LiveOpsCollectionEventController>()) screen->OpenClaimPopup(m_EventReward);
}

// ---- The screen

void LiveOpsCollectionEventController::Open(const LiveOpsCollectionEventRewardData& entry) {
  // The theme is captured by value, so the setup does not depend on the caller's copy staying
  // alive.
  ScreenManager::Add<LiveOpsCollectionEventController>(
      {}, [entry](LiveOpsCollectionEventController& screen) { screen.Init(entry); });
}

void LiveOpsCollectionEventController::Init(const LiveOpsCollectionEventRewardData& entry) {
  m_EventRewardData = entry;
  const auto event = entry.eventData();
  // When the occurrence is no longer current, the end recorded on joining takes its place, so the
  // countdown still has an end to work with.
  m_EndedEventTime = event ? event->EndedTime() : User::data->last_joined_collection_event_endedtime;
  const LiveOpsCollectionEventSkin& skin = entry.eventSkin;
  SetupLooks(skin.title, skin.titleSprite, skin.itemConditionSprite, skin.background);
  SetupItems(entry.liveOpsReward, skin.itemConditionSprite);
}

void LiveOpsCollectionEventController::SetupItems(const std::vector<LiveOpsReward>& milestones, Picture icon) {
  // An empty list gives a text such as "0 / 1" instead of a count out of 0.
  maxConditionValue = milestones.empty() ? 1 : milestones.back().collectCondition;
  m_Track = TrackOf(milestones);
  Handle<LiveOpsCollectionEventItem> reachable;
  // The items and points are built beforehand and only filled here. With five built and three
  // milestones, the last two are hidden.
  for (int i = 0; i < int(m_ItemList.size()); ++i) {
    const Handle<LiveOpsCollectionEventItem> item = m_ItemList[i];
    const Handle<Node> point = m_ProgressPointList[i];
    const bool isShown = i < int(milestones.size());
    item->node.SetActive(isShown);
    point->SetActive(isShown);
    if (!isShown) continue;
    point->Anchored(Vec2(m_Track.PlaceOf(i), 0.5f));
    item->Setup(milestones[i], i, point, icon, LastClaimed());
    // Picks the one milestone that is both reached and next in order. With conditions 10, 30 and
    // 60, a count of 45 and nothing claimed, that is the first, so the bar runs to 10 and not yet
    // to 45.
    if (!reachable && Progress() >= milestones[i].collectCondition && i == LastClaimed() + 1) reachable = item;
  }
  m_ProgressText->SetText(Format(PROCESSING_FORMAT, Progress(), maxConditionValue));
  SetupProgressingBar(reachable ? reachable->EventReward().collectCondition : Progress(), reachable);
  SetupTimeRemain();
}

// Runs after a claim has moved LastClaimed on, so each call finds the following milestone. With
// conditions 10, 30 and 60 and a count of 45, the call after the first claim sends the bar to 30,
// and the one after that finds no milestone and sends it to 45.
void LiveOpsCollectionEventController::ClaimNextReached() {
  const auto next = std::ranges::find_if(m_ItemList, [this](const Handle<LiveOpsCollectionEventItem>& item) {
    // Hidden items must be passed over, since they hold a default or outdated index and reward
    // that could match.
    return item->node.IsActiveSelf() && item->Index() == LastClaimed() + 1 &&
           Progress() >= item->EventReward().collectCondition;
  });
  if (next == m_ItemList.end()) return SetupProgressingBar(Progress(), {});
  SetupProgressingBar((*next)->EventReward().collectCondition, *next);
}

void LiveOpsCollectionEventController::SetupLooks(const std::string& title, Picture titleSprite, Picture itemSprite,
                                                  const std::vector<std::string>& background) {
  m_Title->SetPicture(titleSprite);
  m_TitleText->SetText(Localizes::Get(TextId(title)));
  m_CupImage->SetPicture(itemSprite);
  // A gradient needs two colours. With fewer, the background stays as it was built, and colours
  // after the second are not used.
  if (background.size() >= 2) {
    m_Background->SetGradient(kit::ParseColor(background[0], kWhite), kit::ParseColor(background[1], kWhite));
  }
}

int LiveOpsCollectionEventController::Progress() const { return User::data->live_ops_collection_event_progress; }

int LiveOpsCollectionEventController::LastOpenScreen() const {
  return User::data->live_ops_collection_last_open_screen;
}

void LiveOpsCollectionEventController::MarkScreenShown(int count) const { MarkCollectionScreenShown(count); }

int LiveOpsCollectionEventController::LastClaimed() const {
  return User::data->last_index_collect_live_ops_collection_reward;
}

// Moves the bar from where it was last shown to `value`. With an item, the arrival claims that
// milestone; without one, it ends the sequence.
void LiveOpsCollectionEventController::SetupProgressingBar(int value, Handle<LiveOpsCollectionEventItem> item) {
  const auto fill = [this](int count) { return m_Track.Overall(count); };
  m_FilledProgress->SetFill(fill(LastOpenScreen()));
  // Also ends the sequence when the last claimed milestone equals the count: after claiming 30 at
  // a count of 30, nothing is left to animate and the buttons come back.
  if (LastOpenScreen() >= Progress()) return HandleButtonWhenAnim(true);
  // The buttons stay off through the whole run of claims, because the branch with an item does not
  // turn them on again.
  HandleButtonWhenAnim(false);
  Tweens().Fill(*m_FilledProgress, fill(value), kBarTime).Delayed(kBarDelay).OnComplete([this, item, value] {
    if (!item) {
      MarkScreenShown(Progress());
      return HandleButtonWhenAnim(true);
    }
    item->SetClaimedStateUI();
    Tweens().PunchScale(*item->ProgressPoint(), Vec3(0.3f), kPunchTime).OnComplete([this, item, value] {
      // The claim first: a bar kept as shown past a milestone that a kill left unclaimed would never claim it.
      item->ClaimReward();
      // Marks the milestone and not the whole count. At a count of 45, marking 45 after the claim
      // at 10 would stop the next call at its first check, and the milestone at 30 would stay
      // unclaimed.
      MarkScreenShown(value);
      // Comes last because closing the reward starts the next round, which reads both the claimed
      // index and the shown mark.
      item->OpenClaimPopup();
    });
  });
}

// The exit and tutorial buttons disappear during the animation, while the play button keeps its
// place but turns neutral and does not respond.
void LiveOpsCollectionEventController::HandleButtonWhenAnim(bool notAnimating) {
  m_ExitButton->node.SetActive(notAnimating);
  m_TutorialButton->node.SetActive(notAnimating);
  m_PlayButton->SetInteractable(notAnimating);
  m_PlayButton->SetTone(notAnimating ? kit::Tone::Video : kit::Tone::Neutral);
}

void LiveOpsCollectionEventController::SetupTimeRemain() {
  m_Countdown.Start(*this, m_EndedEventTime, *m_TimeRemainText, {.finished = Localizes::Get(LocalizedKey::ENDED)});
}

// The reward screen lies over this screen, which goes on to the next milestone that the count has reached once it has
// closed: one opening claims them all, one after another.
void LiveOpsCollectionEventController::OpenClaimPopup(const LiveOpsReward& reward) {
  // Both top screen options are off so that this screen stays underneath and can go on with the
  // next milestone.
  RewardManagerV2::instance->ClaimMultiReward(reward, {.onClaimComplete =
                                                           [screen = Handle(*this), done = ClaimComplete()] {
                                                             // Runs before the screen is tested, so the home
                                                             // button and the currencies are refreshed even if
                                                             // this screen has closed in the meantime.
                                                             done();
                                                             if (screen) screen->ClaimNextReached();
                                                           },
                                                       .useAnim = true,
                                                       .destroyTopScreen = false,
                                                       .hideTopScreen = false,
                                                       .sourceTitle = std::string(m_TitleText->Text())});
}

void LiveOpsCollectionEventController::ClaimMilestone(int index) {
  // The returned reward is not needed, because the popup shows the item's own. As the bar stops at
  // each reached milestone in turn, a claim from here covers just that one.
  if (index < m_EventRewardData.Count()) ClaimCollectionMilestones(m_EventRewardData, index);
}

Callback LiveOpsCollectionEventController::ClaimComplete() const {
  // Captures nothing of the screen, so it can still run after the screen is gone.
  return [] {
    if (const auto button = HomeButtonOfCollection()) button->CheckAvailableReward();
    RefreshableCurrency::RefreshAll();
  };
}

void LiveOpsCollectionEventController::OnKeyBack() { ScreenManager::Close(*this); }

void LiveOpsCollectionEventController::OnTutorialTap() {
  // The title picture and name are copied into locals, so the popup's setup holds no reference to
  // this screen.
  const Picture title = m_EventRewardData.eventSkin.titleSprite;
  const std::string name = Localizes::Get(TextId(m_EventRewardData.eventSkin.title));
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [title, name](InformationController& popup) {
        popup.Init(InformationType::LiveOpsCollectionEventTutorial, {.customTitleSprite = title, .customTitle = name});
      });
}

void LiveOpsCollectionEventController::GoToGame() { Static::GoToGame(); }

// ---- The intro

void LiveOpsCollectionEventIntroController::Open(const LiveOpsCollectionEventSkin& skin, ScreenOptions options) {
  // Only the animations are replaced; the caller's other options, such as the home button's gate,
  // pass through.
  options.showAnimation = "ScaleShow";
  options.hideAnimation = "ScaleHide";
  ScreenManager::Add<LiveOpsCollectionEventIntroController>(
      std::move(options), [skin](LiveOpsCollectionEventIntroController& intro) { intro.Setup(skin); });
}

void LiveOpsCollectionEventIntroController::OpenEnded(const LiveOpsCollectionEventRewardData& theme) {
  ScreenManager::Add<LiveOpsCollectionEventIntroController>(
      {.showAnimation = "ScaleShow", .hideAnimation = "ScaleHide"},
      [theme](LiveOpsCollectionEventIntroController& intro) {
        // Must come before the payment, which takes its source title from the title text set here.
        intro.SetupFinishedUI(theme.eventSkin);
        intro.PayWhatWasReached(theme);
      });
}

void LiveOpsCollectionEventIntroController::Setup(const LiveOpsCollectionEventSkin& skin) {
  m_TitleImage->SetPicture(skin.titleSprite);
  m_TitleText->SetText(Localizes::Get(TextId(skin.title)));
  m_ItemImage->SetPicture(skin.itemConditionSprite);
  m_DesciptionText->SetText(Localizes::GetString(TextId(skin.introDescriptionKeyId)));
  m_DesciptionText->SetStyle(
      kit::Wrapped(kit::Outlined(kDescriptionSize, kWhite, kit::ParseColor(skin.descripTextMat, kit::kInk))));
  if (skin.introBackground.size() >= 2) {
    m_Background->SetGradient(kit::ParseColor(skin.introBackground[0], kWhite),
                              kit::ParseColor(skin.introBackground[1], kWhite));
  }
}

void LiveOpsCollectionEventIntroController::SetupFinishedUI(const LiveOpsCollectionEventSkin& skin) {
  // The common setup goes first because it writes the intro's description, which the next line
  // replaces. In the other order the message about the end would be lost.
  Setup(skin);
  m_DesciptionText->SetText(Localizes::Get(LocalizedKey::MESSAGE_FINISHED_COLLECTION_EVENT));
  m_PlayButton->node.SetActive(false);
  // Makes the back key retire the event as well as close the popup.
  isFinished = true;
}

// What the count reached before the run ended and was never claimed on the event's screen, paid as one reward over
// the popup that tells of the end.
void LiveOpsCollectionEventIntroController::PayWhatWasReached(const LiveOpsCollectionEventRewardData& theme) {
  // With conditions 10, 30 and 60, a count of 45 and the first milestone already claimed, only the
  // second is paid. The claim marks it, so opening the popup again pays nothing; a count below 10
  // gives index -1 and pays nothing either.
  const auto paid = ClaimCollectionMilestones(theme, LastReachedCollectionMilestone(theme));
  if (!paid) return;
  RewardManagerV2::instance->ClaimAtRunsEnd(*paid, std::string(m_TitleText->Text()));
}

void LiveOpsCollectionEventIntroController::OpenLiveOpsCollectionEvent() {
  // Uses the button's own tap, which chooses the screen by the end time. A run that expired while
  // the intro was open thus leads to the popup about its end.
  if (const auto button = HomeButtonOfCollection()) button->LiveOpsCollectionEventTap();
  ScreenManager::Close(*this);
}

void LiveOpsCollectionEventIntroController::OnKeyBack() {
  // Closing the intro of a running event must not retire it, so only the finished form does.
  if (isFinished) {
    RetireEndedEvent(InGameEventType::CollectionEvent);
  }
  ScreenManager::Close(*this);
}

}  // namespace velmora
