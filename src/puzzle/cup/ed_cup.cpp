/*
 * Runs the glow of an express cup and its call for the countdown. Build makes the emitter at scale
 * zero, and Attach ties it to a cup's jumps: a jump clears the glow, and a jump back asks for it
 * again. Both must come before PlayEffect, which uses the two handles without testing them.
 */
#include "puzzle/cup/ed_cup.h"

#include "core/audio_manager.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/cup_coffee.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr char EDCupShowSFX[] = "Spawn_ED";
constexpr float kGlowGrowTime = 2;
constexpr float kPopupDelay = 0.3f;

}  // namespace

Handle<EDCup> ExpressPart(const ConveyorItem& item) {
  return item.GetColor() == ElementColor::ED ? EDCup::Of(item.node) : nullptr;
}

void EDCup::Build(Node& root) {
  m_Eff = root.Child("Glow")
              .At(0, geometry::kCupHeight, 0)
              .Scaled(0)
              .Add<ParticleEmitter>(ParticleEffect{.colors = {Color::Hex(0xffe066), kWhite},
                                                   .rate = 7,
                                                   .loop = true,
                                                   .size = {0.4f, 0.8f},
                                                   .speed = {0.6f, 1.2f},
                                                   .cone = 70,
                                                   .radius = 0.4f,
                                                   .endScale = 0.2f,
                                                   .followNode = true});
}

void EDCup::Attach(CupCoffee& cup) {
  coffeeCup = cup;
  cup.OnJump.Add(this, &EDCup::StopEffect);
  cup.OnBackJump.Add(this, &EDCup::PlayEffect);
}

void EDCup::PlayEffect() {
  // The belt asks for the glow at every update, so one that already plays must not start growing
  // again. A cup that is refused here gets its next chance at a later update or jump back.
  if (m_Eff->IsPlaying() || !GameController::instance->IsEDPopupAppeared || !IsOutMachine()) return;
  Tweens().Scale(m_Eff, 1, kGlowGrowTime).Eased(Ease::OutBack);
  m_Eff->Play();
}

void EDCup::StopEffect() { m_Eff->Clear(); }

void EDCup::ShowRushPopup() { StartRoutine(CoShowRushPopup()); }

bool EDCup::IsOutMachine() const { return coffeeCup->IsOutMachine(); }

Routine EDCup::CoShowRushPopup() {
  // Both conditions must hold in the same test, so a screen that is still open holds the call back
  // even when the game is ready.
  co_await Until([] { return ScreenManager::IsNoMoreScreen() && GameController::instance->IsGameReady; });
  co_await Seconds(kPopupDelay);
  AudioManager::PlaySfx(EDCupShowSFX);
  GameController::instance->OnDeliveryCupAppear(node);
}

}  // namespace velmora
