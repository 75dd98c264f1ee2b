#pragma once

#include "core/localizes.h"

namespace velmora {

/// Base of the components that keep the label or image on their node in the player's language. Each refreshes whenever
/// it is shown.
class LocalizeElements : public Component {
 public:
  /// Refreshes all that are showing, after a change of language.
  static void RefreshAll();
  virtual void Refresh() {}

 protected:
  void OnEnable() override { Refresh(); }
};

/// Shows the text of an id.
class LocalizedText : public LocalizeElements {
 public:
  explicit LocalizedText(TextId id = {}) : m_Id(std::move(id)) {}

  const TextId& Id() const { return m_Id; }
  void SetId(TextId id);
  void Refresh() override;

 private:
  TextId m_Id;
};

/// The same, but it leaves the label alone while it has no id.
class LocalizedRichText : public LocalizedText {
 public:
  using LocalizedText::LocalizedText;

  void Refresh() override;
};

/// Shows a text with its {0} and {1} filled in. Until SetText the label keeps what it has.
class LocalizedKeyText : public LocalizeElements {
 public:
  template <class... Arguments>
  void SetText(TextId localizedKey, const Arguments&... arguments) {
    m_Compose = [localizedKey, ... values = Kept(arguments)] { return Localizes::Get(localizedKey, values...); };
    Refresh();
  }
  /// For a text that is not one id: shows what `compose` makes, and asks it again after each change of language.
  void Compose(std::function<std::string()> compose) {
    m_Compose = std::move(compose);
    Refresh();
  }
  void Refresh() override;

 private:
  /// A count stays a number, so that the text can agree with it; anything else is kept as its text.
  template <class T>
  static auto Kept(const T& value) {
    if constexpr (std::is_integral_v<T>) {
      return value;
    } else {
      return fmt::format("{}", value);
    }
  }

  std::function<std::string()> m_Compose;
};

/// Swaps a picture that has words in it. Languages other than these two keep the picture that the image has.
class LocalizedImage : public LocalizeElements {
 public:
  LocalizedImage(Picture english, Picture japanese) : m_EnglishSprite(english), m_JapaneseSprite(japanese) {}

  void Refresh() override;

 private:
  Picture m_EnglishSprite;
  Picture m_JapaneseSprite;
};

}  // namespace velmora
