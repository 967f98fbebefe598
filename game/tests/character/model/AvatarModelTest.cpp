/*
 * Checks how an avatar model picks a motion file from its shape, motion and direction, and what it
 * sets on itself as a result. The shape's motion object selects the entries of the motion table
 * supplied by the base fixture. Motion and front or rear then select the file, while left or right
 * just mirrors the picture. A last test looks at the render commands placed around the avatar's
 * drawing.
 */
#include "MotionTableFixture.h"

#include "character/model/AvatarModel.h"
#include "field_avatar/Avatar.h"
#include "field_avatar/ShapeInfo.h"

#include "engine/gfx/RecordingDevice.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace {

using jqv::character::AvatarModel;
using jqv::character::Motion;
using jqv::character::Orientation;
using jqv::character::OrientationFlags;

jqv::ShapeInfo shapeOf(int motionObject, float scale = 1.0f)
{
    jqv::ShapeInfo shape;
    // These tests vary just the motion object and the scale; the other shape values stay 0.
    shape.setShapeInfo(0, motionObject, 0, 0, 0, 0, 0, 0, 0, 0, scale);
    return shape;
}

OrientationFlags facing(Orientation mirror, Orientation side)
{
    return OrientationFlags(mirror) | OrientationFlags(side);
}

class AvatarModelTest : public charactertest::MotionTableFixture {
protected:
    // Writes the shape straight into the avatar, so the model has a motion object without going
    // through changeShape().
    AvatarModelTest() { m_pModel->avatar().getShapeInfo() = shapeOf(charactertest::kPlayerObject); }

    engine::RefPtr<AvatarModel> m_pModel{AvatarModel::create()};
};

TEST_F(AvatarModelTest, PreparingNoMotionFailsAndChangesNothing)
{
    m_pModel->prepareMotion(Motion::Run);
    // The failed call must keep both the motion and the file from the call before it.
    EXPECT_FALSE(m_pModel->prepareMotion(Motion::None));
    EXPECT_EQ(m_pModel->getCurrentMotion(), Motion::Run);
    EXPECT_EQ(m_pModel->getCurrentMotionFile(), "pc_run_front");
}

TEST_F(AvatarModelTest, TurningBetweenFrontAndRearRestartsTheMotionWithTheOtherFile)
{
    m_pModel->turnTo(facing(Orientation::NotMirrored, Orientation::Front), true);
    m_pModel->prepareMotion(Motion::Run);
    // The motion is not prepared again here: the turn itself has to exchange the file and keep the
    // motion running.
    m_pModel->turnTo(facing(Orientation::NotMirrored, Orientation::Rear), true);
    EXPECT_EQ(m_pModel->getCurrentMotionFile(), "pc_run_rear");
    EXPECT_EQ(m_pModel->getCurrentMotion(), Motion::Run);
    m_pModel->turnTo(facing(Orientation::NotMirrored, Orientation::Front), true);
    EXPECT_EQ(m_pModel->getCurrentMotionFile(), "pc_run_front");
}

TEST_F(AvatarModelTest, TurningLeftOrRightOnlyFlips)
{
    m_pModel->turnTo(facing(Orientation::NotMirrored, Orientation::Rear), true);
    m_pModel->prepareMotion(Motion::Stand);
    // The side stays Rear and just the mirroring changes, so the file must stay the same while the
    // orientation takes the new flag.
    m_pModel->turnTo(facing(Orientation::Mirrored, Orientation::Rear), true);
    EXPECT_EQ(m_pModel->getCurrentMotionFile(), "pc_stand_rear");
    EXPECT_EQ(m_pModel->getOrientation(), facing(Orientation::Mirrored, Orientation::Rear));
}

TEST_F(AvatarModelTest, LayeredFilesTakeTheTablesPivotAndACentredAnchor)
{
    struct Case {
        int motionObject;
        bool hierarchy;
        engine::Vec2 anchor;
        engine::Vec2 pivot;
    };
    const Case cases[] = {
        {charactertest::kNpcObject, true, engine::Vec2(0.5f, 0.5f), engine::Vec2(6, -9)},
        {charactertest::kPlayerObject, false, engine::Vec2(0.5f, 0.0f), engine::Vec2(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motionObject);
        engine::RefPtr<AvatarModel> pModel(AvatarModel::create());
        pModel->avatar().getShapeInfo() = shapeOf(c.motionObject);
        // This pivot tells the cases apart. The layered NPC file replaces it with the table's (6,
        // -9), while the player's file leaves (1, 1) in place.
        pModel->setPivot(engine::Vec2(1, 1));
        int changes = 0;
        pModel->setChangedMotionDelegate([&changes] { ++changes; });
        pModel->prepareMotion(Motion::Stand);
        pModel->onAfterMotionChanged();
        EXPECT_EQ(pModel->isHierarchyModel(), c.hierarchy);
        EXPECT_EQ(pModel->getAnchorPoint(), c.anchor);
        EXPECT_EQ(pModel->getPivot(), c.pivot);
        // The preparation and the call after the change together report the new motion once, not
        // twice.
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(AvatarModelTest, AShapeChangeScalesTheModelAndHandsTheShapeToTheAvatar)
{
    m_pModel->changeShape(shapeOf(charactertest::kNpcObject, 1.5f));
    EXPECT_FLOAT_EQ(m_pModel->getScale(), 1.5f);
    EXPECT_EQ(m_pModel->getMotionObject(), charactertest::kNpcObject);
}

TEST_F(AvatarModelTest, DepthWritesAreOffWhileTheAvatarDraws)
{
    engine::Renderer renderer;
    m_pModel->visit(renderer, engine::Mat4(), 0);
    // The count of two shows that the avatar adds no command of its own here. The first command
    // turns depth writes off and the last turns them on again, so whatever the avatar draws falls
    // between them.
    ASSERT_EQ(renderer.getCommandCount(), 2u);
    engine::gfx::RecordingDevice device;
    renderer.getCommands().front()->execute(device);
    EXPECT_FALSE(device.isDepthWrite());
    // Runs on the same device, which still has depth writes off from the first command.
    renderer.getCommands().back()->execute(device);
    EXPECT_TRUE(device.isDepthWrite());
}

} // namespace
