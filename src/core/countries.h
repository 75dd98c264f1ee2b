#pragma once

#include "core/prelude.h"

namespace velmora {

struct CountryFlag {
  /// In upper case, as the country service spells it.
  std::string name;
  std::string picture;

  STORED_FIELDS(name, picture)
};

/// The flags of data/countries.json. Saved games and league tables hold a flag's index, so only append to that list.
namespace Countries {

/// The index of the flag for no country.
inline constexpr int kUnknown = 0;

const std::vector<CountryFlag>& AllFlags();
/// Any index that the list lacks shows the unknown flag.
Picture Flag(int countryId);

/// The index of the country that an answer of the country service names.
int IdFromServiceAnswer(std::string_view answer);
/// Asks the service in the background, and saves the outcome as the player's country_id.
void Download(const std::string& url);

}  // namespace Countries
}  // namespace velmora
