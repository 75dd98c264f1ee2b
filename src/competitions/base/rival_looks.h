#pragma once

#include <deque>
#include <string>
#include <vector>

namespace velmora {

/// How every board gives a simulated rival its looks: a name from "NameData" and a portrait from the profile lists,
/// never the no-country flag and never a badge. Each look is one draw of `Random`, so a board calls them in the order
/// that its rivals need.
class RivalLooks {
 public:
  /// Reads the names and counts the looks once, for one board's rivals.
  RivalLooks();

  /// A name that none of the board's last rivals took: a board has more rivals than the list has names, and the
  /// repeats then lie further apart than the rows that a board shows at once.
  std::string Name();
  int Avatar() const;
  int Frame() const;
  int Country() const;
  /// Always negative: none.
  int Badge() const;

  const std::vector<std::string>& names() const { return m_AllUserName; }

 private:
  std::vector<std::string> m_AllUserName;
  // By their place in the list: the names that the last rivals took, the oldest first, and the others.
  std::deque<int> m_Taken;
  std::vector<int> m_Free;
  int m_NamesApart = 0;
  int m_Avatars = 0;
  int m_Frames = 0;
  int m_Badges = 0;
  int m_Flags = 0;
};

}  // namespace velmora
