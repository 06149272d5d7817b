/*
 * Turns a finished FrameBuilder into GL draw calls. The constructor links one program per mode and
 * records the vertex layout in a vertex array. For each pass, BeginPass sets the viewport and
 * clears, then Draw uploads that pass's vertices and indices and walks its batches in order, with
 * ApplyState setting program, uniforms, blending and stencil before each call. The stencil buffer
 * carries state between batches: mask batches count up and down in it, and masked batches test
 * that count. All of it depends on the GL context that was current at construction.
 */
#include "engine/render/gl_batcher.hpp"

#include "engine/render/gl_context.hpp"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {
namespace {
// These number the entries of both kFragmentBodies and programs_, so the constants, the order of
// the shader bodies and kModes have to change together.
constexpr int kModeColor = 0;
constexpr int kModeGreyscale = 1;
constexpr int kModeOutline = 2;
constexpr int kModeMask = 3;
constexpr GLuint kAllBits = 0xff;

// The locations 0, 1 and 2 are the attribute numbers the constructor sets up for position, uv and
// colour.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// Colours arrive premultiplied from both the texture and the vertices. Each material is a program of its own, as
// software GL pays for every branch of a shader on every pixel.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_outline_color;
uniform float u_outline_width;
uniform vec2 u_texel_size;
uniform float u_alpha_cutoff;
out vec4 o_color;
)";

// The outline body takes the highest alpha among twelve texels on a circle round the pixel and
// lays the line colour under the picture by 1 - alpha: an opaque pixel shows no line, while an
// empty one beside an opaque texel gets it in full, scaled by the vertex alpha. The mask body
// discards instead of writing a clear colour, because a discarded fragment leaves the stencil
// alone too.
constexpr const char* kFragmentBodies[] = {
    R"(void main() {
    o_color = texture(u_texture, v_uv) * v_color;
}
)",
    R"(void main() {
    vec4 colour = texture(u_texture, v_uv) * v_color;
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    o_color = vec4(vec3(grey), colour.a);
}
)",
    R"(const int kOutlineSamples = 12;
void main() {
    vec4 colour = texture(u_texture, v_uv) * v_color;
    float cover = 0.0;
    for (int i = 0; i < kOutlineSamples; ++i) {
        float turn = float(i) * 6.2831853 / float(kOutlineSamples);
        vec2 offset = vec2(cos(turn), sin(turn)) * u_outline_width * u_texel_size;
        cover = max(cover, texture(u_texture, v_uv + offset).a);
    }
    o_color = colour + u_outline_color * (cover * v_color.a * (1.0 - colour.a));
}
)",
    R"(void main() {
    vec4 colour = texture(u_texture, v_uv) * v_color;
    if (colour.a < u_alpha_cutoff) discard;
    o_color = colour;
}
)",
};

// Returns a shader the caller must delete. On failure the log is read before the shader is
// deleted, as it goes with it.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("sprite shader does not compile: ") + log);
    }
    return shader;
}

// Builds the program for one mode, which must be a valid index into kFragmentBodies. The caller
// owns the result.
GLuint Link(int mode) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    std::string fragment_source = std::string(kFragmentHead) + kFragmentBodies[mode];
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragment_source.c_str());
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("sprite shader does not link: ") + log);
    }
    return program;
}

// The stencil is checked first, so a mask uses the cutoff shader whatever its material. Additive
// shares the plain colour program, since it differs only in the blend function ApplyState picks.
int ModeOf(const Batch& batch) {
    if (batch.stencil != StencilWrite::None) return kModeMask;
    if (batch.material.kind == MaterialKind::Greyscale) return kModeGreyscale;
    if (batch.material.kind == MaterialKind::Outline) return kModeOutline;
    return kModeColor;
}
}  // namespace

// Remembers the context its GL names belong to, for the destructor to compare.
GlBatcher::GlBatcher() : context_(gl::CurrentContext()) {
    if (!context_) throw std::logic_error("drawing needs a window");
    for (int mode = 0; mode < kModes; ++mode) {
        Program& p = programs_[mode];
        p.name = Link(mode);
        // A uniform that a program does not use has location -1, and GL ignores writes to it. That
        // lets ApplyState set the same uniforms for every mode.
        p.viewProjection = glGetUniformLocation(p.name, "u_view_projection");
        p.texture = glGetUniformLocation(p.name, "u_texture");
        p.outlineColor = glGetUniformLocation(p.name, "u_outline_color");
        p.outlineWidth = glGetUniformLocation(p.name, "u_outline_width");
        p.texelSize = glGetUniformLocation(p.name, "u_texel_size");
        p.alphaCutoff = glGetUniformLocation(p.name, "u_alpha_cutoff");
    }
    glGenVertexArrays(1, &vertex_array_);
    glGenBuffers(1, &vertex_buffer_);
    glGenBuffers(1, &index_buffer_);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    // The vertex array stores this index buffer binding, so Draw gets it back by binding the
    // array. The GL_ARRAY_BUFFER binding is not stored, which is why Draw binds that one itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised: bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlBatcher::~GlBatcher() {
    // GL names mean something only in their own context. In another one the same numbers could
    // belong to other objects, and deleting them would destroy those.
    if (context_ != gl::CurrentContext()) return;
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteBuffers(1, &index_buffer_);
    glDeleteVertexArrays(1, &vertex_array_);
    for (Program& p : programs_)
        glDeleteProgram(p.name);
}

// glClear obeys the scissor, the colour mask and the stencil mask, so all three are set first;
// otherwise the clear could miss pixels or spill outside the viewport. The stencil is cleared even
// when the colour is kept, so every pass starts with mask counts of 0.
void GlBatcher::BeginPass(glm::ivec4 viewport, bool clear_color, glm::vec4 premultiplied_clear) {
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(kAllBits);
    glClearStencil(0);
    GLbitfield clear = GL_STENCIL_BUFFER_BIT;
    if (clear_color) {
        glClearColor(premultiplied_clear.r, premultiplied_clear.g, premultiplied_clear.b, premultiplied_clear.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glClear(clear);
}

// Sets everything that differs between batches and assumes nothing about the batch before, so
// batches may follow each other in any order.
void GlBatcher::ApplyState(const Batch& batch, const glm::mat4& view_projection) {
    const Texture* texture = batch.texture;
    texture->Upload();
    const Program& p = programs_[ModeOf(batch)];
    glUseProgram(p.name);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(view_projection));
    // Texture unit 0, which Draw has made active.
    glUniform1i(p.texture, 0);
    glUniform2f(p.texelSize, 1.0f / float(texture->width()), 1.0f / float(texture->height()));
    const Material& material = batch.material;
    const Color& line = material.outlineColor;
    // Premultiplied to match the shader's other colours: (1, 0.5, 0) at alpha 0.5 becomes (0.5,
    // 0.25, 0, 0.5).
    glUniform4f(p.outlineColor, line.r * line.a, line.g * line.a, line.b * line.a, line.a);
    glUniform1f(p.outlineWidth, material.outlineWidth);
    glUniform1f(p.alphaCutoff, batch.alphaCutoff);
    // The source is premultiplied, so its factor is GL_ONE in both cases. Additive also keeps all
    // of what is already there.
    if (batch.material.kind == MaterialKind::Additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A mask changes only the stencil: colour writes are off, and each fragment that survives the
    // cutoff moves the count by one. GL_INCR and GL_DECR stop at the ends of the range rather than
    // wrapping.
    if (batch.stencil != StencilWrite::None) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, 0, kAllBits);
        GLenum step = batch.stencil == StencilWrite::Increment ? GL_INCR : GL_DECR;
        glStencilOp(GL_KEEP, GL_KEEP, step);
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // GL compares the reference with the stored value, so this reads 1 <= count: a pixel under two
    // overlapping masks holds 2 and passes, one under none holds 0 and fails.
    if (batch.mask == MaskInteraction::VisibleInsideMask)
        glStencilFunc(GL_LEQUAL, 1, kAllBits);
    else if (batch.mask == MaskInteraction::VisibleOutsideMask)
        glStencilFunc(GL_EQUAL, 0, kAllBits);
    else
        glStencilFunc(GL_ALWAYS, 0, kAllBits);
}

// Expects BeginPass to have run for the same pass, as it neither sets the viewport nor clears the
// stencil. An empty frame returns before touching any GL state.
int GlBatcher::Draw(const FrameBuilder& frame, const glm::mat4& view_projection) {
    if (frame.batches().empty()) return 0;
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_STENCIL_TEST);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    // Both buffers get new storage on each call, so their sizes may differ freely from pass to
    // pass.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame.vertices().size() * sizeof(Vertex)), frame.vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(frame.indices().size() * sizeof(std::uint32_t)),
                 frame.indices().data(), GL_STREAM_DRAW);
    // Pages drawn for the first time are read from their files together rather than one after another.
    std::vector<const Texture*> textures;
    for (const Batch& batch : frame.batches())
        textures.push_back(batch.texture);
    Texture::Prepare(textures);
    int calls = 0;
    // Starting from a scissor that is really set makes the comparison in the loop valid for the
    // first batch as well.
    glm::ivec4 scissor = frame.viewport();
    glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
    for (const Batch& batch : frame.batches()) {
        if (batch.scissor != scissor) {
            scissor = batch.scissor;
            glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
        }
        ApplyState(batch, view_projection);
        // With an index buffer bound, the last argument is a byte offset: firstIndex 6 starts at
        // byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::uintptr_t(batch.firstIndex) * sizeof(std::uint32_t)));
        ++calls;
    }
    // The last batch may have been a mask with colour writes off, or have had a narrower scissor;
    // neither may leak into what draws next.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glScissor(frame.viewport().x, frame.viewport().y, frame.viewport().z, frame.viewport().w);
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine
