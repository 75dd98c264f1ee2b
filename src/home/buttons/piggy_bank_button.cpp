/*
 * Shows the player's savings on a piggy figure and opens the bank's screen on a tap. Redraw takes
 * the state from the user record and the current level's rules, and hands it to the tag, the
 * figure, the clip machine and the dot. A tap clears the dot and may count an opening.
 */
#include "home/buttons/piggy_bank_button.h"

#include "core/user.h"
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "economy/piggy_bank/piggy_figure.h"
#include "economy/piggy_bank/piggy_rules.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr char kFull[] = "Full";

bool HasWaitedLongEnough() {
  return (Clock::Now() - User::data->piggy_last_full_date).TotalDays() >= CurrentPiggyLevel().requiredDaysToUnlock;
}

}  // namespace

void PiggyBankButton::Build(Node& root) {
  BuildButton(root, {}, {}, &PiggyBankButton::PiggyBankTap);
  Node& piggy = m_Button->Icon().node;
  // The icon's own picture is switched off while its node carries the figure, so the clips that
  // scale and turn the node move the figure too.
  m_Button->Icon().SetEnabled(false);
  m_Piggy = piggy.Child("Piggy").Build<PiggyFigure>(118.f);

  m_PiggyBankButtonAnim = root.Add<ClipMachine>();
  m_PiggyBankButtonAnim->Add("Idle", 1).Scale(piggy, {{0, 1}}).Rotation(piggy, Axis::Z, {{0, 0}});
  m_PiggyBankButtonAnim->Add(kFull, 2)
      .Looping()
      .Scale(piggy, {{0, 1}, {0.2f, 1.16f}, {0.7f, 1.16f}, {0.9f, 1}})
      .Rotation(piggy, Axis::Z, {{0.1f, 0}, {0.25f, 9}, {0.4f, -9}, {0.55f, 7}, {0.7f, -5}, {0.85f, 0}});
  m_PiggyBankButtonAnim->PlayOnEnable("Idle");
  m_PiggyBankButtonAnim->From("Idle").To(kFull).When(kFull);
  m_PiggyBankButtonAnim->From(kFull).To("Idle").When(kFull, false);
}

void PiggyBankButton::Redraw() {
  const UserData& record = *User::data;
  const PiggyBankLevel& level = CurrentPiggyLevel();
  node.SetActive(true);
  m_Button->SetText(std::to_string(record.piggy_saving_amount));
  m_Piggy->Refresh();
  m_PiggyBankButtonAnim->SetBool(kFull, IsPiggyFull());

  // Once the wait is over, 3 opens required and 3 counted leave 0: the unlock is configured, and a
  // full piggy gets its dot even when the record hides it. With 4 counted it is -1, and the dot
  // follows the record alone.
  const int opensLeft = level.requiredScreenOpens - record.piggy_open_without_purchase;
  if (IsPiggyFull()) SetNotify(!record.piggy_hideNotify || (opensLeft == 0 && HasWaitedLongEnough()));
  if (opensLeft <= 0 && HasWaitedLongEnough()) ConfigurePiggyUnlockOption(true);
}

void PiggyBankButton::PiggyBankTap() {
  SetNotify(false);
  ScreenManager::Add<PiggyBankController>({.showAnimation = "FadeShow", .hideAnimation = "FadeHide"},
                                          [](PiggyBankController& screen) {
                                            screen.Setup(CurrentPiggyProduct());
                                            if (IsPiggyFull() && HasWaitedLongEnough()) CountPiggyOpen();
                                          });
}

}  // namespace velmora
