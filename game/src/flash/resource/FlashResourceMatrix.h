#pragma once

#include "flash/resource/FlashResourceElement.h"

#include <Eigen/Geometry>

namespace qxan::data {
class Matrix;
} // namespace qxan::data

namespace jqv {

// A placement transform in the engine's y-up space: a point (x, y) maps to
// (m00·x + m10·y + tx, m01·x + m11·y + ty).
class FlashResource::Matrix final : public FlashResource::Element {
public:
    using Transform = Eigen::Affine2f;

    Matrix() : Element(kMatrix) {}

    // The file's y grows downward: its M01, M10 and TranslateY change sign.
    void read(const qxan::data::Matrix& matrix);
    // The transform of the matrix with the offset added to its translation.
    void convertToAffineTransform(const Eigen::Vector2f& offset, Transform& transform) const;

    float getM00() const { return m_m00; }
    float getM01() const { return m_m01; }
    float getM10() const { return m_m10; }
    float getM11() const { return m_m11; }
    float getTx() const { return m_tx; }
    float getTy() const { return m_ty; }

private:
    float m_m00 = 0.0f;
    float m_m01 = 0.0f;
    float m_m10 = 0.0f;
    float m_m11 = 0.0f;
    float m_tx = 0.0f;
    float m_ty = 0.0f;
};

} // namespace jqv
