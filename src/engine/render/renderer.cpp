/*
 * Turns the running cameras and the canvases into one picture in two phases. Laying out paints
 * quads into packets and queues closures in `m_Steps`, while a digest gathers what they will draw;
 * replaying runs the closures in the order that they were queued. Painted quads all go through the
 * one batch `m_Quads`, so each stretch of painting ends in `Flush`, which puts its packet at the
 * right place among the steps. The steps refer to the lists in `m_Lists` and to surfaces, so they
 * hold just until the frame is drawn or dropped.
 */
#include "engine/render/renderer.h"

#include <cstring>
#include <span>

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/host/display.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// Works on whatever surface is bound, so a bind has to come first. The colour is premultiplied: a
// red of 1 at alpha 0.5 clears to 0.5.
void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  // glClear leaves the depth buffer alone while depth writes are masked off, and an earlier draw
  // may have left them so.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// FNV-1a over 64-bit words: quick, and two different frames share a digest about never.
class Digest {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t at = 0;
    // Whole words go first, then each leftover byte as a word of its own: 12 bytes take one step
    // and then four. memcpy reads a word at any alignment.
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at, sizeof word);
      Mix(word);
    }
    for (; at < size; ++at) Mix(bytes[at]);
  }
  template <class T>
  void Add(const T& value) {
    // The raw bytes are hashed, so a pointer counts by its address and not by what it points to.
    static_assert(std::is_trivially_copyable_v<T>);
    Add(&value, sizeof value);
  }
  template <class T>
  void AddAll(std::span<const T> values) {
    // The length goes in first, so that the border between two arrays counts, and not just their
    // joined elements.
    Add(values.size());
    Add(values.data(), values.size_bytes());
  }
  std::uint64_t Value() const { return m_Value; }

 private:
  void Mix(std::uint64_t word) { m_Value = (m_Value ^ word) * 0x100000001b3ULL; }

  std::uint64_t m_Value = 0xcbf29ce484222325ULL;
};

// What a draw list draws: its view, its meshes with their poses, and its flats, which are painted apart.
void AddList(Digest& digest, const DrawList& list) {
  digest.Add(list.View().viewProjection);
  digest.AddAll(std::span(list.Instances()));
  for (const DrawList::Batch& batch : list.Batches()) {
    digest.Add(batch.pass);
    digest.Add(batch.mesh.Source());
    digest.Add(batch.picture.Source());
    digest.Add(batch.first);
    digest.Add(batch.count);
  }
}

}  // namespace

const gl::Surface& Renderer::Draw(Quality quality) {
  m_Digest = LayOut(quality);
  return Replay();
}

const gl::Surface* Renderer::DrawIfChanged() {
  m_Digest = LayOut(Quality::Moving);
  if (m_Frame && m_Drawn == m_Digest) {
    m_Steps.clear();
    m_Lists.clear();
    return nullptr;
  }
  return &Replay();
}

std::uint64_t Renderer::LayOut(Quality quality) {
  m_Stats = {};
  m_PacketDigest = 0;
  m_Steps.clear();
  m_Lists.clear();
  m_Rasters.BeginFrame(quality == Quality::Exact);
  const gl::Pixels size = glm::round(Display::Size());
  if (!m_Frame || m_Frame->Size() != size) {
    m_Frame.emplace(size);
    // The new surface holds no picture yet. An empty `m_Drawn` equals no digest, so
    // `DrawIfChanged` has to draw.
    m_Drawn.reset();
  }

  Digest digest;
  digest.Add(size);
  digest.Add(quality);
  const int samples = WorldSamples(quality);
  const auto world = [&](const Camera& camera, gl::Surface& surface) {
    digest.Add(&camera);
    digest.Add(camera.BackgroundTop());
    digest.Add(camera.BackgroundBottom());
    digest.Add(camera.lighting);
    LayOutWorld(camera, surface, samples);
    // `LayOutWorld` appends its list, so the last one belongs to this camera.
    AddList(digest, *m_Lists.back());
  };
  // Cameras with a target come first, so that their pictures are finished before the main camera
  // or a canvas can show them.
  for (const Camera* camera : Camera::Running()) {
    if (camera->Target()) world(*camera, m_Rasters.SurfaceOf(camera->Target()));
  }
  const Handle<Camera> camera = Camera::Main();
  if (camera) world(*camera, *m_Frame);
  // Canvases go straight onto the frame, so it is bound again after the worlds. Without a main
  // camera nothing has cleared it, and it starts black.
  m_Steps.emplace_back([this, cleared = !camera] {
    m_Frame->Bind();
    if (cleared) Clear(kBlack);
  });
  digest.Add(!camera);

  m_Quads.BeginScreen(size);
  Painter painter(m_Quads);
  Guarded("drawing", [&] { DrawCanvases(painter); });
  // Queued before `Flush`, so that the depth test is off by the time the canvases' packet is
  // drawn.
  m_Steps.emplace_back([] { glDisable(GL_DEPTH_TEST); });
  Flush();

  // The quads' packets, in the order that they are drawn, with their textures.
  digest.Add(m_PacketDigest);
  return digest.Value();
}

const gl::Surface& Renderer::Replay() {
  // Every colour is premultiplied, so an alpha of 0 adds light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Step& step : m_Steps) step();
  m_Steps.clear();
  m_Lists.clear();
  // From here on the surface holds the picture of this digest, which `DrawIfChanged` compares
  // with.
  m_Drawn = m_Digest;
  return *m_Frame;
}

Renderer::WarmingTextures::WarmingTextures() : page(gl::Pixels(1), GL_RGBA8) {
  page.Write({0, 0}, {1, 1, {0}});
  // Two pixels square, so that it has a smaller level, as a repeating picture has.
  repeating = atlas.AddRepeating({2, 2, std::vector<uint32_t>(4)}).region.texture;
}

int Renderer::WorldSamples(Quality quality) const {
  return quality == Quality::Exact || !gl::RastersInSoftware() ? gl::kSamples : 0;
}

bool Renderer::Warm() {
  using Shading = QuadBatch::Shading;
  // The textures that the quads are drawn with: none, an atlas page's and a repeating picture's.
  struct Quads {
    bool inWorld;
    int texture;
    Shading shading;
  };
  static constexpr Quads kQuads[] = {
      {true, 0, Shading::Full},  {true, 0, Shading::Plain},    {true, 1, Shading::Full},  {true, 1, Shading::Picture},
      {true, 2, Shading::Full},  {true, 2, Shading::Picture},  {false, 0, Shading::Full}, {false, 0, Shading::Plain},
      {false, 1, Shading::Full}, {false, 1, Shading::Picture}, {false, 2, Shading::Full}, {false, 2, Shading::Picture},
  };
  constexpr int kPieces = MeshRenderer::kWarmingPieces + int(std::size(kQuads));
  if (!m_Frame || m_Warmed >= kPieces) return false;
  if (!m_WarmingTextures) m_WarmingTextures.emplace();
  const GLuint textures[] = {0, m_WarmingTextures->page, m_WarmingTextures->repeating};
  // Counts through the meshes' pieces and then through `kQuads`: two past `kWarmingPieces` is
  // {true, 1, Full}, a world quad with the page's texture.
  const int piece = m_Warmed++;
  const bool inWorld = piece < MeshRenderer::kWarmingPieces || kQuads[piece - MeshRenderer::kWarmingPieces].inWorld;
  // Surface, depth test and blending are set as a moving frame sets them, so that the variants
  // readied are those that it will need.
  if (inWorld) {
    m_Frame->BindMultisampled(WorldSamples(Quality::Moving));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    m_Frame->Bind();
    glDisable(GL_DEPTH_TEST);
  }
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (piece < MeshRenderer::kWarmingPieces) {
    m_Meshes.Warm(piece, textures[2]);
  } else {
    const Quads& quads = kQuads[piece - MeshRenderer::kWarmingPieces];
    m_Quads.Warm(textures[quads.texture], quads.shading);
  }
  glDisable(GL_DEPTH_TEST);
  // The last piece still answers true; the next call is the first to answer false.
  if (m_Warmed == kPieces) m_WarmingTextures.reset();
  return true;
}

void Renderer::Flush() {
  QuadBatch::Packet packet = m_Quads.Take();
  // Painting nothing adds no step and leaves the digest as it was.
  if (packet.runs.empty()) return;
  Digest digest;
  // Each packet's digest starts from that of the packets before it, so their order counts too.
  digest.Add(m_PacketDigest);
  digest.Add(packet.projection);
  digest.AddAll(std::span<const QuadBatch::Vertex>(packet.vertices));
  digest.AddAll(std::span<const uint32_t>(packet.indices));
  for (const QuadBatch::Run& run : packet.runs) {
    digest.Add(run.texture);
    digest.Add(run.shading);
    digest.Add(run.indexCount);
  }
  m_PacketDigest = digest.Value();
  // std::function needs a closure that can be copied; the shared pointer makes that cheap and
  // keeps the vertices in one place.
  m_Steps.emplace_back(
      [this, packet = std::make_shared<QuadBatch::Packet>(std::move(packet))] { m_Quads.Draw(*packet); });
}

void Renderer::LayOutWorld(const Camera& camera, gl::Surface& surface, int samples) {
  // Held by pointer, so that the steps' references to the list stay good when `m_Lists` grows for
  // another camera.
  const DrawList& list = *m_Lists.emplace_back(std::make_unique<DrawList>(camera));
  // A camera behind a screen of pure UI is spared the multisampling.
  if (list.Batches().empty() && list.Flats().empty()) {
    m_Steps.emplace_back([&surface] { surface.Bind(); });
    return LayOutBackground(camera);
  }
  // The surface is bound last in this step, because the background's clear, queued next, goes to
  // whatever is bound.
  m_Steps.emplace_back([this, &list, &surface, samples, lighting = camera.lighting] {
    m_Meshes.Prepare(list, lighting);
    surface.BindMultisampled(samples);
  });
  LayOutBackground(camera);

  // Has to follow the background, which may have set the same batch up for the screen.
  m_Quads.BeginWorld(list.View().viewProjection, camera.ViewSize());
  // A gradient background leaves the depth test off, so it is switched on here. Less-or-equal lets
  // through what lies at the very depth already drawn.
  m_Steps.emplace_back([this] {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    m_Meshes.DrawSolids();
  });
  LayOutFlats(list, FlatLayer::Ground);
  m_Steps.emplace_back([this] { m_Meshes.DrawOutlines(); });
  m_Steps.emplace_back([this] { m_Meshes.DrawBlended(); });
  LayOutFlats(list, FlatLayer::World);
  m_Steps.emplace_back([] { glDisable(GL_DEPTH_TEST); });
  LayOutFlats(list, FlatLayer::Overlay);
  m_Steps.emplace_back([&surface] { surface.Resolve(); });
}

void Renderer::LayOutBackground(const Camera& camera) {
  const Color top = camera.BackgroundTop(), bottom = camera.BackgroundBottom();
  if (top == bottom) {
    m_Steps.emplace_back([top] { Clear(top); });
    return;
  }
  // The clear is needed under a gradient too: it resets depth and stencil, and keeps a translucent
  // gradient from blending with the last picture. With the depth test off GL writes no depth
  // either, so the rectangle hides nothing of the world.
  m_Steps.emplace_back([] {
    Clear(kClear);
    glDisable(GL_DEPTH_TEST);
  });
  m_Quads.BeginScreen(camera.ViewSize());
  Painter(m_Quads).DrawRect({{0, 0}, camera.ViewSize()},
                            {.gradient = GradientAxis::Vertical, .gradientFrom = top, .gradientTo = bottom});
  Flush();
}

void Renderer::LayOutFlats(const DrawList& list, FlatLayer layer) {
  Painter painter(m_Quads);
  for (const DrawList::Flat& flat : list.Flats()) {
    if (flat.layer == layer) Guarded("drawing", [&] { flat.drawable->PaintFlat(painter, list.View()); });
  }
  // Flushed once for each layer, so that its quads are drawn between the mesh steps queued before
  // and after it.
  Flush();
}

}  // namespace engine
