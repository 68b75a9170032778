/*
 * Moves a target along straight segments. Startup fixes the path from where the target stands and
 * measures it, so it must run before Apply, which turns eased progress into a point through
 * PointAt and hands it to the setter.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/tween/TweenTraits.h"

namespace platform {

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> points, float duration, PathMode mode)
    : _get(std::move(getter)),
      _set(std::move(setter)),
      _given(std::move(points)),
      _duration(std::max(0.f, duration)),
      _mode(mode) {}

void PathTween::Startup() {
    const Vector3 start = _get();
    _points = {start};
    _distanceTo = {0.f};
    // Taken by value, so adding the start leaves the given points unchanged.
    for (Vector3 p : _given) {
        if (relative) p += start;
        const float length = glm::length(p - _points.back());
        // In EqualSegmentTime an empty segment would take its share of the time with no movement.
        if (length < 1e-6f) continue;
        _points.push_back(p);
        _distanceTo.push_back(_distanceTo.back() + length);
    }
}

Vector3 PathTween::PointAt(float t) const {
    const std::size_t segments = _points.size() - 1;
    // No segments remain when no points were given or all of them lie on the start.
    if (segments == 0 || t <= 0.f) return _points.front();
    if (t >= 1.f) return _points.back();
    std::size_t i = 0;
    float local = 0;
    if (_mode == PathMode::EqualSegmentTime) {
        const float s = t * static_cast<float>(segments);
        i = std::min(static_cast<std::size_t>(s), segments - 1);
        local = s - static_cast<float>(i);
    } else {
        const float d = t * _distanceTo.back();
        // first point whose distance is beyond d ends the segment that holds d
        const auto it = std::upper_bound(_distanceTo.begin(), _distanceTo.end(), d);
        // With distances 0, 1, 4 and t = 0.5, d is 2, i is 1 and local is 1/3. The cap covers d
        // rounding up to the full length, where the search finds nothing.
        i = std::min(static_cast<std::size_t>(it - _distanceTo.begin()), segments) - 1;
        local = (d - _distanceTo[i]) / (_distanceTo[i + 1] - _distanceTo[i]);
    }
    return TweenTraits<Vector3>::Lerp(_points[i], _points[i + 1], std::clamp(local, 0.f, 1.f));
}

void PathTween::Apply(int loop, float easedT, bool) {
    Vector3 p = PointAt(easedT);
    if (loopType == LoopType::Incremental && loop > 0)
        p += (_points.back() - _points.front()) * static_cast<float>(loop);
    _set(p);
}

void PathTween::Release() {
    TweenCore::Release();
    _get = nullptr;
    _set = nullptr;
}

}  // namespace platform
