/*
 * Converts a file matrix to y-up on reading and writes it out as an Eigen transform.
 */
#include "flash/resource/FlashResourceMatrix.h"

#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::Matrix::read(const qxan::data::Matrix& matrix)
{
    m_m00 = matrix.m00();
    m_m01 = -matrix.m01();
    m_m10 = -matrix.m10();
    m_m11 = matrix.m11();
    m_tx = matrix.translatex();
    m_ty = -matrix.translatey();
}

void FlashResource::Matrix::convertToAffineTransform(const Eigen::Vector2f& offset,
                                                     Transform& transform) const
{
    Eigen::Matrix3f& matrix = transform.matrix();
    // Eigen fills row by row, so m10 goes in the top row and m01 in the second, matching x' =
    // m00·x + m10·y + tx.
    matrix << m_m00, m_m10, m_tx + offset.x(), m_m01, m_m11, m_ty + offset.y(), 0.0f, 0.0f, 1.0f;
}

} // namespace jqv
