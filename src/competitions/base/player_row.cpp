/*
 * Builds one row of a board and fills it from a player's data. The widgets are made once, and each
 * fill then sets the looks from the stored row and the place from its index. Setting the place
 * also resets the background and the outline, so a row is marked as the player's own after its
 * place is set. Marking and unmarking keep no flag of their own: they read from the medal's
 * visibility whether the row is on the podium.
 */
#include "competitions/base/player_row.h"

#include "competitions/league/league_reward_data.h"
#include "config/registry/so_manager.h"
#include "core/countries.h"
#include "home/profile/avatar_view.h"
#include "home/profile/profile_rules.h"

namespace velmora {
namespace {

constexpr char kMyBG[] = "kit/row_go";

}  // namespace

void PlayerRow::BuildRow(Node& root, Picture scoreIcon) {
  constexpr float kMiddle = 5;  // Of the card's face, above its lip.
  const kit::Box row = root.Sized(kSize);
  bg = row.Stretched().Sprite("kit/row");
  status = row.Named("Status").Hidden().Stretched(-2, -2, -2, -2).Sprite({}, kit::kGo).SetRadius(30).SetStroke(7).node;
  const kit::Box place = row.At(Anchor::Left, 56, kMiddle);
  m_IdText = place.Named("Place").Sized(80, 56).Label({}, kit::Inked(36, kit::kSoftInk));
  // Lies on the same spot as the number; ShowPlace shows one of the two.
  m_IdImg = place.Hidden().Icon({}, 84);

  m_Avatar = row.At(Anchor::Left, 150, kMiddle).Child("Avatar", Vec2(98)).Build<AvatarView>();

  const kit::Box name = row.Named("Name").Pinned(Anchor::Left, 214, kMiddle + 22).Sized(262, 44);
  m_NameText = name.Label({}, kit::Aligned(kit::Inked(32), TextAlign::Left)).SetLiteral();
  const kit::Box details = row.Pinned(Anchor::Left, 214, kMiddle - 22).Sized(270).Row(44, 12);
  details.node.Get<RowLayout>()->SetAlign(Anchor::Left);
  m_Details = details;
  m_CountryFlag = details.Icon({}, 42);

  const kit::Box score = row.Pinned(Anchor::Right, -22, kMiddle).Child("Score", {116, 54});
  score.node.Add<Image>(kit::kSoftInk.WithAlpha(0.2f)).SetRadius(27);
  m_ScoreIcon = score.At(Anchor::Left, 0, 2).Icon(scoreIcon, 68);
  m_ScoreText = score.Stretched(34, 4, 12, 4).Label({}, kit::Inked(34));
}

void PlayerRow::ShowName(const std::string& name) { m_NameText->SetText(ShownName(name)); }

void PlayerRow::ShowLooks(int avatarId, int frameId, int countryId, int badgeId) {
  m_Avatar->Show(avatarId, frameId, badgeId);
  m_CountryFlag->SetPicture(Countries::Flag(countryId));
}

// `index` counts from 0 and must not be negative, as it picks the medal directly.
void PlayerRow::ShowPlace(std::string place, int index) {
  const LeagueRewardData& pictures = *SOManager::instance->m_LeagueRewardData;
  const bool onPodium = index < kPodiumPlaces;
  m_IdText->SetText(std::move(place)).node.SetActive(!onPodium);
  m_IdImg->node.SetActive(onPodium);
  if (onPodium) m_IdImg->SetPicture(pictures.top3RankImg[index]);
  bg->SetPicture(onPodium ? pictures.top3BgImg[index] : pictures.baseBgImg);
  status->SetActive(false);
}

// A podium row keeps the medal's background through marking and unmarking, so there the outline
// alone tells the player's row apart.
void PlayerRow::UnmarkAsPlayer() {
  if (!m_IdImg->node.IsActiveSelf()) bg->SetPicture(SOManager::instance->m_LeagueRewardData->baseBgImg);
  status->SetActive(false);
}

void PlayerRow::MarkAsPlayer() {
  if (!m_IdImg->node.IsActiveSelf()) bg->SetPicture(kMyBG);
  status->SetActive(true);
}

}  // namespace velmora
