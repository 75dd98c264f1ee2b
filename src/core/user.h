#pragma once

#include <memory>
#include <optional>

#include "core/user_data.h"

namespace velmora {

/// Holds the one player record, and keeps it in the key-value store and the cloud. Change `User::data`, then Save.
class User {
 public:
  /// What a first start on this device heard from the cloud, for the analytics.
  struct CloudReport {
    bool status = false;
    std::string action;
    std::string message;
  };

  /// Null until the splash has loaded it. Loading from the cloud replaces it, so keep no reference across frames.
  static inline std::unique_ptr<UserData> data;

  // These last for one run and are not saved.
  /// Levels lost or quit since the last win.
  static inline int lossCount = 0;
  static inline int winCount = 0;
  /// The daily-challenge day being played; -1 for none.
  static inline int currentChallengeIndex = -1;
  /// The game itself sent the application to the background, for an advert or a purchase.
  static inline bool isPauseByAction = false;
  static inline bool isGoChallenge = false;
  static inline DateTime openGameTime;
  /// The start found the saved record damaged, and has kept what it could; the player is to be told once.
  static inline bool recordWasDamaged = false;
  /// The start set numbers of the saved record that lay outside their ranges right; the player is to be told once.
  static inline bool recordWasCorrected = false;
  /// The start found no record that it could read, kept the damaged one aside, and took an earlier copy of it.
  static inline bool recordWasRestored = false;
  /// The same with no earlier copy to take: the player begins again, and is to be told so.
  static inline bool recordWasLost = false;

  /// Writes the whole record to disk at once.
  static void Save();
  /// The start-up load: the local record, else the cloud's, else a new one. It always leaves `data` set.
  static Async<std::optional<CloudReport>> LoadData();
  /// The local record or a new one, without the cloud. Throws JsonError for a damaged record.
  static void Load();
  /// Starts copying the record to the cloud, if the player has connected it and the copy there is not further on.
  static void SaveToCloud();

  /// The record that a saved text holds, or null for the text "null". A member that cannot be read, a null where a
  /// value belongs, takes the `earlier` copy's where that text holds it readable, else keeps its default; each is
  /// named in `damaged`, and so is a member name with bytes that are not UTF-8, which is read as the member that it
  /// could have been. A number outside its range is set right and listed in `mended`. All are logged, each number on a
  /// line of its own. Throws JsonError when the text is not a JSON object.
  static std::unique_ptr<UserData> Parse(std::string_view text, std::vector<std::string>* damaged = nullptr,
                                         std::vector<UserData::Mend>* mended = nullptr, std::string_view earlier = {});
  /// Keeps a saved text that could not be read whole aside, under a key of its own, for the player not to lose it.
  static void KeepDamaged(const std::string& text);
  /// Makes this the player's record, and updates what shows its coins and level. It does not save.
  static void Adopt(std::unique_ptr<UserData> record);

 private:
  static Async<CloudReport> LoadFromCloud();
};

}  // namespace velmora
