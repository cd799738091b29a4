#pragma once

// Plain 2D value types. Coordinates are pixels (or design units) with y pointing up,
// unless a function says otherwise.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(Size o) const { return !(*this == o); }
};

// Axis-aligned rectangle given by its bottom-left corner and its size.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float left() const { return origin.x; }
    constexpr float bottom() const { return origin.y; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }

    // Edges count as inside: x >= left, x <= right, y >= bottom, y <= top.
    constexpr bool contains(Vec2 p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }

    Vec2 apply(Vec2 p) const {
        return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
    }

    // this after other: (this * other)(p) == this(other(p)).
    AffineTransform operator*(const AffineTransform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // A transform with a scale of 0 on an axis has no inverse: check `invertible` first;
    // `inverse` of such a transform gives the identity.
    bool invertible() const { return determinant() != 0.0; }
    double determinant() const { return a * d - b * c; }
    AffineTransform inverse() const;

    // The axis-aligned box around the image of `r`.
    Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
