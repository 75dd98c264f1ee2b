/*
 * Registers a builder for each obstacle under the name that ResourcesController gives it, so
 * whoever makes one by name must take the name from there too. Types that come in sizes or metals
 * get one entry per value, with the value bound into the builder.
 */
#include "obstacles/obstacles_templates.h"

#include "levels/resources_controller.h"
#include "obstacles/express/express_delivery_pack.h"
#include "obstacles/express/express_delivery_popup.h"
#include "obstacles/looks.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"

namespace velmora {
namespace {

void Register(std::string_view name, Template build) { Templates::Register(std::string(name), std::move(build)); }

Template UnlockEffect(KeyLockType type) {
  // The type is captured by value, because the builder runs long after this call has returned.
  return [type](Node& root) {
    ParticleEffect effect = SparkleBurst({KeyLockMaterialMap::GetColor(type), kWhite}, 22, 15);
    effect.picture = "shape:star";
    // The burst starts by itself and removes itself when done, so its user has nothing to start or
    // clean up.
    effect.autoPlay = effect.destroyWhenDone = true;
    root.Add<ParticleEmitter>(std::move(effect));
  };
}

}  // namespace

void RegisterObstacleTemplates() {
  namespace Resources = ResourcesController;
  for (const auto type : {PackGlueType::fourSlots, PackGlueType::sixSlots, PackGlueType::eightSlots}) {
    Register(Resources::GetPackGlueWithType(type), TemplateOf<PackGlue>(type));
  }
  for (const auto type : {PackType::ed4, PackType::ed6, PackType::ed8}) {
    // These trays are built from a number of places, whereas the glued pairs above take the type
    // itself.
    Register(Resources::GetPackWithPackType(type), TemplateOf<ExpressDeliveryPack>(PlaceCount(type)));
  }
  for (const auto type : {KeyLockType::Gold, KeyLockType::Silver, KeyLockType::Bronze}) {
    Register(Resources::GetUnlockEffect(type), UnlockEffect(type));
  }
  Register(Resources::PackRope, TemplateOf<PackRope>());
  Register(Resources::SpawnTray, TemplateOf<SpawnTray>());
  Register(Resources::ExpressDeliveryPopup, TemplateOf<ExpressDeliveryPopup>());
}

}  // namespace velmora
