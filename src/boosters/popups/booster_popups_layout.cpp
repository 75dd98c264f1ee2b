/*
 * Lays out three booster popups and the tile that one of them repeats. Each Build keeps handles to
 * the labels, wells and rows that it leaves empty, and the popup's Init or Setup fills them, so
 * Build must run first. The purchase options are made on demand by AddOption, one card for each
 * call from Init.
 */
#include "boosters/booster.h"
#include "boosters/booster_layout.h"
#include "boosters/booster_supply.h"
#include "boosters/popups/booster_recommendation_controller.h"
#include "boosters/popups/claim_new_booster_controller.h"
#include "boosters/popups/popup_buy_booster_controller.h"
#include "obstacles/element_picture.h"

namespace velmora {
namespace {

constexpr float kWellHeight = kExplanationSize.y + 24;
constexpr Vec2 kOptionSize{264, 256};

}  // namespace

void PopupBuyBoosterController::Build(Node& root) {
  auto popup = kit::Popup(root.Stretched().Child("Animation"), {}, &PopupBuyBoosterController::OnKeyBack,
                          {.ribbon = kit::Tone::Video});
  m_Title = popup.ribbon->Caption();
  m_Picture = popup.Well(kWellHeight);
  m_Message = popup.Label({});
  m_Options = popup.Row(kOptionSize.y);
}

void PopupBuyBoosterController::AddOption(std::string name, int count, std::optional<int> price) {
  const auto card =
      kit::Box(*m_Options).Sized(kOptionSize.x).Card(kOptionSize.y, count > 1 ? kit::Tone::Gold : kit::Tone::Neutral);
  Node& icon = card.At(-36, 60).Icon(BoosterSupply::MasterData(m_BoosterType).icon, 112).node;
  card.At(64, 46).Sized(90, 64).Label(kit::Plain(Format("x{0}", count)), kit::kTitle);

  const kit::Action choose = Bind([this, icon = Handle(icon), count, price] {
    // Each charge gets its own copy of the icon's place, so three charges give three equal
    // entries. The list is written before the choice is carried out, because BuyBooster hands the
    // popup to a callback that reads it.
    boosterPosition.assign(count, BoosterSupply::StartPoint(*icon));
    price ? BuyBooster(*price, count) : OnRewardedAdsButtonClicked();
  });
  const auto place = card.Named(std::move(name)).At(0, -60).Sized(kOptionSize.x - 36, 96);
  // A price of 0 would still count as a price here, since only an empty optional means a video.
  if (price) {
    place.PriceButton({}, choose).SetPrice(*price);
  } else {
    place.VideoButton("BOOSTER_FOR_VIDEO", choose);
  }
}

void ClaimNewBoosterController::Build(Node& root) {
  auto popup = kit::Popup(root, "NEW_BOOSTER", {}, {.ribbon = kit::Tone::Purple});
  const auto hero = popup.Area(190);
  hero.Rays(300, kit::kGold);
  m_ClaimPosition = hero.Icon({}, 170);
  hero.Sparkles(260);
  m_BoosterName = popup.Label({}, kit::kHeading);
  m_Picture = popup.Well(kWellHeight);
  m_Message = popup.Label({});
  // The blank is replaced in Init, once it is known whether there are free charges to claim.
  m_TextButton = popup.Named("Claim").MainButton(kit::Plain(" "), &ClaimNewBoosterController::OkButtonTap).Caption();
}

void BoosterDescription::Build(Node& root, Booster& levelBooster) {
  constexpr float kSize = 124;
  booster = levelBooster;
  const BoosterType type = booster->GetBoosterType();
  const BoosterFace face(root.Sized(kSize + 8, kSize + 56).Child("Booster").At(0, 28), type, kSize,
                         &BoosterDescription::OnClick);
  face.button->node.SetName("Use" + EnumName(type));
  m_Badges = face.badges;
  boosterAnim = face.anim;
  kit::Box(root)
      .At(0, -70)
      .Sized(kSize + 16, 52)
      .Label(TextId(BoosterSupply::MasterData(type).name), kit::Wrapped(kit::Inked(24)));
  // Refresh reads both booster and m_Badges, so it comes last.
  Refresh();
}

// It rises over the booster bar, and leaves the slots and most of the board in sight.
void BoosterRecommendationController::Build(Node& root) {
  // There is no shield, but the board must wait for the player's answer.
  root.Stretched().Add<PointerArea>();
  auto popup = kit::Popup(root.Child("Animation"), "BOOSTER_RECOMMENDATION_TITLE", {},
                          {.ribbon = kit::Tone::Build, .width = 690, .spacing = 14});
  popup.node.Pinned(Anchor::Bottom).At(0, -6);
  popup.Label("BOOSTER_RECOMMENDATION_MESSAGE");
  // The row is as high as one tile, which BoosterDescription sizes to 124 + 56 = 180.
  m_Tiles = popup.Row(180);
  popup.Named("GiveUp").Button("BOOSTER_RECOMMENDATION_GIVE_UP", &BoosterRecommendationController::Giveup,
                               kit::Tone::Alert);
}

}  // namespace velmora
