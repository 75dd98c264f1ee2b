#pragma once

#include "home/widgets/coin_status.h"

namespace velmora {

class CounterFlourish;

/// The level's coin counter, which celebrates every change.
class CoinStatusInGame final : public CoinStatus {
 public:
  void Build(Node& root, Callback onTap = {});
  void RefreshCurrency() override;

 private:
  Routine CoCelebrate();

  Handle<CounterFlourish> m_Flourish;
  Color m_DefaultColorText;
  Sequence coinSequence;
};

}  // namespace velmora
