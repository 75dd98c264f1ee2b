#pragma once

#include <array>

namespace velmora {

struct Language {
  /// As the record stores it. In lower case it is the table's column, in upper case the id of the language's own name.
  const char* name;
  /// As the device and the files under assets/texts name it.
  const char* code;
};

namespace SupportedLanguage {

inline constexpr char English[] = "English";
inline constexpr char Arabic[] = "Arabic";
inline constexpr char French[] = "French";
inline constexpr char German[] = "German";
inline constexpr char Italian[] = "Italian";
inline constexpr char Japanese[] = "Japanese";
inline constexpr char Korean[] = "Korean";
inline constexpr char Portuguese[] = "Portuguese";
inline constexpr char Russian[] = "Russian";
inline constexpr char Spanish[] = "Spanish";
inline constexpr char Turkish[] = "Turkish";

/// English, the fallback of the others, comes first.
inline constexpr std::array<Language, 11> kAll = {{
    {English, "en"},
    {Arabic, "ar"},
    {French, "fr"},
    {German, "de"},
    {Italian, "it"},
    {Japanese, "ja"},
    {Korean, "ko"},
    {Portuguese, "pt"},
    {Russian, "ru"},
    {Spanish, "es"},
    {Turkish, "tr"},
}};

}  // namespace SupportedLanguage
}  // namespace velmora
