/*
 * Checks the three text widgets above a character: its name, its level and its name prefix. The
 * fixture starts the layer once, and most tests create a widget, add it and compare the text,
 * fonts and colours of its label with the widget's own size and place. The size matters because it
 * comes from the label, and the stack above the model is laid out from it, so a change of text has
 * to move through both. The last test goes one step further and measures the vertices that were
 * really drawn.
 */
#include "WidgetFixture.h"

#include "character/NamePrefix.h"
#include "character/widget/CharacterLevel.h"
#include "character/widget/CharacterName.h"
#include "character/widget/CharacterNamePrefix.h"
#include "gui/LabelEdge.h"

#include "engine/gfx/RecordingDevice.h"
#include "engine/math/Color3B.h"

#include <algorithm>
#include <limits>

namespace {

using jqv::CharacterLevel;
using jqv::CharacterName;
using jqv::CharacterNamePrefix;

// Fill and edge of the prefix differ, so a mix-up of the two arguments would show.
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);

// The layer needs no resource package here, so the constructor can start it at once.
class LabelWidgetTest : public WidgetFixture {
protected:
    LabelWidgetTest() { startLayer(); }

    // The box of every vertex drawn in the last frame, in the scene's coordinates.
    engine::Rect drawnBox()
    {
        // The limits start inverted, so the first vertex replaces all four. The maximum uses
        // lowest() because min() of a float is the smallest positive value and would hide negative
        // coordinates. Without a vertex the box means nothing, so check that there are draws
        // before calling this.
        float minX = std::numeric_limits<float>::max();
        float minY = minX;
        float maxX = std::numeric_limits<float>::lowest();
        float maxY = maxX;
        for (const engine::gfx::RecordedDraw& draw : harness().device().draws()) {
            for (const engine::gfx::Vertex& vertex : draw.vertices) {
                // Vertices are in the space of their own draw, so they can be compared across
                // draws only after the transform.
                const engine::Vec2 point = draw.transform.transformPoint(engine::Vec2(vertex.x, vertex.y));
                minX = std::min(minX, point.x);
                minY = std::min(minY, point.y);
                maxX = std::max(maxX, point.x);
                maxY = std::max(maxY, point.y);
            }
        }
        return engine::Rect(minX, minY, maxX - minX, maxY - minY);
    }
};

TEST_F(LabelWidgetTest, TheNameIsAnEdgedLabelOfSize24ThatSizesTheWidget)
{
    CharacterName* pName = CharacterName::create("Alice");
    ASSERT_NE(nullptr, pName);
    ASSERT_NE(nullptr, m_pLayer->add(pName, 1, engine::Vec2()));
    const jqv::gui::LabelEdge& label = *pName->getLabel();

    EXPECT_EQ(pName->getType(), jqv::kWidgetType_CharacterName);
    EXPECT_EQ(label.getText(), "Alice");
    EXPECT_FLOAT_EQ(label.getFontSize(), 24.0f);
    EXPECT_GT(label.getContentSize().width, 0.0f);
    EXPECT_EQ(pName->getContentSize(), label.getContentSize());
    EXPECT_EQ(label.getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label.getPosition(),
              engine::Vec2(label.getContentSize().width / 2, label.getContentSize().height / 2));
    // The model's top is at 80 and its middle at 20, so the name stands on the top edge and is
    // centred whatever its text width is.
    const engine::Rect box = boxInRoot(*pName);
    EXPECT_FLOAT_EQ(box.getMinY(), 80.0f);
    EXPECT_FLOAT_EQ(box.getMidX(), 20.0f);
}

TEST_F(LabelWidgetTest, ANewNameChangesTheTextAndTheSizeAndStaysCentredAboveTheModel)
{
    CharacterName* pName = CharacterName::create("");
    ASSERT_NE(nullptr, m_pLayer->add(pName, 1, engine::Vec2()));
    // CharacterName has its own setName(), which changes the shown text, so the node's name has to
    // be set through the qualified base call. The two must stay independent.
    pName->jqv::gui::Component::setName("name node");
    const float emptyWidth = pName->getContentSize().width;

    // The label grows, the widget takes its new size, and the layer has to centre it again: with
    // the old position the middle would move away from 20.
    pName->setName("A much longer name");
    EXPECT_EQ(pName->getText(), "A much longer name");
    EXPECT_EQ(pName->getName(), "name node");
    EXPECT_GT(pName->getContentSize().width, emptyWidth);
    EXPECT_EQ(pName->getContentSize(), pName->getLabel()->getContentSize());
    EXPECT_FLOAT_EQ(boxInRoot(*pName).getMidX(), 20.0f);
    EXPECT_FLOAT_EQ(boxInRoot(*pName).getMinY(), 80.0f);
}

TEST_F(LabelWidgetTest, TheLabelColourSetsTheFillAndEnablesTheEdge)
{
    // The name is not added to a layer in this test, so the RefPtr is what keeps it alive.
    const engine::RefPtr<CharacterName> pName(CharacterName::create("Alice"));
    // The edge is switched off first, so finding it on afterwards proves that setLabelColor()
    // enabled it.
    pName->getLabel()->disableEdge();
    pName->setLabelColor(engine::Color3B(0, 162, 255), engine::Color3B(13, 65, 84));
    EXPECT_EQ(pName->getLabel()->getFontFillColor(), engine::Color3B(0, 162, 255));
    EXPECT_TRUE(pName->getLabel()->isEdgeEnabled());
    EXPECT_EQ(pName->getLabel()->getEdgeColor(), engine::Color3B(13, 65, 84));
}

TEST_F(LabelWidgetTest, TheLevelShowsLvAndTheNumber)
{
    CharacterLevel* pLevel = CharacterLevel::create(12);
    ASSERT_NE(nullptr, pLevel);
    ASSERT_NE(nullptr, m_pLayer->add(pLevel, 1, engine::Vec2()));
    EXPECT_EQ(pLevel->getType(), jqv::kWidgetType_CharacterLevel);
    EXPECT_EQ(pLevel->getText(), "Lv 12");
    EXPECT_FLOAT_EQ(pLevel->getLabel()->getFontSize(), 24.0f);

    // A shorter text must shrink the widget too, and the level stays centred on 20.
    pLevel->setLevel(7);
    EXPECT_EQ(pLevel->getText(), "Lv 7");
    EXPECT_EQ(pLevel->getContentSize(), pLevel->getLabel()->getContentSize());
    EXPECT_FLOAT_EQ(boxInRoot(*pLevel).getMidX(), 20.0f);
}

TEST_F(LabelWidgetTest, ThePrefixShowsItsTextInItsColoursOverTheName)
{
    CharacterName* pName = CharacterName::create("Alice");
    ASSERT_NE(nullptr, m_pLayer->add(pName, 1, engine::Vec2()));
    CharacterNamePrefix* pPrefix = CharacterNamePrefix::create(kWhite, kBlack);
    ASSERT_NE(nullptr, pPrefix);
    // The prefix is placed against the widget of type CharacterName, not against the model, with a
    // gap of 4. The name has to be in the layer already.
    ASSERT_NE(nullptr, m_pLayer->add(pPrefix, jqv::kWidgetType_CharacterName, 1, engine::Vec2(0, 4)));
    EXPECT_EQ(pPrefix->getType(), jqv::kWidgetType_CharacterNamePrefix);
    EXPECT_EQ(pPrefix->getText(), "");
    EXPECT_FLOAT_EQ(pPrefix->getLabel()->getFontSize(), 22.0f);
    EXPECT_EQ(pPrefix->getLabel()->getFontFillColor(), kWhite);
    EXPECT_EQ(pPrefix->getLabel()->getEdgeColor(), kBlack);

    // A new prefix has colours but no text, so its final size, and with it its place over the
    // name, is settled here.
    pPrefix->setNamePrefix(jqv::character::NamePrefix("Knights", jqv::character::kPrefixCategory_Group));
    EXPECT_EQ(pPrefix->getText(), "Knights");
    EXPECT_EQ(pPrefix->getContentSize(), pPrefix->getLabel()->getContentSize());
    const engine::Rect name = boxInRoot(*pName);
    const engine::Rect prefix = boxInRoot(*pPrefix);
    EXPECT_FLOAT_EQ(prefix.getMinY(), name.getMaxY() + 4.0f);
    EXPECT_FLOAT_EQ(prefix.getMidX(), name.getMidX());
}

TEST_F(LabelWidgetTest, TheNameIsDrawnAboveTheModelOnTheRecordingDevice)
{
    CharacterName* pName = CharacterName::create("Alice");
    ASSERT_NE(nullptr, m_pLayer->add(pName, 1, engine::Vec2()));
    // Nothing is recorded for the name until a frame has been drawn.
    harness().step();

    // Five quads of the label: four of the edge one point off each way, the fill on top.
    ASSERT_FALSE(harness().device().draws().empty());
    const engine::Rect drawn = drawnBox();
    const engine::Size size = pName->getContentSize();
    // Drawn points are in the scene's coordinates, where the model's root is at (100, 200), so the
    // root's 20 and 80 become 120 and 280. The edge reaches one point below the fill, which gives
    // 279.
    EXPECT_NEAR(drawn.getMidX(), 100.0f + 20.0f, 0.5f);
    EXPECT_NEAR(drawn.getMinY(), 200.0f + 80.0f - 1.0f, 0.5f);
    // One point of edge on both sides adds 2 to the width and to the height.
    EXPECT_NEAR(drawn.size.width, size.width + 2.0f, 0.5f);
    EXPECT_NEAR(drawn.size.height, size.height + 2.0f, 0.5f);
}

} // namespace
