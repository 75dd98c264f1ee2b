#pragma once

#include "core/prelude.h"
#include "engine/render/camera.h"

namespace velmora {

// Shows what a camera sees in an image, for as long as this component lasts.
class RenderTextureManager : public Component {
 public:
  RenderTextureManager(Camera& renderCamera, Image& rawImage, Vec2 pixels = Vec2(512))
      : m_RenderCamera(renderCamera), m_RawImage(rawImage), m_Pixels(pixels) {}

 protected:
  void OnWake() override { m_RawImage->SetPicture(m_RenderCamera->RenderToPicture(m_Pixels)); }
  void OnDestroy() override {
    if (m_RenderCamera) m_RenderCamera->RenderToScreen();
    if (m_RawImage) m_RawImage->SetPicture({});
  }

 private:
  Handle<Camera> m_RenderCamera;
  Handle<Image> m_RawImage;
  Vec2 m_Pixels;
};

}  // namespace velmora
