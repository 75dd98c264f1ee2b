/*
 * Gathers polygons into runs that share a shading and a texture, and draws each run with one call.
 * A Begin call sets the projection, `Add` appends, and `Take` moves everything into a packet that
 * `Draw` uploads. The packet carries its own projection, so it can be drawn after the next Begin.
 * Runs keep the order in which polygons were added.
 */
#include "engine/render/gl/quad_batch.h"

#include <cstddef>

namespace engine {
namespace {

// The flat outputs come from a triangle's last vertex, so a polygon's vertices should agree on the
// core, the texture's share and the edge.
constexpr std::string_view kVertexShader = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 box;
layout(location = 4) in vec4 edge;
uniform mat4 projection;
out vec2 vUv;
out vec2 vPoint;
out vec4 vColor;
flat out vec3 vCoreAndTexture;
flat out vec4 vEdge;

void main() {
  vUv = uv.xy;
  vPoint = box.xy;
  vColor = color;
  vCoreAndTexture = vec3(box.zw, uv.z);
  vEdge = edge;
  gl_Position = projection * vec4(position, 1.0);
}
)glsl";

// The full variant measures the distance to a box with rounded corners, negative inside, and keeps
// a band `vEdge.y` deep. With core (40, 10), radius 10 and depth 3, the point (45, 0) lies at 5 -
// 10 = -5; the band gives 5 - 3 = 2, which is past a softness of 1, so the pixel vanishes. The
// softness must be above zero for smoothstep to be defined.
constexpr std::string_view kFragmentShader = R"glsl(
uniform sampler2D picture;
in vec2 vUv;
in vec2 vPoint;
in vec4 vColor;
flat in vec3 vCoreAndTexture;
flat in vec4 vEdge;
out vec4 pixel;

void main() {
#if defined(PLAIN)
  pixel = vColor;
#elif defined(PICTURE)
  pixel = vColor * texture(picture, vUv);
#else
  pixel = vColor * mix(vec4(1.0), texture(picture, vUv), vCoreAndTexture.z);
  pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11))), vEdge.w);
  vec2 beyond = abs(vPoint) - vCoreAndTexture.xy;
  float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vEdge.x;
  pixel *= 1.0 - smoothstep(-vEdge.z, vEdge.z, max(outside, -outside - vEdge.y));
#endif
}
)glsl";

// In the order of `Shading`.
constexpr std::string_view kDefines[] = {"", "#define PLAIN\n", "#define PICTURE\n"};

}  // namespace

QuadBatch::QuadBatch(RasterCache& rasters, RenderStats& stats) : m_Rasters(rasters), m_Stats(stats) {
  for (size_t i = 0; i < m_Programs.size(); ++i) m_Programs[i].emplace(kDefines[i], kVertexShader, kFragmentShader);
  glBindVertexArray(m_Layout);
  glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
  gl::SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  gl::SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, uv));
  gl::SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
  gl::SetAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, box));
  gl::SetAttribute(4, 4, sizeof(Vertex), offsetof(Vertex, edge));
}

// Maps 0 to -1 and the full size to 1 on both axes: at width 800, x = 400 lands on 0.
void QuadBatch::BeginScreen(Vec2 size) {
  m_Projection = {2 / size.x, 0, 0, 0, 0, 2 / size.y, 0, 0, 0, 0, 0, 0, -1, -1, 0, 1};
  m_InWorld = false;
  clips = {{{0, 0}, size}};
}

void QuadBatch::BeginWorld(const Mat4& viewProjection, Vec2 size) {
  m_Projection = viewProjection;
  m_InWorld = true;
  clips = {{{0, 0}, size}};
}

// On the screen this is the longer axis of the transform. In the world it is taken at the
// transform's origin: scale 1, zoom 2, distance 10 and height 1000 give 2 / 10 * 1000 / 2 = 100.
// The height comes from the first clip, which must stay the whole surface. An origin behind the
// camera gives 0.
float QuadBatch::PixelsPerUnit(const Mat4& transform) const {
  if (!m_InWorld) return std::max(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])));
  const float distance = (m_Projection * transform[3]).w;
  if (distance <= 0) return 0;
  const float zoom = glm::length(Vec3(m_Projection[0].y, m_Projection[1].y, m_Projection[2].y));
  return std::max(glm::length(transform[0]), glm::length(transform[1])) * zoom / distance * clips.front().max.y / 2;
}

// The polygon must be convex, since it is cut into a fan from its first corner.
void QuadBatch::Add(std::span<const Vertex> polygon, GLuint texture, Shading shading) {
  if (polygon.size() < 3) return;
  const auto joins = [&](const Run& run) {
    return run.shading == shading && (run.texture == texture || run.texture == 0 || texture == 0);
  };
  // Only the last run is tried, which keeps the drawing order. Texture 0 joins any other: 0, 5, 0,
  // 7 in one shading make two runs, with textures 5 and 7.
  if (m_Runs.empty() || !joins(m_Runs.back())) m_Runs.push_back({texture, shading, 0});
  Run& run = m_Runs.back();
  if (texture != 0) run.texture = texture;

  const auto first = static_cast<uint32_t>(m_Vertices.size());
  m_Vertices.insert(m_Vertices.end(), polygon.begin(), polygon.end());
  for (uint32_t i = 2; i < polygon.size(); ++i) m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
  run.indexCount += 3 * (polygon.size() - 2);
}

// Emptying the vertices also restarts the indices at 0, as `Add` counts from their size.
QuadBatch::Packet QuadBatch::Take() {
  Packet packet{.projection = m_Projection,
                .vertices = std::exchange(m_Vertices, {}),
                .indices = std::exchange(m_Indices, {}),
                .runs = std::exchange(m_Runs, {})};
  return packet;
}

void QuadBatch::Draw(const Packet& packet) {
  if (packet.runs.empty()) return;
  // The index buffer's binding belongs to the vertex array, so the layout must be bound before the
  // upload.
  glBindVertexArray(m_Layout);
  gl::Upload(GL_ARRAY_BUFFER, m_VertexBuffer, packet.vertices, GL_STREAM_DRAW);
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer, packet.indices, GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  size_t first = 0;
  for (const Run& run : packet.runs) {
    const gl::Program& program = *m_Programs[static_cast<size_t>(run.shading)];
    program.Use();
    program.Set("projection", packet.projection);
    glBindTexture(GL_TEXTURE_2D, run.texture);
    // The last argument is an offset in bytes into the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    first += run.indexCount;
  }
  m_Stats.drawCalls += packet.runs.size();
  m_Stats.triangles += packet.indices.size() / 3;
}

// Three equal vertices cover no pixel, yet the run goes through the same program and state as a
// real one.
void QuadBatch::Warm(GLuint texture, Shading shading) {
  const Packet packet{.projection = m_Projection,
                      .vertices = std::vector<Vertex>(3),
                      .indices = {0, 1, 2},
                      .runs = {{texture, shading, 3}}};
  // What it draws is no part of any frame.
  const RenderStats stats = m_Stats;
  Draw(packet);
  m_Stats = stats;
}

}  // namespace engine
