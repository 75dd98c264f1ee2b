// The win streak's tower, its floors and drones, its home button and the bar under the play button.

#include "liveops/win_streak/drone_controller.h"
#include "liveops/win_streak/win_streak_button.h"
#include "liveops/win_streak/win_streak_controller.h"
#include "liveops/win_streak/win_streak_floor.h"
#include "liveops/win_streak/win_streak_progress_bar.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace {

// The header takes a 10 offset, an 80 row, a 10 gap and an 80 message, 180 in all, so a tower view
// starting at 190 clears it by 10.
constexpr float kHeaderHeight = 190;
// The track, the markers and each floor's point take this same x; the numbered points stay on the
// bar only while all three share it.
constexpr float kBarX = -250;
constexpr float kBarWidth = 44;
constexpr float kPointSize = 96;
constexpr float kCardX = 70;
constexpr Vec2 kCardSize{470, 200};
constexpr float kDroneSize = 54;
constexpr float kFallDistance = 140;

}  // namespace

void LiveOpsWinStreakController::Build(Node& root) {
  const kit::Page page(root, "EVENT_NAME_WIN_STREAK", &LiveOpsWinStreakController::OnKeyBack,
                       {.top = Color::Hex(0xcfe7ff), .bottom = Color::Hex(0x8fc3f5)});
  page.node.StretchedX();
  const kit::Box header = page.Pinned(Anchor::Top, 0, -10).Sized(kit::kContentWidth).Column(10);
  // Low enough to leave a two-line message some air above the tower.
  const kit::Box row = header.Row(80, 14);
  m_RemainTime = row.TimerTag();
  row.Flexible().Area();
  m_TutorialButton =
      row.Named("Info")
          .RoundButton("icons/info", &LiveOpsWinStreakController::TutorialButtonTap, kit::Tone::Video, 76)
          .node;
  m_DesciptionText = header.Sized(0, 80).Label("MESSAGE_WIN_STREAK", kit::Wrapped(kit::Inked(28)));

  const kit::Box view = page.Stretched(0, kHeaderHeight, 0, 20).Well(0);
  m_Background = view.Stretched(6).Sprite("kit/pattern", kWhite.WithAlpha(0.25f)).SetTiled({200, 200});
  m_ScrollRect = view.Stretched(6).Child("Tower").Add<ScrollView>();
  m_ScrollRect->onScrolled.Add(this, [this](float position) { UpdateBackgroundPosition(position); });
  m_Content = m_ScrollRect->Content();
  // Later children are drawn over earlier ones, so the order here is the bar, then the floors,
  // then the markers.
  const kit::Box content(*m_Content);

  const kit::Box track = content.Pinned(Anchor::Top, kBarX, 0).Child("Bar", {kBarWidth, 0});
  m_ProgressParent = track.node;
  track.Stretched().Child("Track").Add<Image>(kit::kInk.WithAlpha(0.55f)).SetRadius(kBarWidth / 2);
  // An inset of 6 on each side leaves a fill 32 wide, so its radius is 22 - 6 = 16, half its
  // width, and its ends stay round.
  m_FilledProgress = track.Stretched(6, 6, 6, 6).Child("Fill").Add<Image>(kit::kGold).SetRadius(kBarWidth / 2 - 6);
  m_FilledProgress->SetFillMethod(FillMethod::FromBottom);
  m_LineParent = track.Stretched(6, 0, 6, 0).Child("Lines");

  m_Floors = content.Pinned(Anchor::Top, 0, -40).Sized(kit::kContentWidth).Column(0).node;

  // The markers get a container of their own at the track's x, because inside the track they would
  // be drawn under the floors. Drones and arrow are anchored to its bottom edge, so their heights
  // count up from the foot of the tower.
  const kit::Box markers = content.Pinned(Anchor::Top, kBarX, 0).Child("Markers", {kBarWidth, 0});
  m_DronzeObject =
      markers.At(Anchor::Bottom, 0, 0).Child("Drones", Vec2(kDroneSize * 2.4f, kDroneSize)).Build<DroneController>();
  const kit::Box arrow = markers.At(Anchor::Bottom, 0, 0).Child("Arrow", {150, 64});
  m_ProgressArrow = arrow.node;
  arrow.At(0, 0).Icon("shape:disc", 72).SetTint(kit::kAlert);
  m_ProgressArrowText = arrow.At(0, 0).Sized(60, 48).Label({}, kit::Outlined(34));

  // Added to the root last, so that while it is shown it lies over the whole page and its
  // PointerArea takes the taps meant for what is below. It starts hidden, or the page could not be
  // used.
  m_BlockRaycastShield = kit::Box(root).Stretched().Hidden().Child("BlockRaycastShield");
  m_BlockRaycastShield->Add<PointerArea>();
}

void LiveOpsWinStreakFloor::Build(Node& root) {
  const kit::Box floor(root);
  const kit::Box point = floor.At(kBarX, 0).Child("Point", Vec2(kPointSize));
  m_FloorPoint = point.node;
  m_FloorIcon = point.Icon("shape:disc", kPointSize);
  m_FloorNumber = point.Sized(80, 60).Label({}, kit::Outlined(40));
  m_Effect = point.Child("Effect");

  const kit::Box card = floor.At(kCardX, 0).Sized(kCardSize.x, kCardSize.y).Card(0, kit::Tone::Neutral);
  m_Card = card.node;
  const kit::Box chest = card.At(Anchor::Left, 90, 10).Child("Chest", Vec2(140));
  m_ChestParent = chest.node;
  m_Chest = chest.Chest("icons/chest_blue", 140);
  m_Chest->onChestTap = Bind([this](Chest&) { OnInfomationButtonTap(); });
  m_RewardZone = card.At(60, 38).Sized(270, 100).Rewards(88);
  // The button and the check mark below both start hidden, so a freshly built floor claims neither
  // state.
  m_ClaimButton = card.At(Anchor::Bottom, 60, 40)
                      .Named("Claim")
                      .Hidden()
                      .Sized(190, 64)
                      .Button("BUTTON_CLAIM", &LiveOpsWinStreakFloor::CollectReward, kit::Tone::Go);
  m_ClaimedMark = card.At(Anchor::BottomRight, -50, 50).Hidden().Icon("icons/check", 80).node;
  m_SpawnRewardPoint = card.At(60, 26).Child("FlyOut");
  // The point was created before the card, so it moves to the end of the siblings to be drawn over
  // it.
  m_FloorPoint->MoveToLast();
}

// Builds three drones in a row and the clips that show, drop and refill them. Drones go from the
// right: index 2 falls first, then index 1, and index 0 has no falling clip.
void DroneController::Build(Node& root) {
  m_Animator = root.Add<ClipPlayer>();
  std::array<Handle<Node>, 3> drones;
  for (int i = 0; i < 3; ++i) {
    const float x = (float(i) - 1) * kDroneSize * 0.8f;
    drones[i] = kit::Box(root).At(x, i == 1 ? 12 : 0).Child(fmt::format("Drone {}", i + 1), Vec2(kDroneSize));
    kit::Box(*drones[i]).Icon("win_streak/drone", kDroneSize);
    kit::Bob(*drones[i], 6, 1.6f + 0.3f * float(i));
  }
  // Each idle clip sets the scale of all three drones, so it shows the right number whatever
  // played before: for two drones the scales are 1, 1 and 0.
  const auto idle = [&](std::string_view name, int shown) {
    Clip& clip = m_Animator->Add(std::string(name), 0.1f);
    for (int i = 0; i < 3; ++i)
      clip.Scale(*drones[i], {{0, i < shown ? 1.f : 0.f}}).Alpha(drones[i]->GetOrAdd<Group>(), {{0, 1}});
  };
  idle(ONE_DRONE_IDLE, 1);
  idle(TWO_DRONE_IDLE, 2);
  idle(THREE_DRONE_IDLE, 3);
  const auto fall = [&](std::string_view name, int falling) {
    Node& drone = *drones[falling];
    m_Animator->Add(std::string(name), 0.7f)
        .Anchored(drone, Axis::Y,
                  {{0, drone.AnchoredPosition().y}, {0.7f, drone.AnchoredPosition().y - kFallDistance, Ease::InQuad}})
        .Rotation(drone, Axis::Z, {{0, 0}, {0.7f, -40}})
        .Alpha(drone.GetOrAdd<Group>(), {{0, 1}, {0.7f, 0}})
        .Event(0.69f, [drone = drones[falling], y = drone.AnchoredPosition().y] {
          // The drone is hidden by scale first, so it is not seen jumping back. Then its place,
          // turn and alpha are restored, since the refill animates scale alone. The height is
          // captured when the clip is built, because by now the fall has changed it.
          drone->SetLocalScale(0);
          drone->At(drone->AnchoredPosition().x, y).Turned(0, 0, 0);
          drone->Get<Group>()->SetAlpha(1);
        });
  };
  fall(DRONE_FALLING_TO_2, 2);
  fall(DRONE_FALLING_TO_1, 1);
  // Both outer slots start from 0, even if the middle drone was still there, and the last one
  // waits 0.2 seconds so that they pop up one after the other.
  Clip& refill = m_Animator->Add(std::string(DRONE_REFILL), 0.6f);
  refill.Scale(*drones[0], {{0, 1}});
  refill.Scale(*drones[1], {{0, 0}, {0.3f, 1.2f, Ease::OutBack}, {0.4f, 1}});
  refill.Scale(*drones[2], {{0, 0}, {0.2f, 0}, {0.5f, 1.2f, Ease::OutBack}, {0.6f, 1}});
}

void LiveOpsWinStreakButton::Build(Node& root) {
  BuildProgressButton(root, "win_streak/drone", "icons/star", &LiveOpsWinStreakButton::OnLiveOpsWinStreakButtonTap);
  m_DroneIcon = m_Button->Icon();
  // The streak on a badge in the corner facing the notice's, as the other buttons carry their counts.
  kit::Plate& streak =
      kit::Box(m_Button->Face()).Named("Streak").At(Anchor::TopLeft, 18, -16).Badge(kit::Plain("0"), kit::Tone::Go);
  m_WinstreakBadge = streak.node;
  m_WinstreakCount = streak.Caption();
}

void WinstreakProgressBar::Build(Node& root) {
  // Behind the play button, as large as it, until it grows to hold the bar.
  Node& background = root.Parent()->Child("StreakBackground");
  background.MoveToFirst();
  // The background is a child of the play button's node, not of the small bar, so that stretching
  // follows the button's size. It stays inactive until the bar needs the room.
  background.Stretched().SetActive(false);
  background.Add<Image>(kit::kWood.WithAlpha(0.75f)).SetRadius(44);
  m_HomePlayButtonBackground = background;

  root.Anchored(Anchor::Bottom).Sized(320, 46).At(0, -27);
  const kit::Box bar(root);
  // Icon, meter and badge all hang under this label, so hiding it hides the whole bar while the
  // component's own node stays active and its routine can go on.
  const kit::Box label = bar.Stretched().Hidden().Child("Label");
  m_WinstreakLabel = label.node;
  m_WinstreakLabelCanvas = label.node.Add<Group>();
  label.At(Anchor::Left, 24, 0).Icon("win_streak/drone", 52);
  m_FilledProgress = label.Stretched(60, 2, 0, 2).Meter(kit::Tone::Video);
  m_PlayProgressNotifyIcon = label.At(Anchor::TopRight, -6, -4).Hidden().Badge().node;
  m_ProgressBarAnim = label.node.Add<ClipPlayer>();
  m_ProgressBarAnim->Add("ChangeWinstreakValue", 0.3f)
      .Scale(m_FilledProgress->Caption().node, {{0, 1}, {0.15f, 1.3f}, {0.3f, 1}});
  m_ProgressBarAnim->Add("FullProgress", 0.5f).Scale(label.node, {{0, 1}, {0.25f, 1.08f}, {0.5f, 1}});
  // The clip ends at the scale it starts from, so the loop has no visible jump.
  m_ProgressBarAnim->Add("FullProgressIdle", 1.6f).Scale(label.node, {{0, 1}, {0.8f, 1.03f}, {1.6f, 1}}).Looping();
}

}  // namespace velmora
