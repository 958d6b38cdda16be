/*
 * Keeps a run's live cameras in the order they were enabled and maps points between the world, the
 * viewport and screen pixels. Enabling appends and disabling erases, so the last entry is what
 * `Main` gives.
 */
#include "engine/render/camera.h"

#include "engine/device/device.h"

namespace ww {
namespace {

struct LiveCameras : std::vector<Camera*> {};

}  // namespace

WW_COMPONENT(Camera);

void Camera::Describe(Schema& schema) {
    schema.Field("size", size);
    schema.Field("background", background);
}

Ref<Camera> Camera::Main() {
    const auto& cameras = PerRun<LiveCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() {
    PerRun<LiveCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<LiveCameras>(), this);
}

float Camera::Aspect() const {
    return Device::Get().Aspect();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    const Rect view = View();
    return (point - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    const Rect view = View();
    return view.min + point * view.Size();
}

Affine Camera::ToScreen() const {
    const Vec2 screen = Device::Get().screenSize;
    // With a size of 11, a screen 1100 pixels high gives 50 pixels for each world unit.
    const float pixelsPerUnit = screen.y / (2 * size);
    return Affine::Of(screen / 2.f - Position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace ww
