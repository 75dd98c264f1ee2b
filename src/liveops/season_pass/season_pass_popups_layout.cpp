// The season pass's home button, its introduction, its tutorial overlay and the gold-pass offer.

#include "liveops/season_pass/season_pass_button.h"
#include "liveops/season_pass/season_pass_intro_controller.h"
#include "liveops/season_pass/season_pass_offer_controller.h"
#include "liveops/season_pass/season_pass_tutorial_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// Build uses these sizes and times for the gold-pass strip, the tutorial arrow and the dimmers.
constexpr float kStripHeight = 190;
constexpr float kStripMargin = 16;
constexpr float kArrowSize = 110;
constexpr float kArrowSwing = 24;
constexpr Color kDim = kBlack.WithAlpha(0.72f);

}  // namespace

void SeasonPassButton::Build(Node& root) {
  BuildProgressButton(root, "season_pass/emblem", "icons/star", &SeasonPassButton::OpenSeasonPass);
  // The badge starts hidden with a placeholder caption, and m_NotifyIcon keeps its node so that it
  // can be shown later.
  m_NotifyIcon =
      kit::Box(m_Button->Face()).Named("Rewards").Hidden().At(Anchor::TopRight, -18, -16).Badge(kit::Plain("1"));
}

void SeasonPassIntroController::Build(Node& root) {
  auto popup =
      kit::Popup(root, "TITLE_SEASON_PASS", &SeasonPassIntroController::OnKeyBack, {.ribbon = kit::Tone::Gold});
  const kit::Box well = popup.Well(330);
  m_TitleImage = well.Hero("season_pass/emblem", 250);
  m_TimerText = well.At(Anchor::Bottom, 0, 34).TimerTag();
  m_DescriptionText = popup.Label("SEASON_PASS_INTRO");
  m_PlayButton = popup.MainButton("BUTTON_PLAY", &SeasonPassIntroController::OpenSeasonPass);
}

void SeasonPassTutorialController::Build(Node& root) {
  const kit::Overlay overlay(root);
  // Each dimmer gets a tinted image and a pointer area of its own. Build gives them no size, so
  // they must be laid out before the overlay is shown.
  for (auto& dimmer : m_Dimmers) {
    dimmer = overlay.Child("Dimmer");
    dimmer->Add<Image>(kDim);
    dimmer->Add<PointerArea>();
  }
  m_TargetTransformHolder = overlay.Child("Target");
  m_TargetTransformHolder->Add<Button>().onClick.Add(this, &SeasonPassTutorialController::OnTargetTap);

  // The bubble is built hidden and its label empty, so a text has to be set and the node shown for
  // each step.
  const kit::Box description = overlay.Hidden().Sized(560).Bubble();
  m_DescriptionTransform = description.node;
  m_DescriptionText = description.Label({}, kit::kBody);

  // The arrow is two nested nodes: the holder is for placing and turning, while the clips move
  // only the inner swing node. The looping animation therefore never overwrites the position given
  // to the holder.
  const kit::Box arrow = overlay.Hidden().Child("Arrow", Vec2(kArrowSize));
  m_ArrowHolder = arrow.node;
  const kit::Box swing = arrow.Child("Swing", Vec2(kArrowSize));
  m_ArrowImage = swing.Icon("icons/arrow", kArrowSize);
  m_ArrowAnimation = arrow.node.Add<ClipPlayer>();
  // The swing runs from 0 to 24 units and back to 0 in 0.8 s. It starts and ends at the same
  // offset, so the loop has no jump; the left clip mirrors it with -24.
  m_ArrowAnimation->Add("PingPongRight", 0.8f)
      .Anchored(swing, Axis::X, {{0, 0}, {0.4f, kArrowSwing}, {0.8f, 0}})
      .Looping();
  m_ArrowAnimation->Add("PingPongLeft", 0.8f)
      .Anchored(swing, Axis::X, {{0, 0}, {0.4f, -kArrowSwing}, {0.8f, 0}})
      .Looping();
}

void SeasonPassOfferController::Build(Node& root) {
  auto popup = kit::Popup(root, "TITLE_SEASON_PASS_GOLD_PASS", &SeasonPassOfferController::OnKeyBack,
                          {.ribbon = kit::Tone::Gold});
  const kit::Box well = popup.Well(280);
  well.Hero("boosters/gold_pass", 200);
  m_TitleImage = well.Pinned(Anchor::TopLeft, 18, -18).Icon("season_pass/emblem", 96);
  m_TimerText = well.At(Anchor::Bottom, 0, 34).TimerTag();
  popup.Label("SEASON_PASS_OFFER_PERKS", kit::kNote);

  const kit::Box lives = popup.Row(64, 12);
  lives.Icon("icons/heart", 56);
  lives.Flexible().Label("SEASON_PASS_OFFER_LIVES", kit::Aligned(kit::Wrapped(kit::Inked(28)), TextAlign::Left));
  const kit::Box slot = popup.Row(64, 12);
  // The whole row is kept, so hiding this one node takes the icon and the text away together.
  m_ExtraSlotObject = slot.node;
  slot.Icon("icons/booster_add_slot", 56);
  slot.Flexible().Label("SEASON_PASS_OFFER_SLOT", kit::Aligned(kit::Wrapped(kit::Inked(28)), TextAlign::Left));

  popup.Label("SEASON_PASS_OFFER_NOW", kit::Inked(30));
  const kit::Box strip = popup.Well(kStripHeight);
  // The margin is taken off both sides, and the scroll view below is inset by the same constant;
  // change them together. A well 600 wide would leave 568.
  m_StripWidth = strip.Width() - 2 * kStripMargin;
  auto& view = strip.Stretched(kStripMargin, 10, kStripMargin, 10).Child("Strip").Add<ScrollView>(Axis::X);
  m_ScrollRect = view;
  m_ItemsParent = view.Content();
  // The content node grows with its cells, which stand 12 units apart, so the scroll range follows
  // the number of rewards.
  m_ItemsParent->Add<RowLayout>(12).FitContent();
  // The text for an empty strip is a sibling of the scroll view, not a child of its content, so
  // clearing the cells leaves it alone. It starts hidden.
  m_EmptyText = strip.Hidden().Sized(560).Label("SEASON_PASS_OFFER_EMPTY", kit::Wrapped(kit::Outlined(28)));

  BuildBuyButton(popup);
}

}  // namespace velmora
