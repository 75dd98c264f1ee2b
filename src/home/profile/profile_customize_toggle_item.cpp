/*
 * Runs one cell of the edit page's lists: whether it can be picked, what it asks for and how it is
 * unlocked. Setup stores the item and calls Refresh, which derives the look from the requirement
 * type and the player's record. A purchase or a watched video ends in ShowUnlocked, which
 * refreshes the cell and switches it on. That leads to OnToggleValueChanged, which reports the
 * pick to the preview.
 */
#include "home/profile/profile_customize_toggle_item.h"

#include "core/audio_manager.h"
#include "core/localize_elements.h"
#include "core/user.h"
#include "economy/store/store_location.h"
#include "home/profile/profile_rules.h"
#include "services/ads/ads_manager.h"
#include "ui/screens/screen_controller.h"
#include "ui/widgets/balloon.h"

namespace velmora {
namespace {

constexpr char kStoreEntry[] = "BuyCoffeeFrame";
constexpr char kAdvertPlacement[] = "Game win rewards";
constexpr float kLockedGrey = 0.85f;
// How far the picture rises to make room for what the item takes, under it.
constexpr float kCaptionedPictureRise = 34;

}  // namespace

// Runs once per cell, after it has been placed in the grid: the toggle group comes from the
// parent, and a second call would append the item's name to the buttons again.
void ProfileCustomizeToggleItem::Setup(const ProfileCustomizeData& item, CustomizeSelectCallback onSelect) {
  m_Data = item;
  m_OnSelect = std::move(onSelect);
  m_Icon->SetPicture(item.m_Sprite);
  m_Toggle->SetGroup(node.Parent()->Get<ToggleGroup>());
  // For the driver: "Buy Frame 5", "Watch Avatar 15", "Hint Badge 5".
  for (Node* control : {&m_BuyButton->node, &m_VideoButton->node, m_TooltipButton.Get()}) {
    control->SetName(control->Name() + " " + node.Name());
  }
  Refresh();
}

void ProfileCustomizeToggleItem::Refresh() {
  using enum ProfileCustomizeData::RequirementType;
  const ProfileCustomizeData::RequirementType kind = m_Data.m_RequirementType;
  const bool unlocked = IsCustomizeUnlocked(m_Data);
  // Reaching the level is enough: for a requirement of 15, level 14 is below and 15 is not.
  const bool belowLevel = kind == LEVEL && User::data->level_to_show < m_Data.m_Requirement;
  if (kind == LEVEL) {
    m_NewLabel->SetActive(IsCustomizeNew(m_Data));
    m_Toggle->SetInteractable(!belowLevel);
    m_RequireLevelText->SetText(LocalizedKey::LEVEL_REQUIRE_FORMAT, m_Data.m_Requirement);
  }
  // A NONE item passes through none of these branches, so its toggle stays as it was built.
  if (kind == MONEY || kind == REWARD_VIDEO || kind == EVENT) m_Toggle->SetInteractable(unlocked);
  m_RequireLevel->SetActive(belowLevel);
  if (kind == MONEY) {
    m_BuyButton->node.SetActive(!unlocked);
    m_BuyButton->SetPrice(m_Data.m_Requirement);
  }
  if (kind == REWARD_VIDEO) m_VideoButton->node.SetActive(!unlocked);
  // An event item is left out because its lock sits on the picture and takes no room beneath it.
  const bool captioned = belowLevel || ((kind == MONEY || kind == REWARD_VIDEO) && !unlocked);
  m_Picture->At(0, captioned ? kCaptionedPictureRise : 0);
  if (kind == EVENT) {
    m_Locked->SetActive(!unlocked);
    m_TooltipButton->SetActive(!unlocked);
  }
  m_Icon->SetGrey(IsCustomizeSelectable(m_Data) ? 0 : kLockedGrey);
}

void ProfileCustomizeToggleItem::OnToggleValueChanged(bool value) {
  if (value) {
    // Picking the item is what ends its being new, both on the cell and in the rules' list.
    m_NewLabel->SetActive(false);
    RemoveCustomizeFromNew(m_Data);
  }
  // Switching off is reported too, so that the preview can drop a badge that is taken off.
  if (m_OnSelect) m_OnSelect(m_Data, value);
  AudioManager::PlayButtonTapSfx();
}

void ProfileCustomizeToggleItem::BuyButtonTap() {
  using enum ProfileCustomizeData::RequirementType;
  if (m_Data.m_RequirementType == MONEY) {
    // Too few coins open the store and buy nothing. Coins equal to the price suffice.
    if (User::data->money < m_Data.m_Requirement) return StoreLocation::ShowStore(kStoreEntry);
    BuyCustomize(m_Data);
    ShowUnlocked();
  } else if (m_Data.m_RequirementType == REWARD_VIDEO) {
    // A watched video unlocks the item even if the page has closed meanwhile.
    AdsManager::ShowRewardAds(kAdvertPlacement,
                              [item = m_Data, self = Handle<ProfileCustomizeToggleItem>(this)](bool rewarded) {
                                if (!rewarded) return;
                                KeepCustomizeUnlocked(item);
                                if (self) self->ShowUnlocked();
                              });
  }
}

void ProfileCustomizeToggleItem::ShowUnlocked() {
  // Refresh comes first, so the toggle is interactable by the time it is switched on.
  Refresh();
  m_Toggle->SetOn(true);
}

void ProfileCustomizeToggleItem::OnTooltipButtonTap() {
  static constexpr BalloonMode kModes[kColumns] = {BalloonMode::Left, BalloonMode::Middle, BalloonMode::Right};
  auto& balloon = m_BalloonRoot->Child("Hint").Build<MessageBallon>();
  // The remainder gives the cell's column: with three columns, index 7 gives 7 % 3 = 1, the
  // middle. This relies on the grid holding nothing but items.
  balloon.Init(Localizes::Get(LocalizedKey::PROFILE_REQUIRE_EVENT_TOOLTIP), kModes[node.SiblingIndex() % kColumns]);
  // Out of the list, whose mask would cut it, and over the items that follow.
  balloon.node.SetParent(node.FindInParents<ScreenController>()->node);
}

}  // namespace velmora
