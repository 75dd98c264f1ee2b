#include "daily/daily_templates.h"

#include "daily/challenge/daily_challenge_button.h"
#include "daily/challenge/daily_challenge_controller.h"
#include "daily/challenge/daily_challenge_reward_controller.h"
#include "daily/challenge/dc_tutorial_controller.h"
#include "daily/challenge/stack_minigame_controller.h"
#include "daily/login/daily_login_button.h"
#include "daily/login/daily_login_controller.h"
#include "daily/reward/daily_reward_button.h"
#include "daily/reward/daily_reward_controller.h"
#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"
#include "services/ads/banner_manager.h"

namespace velmora {

void RegisterDailyTemplates() {
  Templates::Register<DailyChallengeController>();
  Templates::Register<DailyChallengeRewardController>();
  Templates::Register<DCTutorialController>();
  Templates::Register<DailyLoginController>();
  Templates::Register<DailyRewardController>();
  HomeSlots::Fill(HomeSlot::DailyReward, [](Node& button) { button.Build<DailyRewardButton>(); });
  HomeSlots::Fill(HomeSlot::DailyLogin, [](Node& button) { button.Build<DailyLoginButton>(); });
  HomeSlots::Fill(HomeSlot::DailyChallenge, [](Node& button) { button.Build<DailyChallengeButton>(); });
  DebugEntries::AddEventLine(InGameEventType::DailyChallenge, DebugEntries::Line::UnlockOnly);
}

void BuildStackMinigameScene() {
  Node::Create(std::string(StackMinigameController::NAME)).Build<StackMinigameController>();
  Node::Create("BannerManager").Add<BannerManager>();
}

}  // namespace velmora
