/*
 * Builds the calendar page from top to bottom: header, ticket and pass row, progress bar, the
 * month's card and the area of buttons, with a shield over the whole. Build fills the handles that
 * the controller's other methods work on, so it has to run before them. It reads none of the
 * player's data and leaves several texts empty and several nodes hidden.
 */
#include "daily/challenge/daily_challenge_controller.h"
#include "daily/challenge/day_item.h"
#include "daily/challenge/dc_progress_bar.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kCellSize = 80;
constexpr float kCellGap = 8;
constexpr float kWeekdayHeight = 44;
// The order fixes the columns: the first is Sunday, so a month that starts on a Wednesday has
// three cells before its day 1.
constexpr std::array<std::string_view, 7> kWeekdays{"S", "M", "T", "W", "T", "F", "S"};

}  // namespace

void DailyChallengeController::Build(Node& root, bool isPage) {
  const BuildScope scope;
  const kit::Page page(root, "EVENT_NAME_DAILY_CHALLENGE",
                       isPage ? kit::Action() : &DailyChallengeController::OnKeyBack,
                       {.top = Color::Hex(0xd9ecff), .bottom = Color::Hex(0x9cc8f0)});
  page.header.Pinned(Anchor::Left, 20, 0)
      .Named("Help")
      .RoundButton("icons/question", &DailyChallengeController::TutorialButtonTap);
  const kit::Box content = page.Pinned(Anchor::Top, 0, -24).Column(22);

  const kit::Box top = content.Row(96, 16);
  m_TicketStatus = top.Named("TicketShop").Pill("icons/ticket", &DailyChallengeController::OnShopTicketButtonTap);
  top.Flexible().Space(0);
  auto& pass = top.Named("Pass").Sized(200, 92).Button("icons/chest_purple", "BUTTON_CHALLENGE_PASS",
                                                       &DailyChallengeController::OnRewardButtonTap, kit::Tone::Purple);
  m_RewardNotifyCount = kit::Box(pass.Face()).Badge(kit::Plain("0"));

  m_DCProgressBar = content.Child("ProgressBar", Vec2(content.Width(), 96)).Build<DCProgressBar>();

  const kit::Box calendar = content.Card(650, kit::Tone::Neutral);
  m_CalendarPanel = calendar.node;
  m_TimeText =
      calendar.Pinned(Anchor::Top, 0, -14).Sized(600, 50).Label({}, kit::Aligned(kit::Inked(38), TextAlign::Center));
  // Seven cells of 80 and six gaps of 8 make 608. The letters and the grid share width, cell size
  // and gap, which keeps each letter over its column.
  const float gridWidth = kColumns * kCellSize + (kColumns - 1) * kCellGap;
  const kit::Box weekdays =
      calendar.Pinned(Anchor::Top, 0, -68).Sized(gridWidth, kWeekdayHeight).Row(kWeekdayHeight, kCellGap);
  for (const std::string_view day : kWeekdays) {
    weekdays.Sized(kCellSize, kWeekdayHeight)
        .Label(kit::Plain(std::string(day)), kit::Aligned(kit::Inked(30, kit::kSoftInk), TextAlign::Center));
  }
  const kit::Box grid =
      calendar.Pinned(Anchor::Top, 0, -116).Sized(gridWidth, 0).Grid(Vec2(kCellSize), kColumns, kCellGap);
  // The days after the month's last are hidden, and its last week still begins on Sunday.
  grid.node.Get<GridLayout>()->SetAlign(Anchor::TopLeft);
  m_SelectImage = Node::Create("Select");
  // The ring is 94 wide around a cell of 80, so it reaches 7 past each edge and stays within the
  // gap of 8.
  kit::Box(*m_SelectImage).Sized(kCellSize + 14, kCellSize + 14).Sprite("kit/round_outline", kit::kGo);
  // A month of 31 days that starts on a Saturday takes 6 + 31 = 37 cells, more than five rows
  // hold. Six rows are 520 high and start 116 down, so they end at 636, inside the card's 650.
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    m_Cells.push_back(grid.Child(fmt::format("Cell{}", cell), Vec2(kCellSize)).Build<DayItem>());
  }
  // The first cell must exist by now. Keeping the local pose puts the ring on whichever cell
  // becomes its parent.
  m_SelectImage->SetParent(m_Cells.front()->node, Keep::LocalPose);

  m_DCLocker = calendar.Stretched().Hidden().Child("Locker");
  m_DCLocker->Add<Image>(kit::kPaper.WithAlpha(0.92f)).SetRadius(28);
  m_DCLocker->Add<PointerArea>();
  const kit::Box locker = kit::Box(*m_DCLocker).Column(20);
  locker.Icon("icons/lock", 140);
  m_DCLockerText = locker.Sized(560).Label({}, kit::Aligned(kit::kBody, TextAlign::Center));

  // Play, NextChallenge and UnlockAt share this area and overlap, so the two others start hidden.
  // Play stands 96 left of the middle to leave room for the cost pill at its right.
  const kit::Box actions = content.Area(140);
  m_PlayButton = actions.Named("Play").At(-96, 0).Sized(400, 112).MainButton(
      LocalizedKey::BUTTON_PLAY, &DailyChallengeController::OnPlayButtonTap);
  m_NotEnoughTicket = kit::Box(m_PlayButton->Face()).At(Anchor::TopLeft, 14, -10).Named("NoTicket").Badge();
  m_ChallengeTicketTextPlayBtn =
      kit::Box(m_PlayButton->node).At(Anchor::Right, 130, 0).Named("Cost").Sized(0, 72).Pill("icons/ticket");

  m_NextChallengeButton = actions.Named("NextChallenge").Hidden().Sized(520, 112).Button({}, {}, kit::Tone::Neutral);
  const kit::Box next = kit::Box(m_NextChallengeButton->Face()).Column(0);
  next.Label("TEXT_NEXT_CHALLENGE", kit::Aligned(kit::Inked(28, kit::kSoftInk), TextAlign::Center));
  const kit::Box nextRow = next.Row(48, 12);
  m_NextChallengeText = nextRow.Label({}, kit::Inked(34));
  m_NextChallengeTimeRemain = nextRow.Label({}, kit::Inked(34, kit::kAlert));

  m_UnlockAtButton = actions.Named("UnlockAt").Hidden().Sized(520, 112).Button({}, {}, kit::Tone::Neutral);
  const kit::Box unlock = kit::Box(m_UnlockAtButton->Face()).Column(0);
  unlock.Label("TEXT_UNLOCKS_ON", kit::Aligned(kit::Inked(28, kit::kSoftInk), TextAlign::Center));
  m_UnlockAtText = unlock.Label({}, kit::Aligned(kit::Inked(34), TextAlign::Center));

  // Added last under the root, so that it covers the header and the buttons too once it is shown.
  m_Shield = root.Child("Shield").Stretched().Hidden();
  m_Shield->Add<PointerArea>();
}

}  // namespace velmora
