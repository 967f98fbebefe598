/*
 * Declares the node base that owns a placement and the matrix made from it. The setters record
 * values and a dirty mark, transform() brings the matrix up to date, and getTransform() returns it
 * as last computed. A derived class can override transform() and write the matrix through
 * transformRef() instead.
 */
#pragma once

#include "flash/node/FlashNode.h"

#include <Eigen/Core>

#include <cstdint>

namespace jqv {

// A node with a place: position, skew and rotation in degrees, scale, and an anchor within its
// content size. The transform is recomputed only after a setter changed a value.
class FlashActor : public FlashNode {
public:
    virtual void transform();
    virtual const Transform& getTransform() const { return m_transform; }
    // The base stores no opacity: it reports 0 and ignores what is set.
    virtual std::uint8_t getOpacity() const { return 0; }
    virtual void setOpacity(std::uint8_t) {}

    const Eigen::Vector2f& getPosition() const { return m_position; }
    void setPosition(const Eigen::Vector2f& position);
    const Eigen::Vector2f& getSkew() const { return m_skew; }
    void setSkew(const Eigen::Vector2f& skew);
    const Eigen::Vector2f& getScale() const { return m_scale; }
    void setScale(const Eigen::Vector2f& scale);
    float getRotation() const { return m_rotation; }
    void setRotation(float rotation);
    const Eigen::Vector2f& getAnchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const Eigen::Vector2f& anchorPoint);
    const Eigen::Vector2f& getContentSize() const { return m_contentSize; }
    void setContentSize(const Eigen::Vector2f& contentSize);
    const Eigen::Vector2f& getOffset() const { return m_offset; }
    // Makes the next FlashActor::transform() recompute even though no value changed.
    void setDirty() { m_dirty = true; }

protected:
    Transform& transformRef() { return m_transform; }

private:
    void updateOffset();

    Transform m_transform = Transform::Identity();
    Eigen::Vector2f m_position = Eigen::Vector2f::Zero();
    Eigen::Vector2f m_skew = Eigen::Vector2f::Zero();
    Eigen::Vector2f m_scale = Eigen::Vector2f::Ones();
    float m_rotation = 0.0f;
    // Content size times anchor point, before scaling; updateOffset() must run whenever either
    // changes.
    Eigen::Vector2f m_offset = Eigen::Vector2f::Zero();
    Eigen::Vector2f m_anchorPoint = Eigen::Vector2f::Constant(0.5f);
    Eigen::Vector2f m_contentSize = Eigen::Vector2f::Zero();
    // Starts true so that the first transform() computes the matrix.
    bool m_dirty = true;
};

} // namespace jqv
