// The pass screen, with its bar and its bank.

#include "liveops/season_pass/season_pass_bank_bonus.h"
#include "liveops/season_pass/season_pass_controller.h"
#include "liveops/season_pass/season_pass_item.h"
#include "liveops/season_pass/season_pass_progress_bar.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// Room for the emblem's row and the bar: they start 10 down and take 220, so they end at 230 and
// leave 6 before the headings. The list starts under the headings, at 236 + 78 = 314.
constexpr float kTopHeight = 236;
constexpr float kHeadingsHeight = 78;
constexpr float kListBottom = 16;
constexpr float kClaimAllBottom = 24;
constexpr float kClaimAllRoom = 140;
// The same offset as the columns of the checkpoint rows, so each heading stands over its rewards.
constexpr float kColumnX = 190;
constexpr float kHeaderDecorationHeight = 60;
constexpr float kHeaderDecorationDrop = 6;
constexpr float kOrnamentSize = 64;
// The emblem's row and the bar, with the gap between them.
constexpr float kInfoBarHeight = 110 + 14 + 96;
// On each side, so the panel is 24 wider than the content it lies behind.
constexpr float kInfoBarMargin = 12;
constexpr float kOrnamentInset = 30;
constexpr float kOrnamentRise = 14;

}  // namespace

void SeasonPassController::Build(Node& root) {
  const kit::Page page(root, "TITLE_SEASON_PASS", &SeasonPassController::OnKeyBack);
  page.node.StretchedX();
  // Behind the title, along the top of the plank.
  m_HeaderImageTransform = page.header.Pinned(Anchor::Top, 0, -kHeaderDecorationDrop)
                               .Child("HeaderDecoration", {0, kHeaderDecorationHeight});
  m_HeaderImageTransform->StretchedX().MoveToFirst();
  m_BackgroundBottom = page.Stretched().Child("Bottom").Add<Image>(kit::kTable).SetRadius(36);

  // A season may lay a panel of its own behind the emblem, the timer and the bar.
  m_InfoBarPanel = page.Pinned(Anchor::Top, 0, -10)
                       .Sized(kit::kContentWidth + 2 * kInfoBarMargin, kInfoBarHeight)
                       .Hidden()
                       .Child("InfoBar")
                       .Add<Image>(kWhite);
  // Has the same top offset as the info panel and is made after it, so the emblem, timer and bar
  // are drawn over the panel.
  const kit::Box top = page.Pinned(Anchor::Top, 0, -10).Sized(kit::kContentWidth).Column(14);
  const kit::Box summary = top.Row(110, 14);
  m_TitleImage = summary.Icon("season_pass/emblem", 104);
  m_TimerText = summary.TimerTag();
  // Takes the spare width, which pushes the info and gold pass buttons to the right end of the
  // row.
  summary.Flexible().Area();
  summary.Named("Info").RoundButton("icons/info", &SeasonPassController::OpenSeasonPassTutorial, kit::Tone::Video, 76);
  m_ActivateGoldPassButton = summary.Named("GoldPass")
                                 .Sized(230, 96)
                                 .Button("boosters/gold_pass", "GOLD_PASS",
                                         &SeasonPassController::OnActivateGoldPassButtonTap, kit::Tone::Gold);
  m_SeasonPassProgressBar =
      top.Named("Progress").Sized(kit::kContentWidth, 96).Child("Bar").Build<SeasonPassProgressBar>();

  const kit::Box headings = page.Pinned(Anchor::Top, 0, -kTopHeight).Sized(kit::kContentWidth, kHeadingsHeight).Area();
  m_FreePassTitle = headings.At(-kColumnX, 0).Sized(250, 70).Ribbon("SEASON_PASS_FREE", kit::Tone::Video);
  const kit::Box gold = headings.At(kColumnX, 0).Child("GoldHeading", Vec2(250, 70));
  m_GoldPassTitle = gold.Sized(250, 70).Ribbon("TITLE_SEASON_PASS_GOLD_PASS", kit::Tone::Gold);
  // Without the gold pass its ribbon dims, while its name stays as plain to read as the free one's.
  m_GoldColumnGroup = m_GoldPassTitle->node.Add<Group>();
  // The heading's box and the ribbon have the same size and centre, so the caption keeps its place
  // on the screen when it changes parent. It leaves the ribbon's group, and with it the dimming.
  m_GoldPassTitle->Caption().node.SetParent(gold.node, Keep::LocalPose);
  // A theme's ornaments sit on the headings' outer ends.
  m_LeftRewardTop = headings.At(Anchor::Left, kOrnamentInset, kOrnamentRise).Hidden().Icon({}, kOrnamentSize);
  // Mirrors the left one. Both start hidden and without a picture, so a theme that names no
  // ornament shows none.
  m_RightRewardTop = headings.At(Anchor::Right, -kOrnamentInset, kOrnamentRise).Hidden().Icon({}, kOrnamentSize);

  // The fixed claim-all button lies over the list's foot; its copy in the list takes its place under the last row.
  const auto list = page.Stretched(0, kTopHeight + kHeadingsHeight, 0, kListBottom).List(0, kRowSpacing);
  m_ScrollRect = list.view;
  // Scrolling is what moves the list's own claim-all button in and out of view, so the screen is
  // told of each scroll.
  m_ScrollRect->onScrolled.Add(this, [this](float) { OnVerticalScrollValueChanged(); });
  m_ItemsParentTransform = list.node;
  // The holder keeps 140 of the list's height for the button. The holder and the button are hidden
  // separately, so both must be switched on before the button shows.
  const kit::Box holder = list.Named("ClaimAllHolder").Hidden().Area(kClaimAllRoom);
  m_ClaimAllButtonDynamicContainer = holder.node;
  m_ClaimAllButtonDynamic = holder.Named("ClaimAllInList")
                                .Hidden()
                                .MainButton("BUTTON_CLAIM_ALL", &SeasonPassController::ClaimAllCheckpointsAvailable);
  m_BankBonus = list.Named("Bank")
                    .Sized(kit::kContentWidth, SeasonPassBankBonus::kHeight)
                    .Child("Bank")
                    .Build<SeasonPassBankBonus>();

  // Pinned to the page and not to the list, so it stays put while the rows scroll. It calls the
  // same method as its copy in the list.
  m_ClaimAllButtonFixed = page.Pinned(Anchor::Bottom, 0, kClaimAllBottom)
                              .Named("ClaimAll")
                              .Hidden()
                              .MainButton("BUTTON_CLAIM_ALL", &SeasonPassController::ClaimAllCheckpointsAvailable);

  // A child of the root and not of the page or the list, so it can cross the whole screen without
  // being tied to the scrolling rows.
  const kit::Box trail = kit::Box(root).Hidden().Child("Trail", Vec2(60));
  m_UITrail = trail.node;
  trail.Glow(90, kit::kGold);
  trail.Icon("icons/star", 52);

  // Made last, so it lies over all the rest of the screen. It draws nothing; while active, its
  // pointer area takes the taps that would reach the buttons below.
  m_BlockRaycastShield = kit::Box(root).Stretched().Hidden().Child("BlockRaycastShield");
  m_BlockRaycastShield->Add<PointerArea>();
}

void SeasonPassProgressBar::Build(Node& root) {
  // The disc is 96 wide and the gap 12, so the meter gets the row's width less 108.
  const kit::Box bar = kit::Box(root).Stretched().Row(96, 12);
  const kit::Box disc = bar.Child("CheckPoint", Vec2(96));
  disc.Icon("shape:disc", 96).SetTint(kit::kBuild);
  m_CheckpointIndexText = disc.Sized(80, 60).Label({}, kit::Outlined(40));
  // Made after the disc and the number, so the unlock effect plays over them.
  m_EffectUnlock = disc.Child("Unlock");
  m_ProgressFillImage = bar.Flexible().Meter(kit::Tone::Gold);
}

void SeasonPassBankBonus::Build(Node& root) {
  const kit::Box panel = kit::Box(root).Stretched(12, 0, 12, 0).Card(0, kit::Tone::Gold);
  m_BackgroundImg = panel.node.Get<Image>();
  m_PanelAnimation = root.Add<ClipPlayer>();
  // Scales the root, so the picture, the text and the claim button shrink together with the panel.
  m_PanelAnimation->Add("ButtonTap", 0.2f).Scale(root, {{0, 1}, {0.08f, 0.94f}, {0.2f, 1, Ease::OutBack}});
  panel.Named("BankPanel").TapArea(&SeasonPassBankBonus::OnBankTap);

  // Centred 110 from the left and 180 wide, the picture spans 20 to 200; the text starts at 220,
  // which leaves a gap of 20.
  const kit::Box picture = panel.At(Anchor::Left, 110, 0).Child("Picture", Vec2(180));
  // Made before the bank's icon, so the glow shines from behind it. The bank is built in its
  // locked look: the lock and the locked note show, while the glow and the claim button are
  // hidden.
  m_BankOpenedUI = picture.Hidden().Glow(220, kit::kGold).node;
  picture.Icon("season_pass/bank", 170);
  m_LockObject = picture.At(Anchor::BottomRight, -24, 24).Icon("icons/lock", 64).node;
  m_BalloonSpawnTransform = picture.Child("Balloon");

  // The lines take 52 + 8 + 96 + 8 + 80 = 244, and 280 with the margins of 18 above and below. A
  // taller line needs a check against the bank's kHeight.
  const kit::Box text = panel.Stretched(220, 18, 24, 18).Column(8);
  text.Sized(0, 52).Label("TITLE_SEASON_PASS_BANK", kit::Aligned(kit::kHeading, TextAlign::Left));
  // Three lines, which the longer languages take at full size.
  m_InformationText = text.Sized(0, 96).Label({}, kit::Aligned(kit::kNote, TextAlign::Left));
  const kit::Box amount = text.Row(80, 10);
  amount.Icon("icons/coin", 52);
  m_AmountText = amount.Label({}, kit::Inked(40));
  // Flexible, so it fills the row between the amount and the right end, where the claim button
  // also goes.
  m_BankLockedUI = amount.Flexible()
                       .Label("SEASON_PASS_BANK_LOCKED", kit::Aligned(kit::Inked(26, kit::kSoftInk), TextAlign::Right))
                       .node;
  m_ClaimButton = amount.Named("ClaimBank")
                      .Hidden()
                      .Sized(170, 76)
                      .Button("BUTTON_CLAIM", &SeasonPassBankBonus::ClaimReward, kit::Tone::Go);
}

}  // namespace velmora
