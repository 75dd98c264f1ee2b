/*
 * Lays out the challenge scene's own interface over that of the puzzle: a ticket counter and three
 * covers, one for the win, one that offers a retry and one for a loss without a ticket. The covers
 * are all built up front and start hidden, and their nodes are kept in handles for the controller
 * to show later. Every button on them leads back into a tap handler of the controller.
 */
#include "daily/challenge/stack_minigame_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// Under the coins, clear of the coffee machine's counter, which a wider window draws larger and higher.
constexpr float kTicketsY = -128;
constexpr Color kDim = kBlack.WithAlpha(0.82f);

/// A panel over the board that takes every tap while it is shown.
kit::Box Cover(Node& canvas, std::string name) {
  // Hidden from the start, so that building all the panels at once shows none of them.
  Node& cover = canvas.Child(std::move(name)).Stretched().Hidden();
  cover.Add<Image>(kDim);
  cover.Add<PointerArea>();
  return cover;
}

}  // namespace

void StackMinigameController::Build(Node& root) {
  GameController::Build(root);
  Node& canvas = CanvasRoot();
  m_ChallengeTicketText = kit::Box(canvas).Pinned(Anchor::TopLeft, 22, kTicketsY).Named("Tickets").Pill("icons/ticket");

  const kit::Overlay win(Cover(canvas, "WinPanel").node);
  m_WinPanel = win.node;
  win.Wash(Color::Hex(0x2f6f8f), Color::Hex(0x1d2f4f));
  const kit::Box hero = win.At(0, 300).Child("Medal");
  hero.Glow(760, kit::kGold.WithAlpha(0.5f));
  hero.Rays(720, kit::kGold.WithAlpha(0.55f));
  kit::Bob(hero.Hero("icons/medal", 320));
  hero.Sparkles(560, 9);
  kit::PopIn(win.At(0, 640).Sized(640).Label("TITLE_CHALLENGE_COMPLETE", kit::Outlined(76, kit::kGold)), 0.2f);
  kit::PopIn(win.At(0, 20).Sized(600).Label("MESSAGE_CHALLENGE_COMPLETE", kit::Wrapped(kit::Outlined(36))), 0.4f);
  kit::Pulse(win.At(0, -300).Named("Collect").MainButton(LocalizedKey::BUTTON_COLLECT,
                                                         Bind(&StackMinigameController::OnWinButtonTap)),
             0.04f);
  win.Confetti();

  const kit::Box retryCover = Cover(canvas, "RetryPopup");
  m_RetryPopup = retryCover.node;
  // The popup gets the same handler as the give-up button below, so leaving it without a retry
  // ends in OnLoseButtonTap either way.
  const kit::Popup retry(retryCover.node, "TITLE_CHALLENGE_FAILED", Bind(&StackMinigameController::OnLoseButtonTap));
  retry.Well(260).Hero("icons/ticket", 200);
  retry.Label("MESSAGE_CHALLENGE_RETRY");
  retry.Named("Retry").MainButton("BUTTON_RETRY_CHALLENGE", Bind(&StackMinigameController::OnRetryButtonTap));
  retry.Named("GiveUp").Button("BUTTON_GIVE_UP", Bind(&StackMinigameController::OnLoseButtonTap), kit::Tone::Alert);

  const kit::Box loseCover = Cover(canvas, "LosePopup");
  m_LosePopup = loseCover.node;
  // No retry here: the popup's own handler and its one button both lead to OnLoseButtonTap.
  const kit::Popup lose(loseCover.node, "TITLE_CHALLENGE_FAILED", Bind(&StackMinigameController::OnLoseButtonTap));
  lose.Well(260).Hero("level_end/cup_sad", 220);
  lose.Label("MESSAGE_CHALLENGE_NO_TICKET");
  lose.Named("Home").MainButton("BUTTON_BACK_TO_CALENDAR", Bind(&StackMinigameController::OnLoseButtonTap));
}

}  // namespace velmora
