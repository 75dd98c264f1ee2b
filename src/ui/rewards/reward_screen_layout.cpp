/*
 * Builds the nodes of the reward screen and works out where its chest and items stand. Build
 * stores the parents in members and AddItem hangs cells under m_ItemParent, so Build has to run
 * first. ChestLayout picks a grid for the number of items, takes centred places from GridPlaces
 * and lifts them over the chest.
 */
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_screen_controller.h"

namespace velmora {

void RewardScreenController::Build(Node& root) {
  const kit::Overlay screen(root);
  const kit::Box backdrop = screen.Stretched().Child("Background");
  m_BG = backdrop.node.Add<Group>(0);
  backdrop.node.Add<Image>(kWhite).SetGradient(Color::Hex(0x4a2358), Color::Hex(0x24100f));
  backdrop.Stretched().Sprite("kit/pattern", kWhite.WithAlpha(0.05f)).SetTiled({200, 200});
  const kit::Box light = backdrop.Child("Light");
  m_Light = light.node;
  light.Glow(1400, Color::Hex(0xff9a3c, 0.5f));
  light.Rays(1300, Color::Hex(0xffd98a, 0.3f));
  backdrop.Sparkles(760, 12);

  m_Confetti = screen.Hidden().Confetti();
  m_ChestParent = screen.Child("ChestAnchor");
  m_ItemParent = screen.Child("Items");

  const kit::Box title = screen.At(0, 590).Child("Title");
  m_Title = title.node;
  auto& ribbon = title.Sized(680, 140).Ribbon(LocalizedKey::CONGRATULATIONS_TEXT);
  m_SourceTitleText = title.Named("Source").At(0, -112).Label({}, kit::Outlined(42, kit::kGold));
  m_SourceTitleText->node.Scaled(0);

  const kit::Box hint = screen.At(0, -690).Child("Hint");
  kit::Pulse(hint);
  m_TapText = hint.Label({}, kit::Outlined(40));
  m_TapText->node.Scaled(0);
  screen.Named("Continue").TapArea(&RewardScreenController::OnHiddenButtonTap);

  m_Animation = root.Add<ClipPlayer>();
  // The ribbon is full size at 0.4 s, so the event at 0.25 s comes while it still grows.
  m_Animation->Add("Open", 0.5f)
      .Scale(ribbon, {{0, 0}, {0.4f, 1, Ease::OutBack}})
      .Event(0.25f, Bind(&RewardScreenController::TurnOnSourceTitle));
}

RewardScreenItem& RewardScreenController::AddItem(const InGameItem& data) {
  constexpr float kCellSize = 120;
  // A cell starts at scale 0 and stays unseen until something scales it up.
  const kit::Box cell = m_ItemParent->Child("Item").Scaled(0);
  cell.Glow(kCellSize * 1.7f, Color::Hex(0xffe27a, 0.6f));
  auto& item = cell.node.Build<RewardScreenItem>(kCellSize);
  item.Setup(data);
  m_ItemList.emplace_back(item);
  return item;
}

// Centred rows, the first on top.
std::vector<Vec2> RewardScreenController::GridPlaces(int count, int columns, Vec2 spacing) {
  // Rounds up; columns must be above 0. Five items in three columns make two rows: x is -1, 0, 1,
  // then -0.5, 0.5, and y is 0.5, then -0.5, all times the spacing. A count of 0 gives an empty
  // list.
  const int rows = (count + columns - 1) / columns;
  std::vector<Vec2> places;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int inRow = std::min(columns, count - row * columns);
    places.push_back(spacing * Vec2(float(i % columns) - float(inRow - 1) / 2, float(rows - 1) / 2 - float(row)));
  }
  return places;
}

// The items stand over the chest, and the two together are in the middle of the room under the title.
RewardScreenPosData RewardScreenController::ChestLayout(int count) {
  constexpr float kMiddle = -60;
  const int columns = count == 4 ? 2 : count <= 9 ? 3 : 4;
  const Vec2 spacing = columns == 4 ? Vec2(172, 190) : Vec2(210, 210);
  const int rows = (count + columns - 1) / columns;
  RewardScreenPosData layout{{0, kMiddle - float(rows) * spacing.y / 2}, GridPlaces(count, columns, spacing)};
  // For five items the chest is at -60 - 210 = -270, and this shift leaves 20 units between its
  // top edge and the lowest row's cells.
  for (Vec2& place : layout.ItemTargetList) place.y += kMiddle + Chest::kSize / 2 + 20;
  return layout;
}

}  // namespace velmora
