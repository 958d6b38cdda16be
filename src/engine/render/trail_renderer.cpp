/*
 * Keeps a list of aging world positions and draws a ribbon through them. Advance ages and drops
 * points, then adds the head through Extend; Draw only reads the list. A point's joined flag says
 * whether the ribbon runs on from the one before, so a pause in emitting leaves a gap.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/draw_list.h"

namespace ww {

WW_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Schema& schema) {
    MovingRenderer::Describe(schema);
    schema.Field("emitting", emitting);
    schema.Field("time", time);
    schema.Field("width", width);
    schema.Field("spacing", spacing);
    schema.Field("widthOverLife", widthOverLife);
    schema.Field("gradient", gradient);
    schema.Field("sprite", sprite);
    schema.Handler("Clear", this, &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
    MovingRenderer::OnEnable();
    Wake();
}

void TrailRenderer::OnDisable() {
    MovingRenderer::OnDisable();
    Clear();
}

void TrailRenderer::Shift(Vec2 distance) {
    for (Point& point : _points) point.position += distance;
}

bool TrailRenderer::Advance(float seconds) {
    for (Point& point : _points) point.age += seconds;
    // One expired point stays, so that the tail shrinks toward the next instead of jumping to it.
    const auto alive = std::ranges::find_if(_points, [this](const Point& point) { return point.age < time; });
    // With time 0.25 and ages 0.4, 0.3 and 0.1, only the first goes; when all have expired, the
    // list empties.
    if (alive != _points.begin()) _points.erase(_points.begin(), alive == _points.end() ? alive : std::prev(alive));

    if (emitting) Extend(Position() + DrawOffset());
    // Set after Extend, which needs the previous call's value.
    _wasEmitting = emitting;
    return true;
}

void TrailRenderer::Extend(Vec2 head) {
    // The newest point rides on the object until it is far enough from the one before.
    const size_t count = _points.size();
    // With spacing 0.1 and steps of 0.04, the point is replaced at 0.04 and 0.08 but stays at
    // 0.12. An unjoined point starts a stretch and is not replaced.
    if (_wasEmitting && count > 1 && _points.back().joined &&
        Distance(_points[count - 2].position, _points.back().position) < spacing)
        _points.pop_back();
    _points.push_back({head, 0, _wasEmitting && count > 0});
}

void TrailRenderer::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    if (time <= 0) return;
    const Paint paint = BasePaint(alpha);
    std::array<Corner, 4> quad{};
    for (size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        const Point& older = i > 0 && point.joined ? _points[i - 1] : point;
        const Point& newer = i + 1 < _points.size() && _points[i + 1].joined ? _points[i + 1] : point;

        Vec2 position = point.position;
        // For ages 0.3 and 0.2 with time 0.25, the tail lies halfway to the newer point. The tests
        // also keep the divisor above zero.
        if (point.age > time && newer.age < time)
            position = Lerp(position, newer.position, (point.age - time) / (point.age - newer.age));
        const float life = Clamp01(point.age / time);
        const Vec2 along = Normalized(newer.position - older.position);
        const Vec2 side = Vec2{-along.y, along.x} * (width * widthOverLife.Evaluate(life) / 2);
        const Color color = gradient.Evaluate(life);

        // The previous point's two corners move to the outer places. Unjoined points pass through
        // here too: they add no quad, but give the next one its first edge.
        quad = {quad[1], Corner{toScreen.Point(position - side), {1 - life, 0}, color},
                Corner{toScreen.Point(position + side), {1 - life, 1}, color}, quad[2]};
        if (&older != &point) list.AddQuad(sprite, quad, paint);
    }
}

}  // namespace ww
