/*
 * Draws the piggy as a back picture, a masked window with the coins, and a front picture, all
 * scaled from the requested width. Refresh takes pictures and fill from the player's record, and
 * has to be called again when that changes.
 */
#include "economy/piggy_bank/piggy_figure.h"

#include "core/user.h"
#include "economy/piggy_bank/piggy_rules.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// In the units of the pictures.
constexpr Vec2 kPictureSize{300, 280};
constexpr Vec2 kWindowPlace{-40, -26};
constexpr float kWindowSize = 96;
// The heap's top is ragged, so the first coins need a head start to be seen.
constexpr float kLowestShare = 0.22f;

}  // namespace

void PiggyFigure::Build(Node& root, float width) {
  const float scale = width / kPictureSize.x;
  const kit::Box figure = root.Sized(kPictureSize * scale);
  m_PiggyBack = figure.Stretched().Sprite({});
  Node& window = root.Child("Window").At(kWindowPlace * scale).Sized(Vec2(kWindowSize * scale));
  window.Add<Mask>();
  m_Coins = kit::Box(window).Icon("piggy/coins", kWindowSize * scale).node;
  m_PiggyFront = figure.Stretched().Sprite({});
  Refresh();
}

void PiggyFigure::Refresh() {
  const PiggyBankLevel& level = CurrentPiggyLevel();
  m_PiggyFront->SetPicture(level.piggyFront);
  m_PiggyBack->SetPicture(level.piggyBack);
  SetFill(SavedShare());
}

void PiggyFigure::SetFill(float fill) {
  m_Fill = fill;
  // Slides the heap down behind the mask by the part that is missing. A fill of 0.5 gives 0.22 +
  // 0.78 * 0.5 = 0.61, so it sits 0.39 of its height low; at 0 it is a full height down and out of
  // sight.
  m_Coins->At(0, m_Coins->Size().y * (fill > 0 ? Lerp(kLowestShare, 1.f, fill) - 1 : -1));
}

float PiggyFigure::SavedShare() {
  // A capacity of 0, from a catalogue without the coins, is divided as 1.
  return std::clamp(float(User::data->piggy_saving_amount) / float(std::max(CurrentPiggyMax(), 1)), 0.f, 1.f);
}

}  // namespace velmora
