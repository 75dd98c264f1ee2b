/*
 * Builds the node trees of the cinema's button, cup, place and screen, and stores the handles that
 * their other methods use. The screen builds its places, each place builds its cup, and the
 * positions set here are the rest poses that the motions start from or return to. Parts that wait
 * for a later state start hidden.
 */
#include "collection/cinema/coffee_cinema_controller.h"
#include "ui/kit/kit.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace {

constexpr Vec2 kSlotSize{150, 250};
constexpr float kCupSize = 140;
// Columns 158 apart leave 8 between slots 150 wide. The outer slots reach 237 + 75 = 312, just
// inside the curtains' inner edge at 425 - 100 = 325.
constexpr std::array kColumns{-237.f, -79.f, 79.f, 237.f};
// Clear of the outer cups, and still a fold at the narrowest screen.
constexpr float kCurtainX = 425;
constexpr std::array kRows{180.f, -150.f};

}  // namespace

void CoffeeCinemaButton::Build(Node& root) {
  BuildButton(root, "cinema/cinema", "TITLE_COFFEE_CINEMA", &CoffeeCinemaButton::OnCoffeeCinemaButtonTap);
}

void CinemaCupItem::Build(Node& root) {
  root.Sized(kSlotSize);
  const kit::Box cup(root);
  // The height matches kRestY, from which SetupIntroStateUI measures its offset, so the two must
  // change together. What hangs under the model rocks with it; the prize and the check mark hang
  // under the root and stay still.
  m_ModelTransform = cup.At(0, -50).Child("Model", Vec2(kCupSize));
  m_ModelGroup = m_ModelTransform->Add<Group>();
  const kit::Box model(*m_ModelTransform);
  model.At(0, -78).Child("Shadow", {130, 26}).Add<Image>(kit::kInk.WithAlpha(0.3f)).SetRadius(13);
  m_CupColorImage = model.Icon("cinema/cup", kCupSize);
  m_Empty = model.Hidden().Icon("cinema/empty", 80).node;
  m_QuestionIcon = model.At(0, -12).Sized(80, 80).Label(kit::Plain("?"), kit::Outlined(64, kit::kGold)).node;
  m_RewardContainer = cup.At(0, 40).Child("Prize", Vec2(110));
  // A group of its own lets the prize fade without the cup.
  m_RewardContainerCanvasGroup = m_RewardContainer->Add<Group>();
  // The lid rests at 70 in the model, so an opening lifts it to 160 before hiding it.
  m_Nap = model.At(0, 70).Icon("cinema/lid", kCupSize);
  m_CheckMark = cup.At(Anchor::TopRight, -24, -70).Hidden().Icon("icons/check", 64).node;
}

void CoffeeCinemaReward::Build(Node& root, int index) {
  root.Sized(kSlotSize);
  // The tap area belongs to the place and not to the cup, so it keeps its size while the cup turns
  // or shrinks.
  m_Button = kit::Box(root).Named(Format("Cup {0}", index + 1)).Stretched().TapArea(&CoffeeCinemaReward::OnCupTap);
  m_CoffeeCup = root.Child("Cup").Build<CinemaCupItem>();
}

void CoffeeCinemaController::Build(Node& root) {
  const kit::Overlay screen(root);
  screen.Stretched().Child("Backdrop").Add<Image>(kWhite).SetGradient(Color::Hex(0x6a1a3a), Color::Hex(0x24101e));
  screen.Stretched().Sprite("kit/pattern", kWhite.WithAlpha(0.08f)).SetTiled({200, 200});
  for (const float side : {-1.f, 1.f}) {
    screen.At(Anchor::Center, side * kCurtainX, 0)
        .Child(side < 0 ? "CurtainLeft" : "CurtainRight", {200, 1700})
        .Add<Image>(kWhite)
        .SetGradient(Color::Hex(0xd0303a), Color::Hex(0x7a1020), GradientAxis::Horizontal)
        .SetRadius(60);
  }
  screen.Stretched().Child("Shield").Add<PointerArea>();
  screen.At(0, 660).Hero("cinema/cinema", 170);
  screen.At(0, 540).Sized(600, 116).Ribbon("TITLE_COFFEE_CINEMA", kit::Tone::Alert);
  m_CloseButton = screen.Pinned(Anchor::TopRight, -22, -22).CloseButton(&CoffeeCinemaController::OnKeyBack);
  m_TutorialButton = screen.Pinned(Anchor::TopLeft, 22, -22)
                         .Named("Tutorial")
                         .RoundButton("icons/question", &CoffeeCinemaController::OnTutorialTap);

  const kit::Box stage = screen.At(0, 0).Child("Stage");
  // Place 5 gets column 5 % 4 = 1 and row 5 / 4 = 1, which is (-79, -150); the 4 must equal the
  // number of columns. The saved set needs an entry for each place built here, since SetupUI reads
  // it with at().
  for (int i = 0; i < int(kColumns.size() * kRows.size()); ++i) {
    const kit::Box slot = stage.At(kColumns[i % 4], kRows[i / 4]).Child(Format("Slot {0}", i + 1), kSlotSize);
    m_RewardItem.push_back(slot.node.Build<CoffeeCinemaReward>(i));
  }

  // m_Shield is this hidden layer with the dimming and the hand, not the node named "Shield"
  // above.
  m_Shield = screen.Stretched().Hidden().Child("Hint").Add<Group>();
  kit::Box(m_Shield->node).Stretched().Child("Dim").Add<Image>(kit::kInk.WithAlpha(0.2f));
  kit::Bob(kit::Box(m_Shield->node).At(170, -470).Icon("icons/hand", 110).node, 10);

  m_TipText = screen.At(0, -420).Sized(620, 90).Label({}, kit::Wrapped(kit::Outlined(38)));
  m_WatchAdsButton = screen.At(0, -560)
                         .Named("WatchVideo")
                         .VideoButton("BUTTON_WATCH_FOR_CUP", &CoffeeCinemaController::OnWatchAdsButtonTap);
  m_WatchAdsGroup = m_WatchAdsButton->node.Add<Group>();

  // Covers heights -380 to -620, where the tip and the video button also stand, so it is meant to
  // take their place and starts hidden.
  const kit::Box refresh = screen.At(0, -500).Hidden().Sized(620, 240).Column(20);
  m_RefreshPopup = refresh.node.Add<Group>();
  m_LabelRefreshText = refresh.Label("LABEL_REFRESH_CUPS", kit::Wrapped(kit::Outlined(38)));
  m_RefreshButton = refresh.Named("Refresh").MainButton("BUTTON_NEW_CUPS", &CoffeeCinemaController::OnRefreshButtonTap);
}

}  // namespace velmora
