#pragma once
// The arithmetic a value tween needs from its value type:
//   Lerp(a, b, t)    a at t = 0 and b at t = 1 exactly; t may leave [0, 1] for overshooting eases
//   Add(a, step)     a moved by a step (relative end values, incremental loops)
//   Step(a, b)       the step that takes a to b, so that Add(a, Step(a, b)) == b
//   Times(step, n)   n steps in one
#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace platform {

template <class T>
struct TweenTraits {
    // float, Vector2, Vector3, Vector4
    static T Lerp(const T& a, const T& b, float t) { return a * (1.f - t) + b * t; }
    static T Add(const T& a, const T& step) { return a + step; }
    static T Step(const T& a, const T& b) { return b - a; }
    static T Times(const T& step, int n) { return step * static_cast<float>(n); }
};

template <>
struct TweenTraits<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        const float s = 1.f - t;
        return {a.r * s + b.r * t, a.g * s + b.g * t, a.b * s + b.b * t, a.a * s + b.a * t};
    }
    static Color Add(const Color& a, const Color& d) { return {a.r + d.r, a.g + d.g, a.b + d.b, a.a + d.a}; }
    static Color Step(const Color& a, const Color& b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
    static Color Times(const Color& d, int n) {
        const float k = static_cast<float>(n);
        return {d.r * k, d.g * k, d.b * k, d.a * k};
    }
};

// Rotations: the shortest way round; steps are turns in the rotation's own frame.
template <>
struct TweenTraits<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        if (t <= 0.f) return a;
        if (t >= 1.f) return b;
        const Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
        return glm::normalize(glm::slerp(a, bb, t));
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& step) { return glm::normalize(a * step); }
    static Quaternion Step(const Quaternion& a, const Quaternion& b) { return glm::inverse(a) * b; }
    static Quaternion Times(const Quaternion& step, int n) {
        const Quaternion s = glm::normalize(step);
        const float half = std::acos(std::clamp(s.w, -1.f, 1.f));
        const float sinHalf = std::sin(half);
        if (sinHalf < 1e-7f) return Quaternion(1, 0, 0, 0);
        const Vector3 axis = Vector3(s.x, s.y, s.z) / sinHalf;
        return glm::angleAxis(2.f * half * static_cast<float>(n), axis);
    }
};

}  // namespace platform
