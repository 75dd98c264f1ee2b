/*
 * Builds a form with a file name field, a masked secret key field, an upload button and a status
 * label. Build must run before the tap and disable handlers, because both use the handles that it
 * stores.
 */
#include "devtools/debug/storage_upload_panel.h"

#include "ui/kit/kit.h"

namespace velmora {

void StorageUploadPanel::Build(Node& root) {
  root.Add<Image>(kit::kPaper).SetRadius(24);
  const kit::Box column = kit::Box(root).Stretched(20, 16, 20, 16).Column(10);
  column.Label(kit::Plain("Upload a level file"), kit::Inked(30));
  m_FileNameInputField = column.Named("m_FileNameInputField").Field().SetPlaceholder("file name");
  m_SecretKeyInputField = column.Named("m_SecretKeyInputField").Field().SetPlaceholder("secret key").SetMasked(true);
  const kit::Box row = column.Row(80, 12);
  row.Named("OnUploadButtonTap")
      .Flexible()
      .Button(kit::Plain("Upload"), &StorageUploadPanel::OnUploadButtonTap, kit::Tone::Build);
  // Starts empty and shares the row with the button; the tap handler fills it.
  m_StatusText = row.Named("m_StatusText").Flexible().Label({}, kit::Inked(26, kit::kSoftInk));
}

void StorageUploadPanel::OnUploadButtonTap() { m_StatusText->SetText("Uploads are not set up"); }

// The secret goes with the panel.
void StorageUploadPanel::OnDisable() { m_SecretKeyInputField->SetTextSilently(""); }

}  // namespace velmora
