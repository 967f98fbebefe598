/*
 * Checks the framed text input of the entrance: the outline it draws, the timing of its pulse, and
 * the text settings it hands to the input inside it. The outline is judged from the draws recorded
 * by the harness's device after a frame has been stepped, the pulse from the phase after a stretch
 * of run time.
 */
#include "EntranceFixture.h"

#include "entrance/EntranceTextInput.h"

#include "engine/gfx/RecordingDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::EntranceTextInput;

class EntranceTextInputTest : public EntranceFixture {
protected:
    EntranceTextInputTest() { startEntrance(); }

    // Keeps the recorded order, so a case can match the loops by index.
    std::vector<engine::gfx::RecordedDraw> lineLoops()
    {
        std::vector<engine::gfx::RecordedDraw> loops;
        for (const auto& draw : harness().device().draws()) {
            if (draw.primitive == engine::gfx::Primitive::LineLoop) {
                loops.push_back(draw);
            }
        }
        return loops;
    }
};

TEST_F(EntranceTextInputTest, TheOutlineIsTwoLineLoopsInThePulsingShade)
{
    const engine::RefPtr<EntranceTextInput> pInput =
        EntranceTextInput::create("name", 24.0f, engine::Size(300.0f, 60.0f));
    ASSERT_NE(pInput, nullptr);
    pInput->setPosition(100.0f, 200.0f);
    scene().addChild(pInput.get());
    harness().step();

    const std::vector<engine::gfx::RecordedDraw> loops = lineLoops();
    ASSERT_EQ(loops.size(), 2u);
    // Taken from the phase the input has after the step, so the expected colours don't depend on
    // how long a frame lasts.
    const float b = EntranceTextInput::brightnessAt(pInput->getPhase());
    // The inset points outwards: the first loop lies 1 outside the 300 by 60 box, the second 2
    // outside. At a brightness of 0.75 their shades would be 191 (191.25 cut off) and 144.
    const struct {
        float width;
        float inset;
        float shade;
    } expected[] = {{2.0f, 1.0f, 255.0f}, {1.0f, 2.0f, 192.0f}};
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const engine::gfx::RecordedDraw& loop = loops[i];
        EXPECT_EQ(loop.state.program, engine::gfx::Program::Color);
        EXPECT_EQ(loop.state.blend, engine::gfx::BlendFunc::kStraightAlpha);
        EXPECT_FLOAT_EQ(loop.state.lineWidth, expected[i].width);
        ASSERT_EQ(loop.vertices.size(), 4u);
        EXPECT_EQ(loop.vertices[0].r, static_cast<std::uint8_t>(b * expected[i].shade));
        EXPECT_EQ(loop.vertices[0].a, 255);
        // Each vertex gives one edge. For the second loop these are -2, 62, 302 and -2, in the
        // input's own coordinates: the position 100, 200 plays no part.
        EXPECT_FLOAT_EQ(loop.vertices[0].x, -expected[i].inset);
        EXPECT_FLOAT_EQ(loop.vertices[1].y, 60.0f + expected[i].inset);
        EXPECT_FLOAT_EQ(loop.vertices[2].x, 300.0f + expected[i].inset);
        EXPECT_FLOAT_EQ(loop.vertices[3].y, -expected[i].inset);
    }
    pInput->removeFromParent();
}

TEST_F(EntranceTextInputTest, OnePulseTakesTwoSeconds)
{
    // The brightness swings by 0.25 around 0.75, with its peak at a quarter of the phase and its
    // low at three quarters.
    EXPECT_FLOAT_EQ(EntranceTextInput::brightnessAt(0.0f), 0.75f);
    EXPECT_FLOAT_EQ(EntranceTextInput::brightnessAt(0.25f), 1.0f);
    EXPECT_NEAR(EntranceTextInput::brightnessAt(0.75f), 0.5f, 1e-6f);

    const engine::RefPtr<EntranceTextInput> pInput =
        EntranceTextInput::create("name", 24.0f, engine::Size(300.0f, 60.0f));
    scene().addChild(pInput.get());
    harness().runFor(1.0);
    // One second of a two second pulse is half a phase; the tolerance of 0.02 allows 0.04 seconds.
    EXPECT_NEAR(pInput->getPhase(), 0.5f, 0.02f);
    harness().runFor(1.5);
    // 2.5 seconds in all make 1.25 pulses, and the phase wraps to 0.25.
    EXPECT_NEAR(pInput->getPhase(), 0.25f, 0.02f);
    pInput->removeFromParent();
}

TEST_F(EntranceTextInputTest, TheInnerInputCarriesTheText)
{
    const engine::RefPtr<EntranceTextInput> pInput =
        EntranceTextInput::create("name", 24.0f, engine::Size(300.0f, 60.0f));
    // The input is in no scene here, so these settings must get through without a frame being run.
    pInput->setMaxLength(8);
    pInput->setText("hunter");
    EXPECT_EQ(pInput->getText(), "hunter");
    EXPECT_EQ(pInput->getTextInput()->getMaxLength(), 8);
    EXPECT_EQ(pInput->getTextInput()->getPlaceholder(), "name");
    EXPECT_FALSE(pInput->getTextInput()->isCascadeOpacityEnabled());
}

} // namespace
