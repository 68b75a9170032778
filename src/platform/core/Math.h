#pragma once
// Vectors, quaternions and colours of the engine (GLM underneath).
// Euler angles are in degrees and follow the z-x-y convention: a rotation (x, y, z) turns about z
// first, then about x, then about y, i.e. q = qy * qx * qz. Read-back angles lie in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // "#rrggbb" or "#rrggbbaa"; anything unreadable gives magenta so it stands out.
    static Color FromHex(const char* hex);
    static Color Lerp(const Color& a, const Color& b, float t);
    bool operator==(const Color&) const = default;
};

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float Deg2Rad = kPi / 180.f;
constexpr float Rad2Deg = 180.f / kPi;

Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose +z points along forward and whose +y is as close to up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
float Angle(const Quaternion& a, const Quaternion& b);  // degrees

float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float Distance(const Vector3& a, const Vector3& b);
bool Approximately(float a, float b);

}  // namespace math
}  // namespace platform
