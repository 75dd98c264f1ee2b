#pragma once

#include "core/prelude.h"

namespace velmora {

/// The part of the settings that turns the cloud save on and off. Connecting uploads the record and never downloads.
class ConnectArea : public Component {
 public:
  void Build(Node& root);
  void Setup(bool inGame) { node.SetActive(!inGame); }

 private:
  void OnStart() override;
  void SetupButton(bool isConnected);
  void Connect();
  void Disconnect();

  // The application runs these: the overlay must go, and the answer count, even if the screen has gone.
  static Routine ConnectAsync(Handle<ConnectArea> area);
  static Routine DisconnectAsync(Handle<ConnectArea> area);
  static Routine CoConclude(Handle<ConnectArea> area, bool success, bool connects);

  Handle<Node> m_ConnectButton, m_DisconnectButton;
  Handle<Node> m_ConnectMessage, m_ConnectedMessage;
};

}  // namespace velmora
