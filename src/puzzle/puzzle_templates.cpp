/*
 * Fills the Templates registry and builds the game scene's root nodes. Names come from
 * ResourcesController or are put together from enum names, so a lookup has to form them the same
 * way. The theme loop runs over the enum, so a new theme is registered without another line here.
 */
#include "puzzle/puzzle_templates.h"

#include "config/items/in_game_item.h"
#include "engine/base/enum_names.h"
#include "levels/resources_controller.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/cup_color.h"
#include "puzzle/items/item_collection.h"
#include "puzzle/look/cafe.h"
#include "puzzle/tray/pack_half_half.h"
#include "puzzle/tutorial/tutorial_tap.h"
#include "services/ads/banner_manager.h"

namespace velmora {
namespace {

constexpr float kSymbolSize = 0.72f;

void RegisterTrays() {
  for (const PackType type : EnumValues<PackType>()) {
    const int places = PlaceCount(type);
    // Types without places have nothing to hold a cup, and express types are left out too, so this
    // loop registers no template for either.
    if (places == 0 || IsExpress(type)) continue;
    Templates::Register(std::string(ResourcesController::GetPackWithPackType(type)),
                        IsTwoColored(type) ? TemplateOf<PackHalfHalf>(places) : TemplateOf<PackCoffee>(places));
  }
}

void RegisterCups() {
  Templates::Register<CupCoffee>();
  for (const CupType type : EnumValues<CupType>()) {
    for (const ElementColor color : EnumValues<ElementColor>()) {
      // Each other pair of cup type and colour gets a template.
      if (type == CupType::ColorBlindCups && color == ElementColor::ED) continue;
      Templates::Register(Format("{0}/{1}", EnumName(type), ColorName(color)), TemplateOf<CupColor>(color, type));
    }
  }
  for (const ElementColor color : kCupColors) {
    // The colour is captured by value, because the builder is kept after the loop variable is
    // gone.
    Templates::Register(ResourcesController::GetSymbolWithColor(color), [color](Node& root) {
      root.Add<WorldSprite>(Format("puzzle/symbol_{0}", ColorName(color)), Vec2(kSymbolSize), Facing::Up);
    });
  }
}

}  // namespace

void RegisterPuzzleTemplates() {
  RegisterTrays();
  RegisterCups();
  InGameItem::SetAfterGrant([] {
    // The hook is set once but runs at each grant, when there may be no game on, so the controller
    // is looked up and tested at that moment.
    if (GameController::instance) GameController::instance->OnPurchaseComplete();
  });
  Templates::Register<ItemCoin>();
  Templates::Register<ItemTokenEvent>();
  Templates::Register<TutorialTap>();
  for (const TypeTheme type : EnumValues<TypeTheme>()) {
    Templates::Register(ResourcesController::GetTheme(type), [type](Node& root) { BuildCafe(root, type); });
  }
}

void BuildGameScene() {
  Node::Create("Game").Build<GameController>();
  Node::Create("BannerManager").Add<BannerManager>();
}

}  // namespace velmora
