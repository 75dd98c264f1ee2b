/*
 * Lays out the two celebration screens, one for a completed set and one for the full album, and
 * keeps handles to the parts that the screens later fill, move or switch on. Both Build methods
 * only prepare a starting state, in which parts wait inactive, empty or away from their final
 * place until the screens' own routines bring them in.
 */
#include "collection/cards/card_set_slot.h"
#include "collection/cards/collection_card_set_reward_screen.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"

namespace velmora {
namespace {

constexpr Color kWashTop = Color::Hex(0x2a5a3a);
constexpr Color kWashBottom = Color::Hex(0x10281a);
// Under the wash, so that the scene stays only faintly visible.
constexpr float kDim = 0.6f;
// Above the home screen's play button, which shows through.
constexpr float kRewardY = -290;

}  // namespace

void CollectionCardSetRewardScreen::Build(Node& root) {
  const kit::Overlay screen(root);
  screen.Stretched().Child("Dim").Add<Image>(kBlack.WithAlpha(kDim));
  screen.Wash(kWashTop, kWashBottom);
  screen.At(0, 180).Rays(1200, Color::Hex(0xfff0a0, 0.35f));
  screen.At(0, 180).Sparkles(700, 10);
  screen.Confetti();

  m_CompleteTitle = screen.At(0, 560).Child("Title");
  kit::Box(*m_CompleteTitle).Sized(640, 130).Ribbon("MESSAGE_SET_COMPLETE", kit::Tone::Go);
  m_CompleteTextAnim = root.Add<ClipPlayer>();
  // The title swells from nothing to 1.15 at 0.3 s and settles at 1 by 0.5 s. Setup plays the clip
  // by this name, so the two must match.
  m_CompleteTextAnim->Add("Title", 0.6f).Scale(m_CompleteTitle, {{0, 0}, {0.3f, 1.15f, Ease::OutQuad}, {0.5f, 1}});

  m_CardSetSlot = screen.At(0, 180).Child("Set").Scaled(1.7f).Build<CardSetSlot>();
  m_YourRewardText = screen.At(0, -150).Child("YourReward", {600, 70});
  kit::Box(*m_YourRewardText).Label("YOUR_REWARD_TEXT", kit::Outlined(48, kit::kGold));
  // A light of its own, so that the reward stands clear of the scene below.
  screen.At(0, kRewardY).Glow(460, Color::Hex(0xfff0a0, 0.5f));
  m_PackInGameItem = screen.At(0, kRewardY).Child("Reward").Build<SetCardReward>(180.f);

  m_HiddenButton = screen.Named("Continue").TapArea(&CollectionCardSetRewardScreen::OnKeyBack).node;
  // Inactive until CoProgress has shown the reward, so that a tap cannot close the screen while
  // the slot still fills.
  m_HiddenButton->SetActive(false);
  m_TapToClaimText = screen.At(0, -640).Child("Hint", {640, 70});
  kit::Pulse(m_TapToClaimText);
  kit::Box(*m_TapToClaimText).Label(LocalizedKey::TAP_TO_COUNTINUE, kit::Outlined(40));
}

void CollectionCardGrandRewardScreen::Build(Node& root) {
  const kit::Overlay screen(root);
  screen.Stretched().Child("Dim").Add<Image>(kBlack.WithAlpha(kDim));
  screen.Wash(Color::Hex(0x4a2358), Color::Hex(0x24100f));
  screen.At(0, 80).Rays(1400, Color::Hex(0xffd98a, 0.3f));
  screen.At(0, 80).Glow(1200, Color::Hex(0xff9a3c, 0.4f));
  m_Confetti = screen.Hidden().Confetti();

  m_Title = screen.At(0, 600).Child("Title");
  kit::Box(*m_Title).Sized(660, 140).Ribbon("MESSAGE_ALBUM_COMPLETE", kit::Tone::Gold);
  m_ItemParent = screen.Child("Items");
  m_ChestParent = screen.At(0, -220).Child("ChestStop");
  Node& chest = kit::Box(screen).At(0, -1000).Child("ChestStart");
  m_Chest = kit::Box(chest).Chest("icons/chest_red", Chest::kSize);
  // The chest waits small and far down, under the same parent as the items to come. InitChest
  // reads its position as the start of the flight and ChestStop's as the end.
  m_Chest->node.SetParent(m_ItemParent);
  m_Chest->node.SetLocalScale(0.3f);
  m_CenterPosition = screen.At(0, 120).Child("Center");

  // Live from the start, but a tap counts only while one of the two flags read by
  // OnHiddenButtonTap is set.
  m_HiddenButton = screen.Named("Open").TapArea([this] { OnHiddenButtonTap(); }).node;
  const kit::Box hint = screen.At(0, -640).Child("Hint");
  kit::Pulse(hint);
  // Empty here because ScaleTapText supplies the wording of each stage.
  m_TapText = hint.Sized(640, 70).Label({}, kit::Outlined(44));
  m_ContinueButton = screen.At(0, -520).Sized(420, 0).MainButton("BUTTON_CONTINUE", [this] { OnKeyBack(); }).node;
  // Shown once the badge has reached the centre.
  m_ContinueButton->SetActive(false);
}

}  // namespace velmora
