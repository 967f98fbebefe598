// Where the bout field puts its objects and components, and how it orders and waits on them.
#include "BattleFixture.h"

#include "battle/BoutField.h"
#include "battle/BoutObject.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

namespace {

using jqv::BoutField;

// A bout object whose readiness the test sets.
class Marker : public jqv::BoutObject<Marker> {
public:
    // Readiness is set before creation is finished, so the marker has its final state by the time
    // a test adds it to a field.
    static Marker* create(bool active = true)
    {
        auto* pMarker = new Marker();
        pMarker->m_active = active;
        return engine::finishCreate(pMarker, true);
    }
    // This is the answer the field's readiness checks depend on.
    bool isActive() const override { return m_active; }
    void setActive(bool active) { m_active = active; }

private:
    bool m_active = true;
};

class BoutFieldTest : public battletest::BattleFixture {
protected:
    // The members are initialised before this body runs, so the field and both windows exist when
    // they are joined.
    BoutFieldTest() { m_pField->setUILayers(m_pLow.get(), m_pHigh.get()); }

    engine::RefPtr<BoutField> m_pField = BoutField::create();
    engine::RefPtr<jqv::gui::Window> m_pLow = jqv::gui::Window::create();
    engine::RefPtr<jqv::gui::Window> m_pHigh = jqv::gui::Window::create();
};

TEST_F(BoutFieldTest, LayersByPriority)
{
    struct Case {
        int priority;
        const char* where;
    };
    // Among the priorities from 0 to 24, those tried here map 15 and 16 to the low window, 17, 19,
    // 21, 22 and 24 to the high one, and the rest to layers of the field itself. The values just
    // outside, -1 and 25, have no layer.
    for (const Case& c :
         {Case{0, "own"}, Case{5, "own"}, Case{14, "own"}, Case{15, "low"}, Case{16, "low"}, Case{17, "high"},
          Case{18, "own"}, Case{19, "high"}, Case{20, "own"}, Case{21, "high"}, Case{22, "high"},
          Case{23, "own"}, Case{24, "high"}, Case{25, "none"}, Case{-1, "none"}}) {
        const engine::Node* pLayer = m_pField->getLayer(c.priority);
        // The windows are compared first. A layer counts as the field's own if it is the field's
        // child and carries the priority as its tag, and anything else turns up as "other" in the
        // failure message.
        const std::string where = !pLayer                   ? "none"
                                  : pLayer == m_pLow.get()  ? "low"
                                  : pLayer == m_pHigh.get() ? "high"
                                  : pLayer->getParent() == m_pField.get() && pLayer->getTag() == c.priority
                                      ? "own"
                                      : "other";
        EXPECT_EQ(where, c.where) << c.priority;
    }
}

TEST_F(BoutFieldTest, ObjectsAndComponentsOfTheSamePriorityCanLandApart)
{
    // At 18 an object goes to the field's own layer, while a component goes to the low window with
    // 18 as its order there. The priority alone does not tell the place.
    Marker* pAt18 = Marker::create();
    m_pField->addObject(18, pAt18);
    EXPECT_EQ(pAt18->getParent(), m_pField->getLayer(18));
    EXPECT_EQ(pAt18->getDisplayPriority(), 18);

    auto* pComponent18 = jqv::gui::Component::create();
    m_pField->addComponent(18, pComponent18);
    EXPECT_EQ(pComponent18->getParentComponent(), m_pLow.get());
    EXPECT_EQ(pComponent18->getLocalZOrder(), 18);

    // At 20 both kinds land in the high window, although getLayer(20) returns a different node. Do
    // not use getLayer() to find where an object of this priority went.
    Marker* pAt20 = Marker::create();
    m_pField->addObject(20, pAt20);
    auto* pComponent20 = jqv::gui::Component::create();
    m_pField->addComponent(20, pComponent20);
    EXPECT_EQ(pAt20->getParent(), m_pHigh.get());
    EXPECT_EQ(pComponent20->getParentComponent(), m_pHigh.get());
    EXPECT_NE(m_pField->getLayer(20), m_pHigh.get());

    // Removal takes the object from its layer and also resets its display priority to 0, so no
    // stale priority remains on it.
    m_pField->removeObject(pAt18);
    EXPECT_EQ(pAt18->getParent(), nullptr);
    EXPECT_EQ(pAt18->getDisplayPriority(), 0);
}

TEST_F(BoutFieldTest, ReadinessOfAllObjectsAndOfOneLayer)
{
    // A layer that does not exist has nothing to wait for and counts as ready.
    EXPECT_TRUE(m_pField->isActiveAllObjectsInLayer(30));
    // Held by a reference, because the test changes its readiness after the field has taken it.
    engine::RefPtr<Marker> pLoading = Marker::create(false);
    m_pField->addObject(5, pLoading.get());
    // One object that is not ready holds back its own layer 5 and the field as a whole, but not
    // layer 0.
    m_pField->addObject(0, Marker::create());
    EXPECT_TRUE(m_pField->isActiveAllObjectsInLayer(0));
    EXPECT_FALSE(m_pField->isActiveAllObjectsInLayer(5));
    EXPECT_FALSE(m_pField->isActiveAllObjects());
    pLoading->setActive(true);
    EXPECT_TRUE(m_pField->isActiveAllObjects());
}

TEST_F(BoutFieldTest, LowerCharactersAreDrawnOver)
{
    Marker* pHigher = Marker::create();
    pHigher->setPosition(0.0f, 300.0f);
    Marker* pLower = Marker::create();
    // The order is the negated height without its fraction, so 100.5 becomes -100 and 300 becomes
    // -300. The larger order is drawn later, which puts the lower character in front.
    pLower->setPosition(0.0f, 100.5f);
    m_pField->addObject(5, pHigher);
    m_pField->addObject(5, pLower);
    m_pField->sortObject(5);
    EXPECT_EQ(pHigher->getLocalZOrder(), -300);
    EXPECT_EQ(pLower->getLocalZOrder(), -100);
    EXPECT_GT(pLower->getLocalZOrder(), pHigher->getLocalZOrder());
}

TEST_F(BoutFieldTest, TerminateEmptiesFieldAndWindows)
{
    // One child for each place: priority 3 in the field itself, 15 in the low window and 24 in the
    // high one. Terminating has to empty the windows too, although the field does not own them
    // alone.
    m_pField->addObject(3, Marker::create());
    m_pField->addComponent(15, jqv::gui::Component::create());
    m_pField->addComponent(24, jqv::gui::Component::create());
    m_pField->terminate();
    EXPECT_EQ(m_pField->getChildrenCount(), 0u);
    // A window without a child list counts as empty, just like one whose list has no entries.
    EXPECT_TRUE(!m_pLow->getChildComponents() || m_pLow->getChildComponents()->empty());
    EXPECT_TRUE(!m_pHigh->getChildComponents() || m_pHigh->getChildComponents()->empty());
    // The field has let go of its windows as well, so a window priority no longer finds a layer.
    EXPECT_EQ(m_pField->getLayer(15), nullptr);
}

} // namespace
