#include "competitions/base/rival_looks.h"

#include "config/registry/data_files.h"
#include "core/countries.h"
#include "engine/base/random.h"
#include "home/profile/profile_customize_data.h"

namespace velmora {
namespace {

constexpr char kNameData[] = "NameData.json";
// A list without names still names its rivals.
constexpr char kFallbackName[] = "Barista";

}  // namespace

RivalLooks::RivalLooks() : m_AllUserName(ReadDataFile<std::vector<std::string>>(kNameData)) {
  if (m_AllUserName.empty()) m_AllUserName.emplace_back(kFallbackName);
  const auto& looks = ProfileCustomizeListData::Get();
  m_Avatars = int(looks.m_Avatars.size());
  m_Frames = int(looks.m_Coffees.size());
  m_Badges = int(looks.m_Badges.size());
  m_Flags = int(Countries::AllFlags().size());
}

std::string RivalLooks::Name() const { return engine::Random::Pick(m_AllUserName); }
int RivalLooks::Avatar() const { return engine::Random::Range(0, m_Avatars); }
int RivalLooks::Frame() const { return engine::Random::Range(0, m_Frames); }
int RivalLooks::Country() const { return engine::Random::Range(Countries::kUnknown + 1, m_Flags); }
int RivalLooks::Badge() const { return m_Badges > 0 ? engine::Random::Range(-m_Badges, 0) : -1; }

}  // namespace velmora
