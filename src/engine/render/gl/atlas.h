#pragma once

#include <list>
#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/raster/shelf_packer.h"

namespace engine {

/// A part of a texture. `uv.min` is the picture's bottom left.
struct TextureRegion {
  GLuint texture = 0;
  Rect uv;
  gl::Pixels size{0};
};

/// Keeps bitmaps in shared textures, so that what is drawn from them goes into one call.
class Atlas {
 public:
  struct Place {
    TextureRegion region;
    gl::Pixels corner{0};
  };

  Atlas();

  int LongestSide() const { return m_PageSide - 2; }
  size_t PageCount() const { return m_Pages.size(); }

  /// Empty when the pages are full and it may not add one. A very large bitmap always gets a page of its own.
  std::optional<Place> Add(const Bitmap& bitmap, bool mayGrow);
  /// On a page of its own, which repeats and has smaller levels.
  Place AddRepeating(const Bitmap& bitmap);
  void Remove(const Place& place);

 private:
  struct Page {
    Page(gl::Pixels size, int levels) : texture(size, GL_RGBA8, levels) {}

    gl::Texture texture;
    /// Empty for a page that holds one bitmap.
    std::optional<ShelfPacker> packer;
  };

  Place AddAlone(const Bitmap& bitmap, int levels);
  std::optional<Place> AddTo(Page& page, const Bitmap& bitmap) const;

  int m_PageSide;
  std::list<Page> m_Pages;
};

}  // namespace engine
