#pragma once

#include "character/model/Model.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <string>

namespace jqv {
class Avatar;
} // namespace jqv

namespace jqv::character {

// A model drawn by a layered flash avatar, its motion files chosen from the motion table.
class AvatarModel : public Model {
public:
    static AvatarModel* create();
    ~AvatarModel() override;

    void setPivot(const engine::Vec2& pivot) override;
    engine::Vec2 getPivot() const override { return m_pivot; }
    void turnTo(const OrientationFlags& flags, bool prepareOnly) override;
    // True when the avatar started loading its parts.
    bool changeShape(const ShapeInfo& shape) override;
    const ShapeInfo& getShapeInfo() const override;
    int getMotionObject() const override;
    bool loadMotion(int motionObject, Motion motion, OrientationFlags orientation) override;
    // False for none, otherwise whether the avatar loads the motion's file.
    bool prepareMotion(Motion motion) override;
    bool prepareMotion(int motionIndex) override;
    void playMotion(Motion motion) override;
    void playMotion(int motionIndex) override;
    void playMotion() override;
    void stopMotion() override;
    bool isPlayingMotion() const override;
    bool isLoadingMotion() const override;
    void setLoadingFinishedDelegate(std::function<void()> delegate) override;
    void setChangedMotionDelegate(std::function<void()> delegate) override;
    engine::Rect getAABB() const override;
    engine::Rect getEncountRect() override;
    void onAfterMotionChanged() override;
    engine::Size getModelContentSize() const override;

    void onEnter() override;
    void onExit() override;
    // The avatar's layers never hide each other by depth.
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    void setAnchorPoint(const engine::Vec2& anchorPoint) override;
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override;

    void flipX(bool flip);
    void flipY(bool flip);
    Avatar& avatar() const;
    // True for the files of layered figures ("anm_", "npc_"), which the table's pivot places.
    bool isHierarchyModel() const;
    void setupHierarchyModel();
    void setupSingleLayeredModel();
    const std::string& getCurrentMotionFile() const { return m_motionFile; }

protected:
    AvatarModel() = default;

private:
    mutable engine::RefPtr<Avatar> m_pAvatar;
    std::string m_motionFile;
    engine::Vec2 m_pivot;
    std::function<void()> m_changedMotion;
};

} // namespace jqv::character
