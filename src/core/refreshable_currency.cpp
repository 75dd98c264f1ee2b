#include "core/refreshable_currency.h"

namespace velmora {
namespace {

Signal<> g_Counters;

}  // namespace

void RefreshableCurrency::RefreshAll() { g_Counters(); }

void RefreshableCurrency::Punch(float punch, float duration) {
  // A punch that began during another would end at the size it found.
  m_Punch.Kill();
  node.SetLocalScale(1);
  m_Punch = Tweens().PunchScale(node, Vec3(punch), duration);
}

void RefreshableCurrency::OnWake() { g_Counters.Add(this, &RefreshableCurrency::RefreshCurrency); }

}  // namespace velmora
