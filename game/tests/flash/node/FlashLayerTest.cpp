/*
 * Seeks a player back and forth over its timeline and checks which frames are visible and how many
 * sprites reach the device. Documents are built from lists of spans, one layer per list, and
 * loaded through the fixture's player. One test recomputes the expected visibility from each
 * frame's own start and end; the other counts drawn vertices after an engine step.
 */
#include "../FlashPlayerFixture.h"

#include "flash/node/FlashFrame.h"
#include "flash/node/FlashLayer.h"
#include "flash/node/FlashMovieClip.h"

#include <string>
#include <vector>

namespace {

using jqv::FlashPlayer;
using qxan::data::FRAME_TYPE_STATIC;
using qxan::data::INSTANCE_TYPE_IMAGE;

struct Span {
    int index;
    int duration;
};

void addFrames(qxan::data::Document& document, const std::string& name, const std::vector<Span>& spans)
{
    // The layer is 60 frames long, which makes a clip of 2 s.
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), name, 60);
    for (const Span& span : spans) {
        qxan::data::Frame& frame =
            testkit::addFrame(layer, FRAME_TYPE_STATIC, span.index, span.duration, flashtest::kTimeScale);
        // One image per frame, so the number of frames shown equals the number of sprites drawn.
        testkit::addInstance(frame, INSTANCE_TYPE_IMAGE, "img");
    }
}

class FlashLayerTest : public flashtest::PlayerFixture {
protected:
    // Every frame of every layer is shown exactly while its span holds the time, whichever way the
    // time went before.
    void expectShownWithinTheirSpans(FlashPlayer& p, float time)
    {
        // Times past the end are compared by their remainder: 2.5 on a 2 s clip is checked as 0.5.
        const float wrapped = std::fmod(time, p.getLength());
        for (const auto& pLayer : p.getRootClip()->getLayers()) {
            for (const auto& pFrame : pLayer->getFrames()) {
                // The end is exclusive, so where two frames meet only the later one counts: at 1.0
                // s the span {25, 5} is over and {30, 30} has begun.
                const bool inSpan = pFrame->getResourceFrame()->getDuration() > 0 &&
                                    pFrame->getStart() <= wrapped && wrapped < pFrame->getEnd();
                EXPECT_EQ(pFrame->isVisible(), inSpan)
                    << "time " << time << ", frame at " << pFrame->getStart() << " to " << pFrame->getEnd();
            }
        }
    }
};

TEST_F(FlashLayerTest, FramesInOrderAndFramesOverlappingShowOnlyWithinTheirSpansWhereverTheTimeJumps)
{
    qxan::data::Document document = testkit::flashDocument(200, 100, flashtest::kTimeScale);
    testkit::addImage(document, "img", "img/body.gif");
    // In order, with a gap and a frame of no length.
    addFrames(document, "ordered", {{0, 10}, {10, 10}, {25, 5}, {30, 0}, {30, 30}});
    // Overlapping, and out of order.
    addFrames(document, "overlapping", {{20, 20}, {0, 30}, {50, 10}});
    FlashPlayer& p = player(document);
    m_harness.scene().addChild(&p);
    p.play();
    const float times[] = {0.0f, 0.2f, 0.35f, 0.5f, 0.85f, 0.34f, 1.0f, 1.99f, 0.1f, 2.5f, 1.0f, 0.9f, 0.0f};
    for (float time : times) {
        p.seek(time);
        expectShownWithinTheirSpans(p, time);
    }
}

TEST_F(FlashLayerTest, AFrameDrawsWhileShownAndStopsDrawingOnceItsSpanIsLeft)
{
    qxan::data::Document document = testkit::flashDocument(200, 100, flashtest::kTimeScale);
    testkit::addImage(document, "img", "img/body.gif");
    addFrames(document, "ordered", {{0, 30}, {30, 30}});
    addFrames(document, "overlapping", {{15, 30}, {0, 60}});
    FlashPlayer& p = player(document);
    m_harness.scene().addChild(&p);
    struct Case {
        float time;
        std::size_t sprites;
    };
    // At 0.25 s (frame 7.5) one ordered frame and {0, 60} are shown, giving 2. At 0.5 s (frame 15)
    // {15, 30} has just started and makes 3; at 1.6 s (frame 48) it is over again.
    const Case cases[] = {{0.25f, 2}, {0.75f, 3}, {1.6f, 2}, {0.5f, 3}, {0.1f, 2}};
    p.play();
    // Paused, the player stays at the time sought while step() renders, so the count belongs to
    // exactly c.time.
    p.pauseAnimation();
    for (const Case& c : cases) {
        p.seek(c.time);
        m_harness.step();
        ASSERT_EQ(m_harness.device().draws().size(), 1u) << c.time;
        EXPECT_EQ(m_harness.device().draws()[0].getDrawnVertexCount(), 6 * c.sprites) << c.time;
    }
    p.stop();
    m_harness.step();
    EXPECT_TRUE(m_harness.device().draws().empty());
}

} // namespace
