/*
 * Lays out the popup that closes a league week: a card that shows the place, and two panels that
 * take turns in the same spots. The chest panel comes first; the cup panel is built hidden, with
 * an empty picture and texts that ShowCupPanel fills before it swaps the two. Both use the same
 * positions and helpers, so moving a shared spot moves it in both.
 */
#include "competitions/league/promoted_pop_up.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"

namespace velmora {
namespace {

// The page's board shows between the card and the button.
// The card's top, with its ribbon, keeps clear of the screen's edge at every width.
constexpr float kCardY = 452;
// Centred on 452, the card reaches from 182 to 722. The ribbon and the texts are placed from the
// same kCardY and move with it.
constexpr Vec2 kCardSize{696, 540};
constexpr float kButtonY = -706;
constexpr Vec2 kHero{-148, kCardY + 26};
constexpr float kTextX = 140;
constexpr float kMessageY = kCardY - 168;

}  // namespace

void PromotedPopUp::Build(Node& root) {
  // The shield fades before the popup goes.
  root.Stretched().Add<PointerArea>();
  // Holds what is seen, so that the one fade in CoNextSeason covers it; the pointer area sits on
  // the root, outside this group.
  m_Stage = root.Child("Stage").Stretched().Add<Group>();
  const kit::Box stage = m_Stage->node;
  stage.At(0, kCardY).Sized(kCardSize.x, kCardSize.y).Sprite("kit/frame");
  stage.At(0, kCardY + kCardSize.y / 2 - 10).Sized(560).Ribbon("TITLE_LEAGUE_WEEK_OVER", kit::Tone::Purple);
  stage.At(kHero.x, kHero.y).Sized(296).Well(296).Rays(290);
  stage.At(kTextX + 12, kCardY + 142).Sized(270, 44).Label("LEAGUE_YOUR_PLACE", kit::Inked(32, kit::kSoftInk));
  auto& rosette = stage.Named("Place").At(kTextX + 12, kCardY + 36).Sticker({}, 170);
  m_RankText = rosette.Caption().SetFontSize(64).SetWrap(false);

  const auto message = [](const kit::Box& panel, const kit::Text& text) -> Label& {
    return panel.At(0, kMessageY).Sized(580, 76).Label(text);
  };
  const auto caption = [](const kit::Box& panel, const kit::Text& text) -> Label& {
    return panel.At(kTextX + 12, kCardY - 88).Sized(276, 56).Label(text, kit::Outlined(38, kit::kGold));
  };

  const kit::Box chestPanel = stage.Stretched().Child("ChestPanel");
  m_ChessPanel = chestPanel;
  m_Chest = chestPanel.At(kHero.x, kHero.y).Chest("icons/chest_purple", 230);
  caption(chestPanel, LocalizedKey::CONGRATULATIONS_TEXT);
  message(chestPanel, "LEAGUE_PRIZE_WON");
  m_ClaimButton = chestPanel.At(0, kButtonY).MainButton("BUTTON_CLAIM", &PromotedPopUp::OnClickClaimReward);

  const kit::Box cupPanel = stage.Hidden().Stretched().Child("CupPanel");
  m_CupPanel = cupPanel;
  // The icon and its sparkles share one child, because CoPopInCup scales the panel's direct
  // children and these two must grow together.
  const kit::Box cup = cupPanel.At(kHero.x, kHero.y).Child("Cup");
  m_NewLeague = cup.Icon({}, 250);
  cup.Sparkles(260);
  m_NewLeagueText = caption(cupPanel, {});
  m_Verdict = message(cupPanel, {});
  m_NextSSButton = cupPanel.At(0, kButtonY).MainButton("BUTTON_NEXT_SEASON", &PromotedPopUp::OnClickNextSeason);
}

}  // namespace velmora
