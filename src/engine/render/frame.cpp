/*
 * Fills the draw list for one frame: it starts the list afresh, paints the world if a camera is
 * live, and raises the overlay event last so that its quads lie on top.
 */
#include "engine/render/frame.h"

#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/world_painter.h"

namespace ww {
namespace {

struct OverlayEvent : Event<DrawList&> {};

}  // namespace

Event<DrawList&>& Frame::Overlay() {
    return PerRun<OverlayEvent>();
}

void Frame::Compose(DrawList& list) {
    list.Begin(Device::Get().screenSize);
    if (const auto camera = Camera::Main()) PerRun<WorldPainter>().Paint(*camera, list);
    Overlay().Invoke(list);
}

}  // namespace ww
