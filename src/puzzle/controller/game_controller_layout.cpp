/*
 * Builds the game scene's nodes and joins them up in one pass. The level controller comes first,
 * because the win and loss signals and the level plaque are tied to it. The bars, the puzzle's UI
 * and the status displays hang under one UI node with a Group of its own, while the animation
 * layer, the tap screen and the shield are its siblings and stay outside that Group. Handles to
 * the parts that change during play are kept in the controller's fields.
 */
#include "boosters/booster_bar.h"
#include "boosters/hud/coin_status_in_game.h"
#include "boosters/hud/fever_controller.h"
#include "boosters/hud/floating_effect.h"
#include "boosters/hud/token_status.h"
#include "core/localize_elements.h"
#include "devtools/debug/level_name_pointer_handle.h"
#include "home/settings/btn_settings.h"
#include "levels/vl_level_controller.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/geometry.h"
#include "puzzle/tutorial/tap_screen_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

using namespace geometry;

constexpr float kTopBarHeight = 136;
// Far off with a narrow view, so that a tray looks the same size anywhere on the board.
constexpr float kCameraDistance = 320;
constexpr Vec3 kCameraFocus{0, 0, -12.4f};

void BuildCamera(Node& root) {
  root.Turned(kCameraPitch, 0, 0);
  // Needs the turn above, since Forward depends on it: the camera backs away from the focus along
  // its own line of sight.
  root.SetPosition(kCameraFocus - root.Forward() * kCameraDistance);
  auto& camera = root.Add<Camera>();
  // The second argument is the depth of the slot bar along the line of sight, so the view width is
  // made to fit at the bar and not at the focus.
  camera.KeepInView({kViewWidth, 0}, glm::dot(Vec3(0, 0, kSlotBarZ) - root.Position(), root.Forward()));
  // The planes lie at 256 and 384, so only what is within 64 of the focus in depth is drawn.
  camera.nearDistance = kCameraDistance * 0.8f;
  camera.farDistance = kCameraDistance * 1.2f;
  camera.SetBackground(kit::kTable);
}

}  // namespace

void GameController::Build(Node& root) {
  m_LevelController = root.Add<VL_LevelController>();
  onComplete.Add(m_LevelController.Get(), &VL_LevelController::OnLevelComplete);
  onFailed.Add(m_LevelController.Get(), &VL_LevelController::OnFailed);
  BuildCamera(root.Child("Camera"));

  m_Canvas = Node::Create("Canvas");
  m_Canvas->Add<Canvas>();
  Node& ui = m_Canvas->Child("UI").Stretched();
  m_CanvasGroup = ui.Add<Group>();
  queuePuzzleCoffeeController = root.Child("Puzzle").Build<QueuePuzzleCoffeeController>(ui);
  ui.Child("FloatingEffects").Build<FloatingEffectController>();
  feverController = ui.Child("Fever").Build<FeverController>();
  BuildTopBar(ui);
  m_TokenStatus = ui.Child("TokenStatus").Build<TokenStatus>();
  // Starts hidden, so its pointer area is there to be switched on when input has to be blocked.
  m_BlockRaycast = ui.Child("BlockRaycast").Stretched().Hidden();
  m_BlockRaycast->Add<PointerArea>();
  m_BoostersCanvasGroup = BuildBoosterBar(ui).GetOrAdd<Group>();

  m_Animation = m_Canvas->Child("Animation").Stretched();
  auto& taps = m_Canvas->Child("TapScreen").Build<TapScreenController>();
  taps.OnTapScreen.Add(this, &GameController::StopHint);
  taps.OnInactivityTimeout.Add(this, &GameController::StartHint);

  // Unlike BlockRaycast this starts shown, so the scene begins under black.
  shieldGame = m_Canvas->Child("Shield").Stretched().Add<Image>(kBlack);
  shieldGame->node.Add<PointerArea>();
}

void GameController::BuildTopBar(Node& ui) {
  const kit::Box bar(ui.Child("TopBar").Pinned(Anchor::Top).Sized(0, kTopBarHeight).StretchedX());
  m_TopUICanvasGroup = bar.node.Add<Group>();
  bar.Pinned(Anchor::Left, 18, 0).Child("Coins").Build<CoinStatusInGame>();

  const kit::Box plaque = bar.Named("Level").Sized(212, 68).At(0, 0).Area();
  plaque.node.Add<Image>(kit::kInk).SetRadius(34);
  plaque.node.Add<LevelNamePointerHandle>();
  m_TextLevel = plaque.Stretched(16, 6, 16, 6).Label({}, kit::Inked(36, kWhite));
  // The callback outlives this method, so it holds its own handle to the text instead of referring
  // to locals.
  m_LevelController->showLevelNumber = [text = Handle(m_TextLevel->node.Add<LocalizedKeyText>())](int level) {
    text->SetText(LocalizedKey::LEVEL_NUMBER_FORMAT, level);
  };
  m_HardLevelLabel =
      plaque.Named("Hard").Hidden().At(Anchor::Bottom, 0, -12).Badge("TEXT_HARD_LEVEL_LABEL").node.Add<Group>(0.f);

  bar.Pinned(Anchor::Right, -22, 0).Child("Gear").Build<BtnSettings>();
}

}  // namespace velmora
