#pragma once

#include "character/model/Model.h"
#include "character/model/Motion.h"
#include "character/model/Orientation.h"
#include "field/actor/Actor.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>

namespace jqv {
class ShapeInfo;
} // namespace jqv

namespace jqv::character {

// A field character's presence on the landscape: its model, its motion object and how far behind
// the landscape's drawing order it sits. The character's node is its parent, held weakly since the
// character owns the actor.
class CharacterActor : public Actor {
public:
    // The quest board stands this many depth steps behind where the landscape puts it.
    static constexpr std::uint32_t kQuestBoardPriorityOffset = 3;

    explicit CharacterActor(int motionObject);
    ~CharacterActor() override;

    virtual void loadMotion(const Motion& motion, const OrientationFlags& orientation);
    virtual void playMotion(const Motion& motion);
    virtual void playMotion(int motionIndex);
    virtual void onAfterMotionChanged() {}
    virtual engine::RefPtr<Model> createModel() const;

    engine::Node* getNode() const override;
    engine::Vec2 getPosition() const override;
    void setPosition(const engine::Vec2& position) override;
    void setPriority(int zOrder, float depthZ) override;
    void setDirection(std::uint32_t degrees) override;
    engine::Rect getAABB() const override;
    engine::Rect getDrawingAABB() const override;

    // Made on the first call.
    Model& getModel() const;
    int motionObject() const { return m_motionObject; }
    const ShapeInfo& getShapeInfo() const;
    // True when the model started loading the shape's parts.
    bool loadShape(const ShapeInfo& shape);
    void setParent(const std::shared_ptr<engine::Node>& pParent) { m_pParent = pParent; }
    std::shared_ptr<engine::Node> getParent() const { return m_pParent.lock(); }
    // (direction + 45) mod 360: 0 to 179 mirrored, 90 to 270 facing the front.
    std::uint32_t getNormalizedDireciton() const;
    void setPriorityOffset(std::uint32_t offset) { m_priorityOffset = offset; }
    std::uint32_t getPriorityOffset() const { return m_priorityOffset; }

private:
    bool isDisplayed() const { return getMesurementData().displayed; }

    int m_motionObject;
    std::weak_ptr<engine::Node> m_pParent;
    mutable engine::RefPtr<Model> m_pModel;
    std::uint32_t m_priorityOffset = 0;
};

} // namespace jqv::character
