// A checkpoint row of the pass screen, and its two reward cells.

#include "liveops/season_pass/season_pass_item.h"
#include "liveops/season_pass/season_pass_reward_item.h"
#include "liveops/season_pass/season_pass_single_item.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// The pass screen's layout uses the same offset for its headings, so the two must change together.
// A column 286 wide centred at 190 starts at 190 - 143 = 47, which just clears the disc's half
// width of 46.
constexpr float kColumnX = 190;
constexpr float kRewardSize = 120;
constexpr float kRewardY = 34;
constexpr Vec2 kClaimButtonSize{170, 64};
constexpr float kDiscSize = 92;
constexpr float kLockSize = 64;
constexpr Color kGrey = Color::Hex(0x4a2616).WithAlpha(0.35f);

}  // namespace

void SeasonPassSingleItem::Build(Node& root, int checkPointIndex, bool isGold) {
  m_IsGoldItem = isGold;
  const std::string column = isGold ? "Gold" : "Free";
  root.Sized(kSize).Add<Group>();
  const kit::Box cell(root);
  const kit::Box face = cell.Stretched().Child("Face");
  m_Background = face.Stretched().Card(0, isGold ? kit::Tone::Gold : kit::Tone::Neutral).node.Get<Image>();
  m_HiddenButton = face.Named(fmt::format("{} {}", column, checkPointIndex)).TapArea(&SeasonPassSingleItem::OnItemTap);

  // The single cell and the chest share this one spot and size, so only one of them should be
  // filled or shown at a time.
  const kit::Box reward = face.At(0, kRewardY).Child("Reward", Vec2(kRewardSize));
  m_SeasonPassRewardItem = reward.Child("Single", Vec2(kRewardSize)).Build<SeasonPassRewardItem>(kRewardSize);
  m_RewardChessParentTransform = reward.Child("Chest", Vec2(kRewardSize));

  m_ClaimedUI = face.Stretched(8, 8, 8, 14).Hidden().Child("Claimed");
  m_ClaimedUI->Add<Image>(kit::kInk.WithAlpha(0.3f)).SetRadius(26);
  kit::Box(*m_ClaimedUI).At(Anchor::BottomRight, -44, 48).Icon("icons/check", 78);
  m_LockObject = face.At(Anchor::TopRight, -34, -34).Hidden().Icon("icons/lock", 56).node;
  m_ClaimButton = face.At(Anchor::Bottom, 0, 40)
                      .Named(fmt::format("Claim {} {}", column, checkPointIndex))
                      .Hidden()
                      .Sized(kClaimButtonSize.x, kClaimButtonSize.y)
                      .Button("BUTTON_CLAIM", {}, kit::Tone::Go);
  // A child of the cell and not of the face, so the face's tap and pulse clips do not scale what
  // flies out. It has the reward's height, so the flight starts from the reward.
  m_FlyOutParent = cell.At(0, kRewardY).Child("FlyOut");

  m_Animation = root.Add<ClipPlayer>();
  // Starts and ends at scale 1, so the loop has no jump.
  m_Animation->Add("PingPongScale", 1.2f).Scale(face, {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}}).Looping();
  m_Animation->Add("ButtonTap", 0.2f).Scale(face, {{0, 1}, {0.08f, 0.93f}, {0.2f, 1, Ease::OutBack}});
}

void SeasonPassItem::Build(Node& root, int checkPointIndex) {
  const kit::Box row(root);
  m_FreePassBG = row.At(-kColumnX, 0).Sized(286, kHeight).Child("FreeColumn").Add<Image>(kWhite).SetRadius(20);
  m_GoldPassBG = row.At(kColumnX, 0).Sized(286, kHeight).Child("GoldColumn").Add<Image>(kWhite).SetRadius(20);

  // Slot 0 is the free cell and slot 1 the gold one; FreePassItem and GoldPassItem rely on this
  // order.
  for (int i = 0; i < 2; ++i) {
    const bool isGold = i == 1;
    Node& cell = row.At(isGold ? kColumnX : -kColumnX, 0).Child(isGold ? "GoldCell" : "FreeCell");
    m_SeasonPassSingleItemList[i] = cell.Build<SeasonPassSingleItem>(checkPointIndex, isGold);
    // The cell makes its claim button without a handler, and the row adds one here, since a claim
    // goes through the row's checkpoint. The cell must be built first for the button to exist.
    cell.Get<SeasonPassSingleItem>()->ClaimButton().onClick.Add(
        this, [this, isGold] { isGold ? ReceiveGoldReward(true) : ReceiveFreeReward(true); });
  }

  const kit::Box middle = row.Child("CheckPoint", Vec2(kDiscSize));
  middle.Icon("shape:disc", kDiscSize).SetTint(kit::kWood);
  m_CheckPointIndexText = middle.Sized(76, 56).Label({}, kit::Outlined(40));
  m_StarIcon = middle.Hidden().Icon("icons/star", 64).node;
  // The lock's centre is 46 + 4 = 50 below the disc's, so it hangs over the disc's lower edge.
  m_LockTransform = middle.At(0, -kDiscSize / 2 - 4).Child("Lock", Vec2(kLockSize));
  kit::Box(*m_LockTransform).Icon("icons/lock", kLockSize);
  m_Effect = row.Child("Effect");

  m_NotClaimableUI = row.Stretched(0, 0, 0, 0).Child("NotClaimable").Add<Image>(kGrey).SetRadius(20);
  m_NotClaimableUI->SetFillMethod(FillMethod::FromTop);
  // The overlay goes over both columns and then the disc, with its lock, over the overlay. In the
  // other order the number and the lock would be greyed too.
  m_NotClaimableUI->node.MoveToLast();
  m_LockTransform->Parent()->MoveToLast();

  Node& lock = *m_LockTransform;
  m_Animation = root.Add<ClipPlayer>();
  m_Animation->Add("SSpass-LockIdle", 2.4f)
      .Scale(lock, {{0, 1}})
      .Rotation(lock, Axis::Z, {{0, 0}, {0.6f, 8}, {1.8f, -8}, {2.4f, 0}})
      .Looping();
  // Hides the lock by holding it at scale 0; the node stays active, so the other clips can bring
  // it back.
  m_Animation->Add("SSpass-UnlockIdle", 0.1f).Scale(lock, {{0, 0}}).Rotation(lock, Axis::Z, {{0, 0}});
  // Ends at scale 0 and no turn, the pose that SSpass-UnlockIdle holds, so the idle clip can
  // follow without a jump.
  m_Animation->Add("SSpass-Unlock", 0.9f)
      .Rotation(lock, Axis::Z, {{0, 0}, {0.15f, 16}, {0.3f, -16}, {0.45f, 0}})
      .Scale(lock, {{0, 1}, {0.5f, 1.3f}, {0.9f, 0, Ease::InBack}});
  // Ends at scale 1, where SSpass-LockIdle starts. Its 0.5 s is the time that CoPlayItemAnimation
  // waits, so the two should stay equal.
  m_Animation->Add("SSpass-Lock", 0.5f).Scale(lock, {{0, 0}, {0.3f, 1.2f, Ease::OutBack}, {0.5f, 1}});
}

}  // namespace velmora
