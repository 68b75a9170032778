#pragma once
// A collider's outline on the battlefield plane: a convex polygon (or a single point) rounded by a
// radius, in plane coordinates (world x, world z). Physics works on these; they hold no Box2D types.
#include <array>
#include <span>

#include "platform/core/Math.h"

namespace platform {

struct ColliderShape {
    static constexpr int kMaxPoints = 8;

    std::array<Vector2, kMaxPoints> points{};
    int count = 0;
    float radius = 0;
    // The point whose motion is the shape's motion (the collider's centre in the plane).
    Vector2 center{0.f};

    static ColliderShape Circle(Vector2 center, float radius);
    // The convex hull of the points (points closer than a hair are merged); a hull of one or two
    // points is kept as a point or a segment.
    static ColliderShape Hull(std::span<const Vector2> points, Vector2 center);

    // False if a coordinate is NaN or infinite (a broken transform): such a shape stays out of the world.
    bool finite() const;
    Vector2 lowerBound() const;
    Vector2 upperBound() const;
};

// World position to plane coordinates.
inline Vector2 ToPlane(const Vector3& world) { return {world.x, world.z}; }

}  // namespace platform
