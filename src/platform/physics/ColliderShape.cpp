/*
 * Builds the convex outlines that physics works on and measures them. A circle is one point with a
 * radius, while a hull is a set of corner points with radius 0, so the bounds treat both alike:
 * the box of the points, grown by the radius.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kWeld = 1e-5f;

// Positive when o, a, b turn counter-clockwise, zero when they lie on a line: (0,0), (1,0), (1,1)
// gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

ColliderShape ColliderShape::Circle(Vector2 c, float r) {
    ColliderShape s;
    s.points[0] = c;
    s.count = 1;
    s.radius = std::max(0.f, r);
    s.center = c;
    return s;
}

ColliderShape ColliderShape::Hull(std::span<const Vector2> input, Vector2 c) {
    // Fixed buffers: every collider's outline is rebuilt at each step and query.
    std::array<Vector2, kMaxPoints> pts;
    const std::size_t count = std::min(input.size(), pts.size());
    std::copy_n(input.begin(), count, pts.begin());
    // The chain below needs its points in order of x, then y; welding keeps the first point of
    // each cluster and so preserves that order.
    std::sort(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(count),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::array<Vector2, kMaxPoints> unique;
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 p = pts[i];
        if (std::none_of(unique.begin(), unique.begin() + static_cast<std::ptrdiff_t>(n),
                         [&](Vector2 q) { return std::abs(p.x - q.x) <= kWeld && std::abs(p.y - q.y) <= kWeld; }))
            unique[n++] = p;
    }

    ColliderShape s;
    s.center = c;
    if (n <= 2) {
        std::copy_n(unique.begin(), n, s.points.begin());
        s.count = static_cast<int>(n);
        return s;
    }
    // Andrew's monotone chain; collinear points are dropped.
    std::array<Vector2, 2 * kMaxPoints> hull;
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    // The way back builds the upper side. The bound lower keeps it from popping the finished lower
    // side, and the walk starts at n - 2 because the last point is already in the hull.
    for (std::size_t i = n - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    // The upper side ends on the starting point again, so the last entry is left out: a unit
    // square ends with k = 5 and count 4. Three or more points on one line end with k = 3, a
    // segment of 2.
    s.count = static_cast<int>(std::min<std::size_t>(k - 1, kMaxPoints));
    std::copy_n(hull.begin(), s.count, s.points.begin());
    return s;
}

bool ColliderShape::finite() const {
    // A shape without points is refused too, since its bounds would describe no real outline.
    if (!std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y) || count <= 0) return false;
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
    return true;
}

Vector2 ColliderShape::lowerBound() const {
    Vector2 lo = points[0];
    for (int i = 1; i < count; ++i) lo = glm::min(lo, points[i]);
    return lo - Vector2(radius);
}

Vector2 ColliderShape::upperBound() const {
    Vector2 hi = points[0];
    for (int i = 1; i < count; ++i) hi = glm::max(hi, points[i]);
    return hi + Vector2(radius);
}

}  // namespace platform
