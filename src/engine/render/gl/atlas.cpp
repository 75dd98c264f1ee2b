#include "engine/render/gl/atlas.h"

#include <bit>

namespace engine {
namespace {

// Software GL holds a page's every pixel from the start: a home's pictures fill a few pages of this side, where one
// page of twice the side held 16 MB mostly empty.
constexpr int kPageSide = 1024;
// One bitmap takes no more than this share of a shared page.
constexpr int kLargestShare = 16;

}  // namespace

Atlas::Atlas() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_PageSide);
  m_PageSide = std::min(m_PageSide, kPageSide);
}

std::optional<Atlas::Place> Atlas::Add(const Bitmap& bitmap, bool mayGrow) {
  if (bitmap.width * bitmap.height > m_PageSide * m_PageSide / kLargestShare) return AddAlone(bitmap, 1);
  bool anyShared = false;
  for (Page& page : m_Pages) {
    if (!page.packer) continue;
    if (const auto place = AddTo(page, bitmap)) return place;
    anyShared = true;
  }
  if (anyShared && !mayGrow) return std::nullopt;
  Page& page = m_Pages.emplace_back(gl::Pixels(m_PageSide), 1);
  page.packer.emplace(m_PageSide);
  return AddTo(page, bitmap);
}

std::optional<Atlas::Place> Atlas::AddTo(Page& page, const Bitmap& bitmap) const {
  const gl::Pixels size(bitmap.width, bitmap.height);
  const std::optional<gl::Pixels> corner = page.packer->Allocate(size + 2);
  if (!corner) return std::nullopt;
  page.texture.Write(*corner, bitmap.Padded());
  const Vec2 topLeft = Vec2(*corner + 1) / Vec2(m_PageSide), bottomRight = Vec2(*corner + 1 + size) / Vec2(m_PageSide);
  return Place{{page.texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, size}, *corner};
}

Atlas::Place Atlas::AddAlone(const Bitmap& bitmap, int levels) {
  const gl::Pixels size(bitmap.width, bitmap.height);
  const Page& page = m_Pages.emplace_back(size, levels);
  page.texture.Write({0, 0}, bitmap);
  return {{page.texture, {{0, 1}, {1, 0}}, size}};
}

Atlas::Place Atlas::AddRepeating(const Bitmap& bitmap) {
  const auto longest = static_cast<unsigned>(std::max(bitmap.width, bitmap.height));
  const int levels = static_cast<int>(std::bit_width(longest));
  const Place place = AddAlone(bitmap, levels);
  // The smaller levels are made here, not by the GL: a software GL compiles a program for its first generated one,
  // which took a frame of over 70 ms at the start of a session's first level.
  const gl::Texture& texture = m_Pages.back().texture;
  Bitmap level = bitmap;
  for (int each = 1; each < levels; ++each) {
    level = level.Halved();
    texture.Write({0, 0}, level, each);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return place;
}

void Atlas::Remove(const Place& place) {
  const auto page =
      std::ranges::find_if(m_Pages, [&](const Page& each) { return each.texture == place.region.texture; });
  if (page->packer) {
    page->packer->Free(place.corner);
  } else {
    m_Pages.erase(page);
  }
}

}  // namespace engine
