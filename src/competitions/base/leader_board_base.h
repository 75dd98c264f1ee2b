#pragma once

#include "core/sqlite_service.h"
#include "ui/kit/countdown.h"

namespace velmora {

/// Base of a competition's screen: the player among simulated rivals, which are the rows T of one SQLite table, and a
/// countdown.
template <class T>
class LeaderBoardBase : public Component {
 protected:
  /// Follows the time left until `end`, which m_Countdown tells, each second from the next one on.
  void CountDownTo(DateTime end) {
    m_Countdown.Start(*this, end, Bind([this](std::string) { OnASecondPassedOnForeground(); }),
                      {.goesOnAfterEnd = true, .showsAtOnce = false});
  }
  virtual void OnASecondPassedOnForeground() {}

  void LoadData() { m_Data = SQLiteService<T>::LoadData(saveFilePath); }
  void UpdateFileData() const { SQLiteService<T>::UpdateFileData(m_Data, saveFilePath); }
  /// Appends the rows.
  void SaveData(const std::vector<T>& rows) const { SQLiteService<T>::SaveData(rows, saveFilePath); }
  void ClearFileData() const { SQLiteService<T>::ClearFileData(saveFilePath); }

  Files::Path saveFilePath;
  std::vector<T> m_Data;
  /// The player's row, which is never stored.
  T myData;
  /// In seconds.
  int m_RemainTime = 0;
  Handle<Label> m_RemainTimeText;
  kit::Countdown m_Countdown;
};

}  // namespace velmora
