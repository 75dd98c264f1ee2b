/*
 * Builds the nodes of the booster buttons and of the bar that holds them. `BoosterFace` makes the
 * button, badges and clips; `Booster::Build` keeps its handles and adds the lock on top.
 * `BuildBoosterBar` lines up four such buttons on a shelf that stands on the banner.
 */
#include "boosters/booster_layout.h"

#include "boosters/board_boosters.h"
#include "boosters/booster_bar.h"
#include "boosters/booster_supply.h"
#include "boosters/wand/magic_wand_booster.h"
#include "core/localize_elements.h"
#include "services/ads/banner_manager.h"

namespace velmora {
namespace {

constexpr float kButtonSize = 136;
constexpr float kButtonSpacing = 30;
// Clear of the button's round corners, which a long word such as the Arabic "level" would touch.
constexpr float kLockTextWidth = 104;

}  // namespace

BoosterFace::BoosterFace(Node& root, BoosterType type, float size, const kit::Action& action) {
  // The clips scale and turn this child, so the root keeps the size and place that the row gives
  // it.
  Node& moving = root.Sized(size, size).Child("Face").Sized(size, size);
  button = kit::Box(moving)
               .Named(EnumName(type))
               .IconButton(BoosterSupply::MasterData(type).icon, action, kit::Tone::Neutral, size);
  button->Icon().node.Sized(Vec2(size * 0.72f));
  badges = button->Face().Child("Badges").Anchored(Anchor::BottomRight).At(-12, 14).Build<BoosterBadges>();

  anim = root.Add<ClipPlayer>();
  // A clip without length: playing it puts scale and rotation back to rest, for example after a
  // hint that stopped halfway.
  anim->Add("Idle", 0).Scale(moving, {{0, 1}}).Rotation(moving, Axis::Z, {{0, 0}});
  // The movement ends at 0.8 s; the rest of the 1.2 s is a pause before the next loop.
  anim->Add("Hint", 1.2f)
      .Scale(moving, {{0, 1}, {0.2f, 1.14f}, {0.6f, 1.14f}, {0.8f, 1}})
      .Rotation(moving, Axis::Z, {{0.15f, 0}, {0.27f, 8}, {0.41f, -8}, {0.55f, 6}, {0.68f, 0}})
      .Looping();
  anim->Add("ScaleOutInNoLoop", 0.35f)
      .Scale(moving, {{0, 1}, {0.12f, 1.22f}, {0.35f, 1}})
      .Rotation(moving, Axis::Z, {{0, 0}});
}

void Booster::Build(Node& root) {
  const BoosterFace face(root, boosterType, kButtonSize, &Booster::OnClick);
  m_Button = face.button;
  icon = face.button->Icon();
  m_Badges = face.badges;
  boosterAnim = face.anim;

  objLock = face.button->Face().Child("Lock").Stretched().Hidden();
  const kit::Box lock(*objLock);
  lock.At(0, 22).Icon("icons/lock", 64);
  m_TextLevelUnlock =
      lock.At(0, -30).Sized(kLockTextWidth, 36).Label({}, kit::Inked(26, kit::kSoftInk)).node.Add<LocalizedKeyText>();
}

Node& BuildBoosterBar(Node& ui) {
  constexpr float kOverhang = 60;
  // It stands on the banner, which would otherwise cover it.
  Node& bar = ui.Child("Boosters").Sized(0, kBoosterBarHeight).Pinned(Anchor::Bottom).StretchedX();
  bar.SetAnchoredPosition({0, BannerManager::Clearance()});
  bar.Add<PointerArea>();
  // The shelf reaches 60 below the bar, more than its corner radius of 52, so the lower round
  // corners fall outside the bar.
  Node& shelf = bar.Child("Shelf").Stretched(-12, 0, -12, -kOverhang);
  shelf.Add<Image>(kit::kSoftInk).SetRadius(52);
  shelf.Child("Top")
      .Stretched(0, 8, 0, 0)
      .Add<Image>(kit::kWood)
      .SetRadius(48)
      .SetGradient(kWhite, kWhite.Shaded(0.88f));

  Node& row = bar.Child("Row").Stretched();
  // Four buttons of 136 and three gaps of 30 take 634 in width.
  row.Add<RowLayout>(kButtonSpacing);
  row.Child("AddSlotsBooster").Build<AddSlotsBooster>();
  row.Child("SortBooster").Build<SortBooster>();
  row.Child("UndoBooster").Build<UndoBooster>();
  row.Child("MagicWandBooster").Build<MagicWandBooster>();
  return bar;
}

}  // namespace velmora
