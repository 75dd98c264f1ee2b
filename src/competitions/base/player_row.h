#pragma once

#include "ui/kit/box.h"

namespace velmora {

class AvatarView;

/// What a row of any board shows of a player: place, portrait, name, flag, badge and score.
class PlayerRow : public Component {
 public:
  static constexpr Vec2 kSize{656, 122};

  Label& idText() const { return *m_IdText; }
  /// Sets the row apart as the player's own, until it is filled again or unmarked.
  void MarkAsPlayer();
  void UnmarkAsPlayer();

 protected:
  /// `scoreIcon` says what the score counts.
  void BuildRow(Node& root, Picture scoreIcon);

  /// From a stored row of any board. Looks that the game does not have show as the first of their kind.
  void ShowPlayer(const auto& row) {
    ShowName(row.userName);
    m_ScoreText->SetText(std::to_string(row.score));
    ShowLooks(row.avatarId, row.frameId, row.countryId, row.badgeId);
  }
  /// The first three rows, from 0, have a medal in place of their number, and its colour.
  void ShowPlace(std::string place, int index);

  Handle<Image> m_ScoreIcon;
  /// The line under the name.
  Handle<Node> m_Details;

 private:
  void ShowName(const std::string& name);
  void ShowLooks(int avatarId, int frameId, int countryId, int badgeId);

  Handle<Image> bg;
  Handle<Node> status;
  Handle<Label> m_IdText;
  Handle<Image> m_IdImg;
  Handle<Label> m_NameText;
  Handle<Label> m_ScoreText;
  Handle<AvatarView> m_Avatar;
  Handle<Image> m_CountryFlag;
};

}  // namespace velmora
