#include "schedule/claim.h"

#include "core/user.h"

namespace velmora {

void ClaimReward(const std::function<void()>& mark, const InGameItemData& reward, const std::string& sourceCategory,
                 const std::function<void()>& report) {
  CreditClaim(mark, reward, sourceCategory);
  User::Save();
  if (report) report();
}

void CreditClaim(const std::function<void()>& mark, const InGameItemData& reward, const std::string& sourceCategory) {
  // Copied first: the mark may redraw, or free, the screen that owns the reward.
  const InGameItemData paid = reward;
  mark();
  for (const InGameItem& item : paid.inGameItemList) item.Credit(paid.name, sourceCategory);
}

}  // namespace velmora
