/*
 * Plays a duel in its own scene. OnWake adds the rival's gains, then OnStart either searches for a
 * new rival or replays the pending gains as hops of the bomb. Both paths end by inviting the
 * player to play, unless the replay reaches an end or finds the time up. Those two cases and the
 * running clock meet in FinishBombEvent, which settles the record once and hands the outcome to
 * the result routines. Index 0 of the bridges, avatars and bomb ends is the player's side, index 1
 * the rival's.
 */
#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"

#include "competitions/bomb_bridge/bomb_bridge.h"
#include "competitions/bomb_bridge/bomb_bridge_data.h"
#include "competitions/bomb_bridge/camera_shake.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_event_intro_controller.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_user.h"
#include "core/haptic_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/static.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr auto kBombBridge = InGameEventType::BombBridge;

// Where the bomb stands at offset 0; BombTarget measures both directions from here.
constexpr Vec3 kInitBombPos{-0.5f, 14, -1.7f};

constexpr float kCameraTime = 0.75f;
constexpr float kDotInterval = 0.5f;
constexpr float kReplayDelay = 1.1f, kJumpDelay = 0.25f, kJumpHeight = 2, kJumpTime = 0.5f;
constexpr float kResultWait = 1, kTimeJump = 0.25f;
constexpr float kSequenceStep = 0.5f, kAfterBurst = 1.7f, kTextSlide = -700, kTextPop = 0.7f, kTextInterval = 0.1f;
constexpr float kShieldAlpha = 0.82f, kShieldTime = 0.25f, kChestTime = 0.5f;
constexpr Vec2 kChestPlace{10, -60};
constexpr float kOpenWait = 2.1f;
constexpr Color kPlayerBack = Color::Hex(0x9fd2f7), kRivalBack = Color::Hex(0xffb3a8);

LiveOpsBombBridgeUserData PlayerSide() {
  const UserData& record = *User::data;
  LiveOpsBombBridgeUserData side;
  side.userName = record.username;
  side.avatarId = record.current_avatar_id;
  side.frameId = record.current_coffee_id;
  side.badgeId = record.current_badge_id;
  return side;
}

// Goes negative once the end has passed, for instance when the scene is opened late, so the checks
// on it test for 0 or less.
int SecondsLeft() { return (User::data->bome_endTime - Clock::Now()).WholeSeconds(); }

}  // namespace

void LiveOpsBombBridgeController::OnWake() {
  // Done before OnStart, so that both the replay and CheckEndBomb there already include the
  // rival's latest gains.
  if (User::data->in_bomb_time) UpdateBombOpScore();
}

void LiveOpsBombBridgeController::OnStart() {
  m_Player = m_AvatarParents[0]->Child("Player").Build<LiveOpsBombBridgeUser>();
  m_Player->Init(PlayerSide(), kPlayerBack);
  m_Bridges[0]->StartAnim();
  if (User::data->in_bomb_time) {
    RefreshDuel();
  } else {
    StartRoutine(CoStartDuel());
  }
  // Pending gains count here, so the outcome is known while CoReplay is still in its first wait.
  // The buttons go now, to keep the player from starting a level or leaving by them before the
  // result; the loss sequence or the claim brings the close button back.
  if (CheckEndBomb()) {
    m_CloseButton->SetActive(false);
    m_TutorialButton->SetActive(false);
    m_PlayButton->SetActive(false);
  }
}

// Runs late in the frame, after the camera has moved, so the avatars stay pinned to their world
// points while the camera swings or plays its end animation.
void LiveOpsBombBridgeController::OnLateUpdate() {
  const auto camera = Camera::Main();
  if (!camera) return;
  for (size_t i = 0; i < m_AvatarParents.size(); ++i) {
    const Vec3 point = camera->WorldToScreen(m_PlayerPos[i]);
    m_AvatarParents[i]->SetPosition({point.x, point.y, 0});
  }
}

void LiveOpsBombBridgeController::MoveCamera() {
  constexpr Vec3 kRigPose{0, 15.2f, -1.52f};
  Tweens().Move(m_Camera, kRigPose, kCameraTime);
  Tweens().Rotate(m_Camera, Vec3(0), kCameraTime);
}

// The rival is drawn and saved before the search text, which adds four dots at half a second each.
// The duel begins only after those 2 seconds, so the search takes nothing from its time, and the
// time left can be read only after BeginDuel.
Routine LiveOpsBombBridgeController::CoStartDuel() {
  MoveCamera();
  DrawBombRival();
  std::string text = Localizes::Get(LocalizedKey::BOMB_FINDINGOP);
  for (int dot = 0; dot < 4; ++dot) {
    text += " .";
    m_FindingText->SetText(text);
    co_await Seconds(kDotInterval);
  }
  m_FindingText->node.Parent()->SetActive(false);
  BeginDuel();
  m_RemainTime = SecondsLeft();
  CountDownTo(kit::SecondsFromNow(m_RemainTime));
  m_RemainTimeText->SetText(kit::Countdown::Text(m_RemainTime));
  m_Opp = m_AvatarParents[1]->Child("Rival").Build<LiveOpsBombBridgeUser>();
  m_Opp->Init(*User::data->bomb_op_data, kRivalBack);
  m_Bridges[1]->StartAnim();
  co_await Seconds(1);
  InvitePlay();
}

void LiveOpsBombBridgeController::RefreshDuel() {
  m_FindingText->node.Parent()->SetActive(false);
  m_RemainTime = SecondsLeft();
  CountDownTo(kit::SecondsFromNow(m_RemainTime));
  m_RemainTimeText->SetText(m_RemainTime <= 0 ? Localizes::Get(LocalizedKey::ENDED)
                                              : kit::Countdown::Text(m_RemainTime));
  m_Opp = m_AvatarParents[1]->Child("Rival").Build<LiveOpsBombBridgeUser>();
  // A record without a rival still gets an avatar, built from default data. CoStartDuel can
  // dereference directly because it has just drawn one.
  m_Opp->Init(User::data->bomb_op_data.value_or(LiveOpsBombBridgeUserData()), kRivalBack);
  MoveCamera();
  for (const auto& bridge : m_Bridges) bridge->StartAnim();
  StartRoutine(CoReplay());
}

// Maps the record's offset onto the line from the middle to an end. An offset of 250 lies a
// quarter of the way to the rival's end, and -1000 or beyond is exactly the player's end. The cast
// to float matters: integer division would leave the bomb in the middle until it reached an end.
Vec3 LiveOpsBombBridgeController::BombTarget(int offset) const {
  const Vec3 end = m_BombPos[offset > 0 ? 1 : 0];
  if (std::abs(offset) >= MAX_SCORE) return end;
  return kInitBombPos + (end - kInitBombPos) * (float(std::abs(offset)) / float(MAX_SCORE));
}

Routine LiveOpsBombBridgeController::CoReplay() {
  // Placed before ApplyBombMoves changes the saved offset; read afterwards, it would put the bomb
  // where the hops are meant to finish.
  m_Bomb->SetPosition(BombTarget(User::data->bomb_offset));
  co_await Seconds(kReplayDelay);
  CheckBomb();
  // The gains are all in the record before the first hop, so the loop only shows them. The
  // range-for keeps the returned vector alive across the waits.
  for (const BombMove& move : ApplyBombMoves()) {
    (move.isPlayer ? m_Player : m_Opp)->ShowScore(move.gain, 0);
    m_LastPos = BombTarget(move.offset);
    co_await Tweens().Jump(m_Bomb, m_LastPos, kJumpHeight, kJumpTime).Delayed(kJumpDelay);
    HapticManager::Vibrate();
    CheckBomb();
    // The bomb already lies at the end, so the result needs no further jump.
    if (std::abs(move.offset) >= MAX_SCORE) co_return FinishBombEvent(false);
  }
  // Time ran out with the bomb short of both ends: the result itself throws it onto the loser's
  // side.
  if (m_RemainTime <= 0) co_return FinishBombEvent(true);
  InvitePlay();
}

void LiveOpsBombBridgeController::CheckBomb() {
  // A flat box, 2 by 2 and 0.02 thick, is cast straight down to find the piece under the bomb. A
  // miss leaves the colours as they were.
  const OrientedBox box{.center = m_Bomb->Position(), .halfSize = {1, 0.01f, 1}};
  const auto hit = Physics::BoxCast(box, {0, -1, 0});
  if (!hit) return;
  // Both bridges are reset first, so the piece coloured at the previous stop does not stay lit.
  for (const auto& bridge : m_Bridges) bridge->ResetColor(bridge->ownMaterial);
  m_Bridges[User::data->bomb_offset <= 0 ? 0 : 1]->RefreshColor(hit->collider->node);
}

void LiveOpsBombBridgeController::InvitePlay() {
  // Both callers arrive here after waits, during which the clock may have decided the duel.
  if (m_IsDecided) return;
  m_PlayButton->SetActive(true);
  m_PlayButtonAnim->Play("PlayButtonAnim");
}

void LiveOpsBombBridgeController::OnASecondPassedOnForeground() {
  // A duel whose time was already up on opening is left to CoReplay, which finishes it after
  // showing the last hops.
  if (!User::data->in_bomb_time || m_IsDecided || m_RemainTime <= 0) return;
  if ((m_RemainTime = m_Countdown.Seconds()) <= 0) return FinishBombEvent(true);
  m_RemainTimeText->SetText(kit::Countdown::Text(m_RemainTime));
}

void LiveOpsBombBridgeController::FinishBombEvent(bool isBombJump) {
  // The replay and the clock can both get here; the exchange lets the first one through and turns
  // the other away, so the duel is settled and its result shown once.
  if (std::exchange(m_IsDecided, true)) return;
  m_PlayButton->SetActive(false);
  m_RemainTimeText->SetText(Localizes::Get(LocalizedKey::ENDED));
  m_ResultText->node.SetActive(true);
  // Settled and paid at once, so that leaving now loses nothing and pays nothing twice.
  const bool isWin = SettleDuel();
  StartRoutine(CoGetResults(isWin, isBombJump));
}

// Gets the outcome as an argument because SettleDuel has already reset the record. On a win the
// bomb goes to end 1, the rival's, on a loss to end 0. The jump takes 0.25 seconds when time ran
// out, and no time when the bomb is already there.
Routine LiveOpsBombBridgeController::CoGetResults(bool isWin, bool isBombJump) {
  m_CameraAnim->Play("BombBridgeEnd");
  co_await Seconds(kResultWait);
  const Vec3 loserEnd = m_BombPos[isWin ? 1 : 0];
  co_await Tweens().Jump(m_Bomb, loserEnd, kJumpHeight, isBombJump ? kTimeJump : 0).Delayed(kJumpDelay);
  for (const auto& bridge : m_Bridges) bridge->ResetColor(isWin ? 0 : 1);
  if (!isWin) m_Chest->node.Parent()->SetActive(false);
  StartRoutine(isWin ? CoWinSequence() : CoLossSequence());
}

Routine LiveOpsBombBridgeController::CoWinSequence() {
  m_ResultText->SetText(Localizes::Get(LocalizedKey::CONGRATULATIONS_TEXT));
  m_Anim->Play("Side1 Win");
  co_await Seconds(kSequenceStep);
  Tweens().MoveAnchored(m_ResultText->node, Axis::X, kTextSlide, kSequenceStep);
  // Each piece starts a tenth of a second after the one before: the third waits 0.2 seconds and is
  // done at 0.9. None is awaited, so the explosion below does not wait for them.
  for (size_t i = 0; i < m_WinText.size(); ++i)
    Tweens().Scale(m_WinText[i], 1, kTextPop).Delayed(float(i) * kTextInterval);
  m_Bridges[0]->ShowBridge();
  m_Bridges[1]->Explosion(m_Bomb->Position());
  m_Bomb->SetActive(false);
  co_await Seconds(kSequenceStep);
  HapticManager::VibrateStop();
  co_await Seconds(kAfterBurst);
  m_Shield->node.SetActive(true);
  Tweens().Fade(m_Shield, kShieldAlpha, kShieldTime);
  // Moved under the shield before the tween, so kChestPlace is measured within the shield.
  m_Chest->node.SetParent(m_Shield->node);
  Tweens().Scale(m_Chest->node, 1, kChestTime);
  // The scale above runs for the same half second, so awaiting the move covers both; the claim
  // button grows only once the chest has arrived.
  co_await Tweens().MoveAnchored(m_Chest->node, kChestPlace, kChestTime);
  m_Chest->SetReadyState();
  Tweens().Scale(m_ClaimButton, 1, kChestTime);
}

Routine LiveOpsBombBridgeController::CoLossSequence() {
  m_Anim->Play("Side2 Win");
  co_await Seconds(kSequenceStep);
  m_Bridges[1]->ShowBridge();
  m_Bridges[0]->Explosion(m_Bomb->Position());
  m_Bomb->SetActive(false);
  m_ResultText->SetText(Localizes::Get(LocalizedKey::LOSE_TEXT));
  // A loss has nothing to claim, so the way out opens here; after a win it waits for CoClaim.
  m_CloseButton->SetActive(true);
  co_await Seconds(kSequenceStep);
  HapticManager::VibrateStop();
}

void LiveOpsBombBridgeController::OnClickClaim() {
  // Hidden at once, so that a second tap cannot start another claim.
  m_ClaimButton->SetActive(false);
  StartRoutine(CoClaim());
}

Routine LiveOpsBombBridgeController::CoClaim() {
  m_Chest->Open();
  co_await Seconds(kOpenWait);
  m_Chest->node.SetActive(false);
  if (!m_WinText.empty()) m_WinText.front()->Parent()->SetActive(false);
  // The win was paid as the result began: this only shows it.
  const InGameItemData& reward = LiveOpsBombBridgeData::Get().bombReward;
  RewardManagerV2::instance->ClaimMultiReward({reward.name, reward.InGameItemListFillterPackCard()},
                                              {.onClaimComplete = [] { ScreenManager::Load("Home"); },
                                               .destroyTopScreen = false,
                                               .sourceTitle = Localizes::GetString("EVENT_NAME_BOMB_BRIDGE")});
  m_CloseButton->SetActive(true);
}

void LiveOpsBombBridgeController::OnChestTap() {
  // The chest previews the prize only while the duel is open. CheckEndBomb also covers a duel
  // whose deciding hops are still to be shown.
  if (m_IsDecided || !User::data->in_bomb_time || CheckEndBomb()) return;
  m_Balloons->DestroyChildren();
  auto& balloon = m_Balloons->Child("Preview").Build<RewardBalloon>();
  balloon.PointUp();
  balloon.Init(LiveOpsBombBridgeData::Get().bombReward.InGameItemListFillterPackCard());
}

void LiveOpsBombBridgeController::OnClickPlayButton() { Static::GoToGame(); }

void LiveOpsBombBridgeController::OnClickTutorial() {
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide"},
      [](InformationController& info) { info.Init(InformationType::BombBridgeTutorial); });
}

// The ended run is looked up in the callback, once home has loaded, so the popup that announces
// the end opens there and not over this scene.
void LiveOpsBombBridgeController::OnKeyBack() {
  ScreenManager::Load("Home", [] {
    if (!EventManager::instance->GetPreEvent(kBombBridge)) return;
    ScreenManager::Add<LiveOpsBombBridgeEventIntroController>({.waitUntilNoScreen = true});
  });
}

// The result routines stop the vibration after a wait; leaving before that would otherwise let it
// go on.
void LiveOpsBombBridgeController::OnDestroy() { HapticManager::VibrateStop(); }

}  // namespace velmora
