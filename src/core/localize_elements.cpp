/*
 * Brings labels and pictures into the current language: RefreshAll calls Refresh on each element
 * found, and the subclasses override it to fill the component on their own node.
 */
#include "core/localize_elements.h"

namespace velmora {

void LocalizeElements::RefreshAll() {
  for (const Handle<LocalizeElements>& element : Scenes::FindAll<LocalizeElements>()) element->Refresh();
}

void LocalizedText::SetId(TextId id) {
  m_Id = std::move(id);
  Refresh();
}

void LocalizedText::Refresh() { node.Get<Label>()->SetText(Localizes::GetString(m_Id)); }

void LocalizedRichText::Refresh() {
  if (!Id().name.empty()) LocalizedText::Refresh();
}

void LocalizedKeyText::Refresh() {
  // Being shown can call this before any text is set, and calling an empty std::function would
  // throw.
  if (m_Compose) node.Get<Label>()->SetText(m_Compose());
}

void LocalizedImage::Refresh() {
  Image& image = *node.Get<Image>();
  const std::string language = Localizes::CurrentLanguage();
  if (language == SupportedLanguage::Japanese) image.SetPicture(m_JapaneseSprite);
  if (language == SupportedLanguage::English) image.SetPicture(m_EnglishSprite);
  image.SetNativeSize();
}

}  // namespace velmora
