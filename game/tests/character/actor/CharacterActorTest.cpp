/*
 * Checks how an actor passes direction, motion, shape, position and drawing priority on to its
 * model and to the character node it belongs to. RecordingActor supplies a RecordingModel, which
 * notes the calls it gets instead of drawing, and the tests compare those notes with what they
 * asked of the actor. showActor stands in for the camera's measurement, which decides whether
 * motions are played or merely prepared.
 */
#include "character/actor/CharacterActor.h"
#include "base/object/CCMakeShared.h"
#include "character/actor/PlayerActor.h"
#include "character/model/Model.h"
#include "field/move/MoverSmoothingPath.h"
#include "field_avatar/ShapeInfo.h"

#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using jqv::character::CharacterActor;
using jqv::character::Model;
using jqv::character::Motion;
using jqv::character::Orientation;
using jqv::character::OrientationFlags;

// A model that records what the actor asks of it.
class RecordingModel : public Model {
public:
    static RecordingModel* create()
    {
        auto* pModel = new RecordingModel;
        return engine::finishCreate(pModel, pModel->init());
    }
    void turnTo(const OrientationFlags& flags, bool prepareOnly) override
    {
        // The facing is stored even when the turn is only prepared, so the direction test can read
        // it from an actor that was never shown.
        m_orientation = flags;
        m_turnsPreparedOnly.push_back(prepareOnly);
    }
    bool changeShape(const jqv::ShapeInfo& shape) override
    {
        m_shape = shape;
        return true;
    }
    const jqv::ShapeInfo& getShapeInfo() const override { return m_shape; }
    // The id is read from the stored shape, so a newly loaded shape changes the motion object
    // without a second field to keep in step.
    int getMotionObject() const override { return m_shape.getMotionObject().getID(); }
    bool prepareMotion(Motion motion) override
    {
        m_prepared.push_back(motion);
        return true;
    }
    void playMotion(Motion motion) override { m_played.push_back(motion); }
    engine::Rect getEncountRect() override { return engine::Rect(); }

    std::vector<bool> m_turnsPreparedOnly;
    std::vector<Motion> m_prepared;
    std::vector<Motion> m_played;

private:
    jqv::ShapeInfo m_shape;
};

class RecordingActor : public CharacterActor {
public:
    using CharacterActor::CharacterActor;
    // A virtual call made in the base constructor would not reach this override, so the model has
    // to be created after the actor is constructed.
    engine::RefPtr<Model> createModel() const override
    {
        return engine::RefPtr<Model>(RecordingModel::create());
    }
    // The static cast holds because createModel above makes no other kind of model.
    RecordingModel& recording() const { return static_cast<RecordingModel&>(getModel()); }
};

// Its frames drain the autoreleased models.
class CharacterActorTest : public testing::Test {
protected:
    engine::testing::Harness m_harness;
};

void showActor(CharacterActor& actor, bool displayed)
{
    jqv::CameraMesurementData data;
    data.displayed = displayed;
    data.measured = true;
    actor.updateMesurementData(data);
}

TEST_F(CharacterActorTest, TurnsADirectionIntoMirrorAndFacing)
{
    struct Case {
        std::uint32_t degrees;
        Orientation mirror;
        Orientation side;
    };
    // Besides the quarter turns, the cases pin the edges: 44 still faces the rear and 45 the
    // front, 270 is not mirrored and 315 is again. 405 is a full turn plus 45 and gives the same
    // facing as 45.
    const Case cases[] = {
        {0, Orientation::Mirrored, Orientation::Rear},
        {90, Orientation::Mirrored, Orientation::Front},
        {180, Orientation::NotMirrored, Orientation::Front},
        {270, Orientation::NotMirrored, Orientation::Rear},
        {315, Orientation::Mirrored, Orientation::Rear},
        {44, Orientation::Mirrored, Orientation::Rear},
        {45, Orientation::Mirrored, Orientation::Front},
        {135, Orientation::NotMirrored, Orientation::Front},
        {226, Orientation::NotMirrored, Orientation::Rear},
        {405, Orientation::Mirrored, Orientation::Front},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const auto pActor = std::make_shared<RecordingActor>(0);
        pActor->setDirection(c.degrees);
        // The direction is kept as given, so 405 reads back as 405 and only the facing wraps
        // round.
        EXPECT_EQ(pActor->getDirection(), c.degrees);
        EXPECT_EQ(pActor->getModel().getOrientation(), OrientationFlags(c.mirror) | OrientationFlags(c.side));
    }
}

TEST_F(CharacterActorTest, OnlyPreparesTheMotionsOfAnActorOutOfView)
{
    const auto pActor = std::make_shared<RecordingActor>(0);
    pActor->setDirection(90);
    // Nothing has been measured yet, and an actor in that state counts as out of view.
    pActor->playMotion(Motion::Run);
    showActor(*pActor, true);
    pActor->setDirection(270);
    pActor->playMotion(Motion::Stand);
    // Exactly one entry per request also shows that coming into view makes no turn or motion call
    // of its own: Run is never played, only Stand, which was asked for afterwards.
    EXPECT_EQ(pActor->recording().m_turnsPreparedOnly, (std::vector<bool>{true, false}));
    EXPECT_EQ(pActor->recording().m_prepared, std::vector<Motion>{Motion::Run});
    EXPECT_EQ(pActor->recording().m_played, std::vector<Motion>{Motion::Stand});
}

TEST_F(CharacterActorTest, TheQuestBoardSitsThreeStepsBehindWhereTheLandscapePutsIt)
{
    const auto pActor = std::make_shared<RecordingActor>(0);
    const std::shared_ptr<engine::Node> pCharacter = jqv::cc_make_shared(engine::Node::create());
    pActor->setParent(pCharacter);
    pActor->setPriorityOffset(CharacterActor::kQuestBoardPriorityOffset);
    pActor->setPriority(10, 1.0f);
    // The offset takes three from the z-order, 10 to 7, and 0.15 from the depth, which is 0.05 for
    // each step.
    EXPECT_EQ(pCharacter->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(pCharacter->getPositionZ(), 1.0f - 0.15f);
    // Below the offset the z-order goes negative rather than wrapping round.
    pActor->setPriority(1, 0.0f);
    EXPECT_EQ(pCharacter->getLocalZOrder(), -2);
}

TEST_F(CharacterActorTest, PositionsGoThroughTheCharacterWhileItLives)
{
    const auto pActor = std::make_shared<RecordingActor>(0);
    // Without a parent there is no node to hold the position, so it is dropped and reads back as
    // the origin.
    pActor->setPosition(engine::Vec2(5, 6));
    EXPECT_EQ(pActor->getPosition(), engine::Vec2());
    {
        // The inner scope holds the node's owning pointer. The actor does not keep its parent
        // alive, so the node is gone after the closing brace and the position is the origin again.
        const std::shared_ptr<engine::Node> pCharacter = jqv::cc_make_shared(engine::Node::create());
        pActor->setParent(pCharacter);
        pActor->setPosition(engine::Vec2(5, 6));
        EXPECT_EQ(pCharacter->getPosition(), engine::Vec2(5, 6));
        EXPECT_EQ(pActor->getPosition(), engine::Vec2(5, 6));
        pActor->setPriority(3, 0.0f);
    }
    EXPECT_EQ(pActor->getPosition(), engine::Vec2());
    // There is nothing left to check here; the call must simply return when the character no
    // longer exists.
    pActor->setPriority(3, 0.0f);
}

TEST_F(CharacterActorTest, AShapeReplacesTheMotionObject)
{
    const auto pActor = std::make_shared<RecordingActor>(4);
    EXPECT_EQ(pActor->motionObject(), 4);
    jqv::ShapeInfo shape;
    // The second argument is the motion object's id, the 9 that replaces the 4 given to the
    // constructor.
    shape.setShapeInfo(0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    EXPECT_TRUE(pActor->loadShape(shape));
    EXPECT_EQ(pActor->motionObject(), 9);
    EXPECT_EQ(pActor->getShapeInfo().getMotionObject().getID(), 9);
}

TEST_F(CharacterActorTest, APlayerWalksWithCornersCut)
{
    const auto pActor = std::make_shared<jqv::character::PlayerActor>(0);
    // The cast tests which kind of mover a player gets; no path is walked here.
    EXPECT_NE(std::dynamic_pointer_cast<jqv::MoverSmoothingPath>(pActor->getMover()), nullptr);
}

} // namespace
