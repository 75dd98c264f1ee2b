/*
 * Builds the login popup's node tree: six small day cells in a grid, and a wide one for the last
 * day outside it. Parts that depend on a day's state are created here once and stored in handles,
 * which Setup later fills, shows or hides.
 */
#include "daily/login/daily_login_controller.h"
#include "ui/kit/kit.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace {

constexpr Vec2 kDaySize{188, 206};
// As wide as a row of the grid: 3 x 188 for the cells and 2 x 16 for the gaps make 596.
constexpr Vec2 kWideDaySize{596, 190};

}  // namespace

void DailyLoginItem::Build(Node& root, bool isWide) {
  m_IsWide = isWide;
  const Vec2 size = isWide ? kWideDaySize : kDaySize;
  const kit::Box card = kit::Box(root).Sized(size.x, size.y).Area();
  m_Card = card.node;
  m_Glow = card.Hidden().Glow(size.x * 1.3f, kit::kGold.WithAlpha(0.55f)).node;
  m_BackgroundImage = card.Stretched().Sprite("kit/button_neutral");
  m_InfoText = card.Pinned(Anchor::Top, 0, -10)
                   .Sized(size.x - 20, 40)
                   .Label({}, kit::Aligned(kit::Inked(28), TextAlign::Center));

  m_CoinObject = card.At(-190, 0).Sized(180, 130).Area().node;
  const kit::Box coins(*m_CoinObject);
  m_CoinImage = coins.At(0, 14).Icon("icons/coins_2", 96);
  m_CoinText =
      coins.At(0, -44).Sized(180, 44).Label({}, kit::Aligned(kit::Outlined(34, kit::kGold), TextAlign::Center));
  // In the wide cell, 380 leaves room for the coins: they span -280 to -100, and the row, once
  // Setup moves it to 90, spans -100 to 280.
  m_ItemsParent = card.At(0, isWide ? -8 : 4).Sized(isWide ? 380 : size.x - 16, 120).Rewards(isWide ? 104 : 88);

  m_ClaimedShield = card.Stretched().Hidden().Child("Claimed");
  m_ClaimedShield->Add<Image>(kit::kInk.WithAlpha(0.25f)).SetRadius(24);
  m_ClaimCheckmark = card.Hidden().At(Anchor::BottomRight, -34, 34).Icon("icons/check", 64).node;
  // The tap goes to the controller and not to this cell, so the button of one day claims the
  // others that wait too. The name takes the cell's, as in ClaimDay3.
  m_ClaimButton = card.Hidden()
                      .Pinned(Anchor::Bottom, 0, -8)
                      .Named(fmt::format("Claim{}", root.Name()))
                      .Sized(isWide ? 240 : 160, 60)
                      .Button(LocalizedKey::BUTTON_CLAIM, &DailyLoginController::ClaimItem, kit::Tone::Go);
  m_Pulse = kit::Pulse(m_Card, 0.04f);
}

void DailyLoginController::Build(Node& root) {
  const kit::Popup popup(root, "TITLE_DAILY_LOGIN", &DailyLoginController::OnKeyBack, {.ribbon = kit::Tone::Go});
  const kit::Box grid = popup.Grid(kDaySize, 3, 16);
  for (int day = 1; day <= DailyLoginRewardData::kDaysInWeek; ++day) {
    const bool isWide = day == DailyLoginRewardData::kDaysInWeek;
    const kit::Box place = isWide ? popup : grid;
    m_DailyLoginItems.push_back(
        place.Child(fmt::format("Day{}", day), isWide ? kWideDaySize : kDaySize).Build<DailyLoginItem>(isWide));
  }
}

}  // namespace velmora
