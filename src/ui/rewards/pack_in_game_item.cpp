/*
 * Builds and fills the reward cell and the row that holds several. A cell shows either its amount
 * or, for a card pack in a large enough cell, a ribbon with the card count. Each Setup starts from
 * the plain picture and amount and then adds what the item needs, so a cell can be filled again
 * with another item.
 */
#include "ui/rewards/pack_in_game_item.h"

#include "core/localizes.h"
#include "core/string_extensions.h"
#include "core/time_utils.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kSmallestWithRibbon = 96;

}  // namespace

void PackInGameItem::Build(Node& root, float size) {
  const kit::Box cell = root.Sized(size, size);
  // 26% of the cell but at least 24: a cell of 128 gets about 33, while one of 80 would get 20.8
  // and so takes 24.
  const float letters = std::max(24.f, size * 0.26f);
  // Invisible until Setup gives it a picture.
  m_ItemIcon = cell.At(0, size * 0.07f).Icon({}, size * 0.86f).SetAlpha(0);
  m_Amount = cell.Named("Amount").At(Anchor::Bottom, 0, letters * 0.45f).Sized(size).Label({}, kit::Outlined(letters));
  // The ribbon's handles stay empty in a small cell, so later code has to test them.
  if (size < kSmallestWithRibbon) return;
  auto& ribbon = cell.Hidden().At(Anchor::Bottom, 0, size * 0.1f).Sized(size * 1.08f, size * 0.36f).Ribbon({});
  // Its words run over the tails, to stay legible.
  ribbon.Caption().SetStyle(kit::Outlined(size * 0.19f)).node.StretchedX(4, 4);
  m_PackInGameItemRibbon = ribbon.node;
  m_PackInGameItemRibbonAmount = ribbon.Caption();
}

void PackInGameItem::Setup(const InGameItem& item) {
  // The qualified name bypasses virtual dispatch: a subclass's own picture version is not called
  // from here. The call also hides a ribbon left by an earlier item.
  PackInGameItem::Setup(item.icon(), item.amount);
  // For this type the amount is a length of time, not a count.
  if (item.type == InGameItemType::infinityLives) m_Amount->SetText(TimeUtils::FormatTime(item.amount));
  if (!item.IsPackCollectionCardType() || !m_PackInGameItemRibbon) return;
  ShowRibbon(true);
  m_PackInGameItemRibbonAmount->SetText(
      item.type == InGameItemType::redPack
          ? Localizes::Get(LocalizedKey::AMOUNT_CARD_NEW_FORMAT)
          : Localizes::Get(LocalizedKey::AMOUNT_CARD_FORMAT, item.GetCardInPackAmount()));
}

void PackInGameItem::Setup(Picture sprite, int amount) {
  m_ItemIcon->SetPicture(sprite).SetAlpha(1);
  m_Amount->SetText("x" + StringExtensions::FormatCoin(amount));
  ShowRibbon(false);
}

void PackInGameItem::CustomSetupIcon(float scale, float newPosX, float newPosY) {
  Node& icon = m_ItemIcon->node.Scaled(scale);
  const Vec3 position = icon.LocalPosition();
  icon.At(newPosX != 0 ? newPosX : position.x, newPosY != 0 ? newPosY : position.y, 0);
}

void PackInGameItem::ShowRibbon(bool shown) {
  m_Amount->SetEnabled(!shown);
  if (m_PackInGameItemRibbon) m_PackInGameItemRibbon->SetActive(shown);
}

void RewardRow::Build(Node& root, float cellSize) {
  m_CellSize = cellSize;
  m_Line = root.Child("Line").Sized(0, cellSize);
  m_Line->Add<RowLayout>(cellSize * 0.1f).FitContent();
  m_Line->Add<kit::ShrinkToFit>();
}

// Cells are added when short but never destroyed: after five items, a row of three hides the last
// two and keeps them for later. Cell i thus always belongs to item i.
void RewardRow::Setup(const std::vector<InGameItem>& items) {
  while (m_Cells.size() < items.size()) m_Cells.emplace_back(kit::Box(*m_Line).RewardCell(m_CellSize));
  for (std::size_t i = 0; i < m_Cells.size(); ++i) {
    m_Cells[i]->node.SetActive(i < items.size());
    if (i < items.size()) m_Cells[i]->Setup(items[i]);
  }
}

}  // namespace velmora
