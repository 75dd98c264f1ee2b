/*
 * Shows the two building lessons as an overlay whose clips switch and scale its pieces. The panel
 * opens a lesson by its index, and `CloseTutorial` hides the overlay and tells the panel to bring
 * its own pieces back. The saved marks in the build rules let each lesson's opening clip play once
 * per player.
 */
#include "home/maps/build_tutorial.h"

#include "core/localize_elements.h"
#include "core/user.h"
#include "home/maps/build_panel.h"
#include "home/maps/build_rules.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr char kAppear[] = "build_first_appear";
constexpr char kComplete[] = "build_first_complete";
constexpr char kEnd[] = "build_first_end";
constexpr float kHintAboveButton = 250;

}  // namespace

void BuildTutorial::Build(Node& root, Handle<BuildPanel> buildPanel, Vec2 buttonPosition) {
  m_BuildPanel = buildPanel;
  // It takes no taps: a press on the build button closes it.
  const kit::Box overlay(root.Stretched());

  // Over the token meter, which it must leave readable.
  const kit::Box hint =
      overlay.Pinned(Anchor::Bottom, buttonPosition.x, buttonPosition.y + kHintAboveButton).Sized(560).Bubble();
  m_DescriptionText = hint.node;
  hint.Label("BUILD_TUTORIAL_HOLD");
  // With the button at (0, 150) the hand is placed at (120, 110), low and to the right, so the
  // button's caption stays visible.
  Image& hand = overlay.Pinned(Anchor::Bottom, buttonPosition.x + 120, buttonPosition.y - 40).Icon("icons/hand", 130);
  kit::Pulse(hand.node, 0.12f, 1);

  const kit::Box done = overlay.At(0, 330).Sized(600).Bubble();
  m_CompleteText = done.node;
  m_CompleteLabel = done.Label("BUILD_TUTORIAL_COMPLETE").node.Get<LocalizedText>();

  m_TutorialAnimation = root.Add<ClipPlayer>();
  // The clips share one overlay, so each sets the hand's state itself instead of relying on what
  // the clip before it left.
  m_TutorialAnimation->Add(kAppear, 0.4f)
      .Active(m_CompleteText, {{0, false}})
      .Active(hand.node, {{0, true}})
      .Scale(m_DescriptionText, {{0, 0}, {0.4f, 1, Ease::OutBack}});
  m_TutorialAnimation->Add(kComplete, 0.4f)
      .Active(hand.node, {{0, false}})
      .Active(m_CompleteText, {{0, true}})
      .Scale(m_CompleteText, {{0, 0}, {0.4f, 1, Ease::OutBack}});
  // The overlay switches itself off at 0.2 s, once the hint has shrunk away.
  m_TutorialAnimation->Add(kEnd, 0.2f)
      .Scale(m_DescriptionText, {{0, 1}, {0.2f, 0}})
      .Active(hand.node, {{0, false}})
      .Active(root, {{0.2f, false}});
  root.SetActive(false);
}

void BuildTutorial::OpenTutorial(int index) {
  node.SetActive(true);
  m_CurrentTutorial = index;
  // The index is tested first, so that opening one lesson does not mark the other as shown. The
  // mark is saved on opening, not on closing.
  if (index == 1 && MarkBuildTutorialShown()) {
    m_DescriptionText->SetActive(true);
    m_TutorialAnimation->Play(kAppear);
  } else if (index == 2 && MarkFirstBuildCompleteShown()) {
    m_DescriptionText->SetActive(false);
    // Only a player with no tokens left has to win levels before building on.
    m_CompleteLabel->SetId(User::data->token > 0 ? "BUILD_TUTORIAL_COMPLETE_BUILD" : "BUILD_TUTORIAL_COMPLETE");
    m_TutorialAnimation->Play(kComplete);
  }
}

void BuildTutorial::CloseTutorial() {
  // Without an open lesson the panel's groups are left as they are.
  if (!node.IsActiveSelf()) return;
  // The first close of lesson one plays the closing clip. The overlay is still active for those
  // 0.2 s, and a second call in that time hides it at once.
  if (m_CurrentTutorial == 1 && !std::exchange(m_HasPlayedFirstTutorial, true)) {
    m_TutorialAnimation->Play(kEnd);
  } else {
    node.SetActive(false);
  }
  m_BuildPanel->CloseTutorial();
}

}  // namespace velmora
