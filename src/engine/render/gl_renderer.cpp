/*
 * Draws a `DrawList` with OpenGL ES 3 in one indexed call. The constructor creates the program,
 * the buffers and the two textures and leaves them bound, and all later calls rely on that state.
 * `Draw` first brings the atlas pages and glyph rows up to date, then clears, uploads the batch
 * and draws it. The context must be current on the thread that calls in; only the decoding of
 * pages runs on other threads.
 */
#include "engine/render/gl_renderer.h"

#include <future>

#include <GLES3/gl3.h>
#include <stb_image.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/render/atlas_format.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_page.h"

namespace ww {
namespace {

constexpr int kChannels = 4;
constexpr int kAtlasUnit = 0, kGlyphUnit = 1;
constexpr Color kBarColor = Color::Hex(0x120d20);

// Pixels become clip coordinates: on a screen 1000 wide, x 0 gives -1, 500 gives 0 and 1000 gives
// 1. `insideClip` holds the distances to the four sides of the clip, all positive inside it, so
// the fragment shader can cut exactly without a change of scissor between quads. The tint is
// interpolated because corners may differ in colour, while `flash` and `style` are the same at all
// four and stay flat.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 inTint;
layout(location = 2) in vec4 inFlash;
layout(location = 3) in vec4 inStyle;
layout(location = 4) in vec4 clip;
layout(location = 5) in vec2 inEffect;
out vec4 uvAndEffect, tint, insideClip;
flat out vec4 flash, style;

void main() {
    vec2 position = positionAndUv.xy;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uvAndEffect = vec4(positionAndUv.zw, inEffect);
    insideClip = vec4(position - clip.xy, clip.zw - position);
    tint = inTint;
    flash = inFlash;
    style = inStyle;
})";

// `style` is the vertex's kind, page, grey and additive. Colours are premultiplied, so alpha 0 adds light.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform mediump sampler2DArray atlas;
uniform mediump sampler2D glyphs;
in vec4 uvAndEffect, tint, insideClip;
flat in vec4 flash, style;
out vec4 result;

const float kSprite = 1.0, kGlyph = 2.0;
const float kSharpen = -0.5;

void main() {
    vec2 uv = uvAndEffect.xy, effect = uvAndEffect.zw;
    vec4 color = vec4(1.0);
    float shine = 0.0;
    if (style.x == kGlyph) {
        color *= clamp(textureLod(glyphs, uv, 0.0).r * effect.x + effect.y, 0.0, 1.0);
    } else {
        if (style.x == kSprite) color = texture(atlas, vec3(uv, style.y), kSharpen);
        shine = (1.0 - smoothstep(0.4, 1.0, abs(effect.x))) * effect.y;
    }
    color.rgb *= tint.rgb;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), style.z / 255.0);
    color.rgb = mix(color.rgb, flash.rgb * color.a, flash.a);
    // The shine lights the opaque body only: a soft shadow or the dark ink around it stays as it is.
    float light = dot(color.rgb, vec3(0.3, 0.59, 0.11)) / max(color.a, 1e-3);
    shine *= smoothstep(0.85, 1.0, color.a) * smoothstep(0.12, 0.35, light);
    color.rgb = mix(color.rgb, vec3(color.a), shine);
    color.a *= 1.0 - style.w;
    result = color * (all(greaterThan(insideClip, vec4(0.0))) ? tint.a : 0.0);
})";

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    std::array<char, 512> log{};
    GLint succeeded = 0;
    for (const auto& [type, text] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
        // Read before the status is tested, so that the failure can quote it. The array starts
        // zeroed, so it is a valid string even if the driver writes nothing.
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        if (!succeeded) Fail("the graphics driver refused a shader: {}", log.data());
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    if (!succeeded) Fail("the graphics driver refused the shaders: {}", log.data());
    return program;
}

void BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

void SetUpQuads() {
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    // The vertex array records the element buffer and the attributes that are set while it is
    // bound, so it must come before both.
    glBindVertexArray(layout);

    BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);

    // `glVertexAttribPointer` remembers the buffer that is bound to this target when it is called,
    // so the binding has to precede the attributes.
    BindNewBuffer(GL_ARRAY_BUFFER);
    GLuint location = 0;
    const auto attribute = [&](int count, GLenum type, bool normalised, size_t offset) {
        glEnableVertexAttribArray(location);
        // Locations count up from 0, so the order of the calls below must match the `layout`
        // numbers in the vertex shader.
        glVertexAttribPointer(location++, count, type, normalised, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    // Four floats reach across `position` into `uv`, which lies right behind it in `Vertex`.
    attribute(4, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, tint));
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, flash));
    // Not normalised, so that kind and page arrive as whole numbers to compare and to pick a layer
    // with. The fragment shader divides grey by 255 itself.
    attribute(4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, kind));
    attribute(4, GL_SHORT, false, offsetof(Vertex, clip));
    attribute(2, GL_FLOAT, false, offsetof(Vertex, effect));
}

void BindNewTexture(int unit, GLenum target, GLint minFilter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // Each texture stays bound to a unit of its own. Uploads only have to make that unit active
    // again, as they act on the texture bound there.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

using MipChain = std::array<std::vector<uint8_t>, atlas::kMipLevels>;

// Averages each block of two by two texels, channel by channel. `side` must be even, or the last
// row and column would read past the end; the sides used here are 2016 and 1008. Because the
// colours are premultiplied, transparent texels do not bleed into the average.
std::vector<uint8_t> Halved(const std::vector<uint8_t>& texels, int side) {
    std::vector<uint8_t> half(texels.size() / 4);
    const int stride = side * kChannels;
    uint8_t* to = half.data();
    for (int y = 0; y < side; y += 2) {
        for (int x = 0; x < side; x += 2) {
            // The texel to the right is `kChannels` bytes on, the one in the next row `stride`
            // bytes. Adding 2 rounds to the nearest: 1, 2, 2 and 2 make 7, then 9, and give 2.
            const uint8_t* from = texels.data() + y * stride + x * kChannels;
            for (int channel = 0; channel < kChannels; ++channel, ++from)
                *to++ =
                    static_cast<uint8_t>((from[0] + from[kChannels] + from[stride] + from[stride + kChannels] + 2) / 4);
        }
    }
    return half;
}

/// The driver could make the smaller levels too, but only for all pages at once.
MipChain DecodePage(const std::filesystem::path& file) {
    int width = 0, height = 0;
    const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> texels(
        stbi_load(file.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
    // All layers of the array texture have the same size, so a page of any other size could not
    // fill its layer.
    if (!texels || width != atlas::kPageSize || height != atlas::kPageSize) Fail("damaged asset: {}", file.string());

    MipChain levels;
    levels[0].assign(texels.get(), texels.get() + width * height * kChannels);
    // The shift gives the side of the level that is being halved: for level 2 that is 2016 >> 1,
    // or 1008.
    for (int level = 1; level < atlas::kMipLevels; ++level)
        levels[level] = Halved(levels[level - 1], width >> (level - 1));
    return levels;
}

void UploadGlyphs() {
    GlyphPage& page = PerRun<GlyphPage>();
    const auto [first, end] = page.TakeChanges();
    // An empty range means that there are no rows to upload.
    if (first >= end) return;
    glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    // Replaces whole rows from `first` up to, but not including, `end`. Texels are single bytes
    // and GL by default expects rows to start at multiples of 4 bytes, so `kSize` must be a
    // multiple of 4.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphPage::kSize, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &page.Texels()[first * GlyphPage::kSize]);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GlRenderer::GlRenderer() {
    const GLuint program = BuildProgram();
    // `glUniform` calls act on the program in use, so this has to come before them.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "atlas"), kAtlasUnit);
    glUniform1i(glGetUniformLocation(program, "glyphs"), kGlyphUnit);
    _screenSizeUniform = glGetUniformLocation(program, "screenSize");
    SetUpQuads();

    BindNewTexture(kAtlasUnit, GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_LINEAR);
    // This storage cannot be resized later, so the number of pages must be known before a renderer
    // is made. GL accepts no texture without layers, hence at least one.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, atlas::kMipLevels, GL_RGBA8, atlas::kPageSize, atlas::kPageSize,
                   std::max(1, Sprite::PageCount()));
    BindNewTexture(kGlyphUnit, GL_TEXTURE_2D, GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphPage::kSize, GlyphPage::kSize);

    glEnable(GL_BLEND);
    // With premultiplied colours the source is added whole, and its alpha only says how much of
    // the background to take away. An additive quad leaves the shader with alpha 0 and so takes
    // nothing away.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // GL holds an error until it is asked for, so this one test also catches failures of the calls
    // above, such as running out of memory for the textures.
    if (const GLenum error = glGetError()) Fail("the graphics driver cannot hold the textures (error {:#x})", error);
}

void GlRenderer::LoadAllPages() {
    // Bits beyond the last page do no harm, as `LoadPages` visits only pages that exist.
    // Afterwards all bits count as loaded, so later calls return at once.
    LoadPages(~uint64_t{0});
}

void GlRenderer::LoadPages(uint64_t pages) {
    // With pages 1 and 2 wanted and 1 loaded, 0b110 & ~0b010 leaves 0b100, so only page 2 is read.
    const uint64_t missing = pages & ~_loadedPages;
    if (!missing) return;

    std::vector<std::pair<int, std::future<MipChain>>> decoding;
    // All decoding starts before any result is awaited, so the pages are worked on side by side.
    for (int page = 0, count = Sprite::PageCount(); page < count; ++page)
        if (missing >> page & 1)
            decoding.emplace_back(page,
                                  std::async(std::launch::async, DecodePage, Assets::Path(atlas::PageFile(page))));

    glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
    for (auto& [page, decoded] : decoding) {
        // Waits for the page and passes on any exception from its decoding. The upload happens
        // here because the GL context belongs to this thread.
        const MipChain levels = decoded.get();
        for (int level = 0; level < atlas::kMipLevels; ++level) {
            const int side = atlas::kPageSize >> level;
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, page, side, side, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            levels[level].data());
        }
    }
    // Set only after all uploads, so pages count as missing still if one of them throws.
    _loadedPages |= missing;
}

void GlRenderer::Draw(const DrawList& list, Vec2 corner) {
    // This waits for pages that are not loaded yet, which can hold up a frame; `LoadAllPages`
    // called beforehand avoids that.
    LoadPages(list.PagesUsed());
    UploadGlyphs();

    const glm::ivec2 origin(corner), size(list.ScreenSize());
    // `glClear` obeys the scissor test but not the viewport. It is off while the bars are cleared
    // over the whole target, then on to confine the background to the picture.
    glDisable(GL_SCISSOR_TEST);
    if (corner != Vec2{}) Clear(kBarColor);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
    glViewport(origin.x, origin.y, size.x, size.y);
    glUniform2f(_screenSizeUniform, list.ScreenSize().x, list.ScreenSize().y);
    Clear(list.background);

    // The list keeps its quads in the order they were drawn; the indices put them back to front.
    list.WriteIndices(_indices);
    // The background is already cleared, so an empty list still shows it.
    if (_indices.empty()) return;
    const auto vertices = list.Vertices();
    // New storage for each frame spares the driver from waiting until the GPU has finished with
    // the last frame's data.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
    // With an element buffer bound, the last argument is an offset into it, so null means from its
    // start.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace ww
