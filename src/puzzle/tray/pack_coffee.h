#pragma once

#include "levels/level_data.h"
#include "puzzle/forward.h"
#include "puzzle/game_element.h"
#include "puzzle/queue_puzzle.h"

namespace velmora {

/// A tray. It lies on the board until it is tapped, flies to a slot, takes cups of its colours and leaves when full.
///
/// Its nodes: the root, with the collider > the hint's node > `m_Animation` > `tray` > the model, places and carton.
class PackCoffee : public QueuePuzzle::PackElement, public GameElementInteracable, public GameElementCanEdit {
 public:
  // ---- Parts

  /// The body that punches and shakes; ice and the mystery box sit on it.
  Handle<Node> m_Animation;
  /// The model's pivot; keys, locks and rope hooks sit on it.
  Handle<Node> tray;
  Handle<Node> m_TrayModel;
  Handle<Node> m_CartonBox;
  Handle<BoxCollider> m_BoxCollider;
  /// "PackHint" and "PackShake".
  Handle<ClipPlayer> m_AnimHint;
  /// "Done" and "DoneQuick".
  Handle<ClipPlayer> m_Anim;

  // ---- What the level gives it

  std::string PackId;
  std::string LinkedPackId;
  bool m_IsIceBlock = false;
  int m_IceCount = 0;
  bool m_IsMysteryBox = false;
  bool m_IsKey = false;
  bool m_IsLocked = false;
  int m_LockCount = 0;
  bool wasBornInTraySpawner = false;
  LocalTransformData RopeHookLocalTransform;

  // ---- Its obstacles, empty when it has none

  Handle<IceBlock> m_IceBlock;
  Handle<MysteryBox> m_MysteryBox;
  Handle<KeyElement> m_KeyObj;
  Handle<LockElement> m_LockObj;
  Handle<PackGlue> m_PackGlue;
  Handle<PackRope> m_PackRope;
  /// The rope partner.
  Handle<PackCoffee> linkedPack;

  // ---- Play

  bool HasObstacleAbove = false;
  /// Every place is reserved, though cups may still be on their way.
  bool IsFullSlot = false;
  /// It is bound to leave: undo passes it by.
  bool IsPackComlete = false;
  /// Its flight to a slot starts.
  Signal<> onPackMoveToSlot;
  Signal<PackCoffee&> m_OnFullSlots;

  void Build(Node& root, int places);

  virtual void Init(const PackCoffeeData& data);
  /// For a tray that waits in a spawner.
  virtual void Init(const std::vector<ElementColor>& colors, bool isIceBlock);
  /// Once, when the board is laid out: colours the places and makes the obstacles.
  void Setup(QueuePuzzle::ListPackElementController& board) override;

  /// `TRAY` and one kind for each obstacle that it has now.
  std::vector<GameElementType> GameElementTypes() override;
  Node& Obj() override { return node; }
  Handle<BoxCollider> Box() const override { return m_BoxCollider; }
  virtual PackType GetPackType() const;
  virtual bool IsMultiColorInPack() const { return false; }
  bool IsSquare() const { return countSlot == 4; }
  Handle<ListCoffeePackController> ListCoffeePack() const;
  /// The slot that it stands in or flies to.
  Handle<Slot> CurrentSlot() const;

  // ---- Colours

  ElementColor PackColor() const { return m_PackColor; }
  /// Fills `elementColors` from the tray's own colours and paints the blocks.
  virtual void SetColor();
  void SetColorFromEditor() { SetColor(); }
  virtual void SetColorFromEditor(ElementColor color);
  /// Only a two-colour tray takes a list.
  virtual void SetColorFromEditor(const std::vector<ElementColor>& /*colors*/) {}
  /// In the level builder, which lays out no board: paints the blocks from the colours it was given and shows its
  /// obstacles, as play would.
  void OnAppearInLevelBuilder();
  /// The builder's selection: a red outline, whatever covers the tray.
  void Select() override;
  void DeSelect() override;
  /// Shows or hides the symbols as the colour-blind setting says.
  void SetUpColorBlind();
  void RefreshSymbolRotation();

  // ---- Cover

  void CheckAbove(bool isEffect, bool changeColor);
  Routine coCheckAbove(bool isEffect, bool changeColor);
  void SetAbove(bool covered);
  /// Inside a spawner only a lock darkens the tray.
  void SetAboveFromSpawnTray(bool covered);
  void ChangeColor(bool covered);
  void ShowHideOutline(bool shown);
  void ShowHideKeyLock(bool shown);
  void FadeShadow(float alpha, float time);

  /// Uncovered, at rest, and free of ice and lock.
  bool IsReady() const;
  bool IsLocking() const;
  /// Its lock may take a key now.
  bool IsLockReady() const;
  bool IsInsideSpawner() const;

  // ---- Obstacles

  KeyLockType GetKeyLockType() const { return m_KeyLockType; }
  void ChangeKeyLockType(KeyLockType type);
  /// One step of the ice's count-down.
  void IceBreaking(bool playSfx);
  /// The punch of a rope's tray whose pair has come free.
  void PackActive();

  void SetupPackInsideSpawnTray(Node& content);
  void OnSpawnFromTray(float time);
  /// Makes the world point `target` under `parent` its home.
  void ReInitFromSpawnTray(Node& parent, Vec3 target);
  /// Notes that it blocks this spawner's exit.
  void AddSpawnTray(SpawnTray& spawner);
  void clearListSpawnTrayIsBlockedByThisPack();
  void PackUndoToSpawnTray(float time);

  void InitInsidePackGlue(const std::vector<ElementColor>& colors, Node& glueBody);

  void LinkPacksTogether(PackCoffee& other);
  bool IsConnected() const { return static_cast<bool>(linkedPack); }
  /// Makes where it stands now its home.
  void SetupRopeLocalTrasformData();
  void OnCompletePackRope();

  // ---- Tap, flight, filling and leaving

  void Selected() override;
  /// Flies to a slot that the board has given it. `isCheckAllPack` also counts ice down, tests covers and wakes the
  /// spawners; `isShowHint` lets the cups that it will take glow.
  void MoveToPackSlot(Slot& slot, float delay, bool isCheckAllPack, bool isShowHint);
  /// Sets off towards the slot and comes back.
  void MoveToPackSlotFalse(const Slot& slot);
  /// Every place is reserved, its rope partner's too, so it is about to leave.
  bool IsFullWithPartner() const { return IsFullSlot && (!linkedPack || linkedPack->IsFullSlot); }
  /// A cup reserves one of the free places.
  void TakeAwayASlot(const ElementSlot& place);
  /// A cup that jumps back gives its place up.
  void ReturnSlot(ElementSlot& place);
  void OnAddElementComplete(bool isPickPackUp) override;
  Routine MoveOut(bool isPickPackUp) override;
  /// Flies back to its place on the board.
  Routine PackUndo();

  void PlayHint();
  void StopHint();
  void PlayHintAnimation();
  void StopHintAnimation();
  static constexpr float kScaleInTime = 0.25f;
  void ScaleAnimOnStart();

 protected:
  /// How many places each block of the model holds, from the far end.
  virtual std::vector<int> BlockSizes() const { return {countSlot}; }
  /// Fills `m_CartonBox` and gives `m_Anim` its clips.
  virtual void BuildDoneAnimation();
  /// Adds what lets the wand take it.
  virtual void AddClearable();
  virtual Routine coPlayAnim();
  /// The one of the three that has this tray's number of places.
  PackType ByPlaceCount(PackType four, PackType six, PackType eight) const;
  /// Paints every block in the colour of its first place.
  void PaintBlocks();
  /// Tells the key, the glue and the board that the tray is leaving. False, with a warning, the second time.
  bool BeginLeaving();
  /// Reports that it leaves, with its cups, to the events that count them.
  void ReportLeaving() const;
  /// The burst of the slot that it stood in, if any.
  void PlaySlotEffect();

  void OnDestroy() override;

  ElementColor m_PackColor = ElementColor::Green;

 private:
  static constexpr float kShadowStrength = 0.3f;

  void BuildBlocks();
  void MakeObstacles();
  void RememberHome();
  bool IsCoveredNow() const;
  void EnableLockKey(bool enabled);
  void ApplyCover(bool changeColor);
  void RefreshOutline();
  void RefreshShadow();
  void PlayPunchTrayAnimation(Callback onScalingDown, Callback onScalingReset);
  Routine CoPunch(Callback onScalingDown, Callback onScalingReset);
  void IceBreakComplete();
  Routine CoMysteryBoxOpened();

  void SelectRopePair();
  void Shake();
  Routine coMoveToSlot(float delay, Handle<Slot> slot, bool isCheckAllPack, bool isShowHint);
  void TurnWithSwing(Quat localRotation);
  void OnArriveInSlot();
  Routine CoFakeMove(Vec3 slotPosition);
  void AnimVibration();
  void TweenMoveOut();

  Handles<Block> m_Blocks;
  Handle<BlobShadow> m_FakeShadow;
  Handle<Node> m_Outline;
  /// The outline shows when the cover allows it, the tray is on the board and no lock holds it.
  bool m_OutlineWanted = false;
  bool m_OutlineEnabled = true;
  KeyLockType m_KeyLockType = KeyLockType::Gold;

  /// Where undo puts it.
  LocalTransformData m_Home;
  Handle<Node> m_OldParent;
  Handles<SpawnTray> listSpawnTrayIsBlocked;
  Handle<Slot> m_LastSlot;

  /// It is not ready meanwhile, and a flight waits.
  bool m_IsPlayingEffect = false;
  bool isUndo = false;
  bool IsScaling = false;
  int moveOut = 0;
  RoutineHandle m_Punch;
  Tween tweenPunchTray, tweenPackScale, m_TweenShake, m_TweenFadeShadow;
};

}  // namespace velmora
