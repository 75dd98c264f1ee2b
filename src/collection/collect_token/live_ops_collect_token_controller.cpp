/*
 * Runs the version-1 token screen: a bar with milestone rows, a themed object built part by part,
 * and the claim of the next milestone. Init sets up the rows first, because the bar and the object
 * both look for the next unclaimed one among them. If the tokens reach that row, the bar fills up
 * to it while ThumbObject's routine claims it, and the reward screen then replaces this one. The
 * count last shown is kept on the user record, so the next visit continues the bar from there.
 */
#include "collection/collect_token/live_ops_collect_token_controller.h"

#include "collection/collect_token/collect_token_rules.h"
#include "collection/collect_token/live_ops_collect_token_button.h"
#include "collection/collect_token/live_ops_collect_token_offer.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "home/static.h"
#include "ui/kit/style.h"
#include "ui/kit/widgets.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

// The bar's 0.5 s delay and 1 s fill add up to the same 1.5 s as the part's 0.6 s spawn and 0.9 s
// claim below. The two run side by side, so the reward screen opens at about the moment the bar
// arrives. Change them together.
constexpr float kBarDelay = 0.5f;
constexpr float kBarTime = 1;
constexpr Vec2 kBalloonLift{0, 110};
constexpr float kLastBalloonShift = -130;
constexpr int kBalloonItemsBeforeShift = 3;
constexpr float kSpawnTime = 0.6f;
constexpr float kClaimTime = 0.9f;

Handle<LiveOpsCollectTokenButton> HomeButtonOfTokens() {
  // Includes inactive nodes, since the home button may be switched off while this screen covers
  // it.
  return Scenes::Find<LiveOpsCollectTokenButton>(Inactive::Include);
}

}  // namespace

// ---- A milestone row

void LiveOpsCollectTokenItem::Setup(const LiveOpsReward& reward, int index, Picture icon) {
  m_Reward = reward;
  m_RewardIndex = index;
  m_Icon->SetPicture(icon);
  m_Condition->SetText(std::to_string(reward.collectCondition));
  // A row is claimed when its index is not above the last claimed one: with last index 1, rows 0
  // and 1 are dimmed and row 2 is not.
  if (User::data->last_index_collect_live_ops_reward >= index) ShowClaimed();
}

void LiveOpsCollectTokenItem::ShowClaimed() {
  // The same end state as AnimWhenRewardClaimed, but set at once, for rows claimed before the
  // screen opened.
  m_Icon->SetAlpha(0.5f);
  m_Checkmark->SetActive(true);
}

void LiveOpsCollectTokenItem::OnClickRewardButton() {
  AudioManager::PlayButtonTapSfx();
  const auto items = m_Reward.InGameItemListFillterPackCard();
  const auto controller = node.FindInParents<LiveOpsCollectTokenController>();
  const bool isLast = controller && m_RewardIndex == controller->Theme().Count() - 1;
  Vec2 lift = kBalloonLift;
  // Four or more items on the last row move the balloon 130 to the left, to (-130, 110); with
  // three it stays at (0, 110).
  if (isLast && int(items.size()) > kBalloonItemsBeforeShift) lift.x += kLastBalloonShift;
  Node& spot = m_Icon->node.Child("Preview").At(lift);
  spot.Build<RewardBalloon>().Init(items);
  // Positioned from the icon first and then handed to the top screen, so the balloon no longer
  // belongs to the row.
  spot.SetParent(ScreenManager::Top());
}

void LiveOpsCollectTokenItem::AnimWhenRewardClaimed() {
  Tweens().Fade(*m_Icon, 0.5f, 0.25f);
  m_Checkmark->SetActive(true);
  Tweens().PunchScale(*m_Checkmark, Vec3(0.5f), 0.25f, {.vibrato = 10, .elasticity = 1});
}

// ---- The themed object

void ThumbObject::Init() {
  // On a repeated call the row of the previous round plays its claimed animation before the next
  // one is looked up.
  if (m_LiveOpsCollectTokenItem) m_LiveOpsCollectTokenItem->AnimWhenRewardClaimed();
  // Both the number of earned parts and the index of the part in progress. With last index 0 it is
  // 1: part 0 is coloured, part 1 is grey and part 2 is hidden.
  const int claimed = User::data->last_index_collect_live_ops_reward + 1;
  const int parts = int(m_ThumbObjectList.size());
  // The other objects show only while a part is still to come.
  for (const auto& other : m_OtherObjectList) other->SetActive(claimed < parts);
  m_LiveOpsCollectTokenItem = {};
  m_LiveOpsCollectTokenController = node.FindInParents<LiveOpsCollectTokenController>();
  for (int i = 0; i < parts; ++i) {
    Image& part = *m_ThumbObjectList[i];
    // Parts already earned stand in their colours; the one being collected for waits on top of them, whole but grey, so
    // that it reads as the part to come and not as an empty frame.
    part.node.SetActive(i <= claimed);
    part.SetGrey(i < claimed ? 0 : 1);
    if (i == claimed && m_LiveOpsCollectTokenController &&
        i < int(m_LiveOpsCollectTokenController->RewardList().size())) {
      m_LiveOpsCollectTokenItem = m_LiveOpsCollectTokenController->RewardList()[i];
    }
  }
  // No row is found when all parts are earned or there is no controller, and then nothing is
  // animated or claimed.
  if (m_LiveOpsCollectTokenItem) m_Spawn = StartRoutine(CoSpawn());
}

Routine ThumbObject::CoSpawn() {
  Image& part = *m_ThumbObjectList[m_LiveOpsCollectTokenItem->RewardIndex()];
  part.node.SetLocalScale(0);
  co_await Tweens().Scale(part.node, 1, kSpawnTime).Eased(Ease::OutBack);
  const UserData& user = *User::data;
  // Idles once the second milestone is claimed, as the art of three parts has nothing further to show.
  if (user.live_ops_token < m_LiveOpsCollectTokenItem->Reward().collectCondition ||
      user.last_index_collect_live_ops_reward > 1) {
    // Reached with too few tokens, or from last index 2 on, which is three claimed milestones. The
    // part stays grey and nothing is claimed.
    co_return;
  }
  // The milestone is claimed and saved before its animation. If the screen is switched off midway,
  // OnDisable stops the routine and the player misses only the effects and the reward screen.
  ClaimReward();
  // The buttons are not freed again in this routine, because the reward screen at its end takes
  // this screen's place.
  if (m_LiveOpsCollectTokenController) m_LiveOpsCollectTokenController->HandleButtonWhenAnim(false);
  HapticManager::Vibrate();
  AudioManager::PlaySfx("Ding2");
  // The colour is back after 0.45 s, halfway through the punch.
  Tweens().Value(1, 0, kClaimTime / 2, [part = Handle(part)](float grey) { part->SetGrey(grey); });
  co_await Tweens().PunchScale(part.node, Vec3(0.25f), kClaimTime, {.vibrato = 6, .elasticity = 1});
  m_Sparks->Play();
  OpenClaimPopup();
}

void ThumbObject::ClaimReward() {
  const auto controller = m_LiveOpsCollectTokenController;
  // Claims exactly one milestone, since Init chose the row right after the last claimed one. The
  // controller is there whenever the row is, because Init takes the row from it.
  ClaimTokenMilestones(controller->Theme(), m_LiveOpsCollectTokenItem->RewardIndex());
}

// The reward screen takes the place of the event's screen: a visit claims at most one milestone, and the next one
// within reach is claimed on the next visit.
void ThumbObject::OpenClaimPopup() {
  if (!m_LiveOpsCollectTokenItem) return;
  const std::string source = m_LiveOpsCollectTokenController
                                 ? Localizes::Get(TextId(m_LiveOpsCollectTokenController->Theme().eventAsset.title))
                                 : std::string();
  RewardManagerV2::instance->ClaimMultiReward(m_LiveOpsCollectTokenItem->Reward(),
                                              {.useAnim = true, .destroyTopScreen = true, .sourceTitle = source});
}

void ThumbObject::OnDisable() { m_Spawn.Stop(); }

// ---- The screen

void LiveOpsCollectTokenController::Open(const LiveOpsTokenEventRewardData& theme, bool isFinished,
                                         ScreenOptions options) {
  options.showAnimation = "ScaleShow";
  options.hideAnimation = "ScaleHide";
  ScreenManager::Add<LiveOpsCollectTokenController>(std::move(options),
                                                    [theme, isFinished](LiveOpsCollectTokenController& screen) {
                                                      // The theme is captured as a copy, so it stays valid
                                                      // if the screen has to wait and the tables are
                                                      // refreshed meanwhile. Init goes first, because
                                                      // SetupFinishedUI replaces the text and buttons that
                                                      // it sets.
                                                      screen.Init(theme);
                                                      if (isFinished) screen.SetupFinishedUI();
                                                    });
}

void LiveOpsCollectTokenController::Init(const LiveOpsTokenEventRewardData& entry) {
  m_LiveOpsTokenEventRewardData = entry;
  const LiveOpsTokenAsset& asset = entry.eventAsset;
  const UserData& user = *User::data;
  maxConditionValue = entry.MaxCondition();
  // The track places the rows and scales the bar, so it must be ready before both.
  m_Track = TrackOf(entry.liveOpsReward);
  rewardCount = int(asset.rewardSprite.size());
  // Comes before the bar and the countdown, which lock or hide the offer button if it exists.
  SetupPackOfferButton(entry);

  for (int i = 0; i < rewardCount && i < entry.Count(); ++i) {
    const Handle<LiveOpsCollectTokenItem> row = m_RewardList.at(i);
    row->node.SetActive(true);
    row->Setup(entry.liveOpsReward[i], i, asset.rewardSprite[i]);
    row->node.Anchored(Vec2(m_Track.PlaceOf(i), 0.5f));
  }
  // Rows beyond the theme's pictures are hidden, and NextReachedRow passes over hidden rows.
  for (int i = rewardCount; i < int(m_RewardList.size()); ++i) m_RewardList[i]->node.SetActive(false);
  SetupInstruction();
  const Handle<LiveOpsCollectTokenItem> reachable = NextReachedRow();
  // With a claimable row the bar stops at that row's condition and not at the banked count. With
  // 30 tokens and milestones at 10 and 25 it fills to 10 on this visit and goes on to 25 on the
  // next.
  SetupProgressingBar(reachable ? reachable->Reward().collectCondition : user.live_ops_token, reachable);
  // Must follow the rows' setup, because ThumbObject::Init picks the row to claim and starts its
  // routine.
  SetupTheme(asset);
  SetupTimeRemain();
}

Handle<LiveOpsCollectTokenItem> LiveOpsCollectTokenController::NextReachedRow() const {
  const UserData& user = *User::data;
  const auto next = std::ranges::find_if(m_RewardList, [&user](const Handle<LiveOpsCollectTokenItem>& row) {
    return row->node.IsActiveSelf() && row->RewardIndex() == user.last_index_collect_live_ops_reward + 1 &&
           user.live_ops_token >= row->Reward().collectCondition;
  });
  return next == m_RewardList.end() ? Handle<LiveOpsCollectTokenItem>() : *next;
}

// The tokens still missing for the first milestone that they have not reached.
void LiveOpsCollectTokenController::SetupInstruction() {
  const int tokens = User::data->live_ops_token;
  const auto& milestones = m_LiveOpsTokenEventRewardData.liveOpsReward;
  // The smaller of the two counts keeps the search below inside the list and on milestones that
  // have a row.
  const int rows = std::min(rewardCount, int(milestones.size()));
  const auto ahead =
      std::find_if(milestones.begin(), milestones.begin() + rows,
                   [tokens](const LiveOpsReward& milestone) { return milestone.collectCondition > tokens; });
  // With milestones at 10, 25 and 50 and 12 tokens, 13 are missing. Once all rows are reached it
  // is 0.
  const int missing = ahead == milestones.begin() + rows ? 0 : ahead->collectCondition - tokens;
  SetupTextProgressing(missing, m_LiveOpsTokenEventRewardData.eventAsset);
}

void LiveOpsCollectTokenController::SetupTextProgressing(int missing, const LiveOpsTokenAsset& asset) {
  // Goes by claims and not by tokens: a player who has reached the last milestone but not claimed
  // it still sees the play button. With three rows it turns true at last index 2.
  const bool isAllClaimed = User::data->last_index_collect_live_ops_reward >= rewardCount - 1;
  m_ProgressTextMidleBar->node.SetActive(!isAllClaimed);
  m_PlayButton->node.SetActive(!isAllClaimed);
  m_EndedCloseButton->node.SetActive(isAllClaimed);
  if (isAllClaimed) {
    m_ProcessingText->SetText(Localizes::Get(LocalizedKey::MESSAGE_CONGRATULATION_COLLECTION_EVENT));
    return;
  }
  m_ProcessingText->SetText(Localizes::Get(LocalizedKey::MESSAGE_COLLECT_TOKEN, missing,
                                           Localizes::Get(asset.LocalizeItemName()),
                                           Localizes::Get(asset.LocalizeThumbObjectName())));
  // Counts towards the last milestone, such as 12/50, while the message above counts towards the
  // next one.
  m_ProgressTextMidleBar->SetText(Format("{0}/{1}", User::data->live_ops_token, maxConditionValue));
}

void LiveOpsCollectTokenController::SetupProgressingBar(int value, Handle<LiveOpsCollectTokenItem> row) {
  const UserData& user = *User::data;
  const auto fill = [this](int count) { return m_Track.Overall(count); };
  // Starts where the previous visit left the bar, so only the new tokens are seen to fill it.
  m_FilledProgress->SetFill(fill(user.live_ops_token_last_open_screen));
  if (user.live_ops_token_last_open_screen >= user.live_ops_token) return;
  if (!row) {
    HandleButtonWhenAnim(true);
    // With nothing to claim, the count is marked at once and the buttons stay free. The bar's
    // start is already set above, so the fill still plays.
    MarkTokenScreenShown(user.live_ops_token);
  } else {
    // Keeps the player on the screen while the row is being claimed.
    HandleButtonWhenAnim(false);
  }
  Tweens().Fill(*m_FilledProgress, fill(value), kBarTime).Delayed(kBarDelay).OnComplete([this, row] {
    if (!row) return;
    row->ClaimParticle().Play();
    Tweens().PunchScale(row->Icon().node, Vec3(0.2f), 0.6f, {.vibrato = 10, .elasticity = 1});
    // Marks the row's condition and not the banked count, so that the tokens beyond it are left to
    // animate on the next visit.
    MarkTokenScreenShown(row->Reward().collectCondition);
  });
}

void LiveOpsCollectTokenController::HandleButtonWhenAnim(bool notAnimating) {
  m_ExitButton->node.SetActive(notAnimating);
  m_TutorialButton->node.SetActive(notAnimating);
  m_PlayButton->SetInteractable(notAnimating);
  m_PlayButton->SetTone(notAnimating ? kit::Tone::Go : kit::Tone::Neutral);
  m_EndedCloseButton->SetInteractable(notAnimating);
  // The offer button exists only if the offer was due when the screen opened.
  if (m_TokenOfferButton) m_TokenOfferButton->ActiveButton(notAnimating);
}

void LiveOpsCollectTokenController::SetupTheme(const LiveOpsTokenAsset& asset) {
  m_TitleImage->SetPicture(asset.titleSprite);
  m_Title->SetText(Localizes::Get(TextId(asset.title)));
  // The gradient takes the first two colours. A theme with fewer leaves the backdrop as it was
  // built.
  if (asset.backgroundTheme.size() >= 2) {
    m_BackgroundTheme->SetGradient(kit::ParseColor(asset.backgroundTheme[0], kWhite),
                                   kit::ParseColor(asset.backgroundTheme[1], kWhite));
  }
  m_ForegroundTheme->SetPicture(asset.foregroundTheme);
  m_Token->SetPicture(asset.token);
  m_TokenInPlayButton->SetPicture(asset.token);
  // The parts come first, because Init walks through them to colour, grey or hide each one.
  m_ThumbObject->SetupParts(asset.thumbObject);
  m_ThumbObject->Init();
}

void LiveOpsCollectTokenController::SetupTimeRemain() {
  const UserData& user = *User::data;
  const DateTime end =
      std::min(kit::SecondsFromNow(user.live_ops_token_time_remain), user.last_joined_collect_token_endedtime);
  // Takes the offer away if the run ends while the screen is open.
  const auto hideOffer = [this] {
    if (m_TokenOfferButton) m_TokenOfferButton->node.SetActive(false);
  };
  m_Countdown.Start(*this, end, *m_TimeRemainText,
                    {.finished = Localizes::Get(LocalizedKey::ENDED), .onEnd = Bind(hideOffer)});
}

void LiveOpsCollectTokenController::SetupPackOfferButton(const LiveOpsTokenEventRewardData& entry) {
  // Returning here leaves the handle empty, which the other methods test before they use the
  // button.
  if (!IsTokenOfferDue(entry)) return;
  m_TokenOfferButton = m_PackOfferButtonContainer->Child("TokenOffer").Build<LiveOpsCollectTokenOfferButton>();
  m_TokenOfferButton->Setup(entry);
}

void LiveOpsCollectTokenController::SetupFinishedUI() {
  m_ProcessingText->SetText(Localizes::Get(LocalizedKey::MESSAGE_FINISHED_COLLECT_TOKEN));
  m_PlayButton->node.SetActive(false);
  m_EndedCloseButton->node.SetActive(true);
  // Makes OnKeyBack retire the run as well as close the screen.
  isFinished = true;
}

void LiveOpsCollectTokenController::OnKeyBack() {
  ScreenManager::Close();
  // Closing the screen of a run that is still going leaves the event as it is.
  if (!isFinished) return;
  RetireEndedEvent(InGameEventType::CollectXToken);
}

void LiveOpsCollectTokenController::OnTutorialTap() { m_LiveOpsTokenEventRewardData.eventAsset.OpenTutorial(); }

void LiveOpsCollectTokenController::GoToGame() { Static::GoToGame(); }

void LiveOpsCollectTokenController::OnDisable() {
  // A claim or a look at the offer may have changed what the button should announce, so its
  // notification is worked out again. There may be no home button to tell.
  if (const auto button = HomeButtonOfTokens()) button->CheckAvailableReward();
}

}  // namespace velmora
