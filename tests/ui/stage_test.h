#pragma once

#include "home/widgets/coin_status.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"
#include "ui/rewards/flight.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

// The booted game on a bare scene that has the three widgets that rewards fly to. The scene "Empty" has none.
class StageTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Scenes::Register("Empty", [] {});
    Scenes::Register("Stage", [this] {
      stage = Node::Create("Hud").Add<Canvas>().node;
      const kit::Box row = kit::Box(*stage).Pinned(Anchor::Top, 0, -20).Row(90);
      coins = row.Child("Coins").Build<CoinStatus>();
      lives = row.Pill("icons/heart").node.Add<LivesCounter>().node;
      play = kit::Box(*stage).Named("PlayButton").Pinned(Anchor::Bottom, 0, 200).MainButton(LocalizedKey::PLAY).node;
    });
    Start([](UserData& record) { record.heart = 5; });
    UntilScene("Game");
    GoTo("Stage");
  }

  void GoTo(const std::string& scene) {
    WaitUntil("the last change of scene", [] { return !ScreenManager::IsChangingScene(); });
    ScreenManager::Load(scene);
    WaitUntil(scene, [] { return !ScreenManager::IsChangingScene(); });
  }

  template <class Screen>
  Screen& OpenScreen(std::function<void(Screen&)> init) {
    ScreenManager::Add<Screen>({}, std::move(init));
    UntilScreen(Screen::NAME);
    return *Scenes::Find<Screen>();
  }

  // The names of what is left above the screens.
  static std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const auto& child : ScreenManager::Top().Children()) names.push_back(child->Name());
    return names;
  }

  Handle<Node> stage, lives, play;
  Handle<CoinStatus> coins;
};

}  // namespace velmora
