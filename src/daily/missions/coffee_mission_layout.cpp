/*
 * Builds the node tree of the mission screen and stores the handles that the rest of the
 * controller works through. From top to bottom the popup gets the timer, the chests, the stage
 * tabs and the mission rows. The shield, the grand claim button and the balloon layer are then
 * added to the root, in that order, because each has to lie above what came before.
 */
#include "core/localizes.h"
#include "daily/missions/coffee_mission_controller.h"
#include "daily/missions/coffee_mission_item.h"
#include "daily/missions/coffee_mission_reward.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// Sizes the picture list, the chests and the tabs' dots. The tab captions are written out one by
// one, so another number of stages needs changes there and in the pictures too.
constexpr int kStageChests = 3;
constexpr float kChestSize = 124;
constexpr float kChestPlace = 140;
constexpr float kGrandSize = 156;
constexpr float kChestRowHeight = 230;
constexpr float kRowHeight = 150;
constexpr float kRowSpacing = 12;
constexpr float kGrandClaimWidth = 150;
constexpr float kGrandClaimHeight = 80;
const char* const kStageChestPictures[kStageChests] = {"icons/chest_green", "icons/chest_blue", "icons/chest_purple"};

}  // namespace

void CoffeeMissionController::Build(Node& root) {
  auto popup = kit::Popup(root, "EVENT_NAME_COFFEE_MISSION", &CoffeeMissionController::ClosePopup,
                          {.ribbon = kit::Tone::Build, .width = 680, .spacing = 18});
  m_CloseButton = popup.close;
  m_TutorialButton = popup.At(Anchor::TopLeft, 26, -30)
                         .Named("Help")
                         .RoundButton("icons/question", &CoffeeMissionController::OnTutorialButtonTap);
  m_TimeText = popup.TimerTag();

  const kit::Box chests = popup.Area(kChestRowHeight);
  m_BackgroundContainer = chests.Stretched().Child("Background");
  const kit::Box background(*m_BackgroundContainer);
  // Three places of 140 with 6 each for spacing make 438, which leaves the right side of the area
  // to the grand chest.
  const kit::Box stageRow = background.Pinned(Anchor::Left, 0, 0)
                                .Sized(kStageChests * (kChestPlace + 6), kChestRowHeight)
                                .Row(kChestRowHeight, 6);
  m_StageChests = stageRow.node;
  for (int stage = 0; stage < kStageChests; ++stage) {
    const kit::Box place = stageRow.Child(fmt::format("Chest {}", stage + 1), Vec2(kChestPlace, kChestRowHeight));
    m_Rewards.push_back(place.node.Build<CoffeeMissionNormalReward>(kStageChestPictures[stage], kChestSize));
  }
  const kit::Box grand = background.Pinned(Anchor::Right, 0, 10).Child("Grand Chest", Vec2(kGrandSize));
  m_GrandReward = grand.node.Build<CoffeeMissionReward>("icons/gift_red", kGrandSize);

  m_ButtonsStage = popup.Tabs({kit::Plain(Localizes::Get(LocalizedKey::BUTTON_STAGE, 1)),
                               kit::Plain(Localizes::Get(LocalizedKey::BUTTON_STAGE, 2)),
                               kit::Plain(Localizes::Get(LocalizedKey::BUTTON_STAGE, 3))},
                              Bind([this](int stage) { OnStageButtonTap(stage); }));
  m_ButtonsStage->node.Add<Group>();
  for (int stage = 0; stage < kStageChests; ++stage) {
    Node& tab = m_ButtonsStage->Tab(stage).node;
    tab.SetName(fmt::format("Stage {}", stage + 1));
    // Each dot starts hidden, and its place in the list is its stage, counted from 0; only the
    // node names count from 1.
    m_StageDots.push_back(kit::Box(tab).Hidden().At(Anchor::TopRight, -16, -10).Badge().node);
  }

  const kit::Box rows = popup.Column(kRowSpacing);
  m_MissionParent = rows.node;
  // All the rows are made here once, up to the limit. A row's position also picks its bulb in the
  // stage chest, so the order of the list matters.
  for (int position = 0; position < kMaxMissions; ++position) {
    m_MissionItemList.push_back(rows.Child(fmt::format("Row {}", position + 1), Vec2(rows.Width(), kRowHeight))
                                    .Build<CoffeeMissionItem>(position));
  }

  m_Shield = kit::Box(root).Stretched().Hidden().Child("Shield");
  // The shield needs an area of its own to catch the pointer; shown, it keeps taps from the popup
  // below.
  m_Shield->Add<PointerArea>();
  // Over the shield, so that it is the one control left; it comes up under the grand chest.
  m_ClaimButton = kit::Box(root)
                      .Named("Claim Grand")
                      .Hidden()
                      .Sized(kGrandClaimWidth, kGrandClaimHeight)
                      .Button("BUTTON_CLAIM", &CoffeeMissionController::OnClaimRewardButtonTap, kit::Tone::Go);
  // Comes last so that it lies over everything else. It carries the flying stamps as well as the
  // bubbles, so a stamp leaves its row to pass above the others.
  m_BalloonParent = kit::Box(root).Stretched().Child("Balloons");
}

}  // namespace velmora
