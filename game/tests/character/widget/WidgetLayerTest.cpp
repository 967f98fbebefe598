/*
 * Checks that the WidgetLayer's record of widgets by type and the component tree under its root
 * stay in step. Widgets of a fixed 10 x 6 size are added to the root or onto one another, then
 * replaced, moved or removed, and both sides are compared. Removing a widget also drops what was
 * placed on it, so tests that look at a widget afterwards hold it in a RefPtr. The later tests
 * cover when a new model rectangle realigns the widgets and that the layer's setters reach the
 * root.
 */
#include "WidgetFixture.h"

#include "character/widget/ChatBalloon.h"
#include "character/widget/WidgetLayer.h"

namespace {

using jqv::kWidgetType_CharacterName;
using jqv::kWidgetType_CharacterNamePrefix;
using jqv::kWidgetType_ChatBalloon;
using jqv::kWidgetType_PlayerStateIcon;
using jqv::kWidgetType_PvPWinningStreakCount;
using jqv::WidgetBase;

// A test begins with an empty layer that has already been updated with the 40 x 80 model at (100,
// 200), so the root has its size before the first widget arrives.
class WidgetLayerTest : public WidgetFixture {
protected:
    WidgetLayerTest() { startLayer(); }

    // Adds to the root, above it by default. The returned pointer holds no reference, so a caller
    // that needs the widget after the layer lets go of it must wrap it in a RefPtr.
    SizedWidget* add(jqv::WidgetType type, int flags = 1)
    {
        SizedWidget* pWidget = SizedWidget::create(type, 10, 6);
        EXPECT_NE(nullptr, m_pLayer->add(pWidget, flags, engine::Vec2()));
        return pWidget;
    }

    // The parent's type comes first and must already be in the layer, since add returns null for a
    // parent it can't find.
    SizedWidget* addOn(jqv::WidgetType parent, jqv::WidgetType type, int flags = 1)
    {
        SizedWidget* pWidget = SizedWidget::create(type, 10, 6);
        EXPECT_NE(nullptr, m_pLayer->add(pWidget, parent, flags, engine::Vec2()));
        return pWidget;
    }
};

TEST_F(WidgetLayerTest, TheRootFollowsTheModelsRectangleAndCarriesTheWidgetsTaggedByType)
{
    jqv::gui::Component* pRoot = m_pLayer->getRoot();
    EXPECT_EQ(pRoot->getParent(), &scene());
    EXPECT_EQ(pRoot->getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(m_pLayer->getSize(), engine::Size(40, 80));

    SizedWidget* pName = add(kWidgetType_CharacterName);
    EXPECT_EQ(pName->getParentComponent(), pRoot);
    EXPECT_EQ(pName->getTag(), kWidgetType_CharacterName);
    EXPECT_TRUE(m_pLayer->exist(kWidgetType_CharacterName));
    EXPECT_EQ(m_pLayer->get(kWidgetType_CharacterName), pName);
    EXPECT_EQ(m_pLayer->get<SizedWidget>(kWidgetType_CharacterName), pName);
    // The typed get checks the class as well as the type: a SizedWidget asked for as a ChatBalloon
    // gives null.
    EXPECT_EQ(m_pLayer->get<jqv::ChatBalloon>(kWidgetType_CharacterName), nullptr);
    EXPECT_EQ(m_pLayer->get(kWidgetType_ChatBalloon), nullptr);

    // Detaches the root from the scene while the layer lives on. The fixture's destructor calls
    // unsetParent once more on the same layer.
    m_pLayer->unsetParent();
    EXPECT_EQ(pRoot->getParent(), nullptr);
}

TEST_F(WidgetLayerTest, ASecondWidgetOfATypeReplacesTheFirstAndTheSameWidgetTwiceFails)
{
    // The reference keeps the first widget alive once the second has pushed it out, so its parent
    // can still be read.
    const engine::RefPtr<SizedWidget> pFirst(add(kWidgetType_CharacterName));
    SizedWidget* pSecond = add(kWidgetType_CharacterName);

    EXPECT_EQ(m_pLayer->get(kWidgetType_CharacterName), pSecond);
    EXPECT_EQ(pFirst->getParent(), nullptr);
    // Adding the widget that already holds the slot is refused and leaves it where it is, instead
    // of treating it as its own replacement.
    EXPECT_EQ(m_pLayer->add(pSecond, 1, engine::Vec2()), nullptr);
    EXPECT_EQ(pSecond->getParentComponent(), m_pLayer->getRoot());
}

TEST_F(WidgetLayerTest, NothingIsAddedWithoutAWidgetOrAParent)
{
    EXPECT_EQ(m_pLayer->add(nullptr, 1, engine::Vec2()), nullptr);
    // No add succeeds in this test, so the layer takes no hold of the widget and the test has to
    // own it.
    const engine::RefPtr<SizedWidget> pPrefix(SizedWidget::create(kWidgetType_CharacterNamePrefix, 10, 6));
    EXPECT_EQ(m_pLayer->add(pPrefix.get(), kWidgetType_CharacterName, 1, engine::Vec2()), nullptr);
    EXPECT_FALSE(m_pLayer->exist(kWidgetType_CharacterNamePrefix));
    EXPECT_FALSE(m_pLayer->addUI(pPrefix.get(), nullptr));
}

// The balloon sits two levels below the name, so removal has to detach it from the prefix and not
// look for it among the root's children.
TEST_F(WidgetLayerTest, RemovingANestedWidgetTakesItOutOfItsOwnParent)
{
    add(kWidgetType_CharacterName);
    addOn(kWidgetType_CharacterName, kWidgetType_CharacterNamePrefix);
    const engine::RefPtr<WidgetBase> pBalloon(
        addOn(kWidgetType_CharacterNamePrefix, kWidgetType_ChatBalloon));

    m_pLayer->remove(kWidgetType_ChatBalloon);
    EXPECT_FALSE(m_pLayer->exist(kWidgetType_ChatBalloon));
    EXPECT_EQ(pBalloon->getParent(), nullptr);
}

// The name carries the prefix and the icon, and the prefix carries the balloon. Removing the name
// must clear all four types, including the balloon that is not its direct child, or the layer
// would go on listing widgets that are no longer under its root.
TEST_F(WidgetLayerTest, RemovingAWidgetForgetsTheWidgetsPlacedOnIt)
{
    // Held because its parent is read after the removal. The balloon below is held for a second
    // reason: it is added again.
    const engine::RefPtr<WidgetBase> pName(add(kWidgetType_CharacterName));
    addOn(kWidgetType_CharacterName, kWidgetType_CharacterNamePrefix);
    addOn(kWidgetType_CharacterName, kWidgetType_PlayerStateIcon, 8);
    const engine::RefPtr<WidgetBase> pBalloon(
        addOn(kWidgetType_CharacterNamePrefix, kWidgetType_ChatBalloon));

    m_pLayer->remove(kWidgetType_CharacterName);
    for (const jqv::WidgetType type : {kWidgetType_CharacterName, kWidgetType_CharacterNamePrefix,
                                       kWidgetType_PlayerStateIcon, kWidgetType_ChatBalloon}) {
        EXPECT_FALSE(m_pLayer->exist(type)) << type;
    }
    EXPECT_EQ(pName->getParent(), nullptr);

    // The kept balloon can go back onto the root.
    EXPECT_NE(nullptr, m_pLayer->add(pBalloon.get(), 1, engine::Vec2()));
    EXPECT_EQ(pBalloon->getParentComponent(), m_pLayer->getRoot());
}

// The sequence for moving a widget by hand: hold it, remove its type, then add it under the new
// parent. Without the RefPtr the removal could destroy the balloon before it is added again.
TEST_F(WidgetLayerTest, AKeptBalloonMovesUnderTheStreakCounterWithOneParent)
{
    add(kWidgetType_CharacterName);
    jqv::gui::Component* pPrefix = addOn(kWidgetType_CharacterName, kWidgetType_CharacterNamePrefix);
    const engine::RefPtr<WidgetBase> pBalloon(
        addOn(kWidgetType_CharacterNamePrefix, kWidgetType_ChatBalloon));
    jqv::gui::Component* pCounter = addOn(kWidgetType_CharacterName, kWidgetType_PvPWinningStreakCount);

    m_pLayer->remove(kWidgetType_ChatBalloon);
    ASSERT_NE(nullptr, m_pLayer->add(pBalloon.get(), kWidgetType_PvPWinningStreakCount, 1, engine::Vec2()));
    // One step is run so that the single parent is confirmed after a frame as well as directly
    // after the call.
    harness().step();

    EXPECT_EQ(pBalloon->getParentComponent(), pCounter);
    EXPECT_FALSE(pPrefix->containsChildComponent(pBalloon.get()));
    EXPECT_EQ(m_pLayer->get(kWidgetType_ChatBalloon), pBalloon.get());
}

TEST_F(WidgetLayerTest, AddingAWidgetThatHasAParentMovesIt)
{
    add(kWidgetType_CharacterName);
    // A component outside the layer, so the layer's own record can't tell where the prefix came
    // from. The add has to take it from its actual parent.
    jqv::gui::Component* pElsewhere = addRoot();
    SizedWidget* pPrefix = SizedWidget::create(kWidgetType_CharacterNamePrefix, 10, 6);
    pElsewhere->addChildComponent(pPrefix);

    ASSERT_NE(nullptr, m_pLayer->add(pPrefix, kWidgetType_CharacterName, 1, engine::Vec2()));
    EXPECT_FALSE(pElsewhere->containsChildComponent(pPrefix));
    EXPECT_EQ(pPrefix->getParentComponent(), m_pLayer->get(kWidgetType_CharacterName));
}

TEST_F(WidgetLayerTest, AnUnchangedSizeMovesTheRootWithoutRealigning)
{
    SizedWidget* pName = add(kWidgetType_CharacterName);
    // A position that no alignment would give. It stays as long as nothing realigns the widget,
    // which makes it the test's marker.
    pName->setPosition(1, 2);

    const engine::Rect moved(300, 400, kModelWidth, kModelHeight);
    m_pLayer->update(&moved);
    EXPECT_EQ(m_pLayer->getRoot()->getPosition(), engine::Vec2(300, 400));
    EXPECT_EQ(pName->getPosition(), engine::Vec2(1, 2));

    const engine::Rect grown(300, 400, 60, 100);
    m_pLayer->update(&grown);
    // The size went from 40 x 80 to 60 x 100, so the name is realigned: x is half the width, 60 /
    // 2 = 30, and y is the top edge, 100.
    EXPECT_EQ(pName->getPosition(), engine::Vec2(30, 100));

    m_pLayer->update(nullptr);
    const engine::Size smaller(20, 50);
    // With no rectangle but a size, the root keeps its position and just the size changes, which
    // realigns the name to 20 / 2 = 10 and 50.
    m_pLayer->update(nullptr, &smaller);
    EXPECT_EQ(m_pLayer->getRoot()->getPosition(), engine::Vec2(300, 400));
    EXPECT_EQ(pName->getPosition(), engine::Vec2(10, 50));
}

// The prefix is nested on the name, so emptying the layer has to reach beyond the root's direct
// children.
TEST_F(WidgetLayerTest, RemoveAllEmptiesTheLayer)
{
    add(kWidgetType_CharacterName);
    addOn(kWidgetType_CharacterName, kWidgetType_CharacterNamePrefix);
    m_pLayer->removeAll();
    EXPECT_FALSE(m_pLayer->exist(kWidgetType_CharacterName));
    EXPECT_FALSE(m_pLayer->exist(kWidgetType_CharacterNamePrefix));
    EXPECT_FALSE(m_pLayer->getRoot()->hasChildComponents());
}

TEST_F(WidgetLayerTest, TheForwardedSettersReachTheRoot)
{
    // The size and position differ from the 40 x 80 and (100, 200) that the start left on the
    // root, so a setter that did nothing would show.
    m_pLayer->setSize(engine::Size(5, 6));
    m_pLayer->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    m_pLayer->setPosition(engine::Vec2(7, 8));
    m_pLayer->setVisible(false);
    const jqv::gui::Component& root = *m_pLayer->getRoot();
    EXPECT_EQ(root.getContentSize(), engine::Size(5, 6));
    EXPECT_EQ(root.getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(root.getPosition(), engine::Vec2(7, 8));
    EXPECT_FALSE(root.isVisible());
}

} // namespace
