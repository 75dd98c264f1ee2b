/*
 * Builds the node trees of the reward chain's step widget, its screen and its button, and stores
 * the handles that their other code works on. The screen lays six holders along a snaking path,
 * each with a fixed slot, a step widget and a destination node for the slide. The widget,
 * destination and arrow lists are filled in path order, and the controller relies on that, as it
 * pairs them by index.
 */
#include "economy/reward_chain/joy_bundle_button.h"
#include "economy/reward_chain/joy_bundle_item.h"
#include "economy/reward_chain/joy_bundles_controller.h"
#include "home/widgets/coin_status.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kRewardY = 46;
constexpr float kRewardSize = 200;
constexpr Vec2 kClaimButtonSize{240, 92};
constexpr float kClaimButtonY = 64;
constexpr float kLockSize = 80;

// The path snakes down the screen: left to right, down, right to left, down, left to right.
constexpr float kColumnX = 170;
// In path order: the index is the place, and each destination is worked out from the entry before.
// Positions are centres, with y growing upwards.
constexpr std::array<Vec2, JoyBundlesController::kPlaces> kPlacePositions{
    {{-kColumnX, 240}, {kColumnX, 240}, {kColumnX, -150}, {-kColumnX, -150}, {-kColumnX, -540}, {kColumnX, -540}}};
// Where the claimed step goes: the place before the first, off the screen's edge.
constexpr Vec2 kBeforeFirst{-kColumnX - 2 * kColumnX - 60, 240};
constexpr float kArrowSize = 64;
// Each arrow between two places, and its turn: the picture points down.
constexpr std::array<std::pair<Vec2, float>, JoyBundlesController::kPlaces - 1> kArrows{
    {{{0, 240}, 90}, {{kColumnX, 45}, 0}, {{0, -150}, -90}, {{-kColumnX, -345}, 0}, {{0, -540}, 90}}};

}  // namespace

// The root carries the group that the slide moves and fades, while the visible card sits in a
// child, so that the pulse can scale the card without touching the root.
void JoyBundleItem::Build(Node& root, int place) {
  root.Sized(kSize).Add<Group>();
  const kit::Box look = kit::Box(root).Stretched().Child("Look");
  m_Look = look.node;
  // Two full-size backgrounds lie in the same spot, one for a waiting step and one for the next
  // step.
  m_BackgroundObjArray[0] = look.Stretched().Named("Waiting").Card(0).node;
  m_BackgroundObjArray[1] = look.Stretched().Named("Next").Card(0, kit::Tone::Gold).node;

  const kit::Box reward = look.At(0, kRewardY).Child("Reward", Vec2(kRewardSize));
  reward.Named(fmt::format("Rewards {}", place)).TapArea(&JoyBundleItem::OnItemTap);
  m_JoyBundleRewardItem = reward.Child("Single", Vec2(150)).Build<JoyBundleRewardItem>(150.f);
  m_RewardChessParentTransform = reward.Child("Chest", Vec2(kRewardSize));

  m_ClaimButton = look.At(Anchor::Bottom, 0, kClaimButtonY)
                      .Named(fmt::format("Claim {}", place))
                      .Sized(kClaimButtonSize.x, kClaimButtonSize.y)
                      .Button({}, &JoyBundleItem::TryClaimItem, kit::Tone::Go);
  m_CostText = m_ClaimButton->Caption();

  // On the card's corner, where it hides no text.
  const kit::Box lock = look.At(Anchor::TopLeft, 44, -46).Child("Lock", Vec2(kLockSize));
  lock.node.Add<Group>();
  m_LockObject = lock.node;
  // Both lock pictures share one parent with its own group, so the lock can be faded as a whole;
  // the open one starts hidden.
  m_LockOnObject = lock.Named("Closed").Icon("icons/lock", kLockSize).node;
  m_LockOffObject = lock.Named("Open").Hidden().Icon("icons/lock_open", kLockSize).node;

  m_ClaimedShield = look.Stretched(6, 6, 6, 12).Hidden().Child("Shield");
  m_ClaimedShield->Add<Image>(kit::kInk.WithAlpha(0.32f)).SetRadius(30);
  m_ClaimCheckmark = look.At(Anchor::TopRight, -46, -46).Hidden().Icon("icons/check", 110).node;

  m_ClaimParticle = look.At(0, kRewardY).Child("Sparkle");
  // Hangs on the root and not on the card, so it does not take part in the pulse.
  m_RewardParent = kit::Box(root).At(0, kRewardY).Child("Claimed");
  m_PingPongScale = kit::Pulse(m_Look, 0.045f, 1.1f);
  // Off from the start; a step has to switch the pulse on.
  m_PingPongScale->SetEnabled(false);
}

void JoyBundlesController::Build(Node& root) {
  const kit::Overlay screen(root);
  screen.Stretched().Child("Backdrop").Add<Image>(kWhite).SetGradient(Color::Hex(0x7a4fd6), Color::Hex(0xe0588f));
  screen.Stretched().Sprite("kit/pattern", kWhite.WithAlpha(0.12f)).SetTiled({200, 200});
  screen.Stretched().Child("Shield").Add<PointerArea>();

  screen.At(0, 655).Hero("events/reward_chain", 190);
  screen.At(0, 535).Sized(600, 116).Ribbon("TITLE_REWARD_CHAIN", kit::Tone::Gold);
  m_TimerText = screen.At(0, 446).TimerTag();
  screen.Pinned(Anchor::TopLeft, 22, -30).Child("Coins").Build<CoinStatus>();
  screen.Pinned(Anchor::TopRight, -22, -22).CloseButton(&JoyBundlesController::OnKeyBack);

  const kit::Box path = screen.At(0, 0).Child("Path");
  // Arrow i lies midway between places i and i + 1: between heights 240 and -150 that is 45.
  // ResetItemData shows an arrow by this index when the step after it is shown. As the picture
  // points down, a turn of 90 makes it point right and -90 left.
  for (const auto& [position, turn] : kArrows) {
    Node& arrow = path.At(position.x, position.y).Icon("icons/arrow", kArrowSize).node;
    arrow.Turned(0, 0, turn).Add<Group>();
    m_ArrowList.push_back(arrow);
  }
  for (int place = 0; place < kPlaces; ++place) {
    const Vec2 position = kPlacePositions[place];
    const kit::Box holder =
        path.At(position.x, position.y).Child(fmt::format("Place {}", place + 1), JoyBundleItem::kSize);
    const Vec2 before = place == 0 ? kBeforeFirst : kPlacePositions[place - 1];
    // The path's place shows where steps have run out.
    holder.Stretched(8, 8, 8, 12).Child("Slot").Add<Image>(kWhite.WithAlpha(0.14f)).SetRadius(30);
    // Given relative to the holder, because the widget moves within it. Place 1 at (170, 240)
    // follows (-170, 240), so its destination is (-340, 0); for place 0, kBeforeFirst gives (-400,
    // 0).
    m_DestinationTransformList.push_back(holder.At(before.x - position.x, before.y - position.y).Child("Destination"));
    // Starts at the holder's origin, the spot to which ResetItemTransform returns it after a
    // slide.
    m_JoyBundleItemList.push_back(holder.At(0, 0).Child("Step").Build<JoyBundleItem>(place + 1));
  }
  const kit::Box thanks = screen.At(0, -90).Sized(620).Column(20);
  // Starts transparent; ResetItemData fades it in when no step is left to show.
  m_ThanhkYouText = thanks.node.Add<Group>(0.f);
  thanks.Hero("icons/chest_purple_open", 300);
  thanks.Label("MESSAGE_REWARD_CHAIN_THANK_YOU", kit::Wrapped(kit::Outlined(44)));

  // Covers the whole screen and takes the taps while CoSlide has it switched on, so that no step
  // is tapped as it moves.
  m_InvisibleShield = screen.Stretched().Hidden().Child("InvisibleShield");
  m_InvisibleShield->Add<PointerArea>();
}

void JoyBundleButton::Build(Node& root) {
  BuildButton(root, "events/reward_chain", {}, &JoyBundleButton::OpenJoyBundle);
  kit::Bob(m_Button->Icon(), 4);
}

}  // namespace velmora
