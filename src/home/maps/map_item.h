#pragma once

#include "core/prelude.h"

namespace velmora {

struct MapScenery;

/// Shows a share of a mesh, from the bottom up, however the mesh moves or grows.
class RevealRenderAmount : public Component {
 public:
  /// 0 hides all of it, 1 shows all.
  void SetRenderAmount(float p);
  float RenderAmount() const { return m_Amount; }

 private:
  void OnStart() override { RefreshPosition(); }
  void OnLateUpdate() override { RefreshPosition(); }
  void RefreshPosition();

  float m_Amount = 1;
};

/// A marker that climbs a part as its bricks are laid. The build panel shows the bricks still needed over it.
class ItemProgressImage : public Component {
 public:
  void Build(Node& root);

  /// The top of the climb, as a world height.
  void Setup(float highestY);
  void InitModelPosition(int maxProgress, int progress);
  void MoveModelPosition(int maxProgress);
  Vec3 ModelPosition() const { return m_Model->Position(); }

 private:
  float Step(int maxProgress) const;

  Handle<Node> m_Model;
  Handle<Node> m_Target;
};

/// A part of a map while it is being built: it rises from the ground brick by brick over a pale outline of itself,
/// and hands over to its finished model when full.
class MapItem : public Component {
 public:
  static constexpr float m_FlyUpDistance = 2;

  void Build(Node& root, const MapScenery& scenery, int part);

  int Progress() const { return m_Progress; }
  /// Kept within 0 ... MaxProgress + 1.
  void SetProgress(int progress);
  int MaxProgress() const { return m_MaxProgress; }
  void SetMaxProgress(int maxProgress) { m_MaxProgress = maxProgress; }
  bool IsReady() const { return m_IsReady; }
  ItemProgressImage& ItemProgress() const { return *m_ItemProgress; }

  void Setup(int progressAmount, Handle<Node> completeModelObject, bool isReady);
  /// One brick, when ready.
  void IncreaseItemProgress();
  /// Pops up from above, and takes bricks once it has landed.
  void ShowUp();
  void SetRevealRendersWithProgress();
  /// A full part gives way to its finished model.
  void ShowEffect();

 private:
  float HighestY() const;

  int m_Progress = 0;
  int m_MaxProgress = 100;
  bool m_IsReady = false;
  bool m_EndSoundPlay = false;
  Vec3 m_OriginalScale = kOne;
  Handle<Node> m_Built;
  Handle<Node> m_Outline;
  Handle<ItemProgressImage> m_ItemProgress;
  Handle<Node> m_CompleteModelObject;
};

}  // namespace velmora
