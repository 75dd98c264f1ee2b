#include "liveops/strawberry_juice/strawberry_juice_rules.h"

#include "boosters/hud/floating_effect.h"
#include "config/const.h"
#include "core/user.h"
#include "engine/base/enum_names.h"
#include "liveops/event_manager.h"
#include "liveops/strawberry_juice/strawberry_juice_data.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

constexpr auto kJuice = InGameEventType::StrawberryJuice;

const StrawberryJuiceData& Juice() { return StrawberryJuiceEventData::Get().sbjData; }
std::string Currency() { return EnumName(Juice().itemCollect); }

int SecondsSinceEntered(DateTime until) {
  return (until - User::data->last_joined_strawberry_juice_event_enteredtime).WholeSeconds();
}

std::string MilestoneName(int index) {
  const auto& milestones = Juice().sbjItemList;
  return index >= 0 && index < int(milestones.size()) ? milestones[index].name : "";
}

}  // namespace

bool IsCollectingStrawberryJuice() {
  const UserData& user = *User::data;
  return EventManager::instance && EventManager::instance->CheckActiveEvent(kJuice) && user.in_strawberry_juice_time &&
         Clock::Now() < user.last_joined_strawberry_juice_event_endedtime;
}

void CollectStrawberryJuice(const PackCoffee& pack) {
  if (!IsCollectingStrawberryJuice() || !GameController::instance) return;
  const StrawberryJuiceData& juice = Juice();
  int count = 0;
  if (juice.itemCollect == ItemCollectCondition::Cup) {
    count = int(std::ranges::count(pack.elementColors, juice.color));
  } else if (!pack.IsMultiColorInPack() && pack.PackColor() == juice.color) {
    count = 1;
  }
  if (count <= 0) return;
  GameController::instance->OnCollectStrawberryJuiceEvent(count);
  if (const auto texts = FloatingEffectController::instance) {
    texts->ShowFloatingEffect(pack.node, fmt::format("+{}", count), juice.itemConditionSprite, false);
  }
}

void AddStrawberryJuiceCollectedItem(int itemCount) {
  UserData& user = *User::data;
  if (!user.in_strawberry_juice_time || itemCount <= 0) return;
  if ((user.last_joined_strawberry_juice_event_endedtime - Clock::Now()).WholeSeconds() <= 0) return;
  user.current_strawberry_juice_collected_item = SaturatingAdd(user.current_strawberry_juice_collected_item, itemCount);
  user.total_strawberry_juice_collected_item = SaturatingAdd(user.total_strawberry_juice_collected_item, itemCount);
  PushStrawberryJuiceCurrencyTransactionAnalytic(itemCount);
}

void AddStrawberryJuiceDebugPoints(int itemCount) {
  UserData& user = *User::data;
  user.current_strawberry_juice_collected_item = SaturatingAdd(user.current_strawberry_juice_collected_item, itemCount);
  user.total_strawberry_juice_collected_item = SaturatingAdd(user.total_strawberry_juice_collected_item, itemCount);
  PushStrawberryJuiceCurrencyTransactionAnalytic(itemCount, "Debug Controller");
}

void PushStrawberryJuiceCurrencyTransactionAnalytic(int amount, const std::string& source) {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsCurrencyTransaction(user.strawberry_juice_id, STRAWBERRY_JUICE_NAME, Currency(), amount, source,
                                           user.total_strawberry_juice_collected_item, ActionType::auto_);
}

void RefreshDataStrawberryJuice() {
  PushStrawberryJuiceAnalyticFinished(false);
  const auto run = EventManager::instance->GetCurrentEvent(kJuice);
  if (!run) return;
  UserData& user = *User::data;
  user.strawberry_juice_first_appear = false;
  user.in_strawberry_juice_time = false;
  user.total_strawberry_juice_collected_item = 0;
  user.current_strawberry_juice_collected_item = 0;
  user.precollect_strawberry_juice_collected_item = 0;
  user.current_strawberry_juice_milestone = -1;
  user.strawberry_juice_id += 1;
  user.last_joined_strawberry_juice_event_enteredtime = Clock::Now();
  user.last_joined_strawberry_juice_event_startedtime = run->StartedTime();
  ClampStrawberryJuiceEnteredTime();
  user.last_joined_strawberry_juice_event_endedtime = run->EndedTime();
}

void ClampStrawberryJuiceEnteredTime() {
  UserData& user = *User::data;
  user.last_joined_strawberry_juice_event_enteredtime = std::max(user.last_joined_strawberry_juice_event_enteredtime,
                                                                 user.last_joined_strawberry_juice_event_startedtime);
}

void PushStrawberryJuiceAnalyticFinished(bool isFinishedWhenAllRewardClaimed) {
  UserData& user = *User::data;
  if (!std::exchange(user.in_strawberry_juice_time, false)) return;
  ClampStrawberryJuiceEnteredTime();
  const DateTime until =
      isFinishedWhenAllRewardClaimed ? Clock::Now() : user.last_joined_strawberry_juice_event_endedtime;
  VL_Analytics::LiveOpsFinish(user.strawberry_juice_id, STRAWBERRY_JUICE_NAME, Juice().MilestoneCount(),
                              user.current_strawberry_juice_milestone + 1, Currency(), SecondsSinceEntered(until), -1,
                              ActionType::auto_, ActionType::auto_);
}

void PushStrawberryJuiceMilestoneAnalytic(int milestoneIndex) {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsMileStone(user.strawberry_juice_id, STRAWBERRY_JUICE_NAME, Juice().MilestoneCount(),
                                 milestoneIndex, MilestoneName(milestoneIndex), Currency(),
                                 SecondsSinceEntered(Clock::Now()), ActionType::auto_);
}

void PushStrawberryJuiceMilestoneClaimedAnalytic(int milestoneIndex) {
  const UserData& user = *User::data;
  VL_Analytics::LiveOpsMilestoneClaimed(user.strawberry_juice_id, STRAWBERRY_JUICE_NAME, Juice().MilestoneCount(),
                                        milestoneIndex, MilestoneName(milestoneIndex), Currency(),
                                        SecondsSinceEntered(Clock::Now()), ActionType::auto_);
}

}  // namespace velmora
