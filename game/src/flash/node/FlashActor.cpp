/*
 * Builds a node's 2D matrix from position, skew, rotation, scale and anchor. The setters mark the
 * matrix dirty only when a value differs, and transform() recomputes it once for however many
 * changes came before. Whoever reads the stored matrix must therefore call transform() first.
 */
#include "flash/node/FlashActor.h"

#include <cmath>

namespace jqv {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

} // namespace

void FlashActor::transform()
{
    if (!m_dirty) {
        return;
    }
    // Skew y turns the x axis and skew x the y axis, so unequal skews shear the node. With the
    // minus sign, a rotation of 90 sends the x axis to (0, -1).
    const float a = -kRadiansPerDegree * (m_rotation + m_skew.y());
    const float b = -kRadiansPerDegree * (m_rotation + m_skew.x());
    Eigen::Matrix3f& m = m_transform.matrix();
    m.setIdentity();
    m(0, 0) = m_scale.x() * std::cos(a);
    m(1, 0) = m_scale.x() * std::sin(a);
    m(0, 1) = -m_scale.y() * std::sin(b);
    m(1, 1) = m_scale.y() * std::cos(b);
    // Puts the anchor, not the content's origin, on the position: offset (50, 20) and position
    // (10, 10), unrotated at scale 1, give a translation of (-40, -10).
    m(0, 2) = m_position.x() - (m(0, 0) * m_offset.x() + m(0, 1) * m_offset.y());
    m(1, 2) = m_position.y() - (m(1, 0) * m_offset.x() + m(1, 1) * m_offset.y());
    m_dirty = false;
}

void FlashActor::setPosition(const Eigen::Vector2f& position)
{
    if (position != m_position) {
        m_position = position;
        m_dirty = true;
    }
}

void FlashActor::setSkew(const Eigen::Vector2f& skew)
{
    if (skew != m_skew) {
        m_skew = skew;
        m_dirty = true;
    }
}

void FlashActor::setScale(const Eigen::Vector2f& scale)
{
    if (scale != m_scale) {
        m_scale = scale;
        m_dirty = true;
    }
}

void FlashActor::setRotation(float rotation)
{
    if (rotation != m_rotation) {
        m_rotation = rotation;
        m_dirty = true;
    }
}

void FlashActor::setAnchorPoint(const Eigen::Vector2f& anchorPoint)
{
    if (anchorPoint != m_anchorPoint) {
        m_anchorPoint = anchorPoint;
        updateOffset();
    }
}

void FlashActor::setContentSize(const Eigen::Vector2f& contentSize)
{
    if (contentSize != m_contentSize) {
        m_contentSize = contentSize;
        updateOffset();
    }
}

void FlashActor::updateOffset()
{
    m_offset = m_contentSize.cwiseProduct(m_anchorPoint);
    m_dirty = true;
}

} // namespace jqv
