// The driver's operations on the running level.
#include "drive/board_view.h"

#include "drive/driver.h"
#include "engine/host/files.h"
#include "levels/level.h"
#include "levels/level_cipher.h"
#include "levels/level_files.h"
#include "levels/vl_level_controller.h"
#include "obstacles/pack_glue.h"
#include "platform/settings.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/items/item_collection.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// The name under which LoadLevel stores its level and then asks for it.
constexpr std::string_view kCustomLevel = "CUSTOM";

TrayView ViewOf(const Handle<PackCoffee>& pack, const Level& level) {
  const std::optional<Vec2> point = FindTapPoint(*pack);
  const auto& made = level.CreatedTrays;
  // The place in the level's list of created trays. It does not shift when other trays leave the
  // board, so a caller can use it again after a move.
  return {.index = static_cast<int>(std::ranges::find(made, pack) - made.begin()),
          .pack = pack,
          .free = static_cast<int>(pack->slots.size()),
          .tappable = point && pack->IsReady() && !pack->m_IsMysteryBox,
          .point = Driver::Flip(point.value_or(Camera::Main()->WorldToScreen(pack->node.Position())))};
}

std::string NameOf(const Handle<ConveyorItem>& item) {
  // A coin is recognised only among collection items; the rest of those are tokens, and everything
  // else goes by its colour.
  if (item.As<ItemCollection>()) return item.As<ItemCoin>() ? "Coin" : "Token";
  return std::string(ColorName(item->GetColor()));
}

Json TraysToJson(const std::vector<TrayView>& trays) {
  Json list = Json::Array();
  for (const TrayView& tray : trays) {
    Json colors = Json::Array();
    for (const ElementColor color : tray.pack->elementColors) colors.Push(ColorName(color));
    list.Push(Json::Object({{"index", tray.index},
                            {"colors", colors},
                            {"free", tray.free},
                            {"tappable", tray.tappable},
                            {"x", std::lround(tray.point.x)},
                            {"y", std::lround(tray.point.y)}}));
  }
  return list;
}

// Shared by BoardView::Read and UntilReady, so that "ready" means the same in both.
bool TakesTaps(const GameController& game) {
  return game.IsGameReady && !game.IsGameOver && !game.IsPlayingBooster() && !ScreenManager::IsChangingScene();
}

}  // namespace

// Tries the tray's middle and then each of its places, since another object or the UI may cover
// some of them. The first spot wins where the element hit belongs to this tray and no UI lies
// above. Returns nothing when every spot is covered.
std::optional<Vec2> FindTapPoint(const PackCoffee& pack) {
  std::vector<Vec3> spots{Vec3(0, geometry::kTrayHeight, 0)};
  for (int i = 0; i < pack.countSlot; ++i) {
    spots.emplace_back(geometry::PlaceX(i), geometry::kTrayHeight, geometry::PlaceZ(i, pack.countSlot));
  }
  for (const Vec3 spot : spots) {
    const Vec2 point = Camera::Main()->WorldToScreen(pack.node.ToWorld(spot));
    const auto element = GameController::ElementAt(point);
    if (element && !IsOverUi(point) && pack.node.IsWithin(element->Obj())) return point;
  }
  return std::nullopt;
}

BoardView BoardView::Read() {
  const Handle<GameController> game = GameController::instance;
  if (!game || !game->CurrentLevel()) throw DriverError("no level is running");
  const Level& level = *game->CurrentLevel();
  // A snapshot: it does not follow the game, so read it again after each tap or wait.
  BoardView view{.level = level.m_LevelName,
                 .ready = TakesTaps(*game),
                 .over = game->IsGameOver,
                 .cups = game->Queue().TotalCupCoffee(),
                 .slots = static_cast<int>(game->Board().PackSlots().size())};
  for (const auto& item : game->Queue().GetListCurrentConveyorItems()) view.queue.push_back(NameOf(item));
  for (const auto& pack : game->Board().SlottedPacks()) view.bar.push_back(ViewOf(pack, level));
  for (const auto& pack : game->Board().AllPack()) {
    // Trays that already stand in the bar are left out, so none is listed twice.
    if (std::ranges::count(view.bar, pack, &TrayView::pack) == 0) view.trays.push_back(ViewOf(pack, level));
  }
  // In order of creation, whatever order the board keeps them in.
  std::ranges::sort(view.trays, {}, &TrayView::index);
  return view;
}

Json BoardView::ToJson() const {
  return Json::Object({{"level", level},
                       {"ready", ready},
                       {"over", over},
                       {"cups", cups},
                       {"queue", Json::Array({queue.begin(), queue.end()})},
                       {"slots", slots},
                       {"bar", TraysToJson(bar)},
                       {"trays", TraysToJson(trays)}});
}

void Driver::UntilReady() {
  // The instance is tested first, because there may be no game yet while this waits.
  WaitUntil("the level to take taps", [] { return GameController::instance && TakesTaps(*GameController::instance); });
}

void Driver::TapTray(int index) {
  const BoardView board = BoardView::Read();
  // Searched by the index field, not by position, because the numbers have gaps once trays have
  // left. Trays in the bar are not found.
  const auto tray = std::ranges::find(board.trays, index, &TrayView::index);
  if (tray == board.trays.end()) throw DriverError(fmt::format("tray {} is not on the board", index));
  // Taps even if the tray is not tappable; the point is already in the driver's terms and must not
  // be flipped again.
  Tap(tray->point);
}

void Driver::LoadLevel(std::string_view json, int seed) {
  // By way of the download cache, so that it is read and checked like any other level.
  Files::Write(Files::DataFolder() / fmt::format("{}{}", kCustomLevel, kLevelExtension),
               LevelCipher::Close(json, Settings::Get().levelKey));
  LoadNamedLevel(std::string(kCustomLevel), seed);
}

void Driver::LoadNamedLevel(const std::string& name, int seed) {
  // The boot counts as over on the home screen or once a game exists, and no scene may be
  // changing, so that the load below does not run into another one.
  WaitUntil("the boot to end", [] {
    return (Scenes::Current() == "Home" || GameController::instance) && !ScreenManager::IsChangingScene();
  });
  const Completion<> loaded;
  // The callback holds copies of the name and the seed. It picks the level, then sets the seed on
  // its controller, and only then signals, so this function does not return before both are done.
  ScreenManager::Load(std::string(GameController::GAME_SCENE_NAME), [loaded, name, seed] {
    GameController::instance->DebugLevel(name);
    GameController::instance->GetLevelController()->seed = seed;
    loaded(true);
  });
  // Waits on a copy of the completion that the callback signals through its own copy.
  WaitUntil("the level's scene", [scene = loaded]() mutable { return scene.IsOver(); });
}

}  // namespace velmora
