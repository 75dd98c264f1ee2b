#pragma once

#include "core/refreshable_currency.h"

namespace velmora {

// The coin counter, and the place that won coins fly to. It is as large as a kit pill:
//   bar.Pinned(Anchor::Left, 20, 0).Child("Coins").Build<CoinStatus>(Bind(&Home::OpenStore));
class CoinStatus : public RefreshableCurrency {
 public:
  // With `onTap` it is a button and shows a plus. One without, over home's, is as wide.
  void Build(Node& root, Callback onTap = {}, bool overHomes = false);

  Node& Icon() const { return *m_Icon; }
  // Shows it at once.
  void SetBalance(int balance);
  // Counts from what is shown to the player's balance.
  void RefreshCurrency() override;

 protected:
  void OnStart() override;
  void Show(int amount);

  Handle<Label> m_Text;
  Handle<Node> m_Icon;
  Tween m_Tweener;
  int m_Shown = 0;
};

}  // namespace velmora
