/*
 * Flies one build token from its holder to the part being built, then returns it to the pool. The
 * brick is laid at launch, so the flight itself is only for show; a fast token lays its further
 * bricks on landing. Landing is also when the panel checks for an empty wallet or a finished map.
 * `m_InstanceCount` is shared by all tokens and counts those in the air.
 */
#include "home/maps/currency_model.h"

#include "core/audio_manager.h"
#include "core/pool_manager.h"
#include "home/maps/build_panel.h"
#include "home/maps/map.h"
#include "home/maps/map_holder_controller.h"
#include "home/maps/map_item.h"

namespace velmora {
namespace {

constexpr float kMidpointSpread = 2;
constexpr float kMidpointRise = 2;
constexpr float kEndScale = 0.1f;
constexpr float kLeastTurn = 540;
constexpr float kMostTurn = 900;

// The token of the build currency, as its icon draws it: a teal hexagon with a gold rim and a coffee bean on each face.
Shape TokenShape() {
  const Color teal = Color::Hex(0x3fd6cf);
  const Color gold = Color::Hex(0xffc929);
  // The bean is shaped once and used on both faces, turned over for the lower one, so the token
  // looks right as it spins.
  const Shape bean = Shape::Ellipsoid({0.26f, 0.1f, 0.36f}, 8).Colored(Color::Hex(0x8a5230), Color::Hex(0xb86e34)) +
                     Shape::Box({0.04f, 0.05f, 0.5f}).At(0, 0.08f, 0).Colored(Color::Hex(0x4a2616));
  const Shape face =
      Shape::Cylinder(0.62f, 0.22f, 6, 0.06f).At(0, -0.11f, 0).Colored(teal.Shaded(0.85f), Lerp(teal, kWhite, 0.3f)) +
      Shape::Torus(0.56f, 0.07f, 6, 6).At(0, 0.11f, 0).Colored(gold) +
      Shape::Torus(0.56f, 0.07f, 6, 6).At(0, -0.11f, 0).Colored(gold) + bean.At(0, 0.12f, 0) +
      bean.Turned(180, 0, 0).At(0, -0.12f, 0);
  // Standing up, facing the camera's side of the world.
  return face.Turned(90, 0, 0).Turned(0, 135, 0).Scaled(0.75f);
}

}  // namespace

int CurrencyModel::m_InstanceCount = 0;

void CurrencyModel::Build(Node& root) { root.Add<Model>(Mesh("map/token", TokenShape), Material{.gloss = 0.7f}); }

void CurrencyModel::StartMoving(Handle<BuildPanel> buildPanel, bool isFastBuild, int tokenUse) {
  ++m_InstanceCount;
  m_IsFlying = true;
  const Handle<Map> map = buildPanel->MapHolder().CurrentMap();
  // Read before the brick is laid: that brick may finish the part, and the current item could then
  // be the next one.
  const Vec3 target = map->CurrentItem()->ItemProgress().ModelPosition();
  buildPanel->LayBrick();

  node.SetLocalPosition(kZero);
  const Vec3 start = node.Position();
  // The midpoint is lifted by 2 and shifted sideways by up to 2, so tokens in a stream take
  // different arcs. From height 0 to a part at height 4, the path passes through 2 + 2 = 4
  // halfway.
  const Vec3 middle = (start + target) / 2.f + Vec3(Random::Range(-kMidpointSpread, kMidpointSpread), kMidpointRise, 0);
  Tweens().Path(node, {start, middle, target}, m_MoveTime, PathShape::CatmullRom).Eased(Ease::Linear);
  Tweens().Rotate(node, Vec3(0, Random::Range(kLeastTurn, kMostTurn), 0), m_MoveTime).Eased(Ease::Linear);
  // The three tweens last equally long, and this one carries the landing for them all.
  Tweens()
      .Scale(node, kEndScale, m_MoveTime)
      .Eased(Ease::Linear)
      .OnComplete([this, buildPanel, map, isFastBuild, tokenUse, target] {
        buildPanel->PlayTokenLanding(target);
        if (map && !map->IsMapComplete()) {
          buildPanel->CheckOutOfTokens();
          buildPanel->ZoomInItem(map->CurrentItem()->node);
        }
        Land(buildPanel, isFastBuild, tokenUse);
      });
}

void CurrencyModel::Land(Handle<BuildPanel> buildPanel, bool isFastBuild, int tokenUse) {
  buildPanel->CheckMapProgress();
  // One use was spent at launch, so a fast token with 4 uses has 3 bricks left to lay.
  FastBuild(*buildPanel, isFastBuild, tokenUse - 1);
  // Cleared before the token goes back to the pool, so that `OnDisable` does not take it off the
  // count again.
  m_IsFlying = false;
  // In a stream of tokens, only the one that leaves none in the air plays the sound.
  if (--m_InstanceCount <= 0) AudioManager::PlaySfx("CupToBox");
  PoolManager::instance->ArchiveToPool(node);
}

void CurrencyModel::FastBuild(BuildPanel& buildPanel, bool isFastBuild, int tokenUse) {
  if (!isFastBuild) return;
  for (int i = 0; i < tokenUse; ++i) {
    const Handle<Map> map = buildPanel.MapHolder().CurrentMap();
    // Tested anew for every brick, as the one before may have used the last token or finished the
    // map. With 2 tokens left, a landing lays 2 bricks and skips the third.
    if (!map || !map->BuildCondition() || buildPanel.CurrentTokenAmount() <= 0 || buildPanel.IsMovingMap()) continue;
    buildPanel.LayBrick();
    if (!map->IsMapComplete()) {
      buildPanel.CheckOutOfTokens();
      buildPanel.ZoomInItem(map->CurrentItem()->node);
    }
    buildPanel.CheckMapProgress();
  }
}

// `m_IsFlying` tells a token stopped in mid-air, which is taken off the count here, from one that
// `Land` has already taken off.
void CurrencyModel::OnDisable() {
  Tweener::KillTarget(node);
  // A token that never lands must still leave the count, or the close button would wait for it for ever.
  if (std::exchange(m_IsFlying, false)) --m_InstanceCount;
}

}  // namespace velmora
