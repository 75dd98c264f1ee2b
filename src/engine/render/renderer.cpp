#include "engine/render/renderer.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/host/display.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

const gl::Surface& Renderer::Draw(Quality quality) {
  m_Stats = {};
  m_Rasters.BeginFrame(quality == Quality::Exact);
  const gl::Pixels size = glm::round(Display::Size());
  if (!m_Frame || m_Frame->Size() != size) m_Frame.emplace(size);
  // Every colour is premultiplied, so an alpha of 0 adds light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const int samples = quality == Quality::Exact || !gl::RastersInSoftware() ? gl::kSamples : 0;
  for (const Camera* camera : Camera::Running()) {
    if (camera->Target()) DrawWorld(*camera, m_Rasters.SurfaceOf(camera->Target()), samples);
  }
  const Handle<Camera> camera = Camera::Main();
  if (camera) DrawWorld(*camera, *m_Frame, samples);
  m_Frame->Bind();
  if (!camera) Clear(kBlack);

  m_Quads.BeginScreen(size);
  Painter painter(m_Quads);
  Guarded("drawing", [&] { DrawCanvases(painter); });
  glDisable(GL_DEPTH_TEST);
  m_Quads.Flush();
  return *m_Frame;
}

void Renderer::DrawWorld(const Camera& camera, gl::Surface& surface, int samples) {
  const DrawList list(camera);
  // A camera behind a screen of pure UI is spared the multisampling.
  if (list.Batches().empty() && list.Flats().empty()) {
    surface.Bind();
    return DrawBackground(camera);
  }
  m_Meshes.Prepare(list, camera.lighting);
  surface.BindMultisampled(samples);
  DrawBackground(camera);

  m_Quads.BeginWorld(list.View().viewProjection, camera.ViewSize());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  m_Meshes.DrawSolids();
  DrawFlats(list, FlatLayer::Ground);
  m_Meshes.DrawOutlines();
  m_Meshes.DrawBlended();
  DrawFlats(list, FlatLayer::World);
  glDisable(GL_DEPTH_TEST);
  DrawFlats(list, FlatLayer::Overlay);
  surface.Resolve();
}

void Renderer::DrawBackground(const Camera& camera) {
  const Color top = camera.BackgroundTop(), bottom = camera.BackgroundBottom();
  if (top == bottom) return Clear(top);
  Clear(kClear);
  glDisable(GL_DEPTH_TEST);
  m_Quads.BeginScreen(camera.ViewSize());
  Painter(m_Quads).DrawRect({{0, 0}, camera.ViewSize()},
                            {.gradient = GradientAxis::Vertical, .gradientFrom = top, .gradientTo = bottom});
  m_Quads.Flush();
}

void Renderer::DrawFlats(const DrawList& list, FlatLayer layer) {
  Painter painter(m_Quads);
  for (const DrawList::Flat& flat : list.Flats()) {
    if (flat.layer == layer) Guarded("drawing", [&] { flat.drawable->PaintFlat(painter, list.View()); });
  }
  m_Quads.Flush();
}

}  // namespace engine
