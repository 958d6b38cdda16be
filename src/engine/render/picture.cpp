/*
 * Renders a draw list to pixels in memory through an offscreen context. One `Studio`, made for the
 * first picture, holds the context, the renderer and a framebuffer that stays bound. Each picture
 * gives the render target its own size, draws, and reads the pixels back.
 */
#include "engine/render/picture.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/core/error.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_surface.h"

namespace ww {
namespace {

constexpr int kChannels = 4;

struct Studio {
    Studio() {
        GLuint framebuffer = 0, target = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &target);
        glBindRenderbuffer(GL_RENDERBUFFER, target);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);
    }

    // Members are made in this order and before the constructor's body, so the context is current
    // by the time the renderer and the framebuffer need it.
    GlSurface surface{GlSurface::Kind::Offscreen};
    GlRenderer renderer;
};

}  // namespace

Picture Picture::OfScreen() {
    DrawList list;
    Frame::Compose(list);
    return Picture(list);
}

Picture::Picture(const DrawList& list) : _width(ToInt(list.ScreenSize().x)), _height(ToInt(list.ScreenSize().y)) {
    // Kept until the process ends: the atlas never changes, and loading it is slow.
    static Studio& studio = *new Studio;
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Fail("cannot draw a picture of {}x{}", _width, _height);
    studio.renderer.Draw(list);
    _pixels.resize(static_cast<size_t>(_width) * _height * kChannels);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
}

Color Picture::At(Vec2 point) const {
    const int x = FloorToInt(point.x), y = FloorToInt(point.y);
    if (x < 0 || x >= _width || y < 0 || y >= _height) Fail("({}, {}) is outside the picture", x, y);
    // At a width of 100, the point (3.7, 2.2) reads from byte 812, in the third row from the
    // bottom.
    const uint8_t* pixel = &_pixels[(y * _width + x) * kChannels];
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void Picture::Save(const std::filesystem::path& file) const {
    std::error_code failsBelow;
    std::filesystem::create_directories(file.parent_path(), failsBelow);
    const int stride = _width * kChannels;
    // PNG wants the top row first, so writing starts at the last row and steps back by a negative
    // stride. A folder that could not be made shows up here as a failed write.
    if (!stbi_write_png(file.c_str(), _width, _height, kChannels, &_pixels[(_height - 1) * stride], -stride))
        Fail("cannot write {}", file.string());
}

}  // namespace ww
