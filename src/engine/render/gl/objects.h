#pragma once

// Owners of GL objects. All of them need a current context, from their making to their end.

#include <GLES3/gl3.h>

#include <memory>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/raster/bitmap.h"

namespace engine::gl {

using Pixels = glm::ivec2;

/// The name of one object.
template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &m_Id); }
  ~Name() { Delete(1, &m_Id); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return m_Id; }

 private:
  GLuint m_Id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Filtered and clamped at its edges. Making one binds it.
class Texture : public Name<glGenTextures, glDeleteTextures> {
 public:
  Texture(Pixels size, GLenum format, int levels = 1);

  /// A texture that is written to this way holds bitmaps only.
  void Write(Pixels corner, const Bitmap& bitmap, int level = 0) const;
};

/// A pair of shaders. `defines` stands before both. Throws when they do not compile.
class Program {
 public:
  Program(std::string_view defines, std::string_view vertexShader, std::string_view fragmentShader);
  ~Program() { glDeleteProgram(m_Id); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(m_Id); }
  // For the program in use. A uniform that it lacks is skipped.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  GLuint m_Id;
};

/// Every OpenGL ES 3.0 driver offers this many samples.
inline constexpr int kSamples = 4;

/// True where the processor rasterises, and every sample costs as much as a pixel: four of them halve the frame rate.
bool RastersInSoftware();

/// A texture to draw into.
class Surface {
 public:
  explicit Surface(Pixels size);

  Pixels Size() const { return m_Size; }
  GLuint TextureName() const { return m_Texture; }
  void Bind() const;
  /// Binds a buffer with depth and stencil in its place, with this many samples (0 for one), which `Resolve` then
  /// brings into the texture.
  void BindMultisampled(int samples);
  void Resolve() const;
  /// Into a window of this size, at this corner. The letterbox around it continues the picture's own edges, so that
  /// the scene's backdrop reaches the window's sides.
  void CopyToWindow(Pixels corner, Pixels window) const;
  /// Opaque.
  Bitmap Read() const;

 private:
  struct Multisampled {
    int samples = 0;
    Framebuffer framebuffer;
    Renderbuffer color, depth;
  };

  void Blit(GLuint from, GLuint to, Pixels corner) const;
  /// Stretches a strip of the picture over a part of the window.
  void Stretch(glm::ivec4 from, glm::ivec4 to) const;

  Pixels m_Size;
  Texture m_Texture;
  Framebuffer m_Framebuffer;
  std::unique_ptr<Multisampled> m_Multisampled;
};

/// Feeds an attribute with floats from the bound array buffer.
void SetAttribute(GLuint location, int floats, size_t stride, size_t offset);

template <class Elements>
void Upload(GLenum target, GLuint buffer, const Elements& elements, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(elements[0])), elements.data(), usage);
}

}  // namespace engine::gl
