/*
 * Shows a coin amount in a pill and counts it towards the player's balance. Build must come first,
 * since it sets the label that every later update writes to.
 */
#include "home/widgets/coin_status.h"

#include "core/string_extensions.h"
#include "core/user.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kCountTime = 0.5f;

}  // namespace

void CoinStatus::Build(Node& root, Callback onTap, bool overHomes) {
  auto& pill =
      kit::Box(root).Named("CoinPill").Pill("icons/coin", onTap ? kit::Action(onTap) : kit::Action(), overHomes);
  root.Sized(pill.node.Size());
  m_Text = pill.Caption();
  m_Icon = pill.Icon().node;
}

void CoinStatus::OnStart() { SetBalance(User::data->money); }

void CoinStatus::SetBalance(int balance) {
  m_Tweener.Kill();
  Show(balance);
}

void CoinStatus::Show(int amount) {
  m_Shown = amount;
  m_Text->SetText(StringExtensions::FormatCoin(amount));
}

void CoinStatus::RefreshCurrency() {
  m_Tweener.Kill();
  // Starts from the amount on screen, so a count cut short at 120 goes on from 120 without a jump.
  m_Tweener = Tweens().Count(m_Shown, User::data->money, kCountTime, [this](int amount) { Show(amount); });
  // Reads the balance again, so a change made during the count still shows at the end.
  m_Tweener.OnComplete([this] { Show(User::data->money); });
}

}  // namespace velmora
