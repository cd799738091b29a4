/*
 * Inverts affine transforms and computes the bounds of a transformed rectangle.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::inverse() const {
    const double det = determinant();
    if (det == 0.0) return identity();
    const double inv = 1.0 / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the translation in the inverse's own axes: a = d = 2, tx = 10 gives inv 0.25 and tx
    // -5, so x' = 12 maps back to 1.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // Rotation or shear can make any corner the extreme one, so two opposite corners would not do.
    const Vec2 corners[4] = {apply({r.left(), r.bottom()}), apply({r.right(), r.bottom()}),
                             apply({r.left(), r.top()}), apply({r.right(), r.top()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
