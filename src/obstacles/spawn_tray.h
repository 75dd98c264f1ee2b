#pragma once

#include "levels/level_data.h"
#include "puzzle/forward.h"
#include "puzzle/game_element.h"

namespace engine {
class WorldLabel;
}

namespace velmora {

/// A machine on the board that holds a stack of trays, and pushes the next one out whenever its exit is clear.
class SpawnTray final : public Component, public GameElement, public GameElementCanEdit, public PackContainer {
 public:
  /// The tray that it last pushed out or found on its exit.
  Handle<PackCoffee> packBlockSpawnTray;

  void Build(Node& root);
  /// Makes its trays, and a body that fits them.
  void Init(const SpawnTrayData& data);
  void Setup();

  // ---- In the level builder
  /// A collider over its body, by which the builder picks it, and the builder's hidden outline around it, unless it is
  /// the pointer's ghost. Its trays are the builder's to paint.
  void OnAppearInLevelBuilder();
  /// The builder's pick shows its outline.
  void Select() override;
  void DeSelect() override;
  /// Its queue in order, each tray by its kind, colours and ice.
  std::vector<PackCoffeeData> QueueRecords() const;
  /// Puts these trays in place of its queue. The old ones go at the end of the frame.
  void ReplaceQueue(const std::vector<PackCoffeeData>& trays);

  std::vector<GameElementType> GameElementTypes() override;
  Node& Obj() override { return node; }
  /// The waiting trays; the last comes out next.
  const Handles<PackCoffee>& StackPack() const { return stackPack; }
  int PackCount() const { return static_cast<int>(stackPack.size()); }
  /// The exit. Casts pass through it.
  BoxCollider& BoxCheckOverlap() const { return *m_BoxCheckOverlap; }

  /// The colliders of the trays and glued pairs that stand on the exit.
  Handles<BoxCollider> GetPacksBlock() const;
  /// At the start of play: tells the trays on the exit that they block it.
  void CheckPackBlock();
  /// Lets the next tray peek out.
  void SpawnPackInQueue();
  /// Pushes the next tray out if the exit is clear, once a push under way has ended.
  void CheckSpamPack();
  /// A tray that blocked the exit comes back, so the one that took its place goes back in.
  void Undo(PackCoffee& packCoffee);

  /// Takes a waiting tray off the stack, for the wand or a revive. `OnPackTaken` follows once it is out of the way.
  void TakePack(PackCoffee& pack);
  void OnPackTaken();

 private:
  void OnStart() override;
  void BuildBody(int places);
  void MakeTrays(const std::vector<PackCoffeeData>& records);
  Routine coCheckSpawmPack();
  void SpawnPack();
  void OnPackArrived(PackCoffee& pack);
  void OnCurrentPackMove(const PackCoffee& pack);
  void Recall(PackCoffee& pack);
  void SetSizeBox(const PackCoffee& pack);
  float PeekDepth(const PackCoffee& pack) const;
  void UpdateText();

  Handle<WorldLabel> m_Text;
  Handle<Node> m_Content, m_Body, m_Outline;
  float m_BodyLength = 0;
  Handle<BoxCollider> m_BoxCheckOverlap;
  Handle<ClipPlayer> m_Anim;
  Handles<PackCoffee> stackPack;
  /// Every tray that it was filled with.
  Handles<PackCoffee> m_Packs;
  Tween m_Push, m_NextPeek;
};

}  // namespace velmora
