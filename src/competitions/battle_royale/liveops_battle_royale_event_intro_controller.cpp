/*
 * Adds an info button and the pot's amount to an intro popup. Build makes the label empty, OnWake
 * fills it from the battle's reward, and the button opens the tutorial as a screen of its own.
 */
#include "competitions/battle_royale/liveops_battle_royale_event_intro_controller.h"

#include "competitions/battle_royale/battle_royale_data.h"
#include "core/string_extensions.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kInfoSize = 72;
constexpr float kCorner = 44;
constexpr Vec2 kPotSize{220, 84};

}  // namespace

void LiveopsBattleRoyaleEventIntroController::Build(Node& root) {
  const kit::Box stage(root);
  stage.Named("Info")
      .At(Anchor::TopLeft, kCorner, -kCorner)
      .RoundButton("icons/info", &LiveopsBattleRoyaleEventIntroController::OnClickTutorial, kit::Tone::Video,
                   kInfoSize);
  const kit::Box pot = stage.Pinned(Anchor::TopRight, -12, -8).Child("Pot", kPotSize);
  pot.At(-76, 0).Icon("icons/coin", 64);
  m_PotText = pot.At(34, 0).Sized(148, 60).Label({}, kit::Aligned(kit::Outlined(40), TextAlign::Left));
}

void LiveopsBattleRoyaleEventIntroController::OnWake() {
  // A reward without coins gives a null pot here, which is shown as an amount of 0.
  const auto pot = LiveOpsBattleRoyaleData::Get().battleReward.coins();
  m_PotText->SetText(Format("x{0}", StringExtensions::FormatCoin(pot ? pot->amount : 0)));
}

void LiveopsBattleRoyaleEventIntroController::OnClickTutorial() {
  // The callback tells the shared information screen which topic to show; hideTopScreen is false
  // so that the intro stays visible beneath.
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [](InformationController& info) { info.Init(InformationType::BattleRoyaleTutorial); });
}

}  // namespace velmora
