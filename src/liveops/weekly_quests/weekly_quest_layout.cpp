// The weekly quests' screen, its rows and chests, and its home button.

#include "liveops/weekly_quests/weekly_quest_controller.h"
#include "liveops/weekly_quests/weekly_quest_item.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "liveops/weekly_quests/weekly_quest_milestone.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"

namespace velmora {
namespace {

constexpr float kChestRowHeight = 150;
// The width of a chest's place, wider than its picture so that the label under it has room. Half
// of it is also kept free at the right end of the bar.
constexpr float kChestPlace = 136;
constexpr float kChestSize = 104;
constexpr float kBarHeight = 50;
// Between the star and the bar. The chests' track uses the same gap to begin where the bar does.
constexpr float kGap = 6;
constexpr float kStarSize = 76;
constexpr float kRowSpacing = 10;
constexpr float kIconSize = 84;
constexpr float kSideWidth = 120;
constexpr float kDescriptionHeight = 66;
constexpr float kMeterHeight = 36;
// In the order of the chests. The array is sized by kChests, so a higher count needs a picture for
// each added chest: a missing one would be a null pointer.
const char* const kChestPictures[WeeklyQuestController::kChests] = {"icons/chest_green", "icons/chest_blue",
                                                                    "icons/chest_purple"};

}  // namespace

// Creates the nodes once and leaves them without the week's values; Setup fills them and may do so
// many times.
void WeeklyQuestController::Build(Node& root) {
  auto popup = kit::Popup(root, "EVENT_NAME_WEEKLY_QUEST", &WeeklyQuestController::OnKeyBack,
                          {.ribbon = kit::Tone::Video, .width = 680, .spacing = 16});
  popup.At(Anchor::TopLeft, 26, -30).Named("Help").RoundButton("icons/question", &WeeklyQuestController::OpenTutorial);
  m_TimeText = popup.TimerTag();

  // The bar runs from the star to half a chest short of the edge, so that the last chest stands over its end.
  const kit::Box chests = popup.Area(kChestRowHeight);
  const float width = chests.Width();
  // With a width of 640, the track is 640 - 76 - 6 - 68 = 490 long. It runs from 82 to 572, and a
  // chest centred on its end reaches exactly to 640.
  const float track = width - kStarSize - kGap - kChestPlace / 2;
  m_ChestTrack = chests.Pinned(Anchor::TopLeft, kStarSize + kGap, 0).Child("Chests", {track, kChestRowHeight});
  for (int chest = 0; chest < kChests; ++chest) {
    // No position is given here: Setup moves each place along the track by the stars that its
    // chest needs.
    Node& place = kit::Box(*m_ChestTrack).Child(fmt::format("Chest {}", chest + 1), {kChestPlace, kChestRowHeight});
    m_Milestones.push_back(place.Build<WeeklyQuestMilestone>(kChestPictures[chest]));
  }
  const kit::Box bar = popup.Area(kBarHeight);
  bar.Pinned(Anchor::Left).Icon("icons/star", kStarSize);
  // The same left offset and width as the chests' track. Setup places the chests by fractions of
  // that track, so the two must change together or the chests no longer stand over their points of
  // the bar.
  m_StarBar = bar.Pinned(Anchor::Left, kStarSize + kGap, 0).Sized(track, kBarHeight).Meter(kit::Tone::Gold);

  const kit::Box rows = popup.Column(kRowSpacing);
  // A row for each tier of the draw, which is the most quests that a week can have.
  for (size_t row = 0; row < WeeklyQuestManager::kTiers.size(); ++row) {
    m_Items.push_back(rows.Child(fmt::format("Quest {}", row + 1), Vec2(rows.Width(), WeeklyQuestItem::kHeight))
                          .Build<WeeklyQuestItem>());
  }

  // Covers the whole screen, but hidden until BlockInput shows it for the time of a claim. Its
  // pointer area gives it something to catch touches with.
  m_Shield = kit::Box(root).Stretched().Hidden().Child("Shield");
  m_Shield->Add<PointerArea>();
}

void WeeklyQuestItem::Build(Node& root) {
  const kit::Box row = kit::Box(root).Stretched().ListRow(kHeight);
  m_Icon = row.Icon("icons/star", kIconSize);
  // A long task takes two lines rather than shrinking on one, with some air above it and under the bar.
  const kit::Box text = row.Flexible().Column(4);
  m_Description = text.Sized(0, kDescriptionHeight).Label({}, kit::Wrapped(kit::Inked(34)));
  m_Progress = text.Sized(0, kMeterHeight).Meter();
  // The stars, the tick and the lock are all built into this side box. The last two start hidden,
  // and WeeklyQuestItem::Setup chooses which one shows.
  const kit::Box side = row.Child("Side", {kSideWidth, kHeight - 20});
  const kit::Box reward = side.Row(60, 4);
  m_Reward = reward.node;
  reward.Icon("icons/star", 52);
  m_RewardText = reward.Label({}, kit::Inked(38));
  m_Checkmark = side.Hidden().Icon("icons/check", 76).node;
  const kit::Box lock = side.Hidden().Column(0);
  m_Lock = lock.node;
  lock.Icon("icons/lock", 52);
  m_LevelText = lock.Sized(kSideWidth, 36).Label({}, kit::Inked(26));
}

void WeeklyQuestMilestone::Build(Node& root, const std::string& picture) {
  const kit::Box place(root);
  // Half the chest's size, 52, below the top edge of its place.
  m_Chest = place.At(Anchor::Top, 0, -kChestSize / 2).Named(root.Name()).Chest(picture, kChestSize);
  // The chest reports its tap here, and the milestone decides between claiming and a preview.
  m_Chest->onChestTap = Bind([this](Chest&) { OnChestTap(); });
  m_Label = place.At(Anchor::Bottom, 0, 20).Sized(kChestPlace, 40).Label({}, kit::Inked(30));
  // Takes the label's place once the chest is claimed, so Setup shows one or the other.
  m_Checkmark = place.At(Anchor::Bottom, 0, 22).Hidden().Icon("icons/check", 44).node;
}

}  // namespace velmora
