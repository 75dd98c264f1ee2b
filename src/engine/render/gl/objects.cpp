/*
 * Makes and fills GL textures, compiles programs, and runs the path of an offscreen picture. A
 * frame is drawn into a surface's multisampled framebuffer, resolved into its texture, and from
 * there copied to the window or read back. These calls change the bound texture, framebuffer or
 * viewport and do not restore them, so callers bind what they need afterwards.
 */
#include "engine/render/gl/objects.h"

#include <glm/ext/vector_uint4_sized.hpp>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // GLSL wants the version on the first line, so the defines can only follow it.
  const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(defines) + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
  glAttachShader(program, shader);
  // An attached shader is only marked here and lives on until its program lets it go. The log has
  // to be read before this.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("The graphics driver refused a shader: ") + message);
}

void AttachMultisampled(GLuint renderbuffer, GLenum attachment, GLenum format, Pixels size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

// Storage is fixed in size and levels from here on. The texture stays bound, which the shadow
// map's constructor relies on to set its compare mode.
Texture::Texture(Pixels size, GLenum format, int levels) {
  glBindTexture(GL_TEXTURE_2D, *this);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(Pixels corner, const Bitmap& bitmap, int level) const {
  glBindTexture(GL_TEXTURE_2D, *this);
  // A bitmap's bytes are blue first.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
  // Sampling swaps the two channels back, but reading through a framebuffer would not. The pixel
  // 0xff112233 lies in memory as 33 22 11 ff, so its red, 11, is stored as blue.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

// The shaders fix their attribute locations themselves, so none are bound before linking.
Program::Program(std::string_view defines, std::string_view vertexShader, std::string_view fragmentShader)
    : m_Id(glCreateProgram()) {
  Attach(m_Id, GL_VERTEX_SHADER, defines, vertexShader);
  Attach(m_Id, GL_FRAGMENT_SHADER, defines, fragmentShader);
  glLinkProgram(m_Id);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_Id, GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[1024] = "";
  glGetProgramInfoLog(m_Id, sizeof(message), nullptr, message);
  throw std::runtime_error(std::string("The graphics driver refused a program: ") + message);
}

// The location comes from this program, but the value goes to the one in use, so `Use` must come
// first. A missing uniform has location -1, which GL ignores.
void Program::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(m_Id, uniform), value); }
void Program::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(m_Id, uniform), value); }

void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3f(glGetUniformLocation(m_Id, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const Mat4& value) const {
  // glm keeps its columns one after another, as GL expects, so nothing is transposed.
  glUniformMatrix4fv(glGetUniformLocation(m_Id, uniform), 1, GL_FALSE, &value[0].x);
}

Surface::Surface(Pixels size) : m_Size(size), m_Texture(size, GL_RGBA8) {
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
}

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
  // The viewport is no part of a framebuffer and has to follow each change of target.
  glViewport(0, 0, m_Size.x, m_Size.y);
}

// The buffers are kept between frames and made anew only when the sample count changes.
void Surface::BindMultisampled(int samples) {
  if (!m_Multisampled || m_Multisampled->samples != samples) {
    m_Multisampled = std::make_unique<Multisampled>();
    m_Multisampled->samples = samples;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled->framebuffer);
    // With one sample the texture itself takes the colour, and nothing needs resolving.
    if (samples == 0) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    } else {
      AttachMultisampled(m_Multisampled->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, m_Size, samples);
    }
    // All attachments need the same sample count. With 0 this is plain storage, which matches the
    // texture.
    AttachMultisampled(m_Multisampled->depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, m_Size, samples);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled->framebuffer);
  glViewport(0, 0, m_Size.x, m_Size.y);
}

// Needs an earlier `BindMultisampled`. GL resolves samples only between equal rectangles, hence
// the corner at zero.
void Surface::Resolve() const {
  if (m_Multisampled->samples > 0) Blit(m_Multisampled->framebuffer, m_Framebuffer, {0, 0});
}

// A picture of 1600 by 900 in a window of 1600 by 1000 at corner (0, 50) ends at y 950. Its bottom
// row is stretched over y 0 to 50 and its top row over 950 to 1000, while the side strips are
// skipped. With margins on both axes, the window's four corners keep the black of the clear.
void Surface::CopyToWindow(Pixels corner, Pixels window) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const Pixels far = corner + m_Size;
  if (corner.x > 0) Stretch({0, 0, 1, m_Size.y}, {0, corner.y, corner.x, far.y});
  if (far.x < window.x) Stretch({m_Size.x - 1, 0, m_Size.x, m_Size.y}, {far.x, corner.y, window.x, far.y});
  if (corner.y > 0) Stretch({0, 0, m_Size.x, 1}, {corner.x, 0, far.x, corner.y});
  if (far.y < window.y) Stretch({0, m_Size.y - 1, m_Size.x, m_Size.y}, {corner.x, far.y, far.x, window.y});
  Blit(m_Framebuffer, 0, corner);
}

// Both rectangles are left, bottom, right, top, with the last two exclusive.
void Surface::Stretch(glm::ivec4 from, glm::ivec4 to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::Blit(GLuint from, GLuint to, Pixels corner) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, corner.x, corner.y, corner.x + m_Size.x, corner.y + m_Size.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The answer is kept from the first call, which therefore needs a current context.
bool RastersInSoftware() {
  static const bool software = [] {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
  }();
  return software;
}

// Reads the texture, so multisampled drawing must be resolved first.
Bitmap Surface::Read() const {
  const auto width = static_cast<size_t>(m_Size.x), height = static_cast<size_t>(m_Size.y);
  std::vector<glm::u8vec4> bottomUp(width * height);
  Bind();
  glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  Bitmap bitmap{m_Size.x, m_Size.y, std::vector<uint32_t>(bottomUp.size())};
  for (size_t i = 0; i < bottomUp.size(); ++i) {
    // GL gives the bottom row first and a bitmap starts with its top one. At 4 by 3 pixels, i = 0
    // reads index (3 - 1 - 0) * 4 = 8, where the top row begins.
    const glm::uvec4 pixel = bottomUp[(height - 1 - i / width) * width + i % width];
    bitmap.pixels[i] = 0xff000000 | pixel.r << 16 | pixel.g << 8 | pixel.b;
  }
  return bitmap;
}

// The vertex array that is bound remembers the array buffer bound now, so both must be bound
// before this.
void SetAttribute(GLuint location, int floats, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace engine::gl
