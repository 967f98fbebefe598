#include "FieldCharacterFixture.h"

#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/PvPBattleRecord.h"
#include "character/encounter/shape/Circle.h"
#include "character/encounter/shape/Rect.h"
#include "character/state/EmotionState.h"
#include "character/state/IdleState.h"
#include "character/state/MoveState.h"
#include "character/state/StandState.h"
#include "character/widget/CharacterNamePrefix.h"
#include "character/widget/ChatBalloon.h"
#include "character/widget/PrefixIcon.h"
#include "character/widget/WidgetLayer.h"
#include "field/actor/ILevelAccessor.h"
#include "gui/Component.h"
#include "resource/ResourceManager.h"

#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using charactertest::PlainModel;
using charactertest::TestCharacter;
using jqv::character::CharacterManager;
using jqv::character::Type;

// A level that lets a character stand and walk anywhere, so that m_showing is the only thing a
// test has to change to send the character out of view or bring it back.
class ShowingLevel : public jqv::ILevelAccessor {
public:
    void attachActor(const std::shared_ptr<jqv::Actor>& /*pActor*/) override {}
    void detachActor(const std::shared_ptr<jqv::Actor>& /*pActor*/) override {}
    bool shouldBeDisplayedOn(const std::shared_ptr<jqv::Actor>& /*pActor*/) const override
    {
        return m_showing;
    }
    bool validateUpdatePosition(const jqv::Vector3& /*from*/, const jqv::Vector3& to,
                                jqv::Vector3& corrected) const override
    {
        // The target is passed back unchanged, so the level does not bend or stop a walk.
        corrected = to;
        return true;
    }
    bool isValidPosition(const jqv::Vector3& /*position*/) const override { return true; }

    bool m_showing = true;
};

class CharacterTest : public testing::Test {
protected:
    // The node has to exist before it can be set as the place to add to, and the level accessor is
    // in place before the character comes in, so the character finds both from its first frame.
    CharacterTest()
    {
        jqv::OwnManager::initialize();
        manager().initialize();
        manager().setToAddNode(manager().createCharactersNode().get());
        m_harness.scene().addChild(manager().getCharactersNode());
        manager().setLevelAccessor(m_pLevel);
        m_pCharacter = TestCharacter::create(Type::Player, 7);
        manager().addCharacter(m_pCharacter, 10);
    }
    ~CharacterTest() override
    {
        // The manager is terminated while its node is still in the scene; after that the node is
        // taken out and the accessor and add node are cleared, so the next test does not meet
        // pointers from this one.
        manager().terminate();
        manager().getCharactersNode()->removeFromParent();
        manager().setLevelAccessor(nullptr);
        manager().setToAddNode(nullptr);
        jqv::OwnManager::terminate();
    }

    static CharacterManager& manager() { return CharacterManager::getInstance(); }
    // The cast is unchecked: it holds only as long as the character's model is a PlainModel.
    PlainModel& model() const { return static_cast<PlainModel&>(m_pCharacter->getActor()->getModel()); }
    // Frames of 1/60 s.
    void frames(int count) { m_harness.step(count); }

    engine::testing::Harness m_harness;
    std::shared_ptr<ShowingLevel> m_pLevel = std::make_shared<ShowingLevel>();
    // A plain pointer that the fixture does not release. It is set in the constructor body, just
    // before the manager is given the character.
    TestCharacter* m_pCharacter = nullptr;
};

TEST_F(CharacterTest, ANewCharacterStartsHiddenAndFadesInOverAFifthOfASecond)
{
    EXPECT_FALSE(m_pCharacter->isVisible());
    EXPECT_EQ(model().getOpacity(), 0);
    frames(1);
    EXPECT_TRUE(m_pCharacter->isVisible());
    EXPECT_TRUE(model().isPlayingMotion());
    // A fifth of a second is 12 frames. After the first frame made the character visible, 6 more
    // are about half the fade and 13 more are past its end.
    frames(6);
    EXPECT_GT(model().getOpacity(), 0);
    EXPECT_LT(model().getOpacity(), 255);
    frames(7);
    EXPECT_EQ(model().getOpacity(), 255);
    EXPECT_EQ(m_pCharacter->getWidgetNode()->getOpacity(), 255);
}

TEST_F(CharacterTest, AHalfShownCharacterFadesOutInATenthOfASecond)
{
    frames(1);
    // Stops the fade-in that the first frame began, which would otherwise go on changing the
    // opacity set on the next line.
    m_pCharacter->getActor()->getModel().stopAllActions();
    model().setOpacity(128);
    m_pCharacter->hideModel();
    // A full fade takes 0.2 s, so from 128 of 255 it takes about 0.1 s, or 6 frames: something is
    // still to be seen after 5, nothing after 7.
    frames(5);
    EXPECT_GT(model().getOpacity(), 0);
    frames(2);
    EXPECT_EQ(model().getOpacity(), 0);
    EXPECT_FALSE(m_pCharacter->isVisible());
}

TEST_F(CharacterTest, ALeavingCharacterStopsItsMotionTenSecondsAfterItFaded)
{
    // Lets the fade-in end first, so that the fade-out starts from full opacity.
    frames(14);
    m_pLevel->m_showing = false;
    frames(14);
    EXPECT_FALSE(m_pCharacter->isVisible());
    EXPECT_FALSE(model().isVisible());
    EXPECT_TRUE(model().isPlayingMotion());
    // Nine seconds fall short of the ten-second wait and two more go past it. The margins leave
    // room for the frames of the fade itself.
    frames(9 * 60);
    EXPECT_TRUE(model().isPlayingMotion());
    frames(2 * 60);
    EXPECT_FALSE(model().isPlayingMotion());
}

TEST_F(CharacterTest, ACharacterBackInViewWithinTenSecondsKeepsItsMotion)
{
    frames(14);
    m_pLevel->m_showing = false;
    frames(5 * 60);
    m_pLevel->m_showing = true;
    frames(14);
    EXPECT_TRUE(m_pCharacter->isVisible());
    EXPECT_EQ(model().getOpacity(), 255);
    // The wait begun when the character left would have run out about five seconds into this
    // stretch, so a motion that still plays at its end shows that the return called the wait off.
    frames(10 * 60);
    EXPECT_TRUE(model().isPlayingMotion());
}

TEST_F(CharacterTest, TheMotionStatesFollowTheActorsWalk)
{
    // Queued by the entry, entered at the end of the first update.
    EXPECT_NE(dynamic_cast<jqv::character::IdleState*>(m_pCharacter->getState()), nullptr);
    frames(1);
    EXPECT_NE(dynamic_cast<jqv::character::StandState*>(m_pCharacter->getState()), nullptr);
    m_pCharacter->move(engine::Vec2(0, 0), engine::Vec2(400, 0), 60.0f);
    frames(1);
    // The walk started after this frame's state update, so the move state follows a frame later.
    frames(1);
    EXPECT_NE(dynamic_cast<jqv::character::MoveState*>(m_pCharacter->getState()), nullptr);
    // Ends the walk by placing the character at a fixed position; the state needs two frames to
    // follow, as it did at the start of the walk.
    m_pCharacter->modifyPosition(engine::Vec2(0, 0), false);
    frames(2);
    EXPECT_NE(dynamic_cast<jqv::character::StandState*>(m_pCharacter->getState()), nullptr);
}

// Records what the character hands its encounter every frame.
class RecordingEncounter : public jqv::character::encounter::EncounterBase {
public:
    // Default parameters are enough, because the override below replaces the check and only notes
    // its arguments.
    RecordingEncounter() : EncounterBase(jqv::character::encounter::EncounterInitializeParam()) {}
    void checkBattleEntry(float dt, const engine::Vec2& position, std::uint32_t direction,
                          const std::shared_ptr<jqv::character::encounter::shape::ShapeBase>& pShape) override
    {
        m_dt = dt;
        m_position = position;
        m_direction = direction;
        m_pShape = pShape;
    }

    float m_dt = 0.0f;
    engine::Vec2 m_position;
    std::uint32_t m_direction = 0;
    std::shared_ptr<jqv::character::encounter::shape::ShapeBase> m_pShape;
};

TEST_F(CharacterTest, TheEncounterShapeFollowsTheCharacter)
{
    auto pEncounter = std::make_shared<RecordingEncounter>();
    auto pCircle = std::make_shared<jqv::character::encounter::shape::Circle>(28.0f);
    m_pCharacter->useShape(pCircle);
    m_pCharacter->useEncounter(pEncounter, 28.0f);
    m_pCharacter->setPosition(engine::Vec2(100, 50));
    // The two positions differ on purpose: the shape follows the node's position (100, 50), while
    // the encounter is handed x and z of the 3D position, (7, 9).
    m_pCharacter->setPosition3(jqv::Vector3(7, 0, 9));
    m_pCharacter->setDirection(90);
    m_pCharacter->updateEncounter(0.5f);
    // Half the range above the node, the model's box being empty here.
    EXPECT_FLOAT_EQ(pCircle->getX(), 100.0f);
    // 50 + 28 / 2 = 64.
    EXPECT_FLOAT_EQ(pCircle->getY(), 64.0f);
    EXPECT_FLOAT_EQ(pEncounter->m_dt, 0.5f);
    EXPECT_EQ(pEncounter->m_position, engine::Vec2(7, 9));
    EXPECT_EQ(pEncounter->m_direction, 90u);
    EXPECT_EQ(pEncounter->m_pShape, pCircle);
    // A rectangle is put at the node's position without the lift of half the range, so y is 50
    // here and not 64.
    auto pRect = std::make_shared<jqv::character::encounter::shape::Rect>(engine::Rect(-5, -5, 10, 10));
    m_pCharacter->useShape(pRect);
    m_pCharacter->updateEncounter(0.0f);
    EXPECT_FLOAT_EQ(pRect->getX(), 100.0f);
    EXPECT_FLOAT_EQ(pRect->getY(), 50.0f);
}

TEST_F(CharacterTest, TheOverheadWidgetsHangUnderTheWidgetNode)
{
    engine::Node* pWidgetNode = m_pCharacter->getWidgetNode();
    ASSERT_NE(pWidgetNode, nullptr);
    // The node must be reachable by its tag as well as through the getter, and both must lead to
    // the same object.
    EXPECT_EQ(m_pCharacter->getChildByTag(jqv::character::Character::kWidgetNodeTag), pWidgetNode);
    EXPECT_EQ(pWidgetNode->getLocalZOrder(), jqv::character::Character::kWidgetNodeZOrder);
    ASSERT_NE(m_pCharacter->getWidgetLayer(), nullptr);
    EXPECT_EQ(m_pCharacter->getWidgetLayer()->getRoot()->getParent(), pWidgetNode);
}

TEST_F(CharacterTest, WithoutTheLandscapeACharacterCannotBeDisplayed)
{
    EXPECT_TRUE(m_pCharacter->canDisplay());
    manager().setLevelAccessor(nullptr);
    // Clearing the accessor in the manager alone would leave the level alive through the fixture's
    // own pointer, so that is let go too.
    m_pLevel.reset();
    EXPECT_FALSE(m_pCharacter->canDisplay());
}

// A bare widget standing in for one of the given type.
class PlainWidget : public jqv::WidgetBase {
public:
    static PlainWidget* create(jqv::WidgetType type)
    {
        auto* pWidget = new PlainWidget(type);
        return engine::finishCreate(pWidget, pWidget->init());
    }
    // The layer is given no type when a widget is added, so this is how a later get by type can
    // find it.
    jqv::WidgetType getType() const override { return m_type; }

private:
    explicit PlainWidget(jqv::WidgetType type) : m_type(type) {}

    jqv::WidgetType m_type;
};

// The widgets load their pictures through the resource manager, from the harness's package.
class CharacterWidgetTest : public CharacterTest {
protected:
    // Runs after the base constructor, so the character is already there when the resource manager
    // comes up. The destructor runs before the base one, so the resource manager is gone when the
    // character is taken down.
    CharacterWidgetTest() { jqv::ResourceManager::initialize(); }
    ~CharacterWidgetTest() override { jqv::ResourceManager::terminate(); }
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ChatCase {
    const char* name;
    std::string text;
    std::string shown;
};

class CharacterChatTest : public CharacterWidgetTest, public testing::WithParamInterface<ChatCase> {};

// The limit counts characters and not bytes. Thirteen two-byte characters take 26 bytes and are
// cut after the twelfth, at byte 24, with three dots added; a text of exactly twelve gets no dots.
// A three-byte sequence of which only two bytes are there is shown as it came.
TEST_P(CharacterChatTest, TheBalloonShowsTwelveCharactersAndMarksACut)
{
    m_pCharacter->showChatBalloon(GetParam().text);
    auto* pBalloon = m_pCharacter->getWidgetLayer()->get<jqv::ChatBalloon>(jqv::kWidgetType_ChatBalloon);
    ASSERT_NE(pBalloon, nullptr);
    EXPECT_EQ(pBalloon->getText(), GetParam().shown);
    // Holds for the empty text too: the balloon is made and shown with nothing in it.
    EXPECT_TRUE(pBalloon->getContainer()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Texts, CharacterChatTest,
                         testing::Values(ChatCase{"Twelve", "abcdefghijkl", "abcdefghijkl"},
                                         ChatCase{"Thirteen", "abcdefghijklm", "abcdefghijkl..."},
                                         // Twelve two-byte characters and one more.
                                         ChatCase{"Wide",
                                                  "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                                  "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                                                  "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                                  "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9..."},
                                         // A sequence the text ends inside is never read past.
                                         ChatCase{"CutSequence", "abc\xE3\x81", "abc\xE3\x81"},
                                         ChatCase{"Empty", "", ""}),
                         [](const testing::TestParamInfo<ChatCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CharacterWidgetTest, TheFirstChatPutsTheBalloonOverTheKillCountAndLaterChatsReuseIt)
{
    jqv::WidgetLayer& layer = *m_pCharacter->getWidgetLayer();
    // Has to be in the layer before the first chat, since the balloon's parent is looked at when
    // that chat has made it.
    ASSERT_NE(layer.add(PlainWidget::create(jqv::kWidgetType_EnemyKillCount), 1, engine::Vec2()), nullptr);
    m_pCharacter->showChatBalloon("hi");
    jqv::WidgetBase* pBalloon = layer.get(jqv::kWidgetType_ChatBalloon);
    ASSERT_NE(pBalloon, nullptr);
    EXPECT_EQ(pBalloon->getParent(), layer.get(jqv::kWidgetType_EnemyKillCount));

    m_pCharacter->showChatBalloon("again");
    // The same pointer as before: a later chat changes the text of the balloon and does not make a
    // second one.
    EXPECT_EQ(layer.get(jqv::kWidgetType_ChatBalloon), pBalloon);
    EXPECT_EQ(layer.get<jqv::ChatBalloon>(jqv::kWidgetType_ChatBalloon)->getText(), "again");
}

TEST_F(CharacterWidgetTest, WithoutAKillCountTheBalloonSitsOnTheRoot)
{
    m_pCharacter->showChatBalloon("hi");
    jqv::WidgetLayer& layer = *m_pCharacter->getWidgetLayer();
    ASSERT_NE(layer.get(jqv::kWidgetType_ChatBalloon), nullptr);
    EXPECT_EQ(layer.get(jqv::kWidgetType_ChatBalloon)->getParent(), layer.getRoot());
}

TEST_F(CharacterWidgetTest, TheNamePrefixIsKeptAndShownOnThePrefixWidgetWhenThereIsOne)
{
    const jqv::character::NamePrefix clan("Ace", jqv::character::kPrefixCategory_Group);
    // There is no prefix widget yet, so this shows that the character keeps the prefix by itself.
    m_pCharacter->setNamePrefix(clan);
    EXPECT_EQ(m_pCharacter->getNamePrefix(), clan);

    jqv::CharacterNamePrefix* pWidget =
        jqv::CharacterNamePrefix::create(engine::Color3B(), engine::Color3B());
    ASSERT_NE(m_pCharacter->getWidgetLayer()->add(pWidget, 1, engine::Vec2()), nullptr);
    const jqv::character::NamePrefix other("Bee", jqv::character::kPrefixCategory_Group);
    // A different text from the first prefix, so that "Bee" on the widget can only come from this
    // call, made after the widget was added.
    m_pCharacter->setNamePrefix(other);
    EXPECT_EQ(pWidget->getText(), "Bee");
    EXPECT_EQ(m_pCharacter->getNamePrefix(), other);
}

TEST_F(CharacterWidgetTest, ThePrefixIconNumberReachesThePrefixIconWidget)
{
    // Without a widget the number has nowhere to show, and adding the widget afterwards does not
    // make an image for it, as the null check below confirms.
    m_pCharacter->setPrefixIcon(3);
    jqv::PrefixIcon* pIcon = jqv::PrefixIcon::create();
    ASSERT_NE(m_pCharacter->getWidgetLayer()->add(pIcon, 1, engine::Vec2()), nullptr);
    ASSERT_EQ(pIcon->getImage(), nullptr);
    // The widget makes its image for its first icon.
    m_pCharacter->setPrefixIcon(3);
    EXPECT_NE(pIcon->getImage(), nullptr);
}

// Fills in only the two motion numbers, one for each side the model can face; the tests use 40 for
// the front and 41 for the rear.
jqv::emotion::EmotionExecInfo emote(std::uint32_t front, std::uint32_t rear)
{
    jqv::emotion::EmotionExecInfo info;
    info.frontEmotionID = front;
    info.rearEmotionID = rear;
    return info;
}

// Both sides run on the same character, so each round has to end with it standing again. The emote
// is queued by execEmotion and entered in the next frame.
TEST_F(CharacterTest, AnEmoteWhileStandingPlaysTheFacedSideUntilTheCharacterMoves)
{
    for (const bool front : {true, false}) {
        frames(1);
        model().faceFront(front);
        m_pCharacter->execEmotion(emote(40, 41));
        frames(1);
        const auto* pEmotion = dynamic_cast<jqv::character::EmotionState*>(m_pCharacter->getState());
        ASSERT_NE(pEmotion, nullptr);
        // The state keeps the whole request, so the front number is 40 in both rounds; only the
        // motion played on the model depends on the side.
        EXPECT_EQ(pEmotion->getInfo().frontEmotionID, 40u);
        EXPECT_EQ(model().getMotionIndex(), front ? 40 : 41);
        // Half a second without a walk must not end the emote; only the move below does.
        frames(30);
        EXPECT_NE(dynamic_cast<jqv::character::EmotionState*>(m_pCharacter->getState()), nullptr);

        m_pCharacter->move(engine::Vec2(0, 0), engine::Vec2(400, 0), 60.0f);
        frames(2);
        EXPECT_NE(dynamic_cast<jqv::character::MoveState*>(m_pCharacter->getState()), nullptr);
        m_pCharacter->modifyPosition(engine::Vec2(0, 0), false);
        frames(2);
        EXPECT_NE(dynamic_cast<jqv::character::StandState*>(m_pCharacter->getState()), nullptr);
    }
}

TEST_F(CharacterTest, AnEmoteWhileRunningShowsForOneFrameAndRunningGoesOn)
{
    frames(1);
    m_pCharacter->move(engine::Vec2(0, 0), engine::Vec2(4000, 0), 60.0f);
    // The walk begins after the first frame's state update, so running is entered in the second
    // frame. The far target keeps the walk going through the rest of the test.
    frames(2);
    ASSERT_NE(dynamic_cast<jqv::character::MoveState*>(m_pCharacter->getState()), nullptr);

    m_pCharacter->execEmotion(emote(40, 41));
    frames(1);
    EXPECT_NE(dynamic_cast<jqv::character::EmotionState*>(m_pCharacter->getState()), nullptr);
    // The emote does reach the model, even though the move state is back one frame later because
    // the walk itself was not stopped.
    EXPECT_EQ(model().getMotionIndex(), 40);
    frames(1);
    EXPECT_NE(dynamic_cast<jqv::character::MoveState*>(m_pCharacter->getState()), nullptr);
}

TEST_F(CharacterTest, AnEmoteQueuedInTheFrameTheCharacterStartsMovingIsLost)
{
    frames(1);
    // No frame runs between this call and the emote, so both wait for the same update.
    m_pCharacter->move(engine::Vec2(0, 0), engine::Vec2(4000, 0), 60.0f);
    // Standing sees the walk in this frame's update and queues running over the emote.
    m_pCharacter->execEmotion(emote(40, 41));
    frames(1);
    EXPECT_NE(dynamic_cast<jqv::character::MoveState*>(m_pCharacter->getState()), nullptr);
    // Neither 40 nor 41 has reached the model, so the emote was dropped and not merely cut short.
    EXPECT_EQ(model().getMotionIndex(), -1);
}

TEST_F(CharacterTest, OnlyTheTouchBoxAtTheCharactersPlaceHoldsATap)
{
    model().setTouchAABB(engine::Rect(-20, 0, 40, 80));
    m_pCharacter->setPosition(engine::Vec2(100, 200));
    // Placed at (100, 200) the box covers x from 80 to 120 and y from 200 to 280. The edges belong
    // to it, so the corners (80, 200) and (120, 280) hold a tap, while 121 and 281 are just
    // outside.
    EXPECT_TRUE(m_pCharacter->contains(engine::Vec2(100, 240)));
    EXPECT_TRUE(m_pCharacter->contains(engine::Vec2(80, 200)));
    EXPECT_TRUE(m_pCharacter->contains(engine::Vec2(120, 280)));
    // The box itself, not placed at the character, holds nothing here.
    EXPECT_FALSE(m_pCharacter->contains(engine::Vec2(0, 40)));
    EXPECT_FALSE(m_pCharacter->contains(engine::Vec2(121, 240)));
    EXPECT_FALSE(m_pCharacter->contains(engine::Vec2(100, 281)));
    EXPECT_FALSE(m_pCharacter->talkedBy());
}

TEST_F(CharacterTest, TheCharacterKeepsThePvPBattleRecordItIsGiven)
{
    EXPECT_EQ(m_pCharacter->getPvPBattleRecord(), nullptr);
    auto pRecord = std::make_shared<jqv::character::PvPBattleRecord>(120, 15);
    m_pCharacter->setPvPBattleRecord(pRecord);
    // Compares pointers, so the character must give back the very record it was given and not a
    // copy. Setting null afterwards takes the record away again.
    EXPECT_EQ(m_pCharacter->getPvPBattleRecord(), pRecord);
    m_pCharacter->setPvPBattleRecord(nullptr);
    EXPECT_EQ(m_pCharacter->getPvPBattleRecord(), nullptr);
}

} // namespace
