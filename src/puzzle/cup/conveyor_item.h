#pragma once

#include <deque>

#include "core/prelude.h"
#include "puzzle/geometry.h"
#include "puzzle/queue_puzzle.h"

namespace velmora {

/// A point of the belt to move to.
struct MoveItemData {
  Vec3 pos = kZero;
  /// It is the belt's front.
  bool IsFirstQueue = false;
};

/// Anything that rides the belt: a cup, a coin or an event token.
class ConveyorItem : public QueuePuzzle::Element {
 public:
  /// 0 is the front; from 32 on it is inside the machine.
  int IndexInConveyor = geometry::kOffBeltIndex;

  bool IsOutMachine() const { return IndexInConveyor <= geometry::kLastVisibleBeltIndex; }
  /// Slides to the point once its earlier slides are nearly done, or stands there at once when `time` is 0.
  void UpdatePosition(MoveItemData target, float time, int index);
  /// Rides in through these points when the level starts.
  void UpdatePositionOnStart(std::vector<Vec3> points, int index);
  virtual void SetScale(Vec3 value, float time, Ease ease = Ease::OutQuad);

  /// Whether it can leave the front now. A cup that says yes has reserved its place.
  virtual bool ItemCanCollect() = 0;
  /// Sends it on its way, and ends when the next item may follow.
  virtual Routine CollectItem(bool isFirstItem) = 0;

 protected:
  /// An item that follows another off the belt first has to reach the front.
  bool HasReachedFront() const { return !isMoving && IsFirstQueue; }
  /// Drops the slides under way and those that wait.
  void CancelSlides();
  /// Slides have been asked for, or, below 0, have ended one way or another.
  virtual void CountSlide(int /*change*/) {}
  virtual void OnSlideStart() {}
  void OnDestroy() override;

  /// Belt moves are ignored meanwhile.
  bool isJumping = false;

 private:
  struct Slide {
    MoveItemData target;
    float time;
  };

  void StartNextSlide();
  void HandOverNear(const MoveItemData& target);
  void StopSlide();

  bool isMoving = false;
  bool IsFirstQueue = false;
  std::deque<Slide> queuePos;
  bool m_IsSlideCounted = false;
  Tween m_Slide, m_RideIn, tweenScale;
};

}  // namespace velmora
