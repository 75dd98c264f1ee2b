/*
 * Shows the pot as it was before the level, then adds the level's savings when the clip reaches
 * its text event. OnStart therefore only reads the record; OnTextStartRun changes it and animates
 * the difference.
 */
#include "economy/piggy_bank/piggy_bank.h"

#include "core/string_extensions.h"
#include "core/user.h"
#include "economy/piggy_bank/piggy_figure.h"
#include "economy/piggy_bank/piggy_rules.h"

namespace velmora {
namespace {

constexpr float kCountTime = 0.5f;

}  // namespace

void PiggyBank::OnStart() {
  // Kept for OnTextStartRun, so the clip's choice and the later addition use the same amount.
  amountToAdd = GetPiggyAddedByCurrentLevel();
  m_Animator->SetBool("Fulled", IsPiggyFull());
  m_Animator->SetBool("WillFull", WillPiggyFull(amountToAdd));
  ShowAmount(User::data->piggy_saving_amount);
  m_CoinMax->SetText("/" + StringExtensions::FormatCoin(CurrentPiggyMax()));
}

void PiggyBank::ShowAmount(int amount) { m_CoinCurrentAmount->SetText(StringExtensions::FormatCoin(amount)); }

void PiggyBank::OnTextStartRun() {
  // Must be read before AddPiggySaving changes the record. The count's end is read back from the
  // record, so the label stops at what was really stored.
  const int before = User::data->piggy_saving_amount;
  AddPiggySaving(amountToAdd);
  Tweens().Count(before, User::data->piggy_saving_amount, kCountTime, [this](int amount) { ShowAmount(amount); });
  Tweens().Fill(m_Figure, PiggyFigure::SavedShare(), kCountTime);
}

}  // namespace velmora
