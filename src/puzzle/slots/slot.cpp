/*
 * Shows one place of the slot bar and moves, blinks and opens it. Build makes the hollow and the
 * burst and must run before Setup, which paints the hollow and may hide it behind an unlock
 * widget. Unlock only asks the controller to add the slot; OnUnlockComplete swaps the widget for
 * the hollow.
 */
#include "puzzle/slots/slot.h"

#include "config/remote/monetization.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/look/cafe_palette.h"
#include "puzzle/slots/unlock_slot.h"

namespace velmora {
namespace {

constexpr Vec2 kSlotSize{4.4f, 7.9f};
// Seven slots stand closer together.
constexpr Vec3 smallSlot{0.9f, 1, 1};
constexpr Color colorFade = Color::Hex(0xff4538);
constexpr float kBlinkTime = 0.2f;
constexpr float kMoveTime = 0.1f;
constexpr float kPopInTime = 0.3f;

// A hollow, all of it just below y 0: a pale rim, the shade under its far edge, and the floor.
Mesh SlotMesh() {
  return Mesh("slot", [] {
    const auto patch = [](Vec2 size, float radius, float y, float z) {
      return Shape::Polygon(RoundedRectContour(size, radius, 4)).At(0, y, z);
    };
    // The patches lie 0.03 apart in height, each covering most of the one below. The shade spans z
    // -3.79 to 3.85 and the floor -3.79 to 3.51, so the shade shows as a strip 0.34 deep at the
    // far edge and not at all at the near one.
    return patch(kSlotSize, 0.85f, -0.09f, 0).Lightened(0.32f) +
           patch(kSlotSize - 0.26f, 0.72f, -0.06f, 0.03f).Shaded(0.76f) +
           patch(kSlotSize - Vec2(0.34f, 0.6f), 0.68f, -0.03f, -0.14f);
  });
}

}  // namespace

void Slot::Build(Node& root) {
  m_Destination = root.Position();
  m_MeshRenderer = root.Child("Model").Add<Model>(SlotMesh(), Material{.unlit = true});
  m_Effect = root.Child("Effect").At(0, 1, 0).Add<ParticleEmitter>(
      ParticleEffect{.colors = {kWhite, Color::Hex(0xffe066), Color::Hex(0xffc929)},
                     .burst = 16,
                     .size = {0.7f, 1.5f},
                     .speed = {5, 11},
                     .cone = 85,
                     .area = {2, 0, 5},
                     .drag = 4,
                     .spin = {-160, 160},
                     .endScale = 0.2f});
}

void Slot::Setup(TypeTheme typeTheme, TraySlotMode traySlotMode, bool isSevenSlotsMode) {
  // The colour is also kept aside, because blinking overwrites the one in the material.
  baseColor = m_MeshRenderer->material.color = PaletteOf(typeTheme).slot;
  // Only the model is narrowed. The node's own scale is left to OnUnlockComplete, which brings it
  // to 1, and the widget gets a narrowed size instead: 4.4 * 0.9 = 3.96 wide.
  if (isSevenSlotsMode) m_MeshRenderer->node.SetLocalScale(smallSlot);
  if (traySlotMode == TraySlotMode::none) return;
  m_UnlockSlot = UnlockSlot::Make(node, traySlotMode, kSlotSize * (isSevenSlotsMode ? Vec2(smallSlot) : Vec2(1)));
  m_MeshRenderer->SetEnabled(false);
}

void Slot::Waring() {
  // A blink that is still running would paint the same colour, so it ends before the new one
  // starts.
  m_Blinking.Kill();
  const auto paint = [this](float share) { m_MeshRenderer->material.color = Lerp(baseColor, colorFade, share); };
  // Four passes go up, down, up and down, so the colour ends on baseColor after 0.8 seconds.
  m_Blinking = Tweens().Value(0, 1, kBlinkTime, paint).Looped(4, LoopMode::Yoyo);
}

void Slot::PlayEffect() { m_Effect->Play(); }

void Slot::MoveNewPosition(Vec3 target, bool isImmediately) {
  // Stored before the move begins, so that Destination gives the end point while the slot is still
  // under way.
  m_Destination = target;
  if (isImmediately) return node.SetPosition(target);
  Tweens().Move(node, target, kMoveTime);
}

void Slot::Unlock() {
  if (!isReady) node.FindInParents<QueuePuzzleCoffeeController>()->AddNewSlot(*this);
}

void Slot::OnUnlockComplete() {
  if (m_UnlockSlot) m_UnlockSlot->SetActive(false);
  m_MeshRenderer->SetEnabled(true);
  Tweens().Scale(node, 1, kPopInTime).Eased(Ease::OutBack);
}

}  // namespace velmora
