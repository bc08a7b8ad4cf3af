#pragma once
// Small value types of the scene layer: 2-D and 3-D vectors, a rotation quaternion, an
// RGBA colour in floats (and its channels as bytes) and a 2-D affine transform. Angles
// are in degrees unless a name says radians.
#include <cmath>
#include <cstdint>

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

/// An axis-aligned box by its centre and size: the rectangle of a scene object in its
/// own coordinates, and every box of a screen's layout table (centre relative to the
/// box it sits in). Edges count as inside.
struct Box {
    float centerX = 0;
    float centerY = 0;
    float width = 0;
    float height = 0;
    constexpr Box() = default;
    constexpr Box(float centerX, float centerY, float width, float height)
        : centerX(centerX), centerY(centerY), width(width), height(height) {}
    /// The box with this lower-left corner and size.
    static constexpr Box FromCorner(float x, float y, float width, float height) {
        return {x + width / 2, y + height / 2, width, height};
    }
    constexpr float Left() const { return centerX - width / 2; }
    constexpr float Right() const { return centerX + width / 2; }
    constexpr float Bottom() const { return centerY - height / 2; }
    constexpr float Top() const { return centerY + height / 2; }
    constexpr Vector2 Centre() const { return {centerX, centerY}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= Left() && p.x <= Right() && p.y >= Bottom() && p.y <= Top();
    }
    /// Whether the two boxes share some area (touching edges do not count).
    constexpr bool Overlaps(const Box& other) const {
        return Left() < other.Right() && other.Left() < Right() && Bottom() < other.Top() && other.Bottom() < Top();
    }
    /// This box moved by `offset`.
    constexpr Box MovedBy(Vector2 offset) const { return {centerX + offset.x, centerY + offset.y, width, height}; }
    bool operator==(const Box&) const = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    Vector3() = default;
    Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    bool operator==(const Vector3&) const = default;
    Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    /// a + (b - a) * t, t not clamped.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    /// a + (b - a) * t with t clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    /// Moves from `current` towards `target` by at most `maxDistance`.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 One() { return {1, 1, 1}; }
};

/// A rotation as a quaternion (x, y, z, w). Not forced to unit length: a value set
/// component-wise is normalised when the rotation is used for drawing.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
    Quaternion() = default;
    Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    bool operator==(const Quaternion&) const = default;
    static Quaternion Identity() { return {}; }
    /// Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    Quaternion operator*(const Quaternion& o) const;
    Quaternion Normalized() const;
    /// Euler angles in degrees (each in [0, 360)), the inverse of Euler().
    Vector3 EulerAngles() const;
    /// The rotated vector.
    Vector3 Rotate(Vector3 v) const;
    /// Spherical interpolation, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    bool operator==(const Color&) const = default;
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    /// From 0-255 channels.
    static Color FromBytes(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

/// A colour channel as a byte: clamped to 0..1 (NaN counts as 0), times 255, rounded
/// half away from zero exactly as std::lround rounds, without its library call (whole
/// pictures are converted channel by channel). The fraction of a float is exact, so
/// comparing it with one half decides as lround does.
inline std::uint8_t ChannelByte(float v) {
    const float scaled = (v > 0 ? (v < 1 ? v : 1.f) : 0.f) * 255.f;
    const int whole = static_cast<int>(scaled);
    return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

/// A 2-D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// this after `inner`: Apply(inner.Apply(p)).
    Affine2 operator*(const Affine2& inner) const;
    /// The inverse map; the identity when the map is singular.
    Affine2 Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

constexpr float kPi = 3.14159265358979323846f;

}  // namespace Engine
