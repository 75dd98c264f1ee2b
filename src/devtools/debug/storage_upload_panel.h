#pragma once

#include "core/prelude.h"

namespace velmora {

/// A panel for sending a level file to a storage bucket. It sends nothing, keeps no key, and never logs or keeps the
/// secret typed into it, which it shows only as dots.
class StorageUploadPanel final : public Component {
 public:
  void Build(Node& root);
  void OnUploadButtonTap();

 private:
  void OnDisable() override;

  Handle<TextInput> m_SecretKeyInputField, m_FileNameInputField;
  Handle<Label> m_StatusText;
};

}  // namespace velmora
