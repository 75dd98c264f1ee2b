/*
 * Draws one track and moves its scooter from the start towards the flag in proportion to the
 * levels won. SetUp fills in the looks and picks the speed, then Move starts a routine that either
 * puts the scooter in place or drives it there. A row with a place ends in SetFinalState, which
 * swaps the flag for the medal. The player's track raises OnRaceDone when the screen may go on, so
 * the paths below differ in whether and when they signal. The level range comes from the user's
 * record, not from the row.
 */
#include "competitions/race/live_ops_racing_user.h"

#include "competitions/race/race_data.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/user.h"
#include "home/profile/avatar_view.h"
#include "home/profile/profile_rules.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kDriveSpeed = 200;
constexpr float kFirstBonus = 100, kSecondBonus = 50;
constexpr float kShakeStrength = 15, kShakeTime = 3;
constexpr int kShakeLoops = 100;
constexpr float kDriveOut = 500, kDriveOutTime = 1;
constexpr float kPopDelay = 0.15f, kPopTime = 0.1f, kPopScale = 1.2f, kSettleTime = 0.05f;
// The player's place slides in beside the medal at the finish.
constexpr float kPanelX = -200, kPanelY = -33, kPanelTime = 0.3f;
// Where a scooter stands at the start, from the lane's left end.
constexpr Color kRiderTab = Color::Hex(0xf6dcb2);
constexpr float kStartInset = 12;
// How far a scooter at the finish runs over the flag's pole.
constexpr float kOverFlag = 24;

}  // namespace

void LiveOpsRacingUser::Build(Node& root, bool isPlayer) {
  constexpr float kLaneLeft = 128, kLaneHeight = 66, kLaneBottom = 12, kDash = 6;
  m_IsPlayer = isPlayer;
  const kit::Box track(root);
  m_Avatar = track.At(Anchor::Left, 58, 0).Child("Avatar", Vec2(96)).Build<AvatarView>();

  // The name sits on a tab over the lane's left end.
  const kit::Box tab = track.Pinned(Anchor::TopLeft, kLaneLeft, -6).Child("Name", {260, 46});
  m_BGName = tab.Stretched().Sprite({}, kRiderTab).SetRadius(23);
  m_RacingUserName = tab.Stretched(16, 0, 16, 0).Label({}, kit::Aligned(kit::Inked(28), TextAlign::Left)).SetLiteral();
  m_RacingScore = track.Named("Score")
                      .Pinned(Anchor::TopRight, -12, -6)
                      .Sized(120, 46)
                      .Label({}, kit::Aligned(kit::Outlined(34), TextAlign::Right));

  const kit::Box lane =
      track.Stretched(kLaneLeft, LiveOpsRacingUser::kHeight - kLaneBottom - kLaneHeight, 0, kLaneBottom).Child("Lane");
  m_RacingTrench = lane.node;
  lane.Stretched().Sprite({}, Color::Hex(0x6b5a52)).SetRadius(kLaneHeight / 2);
  lane.Stretched(30, kLaneHeight / 2 - kDash / 2, 70, kLaneHeight / 2 - kDash / 2)
      .Sprite("race/dashes", kWhite.WithAlpha(0.5f));
  m_Target = lane.Pinned(Anchor::Right, -8, 14).Child("Finish", Vec2(70));
  kit::Box(*m_Target).Stretched().Sprite("race/finish");
  m_RankImg = lane.Named("Place").Hidden().At(Anchor::Right, -40, 6).Icon({}, 80);
  m_Effect = lane.Hidden().At(Anchor::Right, -40, 6).Sparkles(130);

  const kit::Box motor = lane.Pinned(Anchor::Left, kStartInset, 22).Child("Scooter", {92, 70});
  m_Motor = motor.node;
  m_MotorImg = motor.Stretched().Sprite({});

  // Riders have no finish panel, so m_FinishPanel and m_FinishText stay unset on their tracks and
  // later code must check before using them.
  if (!isPlayer) return;
  // Starts at x = 200 + 200 = 400 from its right anchor and slides in to kPanelX at the finish.
  const kit::Box panel = track.Hidden().At(Anchor::Right, -kPanelX + 200, kPanelY).Child("FinishPanel", {150, 62});
  m_FinishPanel = panel.node;
  m_FinishText = panel.Stretched().Sticker({}, 62).Caption().SetFontSize(34);
}

void LiveOpsRacingUser::SetUpBG(Color color) { m_BGName->SetTint(color); }

void LiveOpsRacingUser::SetUp(const LiveOpsRacingUserData& row, bool isMove) {
  const UserData& record = *User::data;
  m_RacingUserName->SetText(ShownName(row.userName));
  m_Avatar->Show(row.avatarId, row.frameId, row.badgeId);
  m_MotorImg->SetPicture(LiveOpsRacingData::Get().Motor(row.motorId));
  // Scores are absolute levels, shown relative to the race: score 45 in a race from 40 to 60 reads
  // 5/20.
  m_RacingScore->SetText(Format("{0}/{1}", std::max(row.score - record.racelevel_start, 0),
                                record.racelevel_end - record.racelevel_start));
  // A speed of 0 makes CoMove place the scooter without a drive. Without isMove the speed stays as
  // it was.
  if (isMove) m_Speed = row.rankId < 0 ? kDriveSpeed : 0;
}

// Gives the x for a score, clamped to the race's range. The length is at least 1, which keeps the
// division valid when the range is empty.
float LiveOpsRacingUser::TargetX(int score) const {
  const UserData& record = *User::data;
  const int length = std::max(record.racelevel_end - record.racelevel_start, 1);
  // The scooter's left edge, from where it starts to where its front meets the flag.
  const float start = kStartInset;
  // With the sizes from Build this is the lane's width - 8 - 70 - 92 + 24, so it can only be
  // worked out once the lane has a size.
  const float finish =
      m_RacingTrench->Size().x + m_Target->AnchoredPosition().x - m_Target->Size().x - m_Motor->Size().x + kOverFlag;
  // With start 12, finish 612 and 20 levels, a rider 5 levels on stands at 12 + 600 / 20 * 5 =
  // 162.
  return start + (finish - start) / float(length) * float(std::clamp(score - record.racelevel_start, 0, length));
}

void LiveOpsRacingUser::Move(const LiveOpsRacingUserData& row, bool immediately) {
  if (immediately) m_Speed = 0;
  StartRoutine(CoMove(row));
}

// Takes the row by value, because the routine goes on after Move has returned and a reference
// could dangle by then.
Routine LiveOpsRacingUser::CoMove(LiveOpsRacingUserData row) {
  // Before the first layout the lane's width is 0, and TargetX would give a place left of the
  // start.
  co_await Until([this] { return int(m_RacingTrench->Size().x) != 0; });
  const float target = TargetX(row.score);
  // Also keeps a speed of 0 out of the division below. An unplaced player put in place here raises
  // no OnRaceDone.
  if (m_Speed <= 0) {
    m_Motor->SetAnchoredPosition({target, m_Motor->AnchoredPosition().y});
    if (row.rankId >= 0) SetFinalState(row.rankId, true);
    co_return;
  }
  if (m_IsPlayer && User::data->level_to_show > User::data->racelevel_start) AudioManager::PlaySfx("sfx_ScooterSound");
  // Reached only with a speed above 0: from 200, the first drives at 300 and the second at 250.
  if (row.rankId == 0) m_Speed += kFirstBonus;
  if (row.rankId == 1) m_Speed += kSecondBonus;
  // Time is distance over speed, so a scooter with further to go drives longer: 600 units at 200
  // take 3 seconds.
  const float distance = std::abs(target - m_Motor->AnchoredPosition().x);
  co_await Tweens().MoveAnchored(m_Motor, Axis::X, target, distance / m_Speed).Eased(Ease::InSine);
  // Stopped short of the finish: the player's track signals at once, and the scooter keeps shaking
  // along the lane as if its engine ran.
  if (row.rankId < 0) {
    if (m_IsPlayer) OnRaceDone();
    Tweens().ShakePosition(m_Motor, {kShakeStrength, 0, 0}, kShakeTime).Looped(kShakeLoops);
    co_return;
  }
  HapticManager::Vibrate();
  SetFinalState(row.rankId, false);
}

void LiveOpsRacingUser::SetFinalState(int place, bool immediately) {
  m_RankImg->SetPicture(LiveOpsRacingData::Get().RankPicture(place));
  m_RankImg->node.SetActive(true);
  m_Target->SetActive(false);
  // Places count from 0 here and from 1 in the text.
  if (m_FinishText) m_FinishText->SetText(RacePlaceText(place + 1));
  // Worked out before the animation starts, so its end acts on the claim state as it was now.
  // Fourth and fifth place raise no OnRaceDone.
  const bool isUnclaimedPrize = m_IsPlayer && !User::data->racing_claimReward && place < kRacePrizes;
  if (immediately) {
    m_Motor->SetActive(false);
    if (!m_IsPlayer) return;
    m_FinishPanel->SetActive(true);
    m_FinishPanel->SetAnchoredPosition({kPanelX, m_FinishPanel->AnchoredPosition().y});
    // A prize won at an earlier look, and left before its claim, can still be claimed.
    if (isUnclaimedPrize) OnRaceDone();
    return;
  }
  if (m_IsPlayer) AudioManager::PlaySfx("sfx_RaceFinished");
  Tweens().MoveAnchored(m_Motor, Axis::X, m_Motor->AnchoredPosition().x + kDriveOut, kDriveOutTime).Eased(Ease::Linear);
  m_Effect->SetActive(true);
  // Set to 0 before the chain, which pops the medal to 1.2 after a 0.15 s delay and settles it at
  // 1.
  m_RankImg->node.Scaled(0);
  Tweens()
      .Chain()
      .Append(Tweens().Scale(m_RankImg->node, kPopScale, kPopTime).Delayed(kPopDelay))
      .Append(Tweens().Scale(m_RankImg->node, 1, kSettleTime))
      .OnComplete(Bind([this, isUnclaimedPrize] {
        // The panel exists on the player's track only. OnRaceDone waits for the medal but not for
        // the panel's slide.
        if (!m_IsPlayer) return;
        m_FinishPanel->SetActive(true);
        Tweens().MoveAnchored(m_FinishPanel, Axis::X, kPanelX, kPanelTime);
        if (isUnclaimedPrize) OnRaceDone();
      }));
}

}  // namespace velmora
