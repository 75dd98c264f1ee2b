/*
 * Moves an item along the belt through a queue of slides, each starting when the one before is
 * close to its point. CountSlide goes up as a slide is queued and down once when it stops or is
 * dropped, so a subclass can keep a running total.
 */
#include "puzzle/cup/conveyor_item.h"

namespace velmora {
namespace {

// A slide hands over to the next one this close to its point, so that a running belt never stands still.
constexpr float kHandOverDistance = 0.5f;
constexpr float kRideInTime = 1;

}  // namespace

void ConveyorItem::UpdatePosition(MoveItemData target, float time, int index) {
  if (isJumping) return;
  IndexInConveyor = index;
  if (time == 0) {
    CancelSlides();
    node.SetPosition(target.pos);
    IsFirstQueue = target.IsFirstQueue;
    return;
  }
  CountSlide(1);
  queuePos.push_back({target, time});
  if (!isMoving) StartNextSlide();
}

void ConveyorItem::UpdatePositionOnStart(std::vector<Vec3> points, int index) {
  IndexInConveyor = index;
  m_RideIn = Tweens().Path(node, std::move(points), kRideInTime);
}

void ConveyorItem::SetScale(Vec3 value, float time, Ease ease) {
  tweenScale.Kill();
  if (time == 0) {
    node.SetLocalScale(value);
  } else {
    tweenScale = Tweens().Scale(node, value, time).Eased(ease);
  }
}

void ConveyorItem::StartNextSlide() {
  const Slide slide = queuePos.front();
  queuePos.pop_front();
  m_RideIn.Kill();
  OnSlideStart();
  // The slide before has handed over, and would only be overruled.
  StopSlide();
  isMoving = true;
  m_IsSlideCounted = true;
  m_Slide = Tweens()
                .Move(node, slide.target.pos, slide.time)
                .OnUpdate([this, target = slide.target] { HandOverNear(target); })
                .OnComplete([this] {
                  // A slide with no successor runs on to its exact point after handing over, and
                  // gives its count back only here.
                  if (!isMoving) StopSlide();
                });
}

void ConveyorItem::HandOverNear(const MoveItemData& target) {
  if (!isMoving || glm::distance(node.Position(), target.pos) > kHandOverDistance) return;
  // Cleared within 0.5 of the point, so HasReachedFront can be true slightly before the item comes
  // to rest.
  isMoving = false;
  IsFirstQueue = target.IsFirstQueue;
  if (!queuePos.empty()) StartNextSlide();
}

void ConveyorItem::StopSlide() {
  m_Slide.Kill();
  if (std::exchange(m_IsSlideCounted, false)) CountSlide(-1);
}

void ConveyorItem::CancelSlides() {
  m_RideIn.Kill();
  StopSlide();
  // Waiting slides were counted when queued: with one under way and two waiting, this gives back
  // two after StopSlide gave back one.
  CountSlide(-static_cast<int>(queuePos.size()));
  queuePos.clear();
  isMoving = false;
}

void ConveyorItem::OnDestroy() { CancelSlides(); }

}  // namespace velmora
