/*
 * Shows one mission's task, claims it and flies its stamp to the stage chest. Build makes the
 * nodes once; Setup then ties the row to a mission, a stage and a chest, and has to run before the
 * taps have a task to act on. A claim raises the screen's count of flying stamps and starts
 * MoveToRewardStar, which lowers it on landing, while OnDisable lowers it for a row that is
 * switched off in mid-flight. The task's state is not kept here but asked of QuestState by key and
 * stage.
 */
#include "daily/missions/coffee_mission_item.h"

#include "core/haptic_manager.h"
#include "core/localizes.h"
#include "core/string_extensions.h"
#include "core/user.h"
#include "daily/missions/coffee_mission_controller.h"
#include "daily/missions/coffee_mission_manager.h"
#include "daily/missions/coffee_mission_notify.h"
#include "daily/missions/coffee_mission_reward.h"
#include "daily/missions/coffee_mission_rules.h"
#include "ui/kit/kit.h"
#include "ui/widgets/balloon.h"

namespace velmora {
namespace {

// From the claim to the bulb's effect the waits add up to 0.5 + 0.5 + 0.5 + 0.15 = 1.65 seconds.
// The check mark's 0.3 seconds run alongside the flight and delay nothing.
constexpr float kFlightDelay = 0.5f;
constexpr float kCheckGrowTime = 0.3f;
constexpr float kFlightTime = 0.5f;
constexpr float kSideOffset = 100;
constexpr Vec3 kControlOffset{30, 70, 0};
constexpr Vec3 kLandingOffset{0, 65, 0};
constexpr float kStampEndScale = 0.7f;
constexpr float kPressDelay = 0.5f;
constexpr float kPressDepth = 50;
constexpr float kPressTime = 0.15f;
constexpr float kBalloonWidth = 600;
constexpr float kStampShake = 14;
constexpr float kStampShakeTime = 0.35f;
constexpr float kDescriptionSize = 32;

const Color kStampAvailable = Color::Hex(0xffe9a8);
const Color kStampDone = Color::Hex(0xc8efb4);
const Color kStampNotDone = Color::Hex(0xe9dcc6);

}  // namespace

void CoffeeMissionItem::Build(Node& root, int position) {
  root.Add<Group>();
  // Under the row, so that its claim button takes its own taps.
  kit::Box(root)
      .Stretched()
      .Named(fmt::format("Mission {}", position + 1))
      .TapArea(&CoffeeMissionItem::OnMissionItemTap);
  const kit::Box row = kit::Box(root).Stretched().ListRow(150);
  m_Icon = row.Icon("icons/cup", 96);
  const kit::Box text = row.Flexible().Column(8);
  // Two lines at one size, so that a long task in some language reads as large as its neighbours.
  m_Description = text.Label({}, kit::Wrapped(kit::Inked(kDescriptionSize)));
  m_Progress = text.Sized(0, 44).Meter();
  const kit::Box stamp = row.Child("Stamp", Vec2(150, 120));
  m_StampBackground = stamp.Sized(120, 120).Sprite("kit/circle", kStampNotDone);
  m_StampRect = stamp.Child("StampImage", Vec2(110));
  m_StampImage = kit::Box(*m_StampRect).Stretched().Sprite(MissionStamp(0));
  m_Checkmark = stamp.Hidden().Icon("icons/check", 96).node;
  m_ClaimButton = stamp.At(0, -8)
                      .Named(fmt::format("Claim {}", position + 1))
                      .Sized(150, 80)
                      .Button("BUTTON_CLAIM", &CoffeeMissionItem::OnClaimMission, kit::Tone::Go);
  m_BalloonPoint = kit::Box(root).At(Anchor::Top, 0, 10).Child("BalloonPoint");
}

void CoffeeMissionItem::Setup(const std::string& key, int stage, CoffeeMissionNormalReward& reward, int position) {
  m_Key = key;
  m_Reward = &reward;
  m_Stage = stage;
  m_Position = position;
  const CoffeeSingleMissionData* mission = CoffeeMissionManager::instance->Find(key);
  const MissionProgress* progress = User::data->coffee_mission_progress.Find(key);
  // A key missing from the master list gives an amount of 0, and a stage past the mission's tasks
  // falls back to its last amount.
  const int amount = mission ? mission->AmountOf(stage).value_or(mission->Total()) : 0;
  if (mission) m_Icon->SetPicture(mission->icon);
  m_Description->SetText(Localizes::GetAmount(key, amount));
  // The bar stops at this task's amount while the caption shows the mission's whole counter: 30
  // counted towards a task of 20 fills the bar and reads 30 over 20.
  m_Progress->SetProgress(progress ? std::min(progress->progress, amount) : 0, amount);
  m_Progress->Caption().SetText(StringExtensions::FormatCoin(progress ? progress->progress : 0) + "/" +
                                StringExtensions::FormatCoin(amount));
  m_StampImage->SetPicture(MissionStamp(stage));
  // A flight leaves the stamp hidden and shrunk to 0.7, so a row that is used again must undo both
  // before the state decides what shows.
  m_StampRect->SetActive(true);
  m_StampRect->SetLocalScale(1);
  m_StampRect->SetLocalEuler(Vec3(0));
  SetupUIState();
}

RewardState CoffeeMissionItem::questState() const { return QuestState(m_Key, m_Stage); }

// Derives what is visible from the task's state alone: the button only while it can be claimed,
// the check only once it is claimed, the bar and the stamp until then.
void CoffeeMissionItem::SetupUIState() {
  const RewardState state = questState();
  m_Progress->node.SetActive(state != RewardState::Opened);
  m_StampRect->SetActive(state != RewardState::Opened);
  m_ClaimButton->node.SetActive(state == RewardState::Openable);
  m_Checkmark->SetActive(state == RewardState::Opened);
  m_Checkmark->SetLocalScale(1);
  m_StampBackground->SetTint(state == RewardState::Opened     ? kStampDone
                             : state == RewardState::Openable ? kStampAvailable
                                                              : kStampNotDone);
}

CoffeeMissionController& CoffeeMissionItem::Screen() const { return *node.FindInParents<CoffeeMissionController>(); }

void CoffeeMissionItem::OnClaimMission() {
  const std::string taskName = m_Description->Text();
  // A refused claim ends here, before anything on the screen has changed.
  if (!ClaimCoffeeMissionTask(m_Key, m_Stage, taskName)) return;
  CoffeeMissionController& screen = Screen();
  screen.SetupNotifyButtonStage(m_Stage);
  HapticManager::VibrateWeak();
  Tweens().ShakeRotation(m_StampRect, Vec3(0, 0, kStampShake), kStampShakeTime);
  // The count goes up before the routine starts, and the flag records that this row owes exactly
  // one decrement.
  screen.AddFlyStamp();
  m_IsRemoveStamp = true;
  m_ClaimButton->node.SetActive(false);
  m_Progress->node.SetActive(false);
  m_StampBackground->SetTint(kStampDone);
  StartRoutine(MoveToRewardStar());
}

Routine CoffeeMissionItem::MoveToRewardStar() {
  const Handle<CoffeeMissionNormalReward> chest = m_Reward;
  // Read before the first wait, so a claim made in another row while this stamp flies cannot
  // change the answer. The chest is held locally for the same reason: the row's own handle may
  // point elsewhere by then.
  const bool isStageDone = chest->stageRewardState() == RewardState::Openable;
  // The shake lasts 0.35 seconds, so it is over before the rotation tween of the flight begins.
  co_await Seconds(kFlightDelay);
  m_Checkmark->SetActive(true);
  m_Checkmark->SetLocalScale(0);
  Tweens().Scale(m_Checkmark, 1, kCheckGrowTime).Eased(Ease::OutBack);

  // The stamp crosses the screen above the rows, on a bow to the right.
  Node& stamp = *m_StampRect;
  const Vec3 start = stamp.Position();
  stamp.SetParent(Handle<Node>(&Screen().BalloonParent()));
  const Vec3 bulb = chest->BulbPosition(m_Position);
  const Vec3 target = bulb + kLandingOffset;
  const Vec2 direction = Vec2(target - start);
  const float length = glm::length(direction);
  // The flight's direction turned a quarter clockwise and scaled to 100. A flight straight up by
  // 300 has the direction (0, 300) and gets the side (100, 0), which is to the right. A stamp
  // already at its target has no direction, and the test avoids dividing by zero.
  const Vec2 side = length > 0.00001f ? Vec2(direction.y, -direction.x) / length * kSideOffset : Vec2(0);
  const Vec3 middle = (start + target) / 2.f + Vec3(side, 0);
  Tweens().Rotate(stamp, Vec3(0), kFlightTime);
  Tweens().Scale(stamp, kStampEndScale, kFlightTime);
  // A Catmull-Rom curve runs through its points: the bowed middle, then 70 above and 30 beside the
  // bulb, then the landing point 65 above it.
  co_await Tweens()
      .Path(stamp, {middle, bulb + kControlOffset, target}, kFlightTime, PathShape::CatmullRom)
      .Eased(Ease::InOutQuad);

  co_await Seconds(kPressDelay);
  // Presses the stamp from 65 above the bulb down to 15 above it.
  co_await Tweens().Move(stamp, stamp.Position() - Vec3(0, kPressDepth, 0), kPressTime).Eased(Ease::Linear);
  stamp.SetActive(false);
  // The stamp belongs to this row again, hidden, for the next stage.
  stamp.SetParent(Handle<Node>(&node));
  // The chest may have gone during the waits. The bulb reacts first, and the chest is opened only
  // by the stamp whose claim completed the stage.
  if (chest) {
    chest->ActiveEffectStampAction(m_Position);
    if (isStageDone) chest->ClaimReward();
  }
  // Cleared before the count goes down, so that a later OnDisable does not take the same stamp off
  // twice.
  m_IsRemoveStamp = false;
  Screen().RemoveFlyStamp();
}

void CoffeeMissionItem::OnDisable() {
  // Taking the flag and clearing it in one step settles the debt once; a row without a stamp in
  // flight leaves the count alone.
  if (!std::exchange(m_IsRemoveStamp, false)) return;
  if (const auto screen = node.FindInParents<CoffeeMissionController>()) screen->RemoveFlyStamp();
}

void CoffeeMissionItem::OnMissionItemTap() {
  const CoffeeSingleMissionData* mission = CoffeeMissionManager::instance->Find(m_Key);
  // Only a task that is still out of reach explains itself; one that is claimable or claimed
  // ignores the tap.
  if (questState() != RewardState::Unopenable || !mission) return;
  const int amount = mission->AmountOf(m_Stage).value_or(mission->Total());
  auto& balloon = Screen().BalloonParent().Child("Detail").Build<MessageBallon>();
  balloon.node.SetPosition(m_BalloonPoint->Position());
  balloon.Init(Localizes::GetAmount(mission->detail_description_key, amount));
  balloon.LimitBalloonWidth(kBalloonWidth);
}

}  // namespace velmora
