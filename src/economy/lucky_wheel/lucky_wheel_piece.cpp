/*
 * Shows one prize: Build puts a plain amount and a hidden ribbon in the same spot under the
 * picture, and Init decides which of them speaks for the item.
 */
#include "economy/lucky_wheel/lucky_wheel_piece.h"

#include "core/localizes.h"
#include "core/string_extensions.h"
#include "core/time_utils.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kIconSize = 84;
constexpr float kTextY = 78;

}  // namespace

void LuckyWheelPiece::Build(Node& root, float width) {
  const kit::Box piece(root);
  m_Image = piece.Icon({}, kIconSize);
  const kit::Box amount = piece.At(0, kTextY).Sized(width, 46);
  m_AmountText = amount.Label({}, kit::Outlined(34));
  const kit::Box ribbon = piece.Hidden().At(0, kTextY).Sized(width);
  auto& plate = ribbon.Ribbon({}, kit::Tone::Purple);
  m_PackInGameItemRibbon = plate.node;
  m_PackInGameItemRibbonAmount = plate.Caption();
}

void LuckyWheelPiece::Init(const WheelPiece& piece) {
  m_Image->SetPicture(piece.icon());
  m_KeepsUpright = piece.type == InGameItemType::boosterAddSlots;
  if (piece.type == InGameItemType::infinityLives) {
    m_AmountText->SetText(TimeUtils::FormatTime(piece.amount));
  } else if (piece.IsPackCollectionCardType()) {
    // The switch to the ribbon is never undone here, so Init expects a newly built piece;
    // PrizeWheel::Setup builds new ones each time.
    m_AmountText->node.SetActive(false);
    m_PackInGameItemRibbon->SetActive(true);
    m_PackInGameItemRibbonAmount->SetText(
        piece.type == InGameItemType::redPack
            ? Localizes::Get(LocalizedKey::AMOUNT_CARD_NEW_FORMAT)
            : Localizes::Get(LocalizedKey::AMOUNT_CARD_FORMAT, piece.GetCardInPackAmount()));
  } else {
    m_AmountText->SetText("x" + StringExtensions::FormatCoin(piece.amount));
  }
}

void LuckyWheelPiece::OnLateUpdate() {
  // The turning disc carries the picture along, so its rotation is set again every frame.
  if (m_KeepsUpright) m_Image->node.SetRotation(kNoRotation);
}

}  // namespace velmora
