/*
 * Checks the parts of Model that depend on its facing: the motion index, the front or rear test,
 * and the touch and drawing rectangles. A small subclass supplies a fixed pivot and stores the
 * orientation it is handed, while the rectangles come from the motion table that the fixture loads
 * before the test body runs.
 */
#include "MotionTableFixture.h"

#include "character/model/Model.h"
#include "field_avatar/ShapeInfo.h"

#include <gtest/gtest.h>

namespace {

using jqv::character::Model;
using jqv::character::Motion;
using jqv::character::Orientation;
using jqv::character::OrientationFlags;

// A model of a fixed size that faces as it is told.
class SizedModel : public Model {
public:
    static SizedModel* create()
    {
        auto* pModel = new SizedModel;
        return engine::finishCreate(pModel, pModel->init());
    }
    void turnTo(const OrientationFlags& flags, bool /*prepareOnly*/) override { m_orientation = flags; }
    const jqv::ShapeInfo& getShapeInfo() const override { return m_shape; }
    // Selects the table's player entry, whose touch range is (-20, -80, 40, 80) and drawing range
    // (-30, -90, 60, 90) before scaling.
    int getMotionObject() const override { return charactertest::kPlayerObject; }
    engine::Rect getEncountRect() override { return engine::Rect(); }
    engine::Vec2 getPivot() const override { return engine::Vec2(2, 1); }

private:
    jqv::ShapeInfo m_shape;
};

class ModelTest : public charactertest::MotionTableFixture {};

TEST_F(ModelTest, MotionIndicesFollowStandRunAndFrontRear)
{
    EXPECT_EQ(Model::getMotionIndex(Motion::Stand, true), 0);
    EXPECT_EQ(Model::getMotionIndex(Motion::Stand, false), 1);
    EXPECT_EQ(Model::getMotionIndex(Motion::Run, true), 2);
    EXPECT_EQ(Model::getMotionIndex(Motion::Run, false), 3);
    // Motion::None has no place in the stand and run order and gives -1 instead of an index.
    EXPECT_EQ(Model::getMotionIndex(Motion::None, true), -1);
}

TEST_F(ModelTest, FacesTheFrontUnlessOnlyTheRearBitIsSet)
{
    engine::RefPtr<SizedModel> pModel(SizedModel::create());
    EXPECT_TRUE(pModel->isFacingFront());
    // A mirrored bit beside the rear one does not turn the model to the front.
    pModel->turnTo(OrientationFlags(Orientation::Rear) | OrientationFlags(Orientation::Mirrored), false);
    EXPECT_FALSE(pModel->isFacingFront());
    pModel->turnTo(OrientationFlags(Orientation::Front), false);
    EXPECT_TRUE(pModel->isFacingFront());
}

TEST_F(ModelTest, PlacesTheTouchRectangleForTheFacingAndMirrorsIt)
{
    engine::RefPtr<SizedModel> pModel(SizedModel::create());
    pModel->setContentSize(engine::Size(50, 100));
    pModel->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    pModel->setPosition(engine::Vec2(100, 200));
    pModel->setScale(2.0f);
    // Scaled: content 100 x 200, rectangle (-40, -160, 80, 160).
    pModel->turnTo(OrientationFlags(Orientation::NotMirrored), false);
    const engine::Rect plain = pModel->getTouchAABB();
    // Position, pivot and the rectangle's left edge add up, less the anchor's half of the scaled
    // width: 100 + 2 - 40 - 50 = 12.
    EXPECT_FLOAT_EQ(plain.origin.x, 100 + 2 - 40 - 50);
    EXPECT_FLOAT_EQ(plain.origin.y, 200 + 1 + 0 - (160 - 160));
    EXPECT_FLOAT_EQ(plain.size.width, 80);
    EXPECT_FLOAT_EQ(plain.size.height, 160);
    pModel->turnTo(OrientationFlags(Orientation::Mirrored), false);
    const engine::Rect mirrored = pModel->getTouchAABB();
    // Mirrored, the rectangle's right edge, 2 - 40 + 80 = 42, is measured back from the content's
    // right side at 150, so the left edge lands on 108.
    EXPECT_FLOAT_EQ(mirrored.origin.x, 100 + 50 - (2 - 40 + 80));
    EXPECT_FLOAT_EQ(mirrored.origin.y, plain.origin.y);
    const engine::Rect drawing = pModel->getDrawingAABB();
    EXPECT_FLOAT_EQ(drawing.size.width, 120);
    EXPECT_FLOAT_EQ(drawing.size.height, 180);
}

} // namespace
