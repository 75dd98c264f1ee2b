/*
 * Builds the wand prompt faded out and small, then brings it in and out over the level. Show and
 * Hide both begin by killing and renewing the two sequences they share, so an entrance and an exit
 * don't pull at the same nodes together. TurnOffMagicWand hides at once and then tells the booster
 * to leave the mode.
 */
#include "boosters/wand/magic_wand_ui.h"

#include "boosters/wand/magic_wand_booster.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/geometry.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kShieldAlpha = 0.82f;
constexpr Color kNight = Color::Hex(0x1d0f33);
constexpr float kFadeHeight = 70;

}  // namespace

void MagicWandUI::Build(Node& root) {
  root.Stretched();
  Node& shield = root.Child("Shield").Stretched();
  m_Shield = shield.Add<Group>(0);
  shield.Add<Image>(kNight);
  shield.Child("Fade")
      .Sized(0, kFadeHeight)
      .Pinned(Anchor::Bottom)
      .StretchedX()
      .At(0, -kFadeHeight)
      .Add<Image>(kNight)
      .SetGradient(kWhite, kWhite.WithAlpha(0));

  Node& title = root.Child("Title").Anchored({0.5f, 0.78f}).Sized(660, 380).Scaled(0.25f);
  m_Title = title.Add<Group>(0);
  const kit::Box box(title);
  box.At(0, 85).Glow(380, Color::Hex(0xb98aff));
  box.At(0, 85).Sparkles(300);
  Node& wand = box.At(0, 85).Icon("icons/booster_magic_wand", 190).node;
  box.At(0, -60).Sized(640, 80).Label("ITEM_NAME_MAGIC_WAND", kit::Outlined(60, kit::kGold));
  box.At(0, -135).Sized(640, 56).Label("MAGIC_WAND_PROMPT", kit::Outlined(36));

  m_Anim = title.Add<ClipPlayer>();
  m_Anim->Add("Wave", 1.4f).Rotation(wand, Axis::Z, {{0, 0}, {0.35f, 14}, {0.9f, -12}, {1.4f, 0}}).Looping();
}

// The shade ends where the board begins: the player has to see the trays to choose one.
void MagicWandUI::FitShield() {
  // The front edge of the board goes from world to screen pixels and then to canvas units.
  // kFadeHeight is added because the fade hangs below the shield: an edge at 300 units gives an
  // inset of 370.
  const Vec3 boardEdge{0, 0, geometry::kBoardCentreZ + geometry::kBoardDepth / 2};
  const float bottom = Camera::Main()->WorldToScreen(boardEdge).y / Canvas::PixelsPerUnit() + kFadeHeight;
  m_Shield->node.Stretched(0, 0, 0, bottom);
}

void MagicWandUI::Show() {
  node.SetActive(true);
  FitShield();
  KillSequence();
  // The wave starts only once the title has reached full size.
  m_Sequence.Join(Tweens().Fade(m_Shield, kShieldAlpha, 0.5f))
      .Join(Tweens().Scale(m_Title, 1.f, 0.4f).Eased(Ease::OutBack).OnComplete([this] { m_Anim->Play("Wave"); }))
      .Join(Tweens().Fade(m_Title, 1, 0.5f));
  GameController::instance->ShowUIOnClearTrayMode(false, m_SequenceUI);
}

void MagicWandUI::Hide(bool isImmediately) {
  KillSequence();
  m_Anim->Stop();
  if (isImmediately) {
    node.SetActive(false);
  } else {
    // The node stays active until the longest tween, the 0.5 s scale, has ended.
    m_Sequence.Join(Tweens().Fade(m_Shield, 0, 0.2f))
        .Join(Tweens().Scale(m_Title, 2.f, 0.5f).Eased(Ease::InBack))
        .Join(Tweens().Fade(m_Title, 0, 0.2f))
        .OnComplete([this] { node.SetActive(false); });
  }
  GameController::instance->ShowUIOnClearTrayMode(true, m_SequenceUI);
}

void MagicWandUI::KillSequence() {
  // Each killed sequence is replaced by a fresh chain, because the callers join new tweens to it
  // right away.
  for (Sequence* sequence : {&m_Sequence, &m_SequenceUI}) {
    sequence->Kill();
    *sequence = Tweens().Chain();
  }
}

void MagicWandUI::TurnOffMagicWand() {
  Hide(true);
  Scenes::Find<MagicWandBooster>(Inactive::Include)->TurnOffMagicWand();
}

}  // namespace velmora
