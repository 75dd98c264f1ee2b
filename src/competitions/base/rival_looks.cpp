#include "competitions/base/rival_looks.h"

#include <numeric>

#include "config/registry/data_files.h"
#include "core/countries.h"
#include "engine/base/random.h"
#include "home/profile/profile_customize_data.h"

namespace velmora {
namespace {

constexpr char kNameData[] = "NameData.json";
// A list without names still names its rivals.
constexpr char kFallbackName[] = "Barista";
// The rows that the league's board lists at once; at most half the names, so that a short list still draws by chance.
constexpr int kNamesApart = 100;

}  // namespace

RivalLooks::RivalLooks() : m_AllUserName(ReadDataFile<std::vector<std::string>>(kNameData)) {
  if (m_AllUserName.empty()) m_AllUserName.emplace_back(kFallbackName);
  m_NamesApart = std::min(kNamesApart, int(m_AllUserName.size()) / 2);
  m_Free.resize(m_AllUserName.size());
  std::iota(m_Free.begin(), m_Free.end(), 0);
  const auto& looks = ProfileCustomizeListData::Get();
  m_Avatars = int(looks.m_Avatars.size());
  m_Frames = int(looks.m_Coffees.size());
  m_Badges = int(looks.m_Badges.size());
  m_Flags = int(Countries::AllFlags().size());
}

std::string RivalLooks::Name() {
  const int drawn = engine::Random::Range(0, int(m_Free.size()));
  const int name = std::exchange(m_Free[drawn], m_Free.back());
  m_Free.pop_back();
  m_Taken.push_back(name);
  if (std::ssize(m_Taken) > m_NamesApart) {
    m_Free.push_back(m_Taken.front());
    m_Taken.pop_front();
  }
  return m_AllUserName[name];
}
int RivalLooks::Avatar() const { return engine::Random::Range(0, m_Avatars); }
int RivalLooks::Frame() const { return engine::Random::Range(0, m_Frames); }
int RivalLooks::Country() const { return engine::Random::Range(Countries::kUnknown + 1, m_Flags); }
int RivalLooks::Badge() const { return m_Badges > 0 ? engine::Random::Range(-m_Badges, 0) : -1; }

}  // namespace velmora
