/*
 * Extends the coin counter with a celebration for each refresh: the icon pops and glitters while
 * the number counts to the current balance, punches and flashes in another colour. A refresh
 * during a celebration ends that one and starts afresh.
 */
#include "boosters/hud/coin_status_in_game.h"

#include "boosters/hud/counter_flourish.h"
#include "core/user.h"

namespace velmora {
namespace {

constexpr Color kColorTextCoin = Color::Hex(0xf09a00);

}  // namespace

void CoinStatusInGame::Build(Node& root, Callback onTap) {
  CoinStatus::Build(root, std::move(onTap));
  m_Flourish = m_Icon->Build<CounterFlourish>();
  // A tint can only darken, so the ink moves from the letters into the tint.
  m_DefaultColorText = m_Text->Style().color;
  m_Text->SetColor(kWhite).SetTint(m_DefaultColorText);
}

void CoinStatusInGame::RefreshCurrency() { StartTask(CoCelebrate()); }

Routine CoinStatusInGame::CoCelebrate() {
  co_await EndOfFrame();
  m_Flourish->Play();
  coinSequence.Kill();
  // The killed sequence may have stopped mid-flash or mid-punch, so tint and scale are reset
  // before the next one begins.
  m_Text->SetTint(m_DefaultColorText).node.SetLocalScale(1.f);

  coinSequence = Tweens()
                     .Chain()
                     .Append(Tweens().Tint(m_Text, kColorTextCoin, 0.25f))
                     .Join(Tweens().Count(m_Shown, User::data->money, 0.1f, [this](int coins) { Show(coins); }))
                     .Join(Tweens().PunchScale(m_Text, Vec3(0.1f), 0.25f))
                     .Append(Tweens().Tint(m_Text, m_DefaultColorText, 0.7f));
}

}  // namespace velmora
