#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

struct PictureSource;

/// The parts of a picture, in its native units, that keep their size when it is stretched as a nine-slice.
struct SliceBorders {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// Names a picture; as cheap to copy and compare as a pointer. Nothing is rasterised until it is drawn.
///  - "folder/name" is the file pictures/folder/name.svg among the assets. The root element's width and height are its
///    native size, and `data-slice="left top right bottom"` there declares nine-slice borders.
///  - "emoji:X" is that emoji, in a square.
///  - "shape:disc", "shape:glow", "shape:ring", "shape:sparkle" and "shape:star" are white and built in.
///  - `Camera::RenderToPicture` gives a picture of what a camera sees.
/// Naming a picture that does not exist logs one error; it then draws nothing.
class Picture {
 public:
  /// No picture. Drawing it fills the rectangle with the plain colour.
  Picture() = default;
  Picture(std::string_view name);
  Picture(const std::string& name) : Picture(std::string_view(name)) {}
  Picture(const char* name) : Picture(std::string_view(name)) {}

  /// Whether `name` names a picture. Logs nothing.
  static bool Exists(std::string_view name);
  /// A picture whose pixels a camera supplies. The same name gives the same picture.
  static Picture ForCamera(std::string_view name, Vec2 size);

  const std::string& Name() const;
  Vec2 NativeSize() const;
  SliceBorders Borders() const;
  const PictureSource* Source() const { return m_Source; }

  explicit operator bool() const { return m_Source != nullptr; }
  bool operator==(const Picture&) const = default;

 private:
  const PictureSource* m_Source = nullptr;
};

}  // namespace engine
