/*
 * Shows the race screen: the tracks of the player and the rivals, the chests, and the way on to
 * the next race. OnWake copies the race's id and decides, by whether levels are left to win, what
 * follows the player's ride; OnStart then opens the standing, sets up the tracks and starts them
 * moving. m_IsFinish is settled in OnStart and means that the race is over by time, which rules
 * out the play button, the finish animation and the countdown. A race has to be ended on the
 * record before RestartButton offers the next one.
 */
#include "competitions/race/live_ops_racing_controller.h"

#include "competitions/race/live_ops_racing_button.h"
#include "competitions/race/live_ops_racing_user.h"
#include "competitions/race/race_data.h"
#include "competitions/race/race_rules.h"
#include "config/registry/so_manager.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "home/profile/avatar_view.h"
#include "home/static.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using enum InGameEventType;

constexpr float kPlayButtonDelay = 1;
constexpr float kFinishDelay = 1.5f;
constexpr float kChestDelay = 1.1f;
constexpr float kAvatarFade = 0.3f;
constexpr Color kPlayerTab = Color::Hex(0xc9f2b5);

bool IsEventOver() {
  // Asks both the schedule and the end date kept in the record, since either alone can end the
  // event.
  return EventManager::instance->GetRemainTime(Racing) <= 0 || Clock::Now() > User::data->race_ended_event_time;
}

}  // namespace

void LiveOpsRacingController::OnWake() {
  m_RaceId = User::data->race_id;
  saveFilePath = RacingFilePath();
  myData = RacePlayerRow();
  const LiveOpsRacingEvent& race = LiveOpsRacingData::Get().Race(m_RaceId);
  m_Tittle->SetText(Localizes::Get("RACE_CONTENT", std::to_string(race.level_pass)));
  m_RoundText->SetText(Localizes::Get(LocalizedKey::TEXT_ROUND, std::to_string(m_RaceId + 1)));
  for (const auto& chest : m_Chests) chest->onChestTap = Bind(&LiveOpsRacingController::OnChestTapDelegate);
  m_RaceButton = Scenes::Find<LiveOpsRacingButton>(Inactive::Include);
  // The first track is the player's. Its callback is added here, before OnStart sets the track
  // moving, so that the end of the ride is not missed.
  LiveOpsRacingUser& player = *m_RacingUsers.front();
  if (User::data->level_to_show < User::data->racelevel_end) {
    player.OnRaceDone.Add(this, &LiveOpsRacingController::ShowPlayButton);
  } else {
    player.OnRaceDone.Add(this, &LiveOpsRacingController::PlayFinishAnim);
  }
  AudioManager::PlaySfx("sfx_NoiseStreet", 1, false, true);
  AudioManager::PlaySfx("sfx_ScooterSoundIdle", 1, false, true);
}

void LiveOpsRacingController::OnStart() {
  CountDownTo(kit::SecondsFromNow(RaceRemainTime()));
  m_IsFinish = RaceRemainTime() <= 0 || EventManager::instance->GetPreEvent(Racing).has_value();
  RaceStanding standing;
  try {
    standing = OpenRace(m_IsFinish);
  } catch (const std::exception& error) {
    Log::Error("VL: the riders of the race could not be read: {}", EscapedForLog(error.what()));
    // On failure the player still gets a race with a single row; the loop below hides the tracks
    // that have none.
    standing.rows = {RacePlayerRow()};
    standing.placedNow = {false};
  }
  if (m_IsFinish) {
    FinishRace();
  } else {
    m_RemainTimeText->SetText(kit::Countdown::Text(RaceRemainTime(), " "));
  }
  // racing_finalRank counts from 0 and is negative without a place. Once the player holds a prize
  // place, taps on the chests show no preview.
  m_ChestsLocked = User::data->racing_finalRank >= 0 && User::data->racing_finalRank < kRacePrizes;
  for (size_t index = 0; index < m_RacingUsers.size(); ++index) {
    LiveOpsRacingUser& track = *m_RacingUsers[index];
    if (index >= standing.rows.size()) {
      track.node.SetActive(false);
      continue;
    }
    // A place taken now is driven to; one taken before is already there.
    LiveOpsRacingUserData row = standing.rows[index];
    LiveOpsRacingUserData before = row;
    if (standing.placedNow[index]) before.rankId = -1;
    track.SetUp(before, true);
    if (index == 0) track.SetUpBG(kPlayerTab);
    track.Move(row, false);
  }
  if (MarkRaceTutorialShown()) OnClickTutorial();
}

void LiveOpsRacingController::OnDestroy() {
  // Covers closings that bypass OnKeyBack. After a claim or the back key the race has been ended
  // already, so EndRacing has to bear a second call.
  if (User::data->level_to_show >= User::data->racelevel_end || m_IsFinish) EndRacing();
}

void LiveOpsRacingController::OnASecondPassedOnForeground() {
  // Keeps the ended text from FinishRace, which a countdown could replace when the event stops
  // before the player's race time is up. Running out while the screen is open changes just the
  // text, as m_IsFinish stays as OnStart set it.
  if (m_IsFinish) return;
  const int remain = m_Countdown.Seconds();
  m_RemainTimeText->SetText(remain <= 0 ? Localizes::Get(LocalizedKey::ENDED) : kit::Countdown::Text(remain, " "));
}

void LiveOpsRacingController::FinishRace() {
  const UserData& record = *User::data;
  // If just the player's race time is up, the event goes on and its run is not retired.
  if (IsEventOver()) {
    ResetRaceForNextRun();
    // The button goes as the screen closes.
    RetireEndedEvent(Racing, RetiredButton::Keep);
  }
  // m_RaceId is the copy from OnWake, so the race's data is still found after a reset of the
  // record. The duration goes out in seconds: 24 hours give 86400.
  VL_Analytics::LiveOpsFinish(record.roastRush_id, RACING_NAME, 1, 0, Const::LEVEL_CURRENCY,
                              LiveOpsRacingData::Get().Race(m_RaceId).hours_time * 3600, -1, ActionType::requiredClick,
                              ActionType::auto_);
  m_Tittle->SetText(Localizes::Get("MESSAGE_FINISHED_RACING"));
  m_RemainTimeText->SetText(Localizes::Get(LocalizedKey::ENDED));
  m_ChestsObj->SetActive(false);
  m_ScooterObj->SetActive(true);
}

void LiveOpsRacingController::OnChestTapDelegate(Chest& chest) {
  if (m_ChestsLocked) return;
  const auto found = std::ranges::find(m_Chests, Handle<Chest>(chest));
  // The chest's index is its place from 0; an index beyond the prize list has nothing to preview.
  const size_t place = found - m_Chests.begin();
  const auto& prizes = LiveOpsRacingData::Get().Race(m_RaceId).racingReward;
  if (place >= prizes.size()) return;
  m_Balloons->DestroyChildren();
  Node& spot = m_Balloons->Child("Preview");
  spot.SetAnchoredPosition({chest.node.Parent()->AnchoredPosition().x, 0});
  auto& balloon = spot.Build<RewardBalloon>();
  balloon.PointUp();
  balloon.Init(prizes[place].InGameItemListFillterPackCard());
}

void LiveOpsRacingController::ShowPlayButton() {
  if (m_IsFinish) return;
  Tweens().After(kPlayButtonDelay, Bind([this] { m_PlayButton->SetActive(true); }));
}

void LiveOpsRacingController::OnClickPlayButton() { Static::GoToGame(); }

Routine LiveOpsRacingController::CoPlayFinishAnim() {
  // A race that is over by time shows no finish.
  if (m_IsFinish) co_return;
  co_await Seconds(kFinishDelay);
  AudioManager::PlaySfx("sfx_RaceShowChests");
  m_Anim->Play("RaceFinish");
  const int place = User::data->racing_finalRank;
  m_RacingRankFinish->SetText(RacePlaceText(place + 1));
  co_await Seconds(kChestDelay);
  // Rank 0 reads as place 1 and puts the player's avatar at the first chest; a rank outside the
  // list gets no avatar. The avatar is remembered so that claiming can hide it again.
  if (place >= 0 && place < int(m_ChestAvatars.size())) {
    m_Avatar = m_ChestAvatars[place];
    m_Avatar->node.SetActive(true);
    m_Avatar->ShowPlayer();
    m_Avatar->node.Get<Group>()->SetAlpha(0);
    Tweens().Fade(m_Avatar->node.Get<Group>(), 1, kAvatarFade);
  }
  SetChestsState();
}

void LiveOpsRacingController::SetChestsState() {
  const int place = User::data->racing_finalRank;
  if (place < 0 || place >= int(m_Chests.size()) || User::data->racing_claimReward) return;
  m_Chests[place]->SetReadyState();
  // The ready chest brings its claim button.
  m_ClaimButton->SetActive(true);
}

void LiveOpsRacingController::OnClickClaimReward() {
  const UserData& record = *User::data;
  const int place = record.racing_finalRank;
  // The same conditions as in SetChestsState, checked again because the place picks both the chest
  // and the prize below.
  if (place < 0 || place >= int(m_Chests.size()) || record.racing_claimReward) return;
  HapticManager::Vibrate();
  AudioManager::PlaySfx("sfx_TapToClaim");
  m_ClaimButton->SetActive(false);
  if (m_Avatar) m_Avatar->node.SetActive(false);
  MarkRacePrizeOpened();
  // The prize was paid as the player was placed: this only shows it.
  const InGameItemData& prize = LiveOpsRacingData::Get().Race(m_RaceId).racingReward[place];
  RewardManagerV2::instance->ClaimMultiReward({prize.name, prize.InGameItemListFillterPackCard()},
                                              {.chest = m_Chests[place],
                                               .isAutoOpen = true,
                                               .onClaimComplete = &LiveOpsRacingController::RestartButton,
                                               .sourceTitle = Localizes::GetString("EVENT_NAME_RACING")});
  EndRacing();
}

void LiveOpsRacingController::RestartButton() {
  const auto button = Scenes::Find<LiveOpsRacingButton>(Inactive::Include);
  if (!button) return;
  button->ResetButton();
  // OnClickRacing asks for the race screen while a race is on and for the intro otherwise, so the
  // race must be ended by now for the next one to be offered.
  if (EventManager::instance->GetCurrentEvent(Racing)) button->OnClickRacing();
}

void LiveOpsRacingController::OnKeyBack() {
  AudioManager::StopSfx();
  ScreenManager::Close(*this);
  if (IsEventOver() && m_RaceButton) m_RaceButton->node.SetActive(false);
  // With levels and time left the race goes on, and closing changes nothing in it. Otherwise it
  // ends here, before RestartButton looks for the next one.
  if (User::data->level_to_show < User::data->racelevel_end && !m_IsFinish) return;
  EndRacing();
  RestartButton();
}

void LiveOpsRacingController::OnClickTutorial() {
  const LiveOpsRacingEvent& race = LiveOpsRacingData::Get().Race(m_RaceId);
  // Ids start at 0 and the shown rounds at 1, so id 2 reads as round 3. Both texts are built here
  // and captured by value, so the callback does not depend on this screen.
  const std::string round = Localizes::Get(LocalizedKey::TEXT_ROUND, std::to_string(m_RaceId + 1));
  const std::string levels = Localizes::Get("COFFEE_RACE_TUTORIAL1", std::to_string(race.level_pass));
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [round, levels](InformationController& information) {
        information.Init(InformationType::CoffeeRaceTutorial, {.customTextArray = {round, levels}});
      });
}

}  // namespace velmora
