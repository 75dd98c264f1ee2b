#include "engine/render/gl/mesh_renderer.h"

#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>

#include "engine/render/gl/mesh_shaders.h"

namespace engine {
namespace {

using Pass = DrawList::Pass;

constexpr const char* kCut = "#define CUT\n";
constexpr const char* kPicture = "#define PICTURE\n";
constexpr const char* kOutline = "#define OUTLINE\n#define CUT\n";
constexpr int kShadowMapSide = 1024;
// How far a surface looks beside itself for its shadow, so that it does not shade itself. In texels.
constexpr float kShadowOffset = 2.5f;
constexpr int kShadowMapUnit = 1;
constexpr GLuint kFirstInstanceAttribute = 5;
// A material's picture is rasterised at this multiple of its native size, up to a limit.
constexpr float kPictureScale = 2;
constexpr float kLargestPicture = 1024;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// One normal for all the vertices at a point, so that an outline pushed out along them does not tear at sharp edges.
// Each point's normals are summed in the order of its vertices.
std::vector<Vec3> HullNormals(const Shape& shape) {
  constexpr float kStepsPerUnit = 2048;
  struct PointHash {
    size_t operator()(glm::ivec3 point) const {
      const auto word = [](int value) { return std::uint64_t(std::uint32_t(value)); };
      return std::hash<std::uint64_t>{}((word(point.x) * 0x9e3779b97f4a7c15ULL) ^ (word(point.y) << 21) ^
                                        (word(point.z) * 0xc2b2ae3d27d4eb4fULL));
    }
  };
  std::unordered_map<glm::ivec3, size_t, PointHash> pointIndex;
  pointIndex.reserve(shape.vertices.size());
  std::vector<Vec3> sums;
  std::vector<size_t> points;
  points.reserve(shape.vertices.size());
  for (const Shape::Vertex& vertex : shape.vertices) {
    const auto [place, added] =
        pointIndex.try_emplace(glm::ivec3(glm::round(vertex.position * kStepsPerUnit)), sums.size());
    if (added) sums.push_back(kZero);
    sums[place->second] += vertex.normal;
    points.push_back(place->second);
  }
  std::vector<Vec3> normals;
  normals.reserve(points.size());
  for (const size_t point : points) normals.push_back(Normalized(sums[point]));
  return normals;
}

}  // namespace

MeshRenderer::Geometry::Geometry(const Shape& shape, GLuint instances) {
  using Vertex = Shape::Vertex;
  glBindVertexArray(layout);
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, shape.indices, GL_STATIC_DRAW);
  gl::Upload(GL_ARRAY_BUFFER, vertices, shape.vertices, GL_STATIC_DRAW);
  gl::SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  gl::SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  gl::SetAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
  static_assert(offsetof(Vertex, materialShare) == offsetof(Vertex, color) + sizeof(Vec3));
  gl::SetAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
  gl::Upload(GL_ARRAY_BUFFER, hullNormals, HullNormals(shape), GL_STATIC_DRAW);
  gl::SetAttribute(4, 3, sizeof(Vec3), 0);
  // Each draw fills the instance buffer from its start, so that this layout is set once and never changed: a software
  // GL reads a vertex array that changes after it has drawn another way, and compiles another vertex program for each
  // program that draws it, which the warming at home cannot ready. It cost the session's first level frames of 60 to
  // 130 ms.
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  constexpr size_t kStride = sizeof(DrawList::Instance);
  for (GLuint i = 0; i < kStride / sizeof(Vec4); ++i) {
    gl::SetAttribute(kFirstInstanceAttribute + i, 4, kStride, i * sizeof(Vec4));
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
}

MeshRenderer::ShadowMap::ShadowMap() : depth(gl::Pixels(kShadowMapSide), GL_DEPTH_COMPONENT16) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, depth);
  glActiveTexture(GL_TEXTURE0);
}

void MeshRenderer::Prepare(const DrawList& list, const Lighting& lighting) {
  m_List = &list;
  m_Lighting = lighting;
  // The axes are left-handed.
  glFrontFace(GL_CW);
  if (lighting.shadowRadius > 0) DrawShadowMap();
}

void MeshRenderer::DrawShadowMap() {
  const float radius = m_Lighting.shadowRadius;
  m_ToShadowMap =
      glm::orthoLH_NO(-radius, radius, -radius, radius, -2 * radius, 2 * radius) *
      glm::translate(glm::mat4_cast(glm::conjugate(LookRotation(m_Lighting.direction))), -m_Lighting.shadowCenter);
  if (!m_ShadowMap) m_ShadowMap = std::make_unique<ShadowMap>();
  glBindFramebuffer(GL_FRAMEBUFFER, m_ShadowMap->framebuffer);
  glViewport(0, 0, kShadowMapSide, kShadowMapSide);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  Use("#define DEPTH\n").Set("viewProjection", m_ToShadowMap);
  DrawPass(Pass::Solid);
  Use("#define DEPTH\n#define CUT\n").Set("viewProjection", m_ToShadowMap);
  DrawPass(Pass::Cut);
}

void MeshRenderer::BeginSolids() {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void MeshRenderer::BeginCuts() { glDisable(GL_CULL_FACE); }

void MeshRenderer::BeginOutlineMasks() {
  glEnable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
}

void MeshRenderer::BeginOutlineLines() {
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void MeshRenderer::EndOutlines() { glDisable(GL_STENCIL_TEST); }

void MeshRenderer::BeginBlended() {
  glEnable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
}

void MeshRenderer::DrawSolids() {
  BeginSolids();
  DrawLit(Pass::Solid, "");
  BeginCuts();
  DrawLit(Pass::Cut, kCut);
}

// The stencil marks each silhouette, and a swollen copy is drawn around it.
void MeshRenderer::DrawOutlines() {
  if (std::ranges::count(m_List->Batches(), Pass::Outline, &DrawList::Batch::pass) == 0) return;
  const gl::Program& program = Use(kOutline);
  program.Set("viewProjection", m_List->View().viewProjection);
  BeginOutlineMasks();
  program.Set("outlineShare", 0.0f);
  DrawPass(Pass::Outline);
  BeginOutlineLines();
  program.Set("outlineShare", 1.0f);
  DrawPass(Pass::Outline);
  EndOutlines();
}

void MeshRenderer::DrawBlended() {
  BeginBlended();
  DrawLit(Pass::Blended, kCut);
}

void MeshRenderer::Warm(int piece, GLuint repeating) {
  static const Mesh point("engine/warming point", [] {
    Shape shape;
    shape.vertices.resize(3);
    shape.indices = {0, 1, 2};
    return shape;
  });
  static const std::vector<DrawList::Instance> kInstance(1);
  // What it draws is no part of any frame.
  const RenderStats stats = m_Stats;
  glFrontFace(GL_CW);
  const bool picture = piece % 2 == 1;
  std::string defines;
  switch (piece / 2) {
    case 0: BeginSolids(); break;
    case 1:
      BeginSolids();
      BeginCuts();
      defines = kCut;
      break;
    case 2:
      BeginOutlineMasks();
      // The outline has no picture: its two passes take the two pieces.
      if (picture) BeginOutlineLines();
      defines = kOutline;
      break;
    default:
      BeginBlended();
      defines = kCut;
      break;
  }
  const bool outline = piece / 2 == 2;
  Use(picture && !outline ? defines + kPicture : defines);
  if (picture && !outline) glBindTexture(GL_TEXTURE_2D, repeating);
  Draw({.mesh = point, .count = 1}, kInstance);
  if (outline) {
    // The masks' piece draws no colour, and a frame's outlines leave the colour drawn.
    BeginOutlineLines();
    EndOutlines();
  }
  m_Stats = stats;
}

const gl::Program& MeshRenderer::Use(const std::string& defines) {
  const gl::Program& program =
      m_Programs.try_emplace(defines, defines, kMeshVertexShader, kMeshFragmentShader).first->second;
  program.Use();
  return program;
}

void MeshRenderer::DrawLit(Pass pass, const std::string& defines) {
  const std::string shadowed = m_Lighting.shadowRadius > 0 ? fmt::format("#define SHADOWED {}\n", kShadowMapSide) : "";
  const CameraView& view = m_List->View();
  const Vec3 toLight = -Normalized(m_Lighting.direction);
  std::optional<bool> hadPicture;
  for (const DrawList::Batch& batch : m_List->Batches()) {
    if (batch.pass != pass) continue;
    const bool hasPicture = static_cast<bool>(batch.picture);
    if (std::exchange(hadPicture, hasPicture) != hasPicture) {
      const gl::Program& program = Use(defines + shadowed + (hasPicture ? kPicture : ""));
      program.Set("viewProjection", view.viewProjection);
      program.Set("toLight", toLight);
      program.Set("toCamera", -view.forward);
      program.Set("halfway", Normalized(toLight - view.forward));
      program.Set("key", Rgb(m_Lighting.key));
      program.Set("sky", Rgb(m_Lighting.sky));
      program.Set("ground", Rgb(m_Lighting.ground));
      program.Set("shadowMap", kShadowMapUnit);
      program.Set("toShadowMap", m_ToShadowMap);
      program.Set("shadowOffset", kShadowOffset * 2 * m_Lighting.shadowRadius / kShadowMapSide);
    }
    if (hasPicture) {
      const Vec2 pixels = glm::min(batch.picture.NativeSize() * kPictureScale, Vec2(kLargestPicture));
      glBindTexture(GL_TEXTURE_2D, m_Rasters.GetRepeating(batch.picture, pixels).texture);
    }
    Draw(batch, m_List->Instances());
  }
}

void MeshRenderer::DrawPass(Pass pass) {
  for (const DrawList::Batch& batch : m_List->Batches()) {
    if (batch.pass == pass) Draw(batch, m_List->Instances());
  }
}

void MeshRenderer::Draw(const DrawList::Batch& batch, std::span<const DrawList::Instance> instances) {
  const Shape& shape = batch.mesh.Geometry();
  glBindVertexArray(m_Geometries.try_emplace(batch.mesh.Source(), shape, m_Instances).first->second.layout);
  gl::Upload(GL_ARRAY_BUFFER, m_Instances, instances.subspan(batch.first, batch.count), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(shape.indices.size()), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.count));
  ++m_Stats.drawCalls;
  m_Stats.triangles += shape.TriangleCount() * batch.count;
}

}  // namespace engine
