#pragma once

#include "levels/level_data.h"
#include "puzzle/forward.h"
#include "puzzle/game_element.h"

namespace velmora {

/// Two trays glued end to end. They are covered and tapped as one, and need a free slot each.
class PackGlue final : public Component,
                       public GameElementInteracable,
                       public GameElementCanEdit,
                       public PackContainer {
 public:
  void Build(Node& root, PackGlueType type);
  void Init(const PackGlueData& data);

  const Handles<PackCoffee>& Packs() const { return packs; }
  PackGlueType GetPackGlueType() const { return packGlueType; }
  /// The first of its trays, other than this one, that still exists.
  Handle<PackCoffee> GetRemainingPack(const PackCoffee& tray) const;

  std::vector<GameElementType> GameElementTypes() override;
  Node& Obj() override { return node; }
  Handle<BoxCollider> Box() const override { return m_BoxCollider; }
  void EnableBoundColliderAndDisablePacksCollider(bool isEnable);

  bool CanMove() const;
  void Selected() override;
  /// The builder's pick: both trays in their red outlines, and the glue's rim red too, since they move as one.
  void Select() override;
  void DeSelect() override;

  void CheckAbove(bool isPlayEffect);
  /// The uncovered look.
  void PackGlueActive(bool isPlayEffect);
  /// Joins the trays again after an undo, unless one of them is full.
  void ShowGlue();
  void HideGlue() { glueObj->SetActive(false); }

  void PlayHint();
  void StopHint();
  /// Ends a hint, shake or punch.
  void ComeToRest();
  /// The glue stretches and snaps.
  Routine CoPlayAnimAudioOnSelected();

 private:
  bool AreAllPacksReady() const;
  Routine CoSeparate();
  void Refuse();
  Routine CoCheckAbove(bool isPlayEffect);
  void PaintGlue(bool lit);
  void OnDestroy() override;

  Handles<PackCoffee> packs;
  PackGlueType packGlueType = PackGlueType::fourSlots;
  Handle<BoxCollider> m_BoxCollider;
  /// "PackHint" and "GluePlay".
  Handle<ClipPlayer> m_Anim, m_GlueAnim;
  /// Holds the trays and the glue.
  Handle<Node> m_AnimationObject;
  Handle<Node> glueObj;
  bool isSepareting = false;
  bool noObstacleAbove = false;
  bool m_IsLit = true, m_IsPicked = false;
  Tween packGlueShake, m_Punch;
};

}  // namespace velmora
