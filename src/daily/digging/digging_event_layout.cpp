/*
 * Lays out the digging screen and the chests on its bar, leaving the content to be filled in
 * later. The screen's Build makes the frame from the top down and keeps handles to the nodes that
 * change; the chest row and the stage parent stay empty here. The display holds the camera's
 * picture and a separate parent for silhouettes, so 3D objects and flat outlines share one square.
 * A chest's Build makes the marks of all its statuses, and ChangeStatus picks among them.
 */
#include "daily/digging/digging_event_controller.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"

namespace velmora {
namespace {

constexpr float kDisplaySize = 360;
constexpr float kDisplayY = -40;
constexpr float kBarWidth = 560;
constexpr float kBarY = -440;
constexpr float kChestSize = 96;
constexpr float kStageY = -1010;
constexpr float kFinishY = -730;
constexpr float kFinishWidth = 560;
constexpr float kFinishHeight = 560;
constexpr float kFinishTrophySize = 260;
constexpr float kFinishTrophyY = 90;
constexpr float kFinishTextY = -170;

}  // namespace

void DiggingEventController::Build(Node& root) {
  const kit::Page page(root, "DIGGING_EVENT_TITLE", &DiggingEventController::OnKeyBack,
                       {.top = Color::Hex(0xf6dcb2), .bottom = Color::Hex(0xc98d57)});
  m_TutorialButton = page.header.Pinned(Anchor::Left, 22, -2)
                         .Named("Help")
                         .RoundButton("icons/question", &DiggingEventController::OnTutorialButtonTap);
  // Offsets from the top of this box run downwards as negatives, such as -440 for the bar and
  // -1010 for the stages. Each is set on its own, so making one part taller does not push the next
  // one down.
  const kit::Box top = page.Pinned(Anchor::Top).Sized(kit::Box(page).Width(), 1450).Area();

  // The display: a camera of its own draws the stage's items into a picture.
  const kit::Box display = top.Pinned(Anchor::Top, 0, kDisplayY).Child("Display", Vec2(kDisplaySize));
  display.Stretched(-12, -12, -12, -12).Card(0);
  auto& picture = display.Stretched().Child("Picture").Add<Image>(kWhite);
  m_DisplayImage = picture.node;
  m_ShadowParent = display.Stretched().Child("Silhouettes");
  m_TimeText = display.At(Anchor::Top, 0, 4).TimerTag();
  // Starts hidden, as a skip has a meaning only while the display's clip plays.
  m_SkipAnimButton =
      display.At(Anchor::BottomRight, -90, 50).Named("Skip").Sized(160, 72).Hidden().Button("BUTTON_SKIP");
  m_SkipAnimButton->onClick.Add(this, &DiggingEventController::OnSkipAnimButtonTap);

  // The chests of the stages, on the bar of the run.
  const kit::Box bar = top.Pinned(Anchor::Top, 0, kBarY).Child("Chests", Vec2(kBarWidth, 150));
  // Eight units larger than the bar each way, 568 by 36 against 560 by 28, so it shows as a rim
  // around the fill.
  bar.At(0, -30).Sized(kBarWidth + 8, 36).Child("Track").Add<Image>(Color::Hex(0x8c5630)).SetRadius(18);
  m_Progress = bar.At(0, -30).Sized(kBarWidth, 28).Child("Bar").Add<Image>(Color::Hex(0x58c437));
  m_Progress->SetFillMethod(FillMethod::FromLeft).SetRadius(14);
  // Over the chest of the stage being dug, pointing down at it.
  m_CurrentChest = bar.At(0, 100).Child("Marker", Vec2(56));
  kit::Bob(kit::Box(*m_CurrentChest).Stretched().Icon("icons/arrow", 56), 6);
  m_ChestPanel = bar.At(0, 0).Child("Row");

  m_PickaxeQuantity = top.Pinned(Anchor::Top, 0, -640).Sized(220, 70).Pill("icons/pickaxe");
  m_PickaxeQuantity->node.SetName("Pickaxes");

  // Has no size of its own, so stages are placed about a point.
  m_StageParent = top.Pinned(Anchor::Top, 0, kStageY).Child("Stages", Vec2(0));
  // Where the stage stood: the run's trophy on paper.
  m_FinishText = top.Pinned(Anchor::Top, 0, kFinishY).Hidden().Sized(kFinishWidth, kFinishHeight).Child("AllFound");
  const kit::Box finish = kit::Box(*m_FinishText).Stretched().Well(kFinishHeight);
  finish.At(0, kFinishTrophyY).Icon("icons/trophy", kFinishTrophySize);
  finish.At(0, kFinishTextY).Sized(kFinishWidth - 60, 150).Label("DIGGING_ALL_FOUND", kit::Wrapped(kit::Inked(48)));
  m_RevealAllButton = top.Pinned(Anchor::Bottom, 0, 40)
                          .Named("RevealAll")
                          .Hidden()
                          .Button("BUTTON_REVEAL_ALL", &DiggingEventController::OnRevealAllButtonTap, kit::Tone::Build);
}

// The index given here only goes into node names. Taps and claims use m_StageIndex, which
// InitChestStatus sets, so that call has to follow; it also fills the empty name and hides the
// marks that do not fit the status.
void DiggingRewardStatus::Build(Node& root, const std::string& picture, int stageIndex) {
  root.Sized(Vec2(kChestSize + 30, 150));
  const kit::Box box(root);
  m_Chest = box.At(0, 10).Named(fmt::format("Chest {}", stageIndex)).Chest(picture, kChestSize);
  m_Chest->onChestTap = Bind([this](Chest&) { OnChestTap(); });
  m_NameText = box.At(Anchor::Bottom, 0, 4).Sized(128, 36).Label({}, kit::Outlined(24));
  m_NameText->SetShrinkToFit(20);
  m_ButtonClaim = box.At(Anchor::Bottom, 0, -10)
                      .Named(fmt::format("Claim {}", stageIndex))
                      .Sized(120, 60)
                      .Button("BUTTON_CLAIM", &DiggingRewardStatus::OnButtonClaimTap, kit::Tone::Go);
  m_DoneImage = box.At(Anchor::BottomRight, -10, 20).Icon("icons/check", 56).node;
}

}  // namespace velmora
