/*
 * Implements the colour, rotation and interpolation helpers on top of GLM. Angles are degrees at
 * the interface and radians inside. Euler and EulerAngles are a pair: the read-back formulas hold
 * only for the multiplication order used in Euler, so the two must change together.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform {

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#') return {1, 0, 1, 1};
    const std::size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return {1, 0, 1, 1};
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex + 1, &end, 16);
    if (*end != '\0') return {1, 0, 1, 1};
    // Six digits get an opaque alpha appended: "#ff8000" becomes 0xff8000ff, which gives r = 1, g
    // = 128/255, b = 0, a = 1.
    const unsigned long rgba = n == 6 ? (v << 8) | 0xffu : v;
    return {((rgba >> 24) & 0xff) / 255.f, ((rgba >> 16) & 0xff) / 255.f, ((rgba >> 8) & 0xff) / 255.f,
            (rgba & 0xff) / 255.f};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

Quaternion Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * Deg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(y * Deg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(z * Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    // fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270 here.
    if (r < 0) r += 360.f;
    if (r >= 359.9995f) r = 0.f;  // read-back noise just under a full turn
    return r;
}
}  // namespace

// q = qy * qx * qz, so the matrix is Ry * Rx * Rz: row 1 of column 2 holds -sin x. At x = +-90
// degrees y and z turn about the same axis; the whole turn is then read as z, with y = 0, so a
// flat sprite turned (90, 0, a) reads back as (90, 0, a).
Vector3 EulerAngles(const Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-m[2][1], -1.f, 1.f);
    const float x = std::asin(sx);
    float y, z;
    // Both atan2 calls below take arguments scaled by cos x, which vanish near +-90 degrees and
    // leave only noise. The threshold switches over about 0.26 degrees before that.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = 0.f;
        z = std::atan2(-m[1][0], m[0][0]);
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    // A near-zero forward has no direction to normalise, so the result is the identity.
    if (glm::length(forward) < 1e-6f) return Quaternion(1, 0, 0, 0);
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // forward is parallel to up: any perpendicular serves
        x = glm::cross(std::abs(z.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), z);
    }
    x = glm::normalize(x);
    // z and x are perpendicular unit vectors, so y needs no normalising. The order of the cross
    // product keeps the basis right-handed: z = (0, 0, 1) and x = (1, 0, 0) give y = (0, 1, 0).
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // q and -q are the same rotation; a negative dot means the long arc, so one end is negated.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;  // shortest way round
    return glm::normalize(glm::slerp(a, bb, t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle, hence the doubling below. abs treats q and
    // -q as equal, and min keeps rounding from taking acos out of its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return 2.f * std::acos(d) * Rad2Deg;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Prevents overshoot: from 9 towards 10 with a step of 2 the result is 10, not 11.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 d = target - current;
    const float len = glm::length(d);
    // The zero test matters when maxDelta is negative, where the division below would otherwise be
    // by zero.
    if (len <= maxDelta || len == 0.f) return target;
    return current + d / len * maxDelta;
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
bool Approximately(float a, float b) {
    // The tolerance is relative with a floor of 8e-6, which applies up to magnitude 8; at 100 it
    // is 1e-4.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8);
}

}  // namespace math
}  // namespace platform
