/*
 * Implements the vector, quaternion and 2-D affine maths behind object transforms. Angles are
 * degrees at the interface and radians inside. Methods that read a rotation normalise it first and
 * take a zero quaternion as the identity, while the product multiplies its operands as they are.
 */
#include "engine/math_types.h"

#include <algorithm>

namespace Engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = delta.Length();
    // The zero test matters for a negative maxDistance, which moves away from the target and would
    // otherwise divide by zero.
    if (distance <= maxDistance || distance == 0) return target;
    return current + delta * (maxDistance / distance);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    float length = axis.Length();
    if (length == 0) return Identity();
    // Half the angle in radians, hence 360 and not 180: 90 degrees gives pi / 4.
    float half = degrees * kPi / 360.f;
    float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) * AngleAxis(zDegrees, {0, 0, 1});
}

// The right-hand rotation acts first; the order matters.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n == 0) return Identity();
    return {x / n, y / n, z / n, w / n};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
    Quaternion q = Normalized();
    Quaternion p{v.x, v.y, v.z, 0};
    Quaternion conj{-q.x, -q.y, -q.z, q.w};
    Quaternion r = q * p * conj;
    return {r.x, r.y, r.z};
}

namespace {
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0) r += 360.f;
    // Rounding noise just below a full turn reads as 0: -0.0001 wraps to 359.9999 and then to 0.
    if (r >= 359.9995f) r = 0;
    return r;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Inverse of qy * qx * qz (the zxy order).
    float sinX = 2 * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine slightly past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.f, 1.f);
    float ex = std::asin(sinX);
    float ey, ez;
    if (std::fabs(sinX) < 0.99999f) {
        ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        // With x near 90 or -90 degrees the y and z turns share one axis, so z is fixed at 0 and y
        // carries the whole turn.
        ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
        ez = 0;
    }
    const float toDegrees = 180.f / kPi;
    return {Wrap360(ex * toDegrees), Wrap360(ey * toDegrees), Wrap360(ez * toDegrees)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    a = a.Normalized();
    b = b.Normalized();
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation; flipping one takes the shorter arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For nearly equal rotations sin(theta) approaches 0 and the division below loses precision,
    // so a renormalised linear blend is used.
    if (dot > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(dot);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    a = a.Normalized();
    b = b.Normalized();
    // The absolute value treats q and -q as equal, which keeps the result within 0 to 180 degrees.
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    dot = std::min(dot, 1.f);
    return 2.f * std::acos(dot) * 180.f / kPi;
}

// The right-hand map acts first, so its translation passes through this map's linear part.
Affine2 Affine2::operator*(const Affine2& m) const {
    Affine2 r;
    r.a = a * m.a + c * m.b;
    r.b = b * m.a + d * m.b;
    r.c = a * m.c + c * m.d;
    r.d = b * m.c + d * m.d;
    r.tx = a * m.tx + c * m.ty + tx;
    r.ty = b * m.tx + d * m.ty + ty;
    return r;
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    // A map that flattens the plane, such as a scale of 0, has no inverse; a default Affine2 is
    // returned.
    if (std::fabs(det) < 1e-12f) return {};
    Affine2 r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Undoes the offset in inverted units: scale 2 with tx 10 gives r.a 0.5 and r.tx -5, so 3 maps
    // to 16 and back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace Engine
