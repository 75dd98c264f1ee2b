/*
 * Keeps a lit and a dark model of the same places and swaps them by activating one node or the
 * other. A colour change repaints both, whichever of them shows. The symbols hang under the lit
 * node, so they vanish with it when the block goes dark. Build has to run first, because the other
 * methods reach through both models.
 */
#include "puzzle/tray/block.h"

#include "core/user_settings.h"
#include "levels/resources_controller.h"
#include "puzzle/geometry.h"
#include "puzzle/look/materials.h"

namespace velmora {

void Block::Build(Node& root, int places, BlockCut cut) {
  m_Places = places;
  meshsAbove = root.Child("Lit").Add<Model>(LitBlockMesh(places, cut), LitMaterial(m_Color));
  meshsUnder = root.Child("Dark").Hidden().Add<Model>(DarkBlockMesh(places, cut), DarkMaterial(m_Color));
}

void Block::SetColor(ElementColor color) {
  if (std::exchange(m_Color, color) == color) return;
  meshsAbove->material = LitMaterial(color);
  meshsUnder->material = DarkMaterial(color);
  if (m_Symbol) {
    // The symbols still show the old colour. The exchange empties the handle, so SetColorBlindMode
    // makes a new set instead of merely showing this one.
    std::exchange(m_Symbol, nullptr)->Destroy();
    SetColorBlindMode();
  }
}

void Block::CheckAbove(bool dark) {
  meshsAbove->node.SetActive(!dark);
  meshsUnder->node.SetActive(dark);
}

void Block::SetColorBlindMode() {
  const bool shown = UserSettings::data->IsOnColorBlind && m_Color != ElementColor::ED;
  if (shown && !m_Symbol) {
    m_Symbol = meshsAbove->node.Child("Symbols");
    for (int i = 0; i < m_Places; ++i) {
      Templates::Make(ResourcesController::GetSymbolWithColor(m_Color), m_Symbol)
          .At(geometry::PlaceX(i), kPocketFloor + 0.08f, geometry::PlaceZ(i, m_Places));
    }
    RefreshSymbolRotation();
  }
  if (m_Symbol) m_Symbol->SetActive(shown);
}

void Block::RefreshSymbolRotation() {
  if (!m_Symbol) return;
  for (const auto& symbol : m_Symbol->Children()) symbol->SetRotation(kNoRotation);
}

}  // namespace velmora
