// The strawberry juice's screen, its milestones, its bar and its home button.

#include "liveops/strawberry_juice/strawberry_juice_button.h"
#include "liveops/strawberry_juice/strawberry_juice_controller.h"
#include "liveops/strawberry_juice/strawberry_juice_item.h"
#include "liveops/strawberry_juice/strawberry_juice_progress_bar.h"
#include "liveops/strawberry_juice/strawberry_juice_reward_item.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kTopHeight = 250;
constexpr float kPathX = -230;
constexpr float kPathWidth = 18;
constexpr float kNumberSize = 84;
constexpr float kJuiceIconSize = 64;
constexpr float kJuiceIconDrop = 34;
constexpr Vec2 kButtonBarSize{104, 30};
constexpr float kButtonBarLift = 26;
using kit::kTypeFloor;

}  // namespace

void StrawberryJuiceController::Build(Node& root) {
  const kit::Page page(root, "STRAWBERRY_JUICE_TITLE", &StrawberryJuiceController::OnKeyBack,
                       {.top = Color::Hex(0xffe0ea), .bottom = Color::Hex(0xffa9c9)});
  page.node.StretchedX();
  const kit::Box top = page.Pinned(Anchor::Top, 0, -10).Sized(kit::kContentWidth).Column(14);
  const kit::Box row = top.Row(90, 14);
  row.Icon("events/strawberry", 84);
  m_TimerText = row.TimerTag();
  row.Flexible().Area();
  m_TutorialButtonObject =
      row.Named("Info").RoundButton("icons/info", &StrawberryJuiceController::OpenTutorial, kit::Tone::Pink, 76).node;
  m_StrawberryJuiceProgressBar =
      top.Named("Progress").Child("Bar", {kit::kContentWidth, 110}).Build<StrawberryJuiceProgressBar>();

  const auto list = page.Stretched(0, kTopHeight, 0, 20).List(0, 0);
  m_Scroll = list.view;
  m_ContentTransform = list.node;

  // In the list's place once the window is over.
  const kit::Box card = page.Named("Ended").Hidden().At(0, 40).Sized(kit::kContentWidth).Card(620);
  m_EndedNote = card.node;
  const kit::Box ended = card.Column(28);
  ended.Well(300).Hero("events/strawberry", 220);
  ended.Sized(kit::kContentWidth - 120, 110).Label("MESSAGE_EVENT_ENDED", kit::Wrapped(kit::Inked(40)));
  ended.MainButton("BUTTON_CLOSE", &StrawberryJuiceController::OnKeyBack);
}

void StrawberryJuiceItem::Build(Node& root) {
  const kit::Box item(root);
  m_ProgressPrev =
      item.At(kPathX, -kHeight / 4).Sized(kPathWidth, kHeight / 2).Child("Prev").Add<Image>(kWhite).SetRadius(8);
  m_ProgressNext =
      item.At(kPathX, kHeight / 4).Sized(kPathWidth, kHeight / 2).Child("Next").Add<Image>(kWhite).SetRadius(8);
  const kit::Box number = item.At(kPathX, 0).Child("Number", Vec2(kNumberSize));
  m_IndexBG = number.Icon("shape:disc", kNumberSize);
  m_TextIndex = number.Sized(70, 52).Label({}, kit::Outlined(36));
  m_ParticleNextToClaim = number.Hidden().Glow(140, kit::kGold).node;
  m_ParticleNextToClaim->MoveToFirst();

  const kit::Box card = item.At(60, 0).Sized(460, 146).Card(0, kit::Tone::Neutral);
  const kit::Box need = card.At(Anchor::Left, 90, 0).Child("Need", {150, 80});
  need.At(-30, 0).Icon("events/strawberry", 64);
  m_Amount = need.At(36, 0).Sized(80, 56).Label({}, kit::Inked(38));
  m_RewardZone = card.At(80, 0).Child("Reward", Vec2(140));
  m_RewardGroup = m_RewardZone->Add<Group>();
  kit::Box(*m_RewardZone).TapArea(&StrawberryJuiceItem::OnItemTap);
  m_StrawberryJuiceRewardItem =
      kit::Box(*m_RewardZone).Child("Single", Vec2(120)).Build<StrawberryJuiceRewardItem>(120.f);
  m_RewardChessParentTransform = kit::Box(*m_RewardZone).Child("Chest", Vec2(120));
  m_Checkmark = card.At(Anchor::Right, -50, 0).Hidden().Icon("icons/check", 72).node;
  m_LockObject = card.At(Anchor::Right, -50, 0).Hidden().Icon("icons/lock", 60).node;
}

void StrawberryJuiceProgressBar::Build(Node& root, bool compact) {
  const float height = root.Size().y;
  const kit::Box bar = kit::Box(root).Stretched().Row(height, compact ? 2 : 10);
  m_IconImage = bar.Icon("events/strawberry", compact ? 1 : 64);
  m_IconImage->node.SetActive(!compact);
  m_IsCompact = compact;
  m_ProgressFillImage = bar.Flexible().Meter(kit::Tone::Pink);
  const float cell = compact ? height * 1.3f : 96;
  const kit::Box reward = bar.Child("Reward", Vec2(cell));
  m_RewardContainerObject = reward.node;
  m_StrawberryJuiceRewardItem = reward.Child("Single", Vec2(cell)).Build<StrawberryJuiceRewardItem>(cell);
  m_RewardChessParentTransform = reward.Child("Chest", Vec2(cell));
}

void StrawberryJuiceButton::Build(Node& root) {
  BuildButton(root, "events/strawberry", {}, &StrawberryJuiceButton::OnButtonTap);
  // A smaller strawberry, higher up, so that the bar across the disc's foot leaves it whole.
  m_Button->Icon().node.Sized(kJuiceIconSize, kJuiceIconSize).At(0, -kJuiceIconDrop);
  // The bar stands on the countdown's tag, which grows with its type when the column is drawn smaller, so that the
  // two texts never cover each other.
  m_ProgressBar = kit::Box(*m_Button->Caption().node.Parent())
                      .At(Anchor::Top, 0, kButtonBarLift)
                      .Child("Bar", kButtonBarSize)
                      .Build<StrawberryJuiceProgressBar>(true);
  m_ClaimItemParticle = kit::Box(m_Button->Face()).Child("Sparkle");
  Enlist(*this);
}

// A crowded column is drawn smaller and sets its tags in larger type; the bar on the tag grows as much as its count
// needs to read at the type floor too, and no more, so that it leaves the strawberry what it can.
bool StrawberryJuiceButton::Arrange() {
  const float column = node.Parent() ? std::clamp(node.Parent()->LocalScale().x, 0.01f, 1.f) : 1;
  const float scale = std::max(1.f, kTypeFloor / (m_ProgressBar->Meter().Caption().Style().size * column));
  if (scale == m_BarScale) return false;
  m_BarScale = scale;
  m_ProgressBar->node.SetLocalScale(scale);
  m_ProgressBar->node.SetAnchoredPosition({0, kButtonBarLift * scale});
  return true;
}

}  // namespace velmora
