/*
 * Checks how a clip maps a time to its own timeline, at the root and inside a symbol. Each clip
 * under test has a layer of three image frames, and framesShown turns their visibility into a list
 * that is compared whole. The root wraps a time by its length, while a nested clip first subtracts
 * the start of the frame that hosts it and then wraps by its own, shorter length.
 */
#include "../FlashPlayerFixture.h"

#include "flash/node/FlashFrame.h"
#include "flash/node/FlashLayer.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/node/FlashSymbolInstance.h"

#include <cstddef>
#include <vector>

namespace {

using jqv::FlashPlayer;
using qxan::data::FRAME_TYPE_STATIC;
using qxan::data::INSTANCE_TYPE_IMAGE;
using qxan::data::INSTANCE_TYPE_SYMBOL;

// Three frames of one image each: 0 to 0.4 s, 0.4 to 0.6 s and 0.6 s to the end of the layer.
void addThreeFrames(qxan::data::MovieClip& clip, int duration)
{
    qxan::data::Layer& layer = testkit::addLayer(clip, "thirds", duration);
    // The last span takes what is left of the layer: 42 frames, up to 2 s, for a duration of 60,
    // and 12 frames, up to 1 s, for a duration of 30.
    const int spans[][2] = {{0, 12}, {12, 6}, {18, duration - 18}};
    for (const auto& span : spans) {
        testkit::addInstance(
            testkit::addFrame(layer, FRAME_TYPE_STATIC, span[0], span[1], flashtest::kTimeScale),
            INSTANCE_TYPE_IMAGE, "img");
    }
}

std::vector<bool> framesShown(const jqv::FlashMovieClip& clip)
{
    std::vector<bool> shown;
    // Reads the first layer alone, in timeline order; at() throws if the clip has no layer.
    for (const auto& pFrame : clip.getLayers().at(0)->getFrames()) {
        shown.push_back(pFrame->isVisible());
    }
    return shown;
}

class FlashMovieClipTest : public flashtest::PlayerFixture {};

TEST_F(FlashMovieClipTest, AClipTwoSecondsLongSoughtPastItsEndShowsTheFrameOfTheRemainder)
{
    qxan::data::Document document = testkit::flashDocument(200, 100, flashtest::kTimeScale);
    testkit::addImage(document, "img", "img/body.gif");
    addThreeFrames(*document.mutable_movieclip(), 60);
    FlashPlayer& p = player(document);
    p.play();
    struct Case {
        float time;
        std::vector<bool> shown;
    };
    // On a 2 s clip 4.5 leaves 0.5, in the second frame; 2.2 leaves 0.2, in the first; 7.9 leaves
    // 1.9, in the third. The last case needs no wrapping and goes backwards.
    const Case cases[] = {{4.5f, {false, true, false}},
                          {2.2f, {true, false, false}},
                          {7.9f, {false, false, true}},
                          {0.5f, {false, true, false}}};
    for (const Case& c : cases) {
        p.seek(c.time);
        EXPECT_EQ(framesShown(*p.getRootClip()), c.shown) << "at " << c.time << " s";
    }
}

TEST_F(FlashMovieClipTest, ANestedTimelineRunsFromItsFramesStartAndLoopsOnItsOwnLength)
{
    qxan::data::Document document = testkit::flashDocument(200, 100, flashtest::kTimeScale);
    testkit::addImage(document, "img", "img/body.gif");
    addThreeFrames(*testkit::addSymbol(document, "second", "").mutable_movieclip(), 30);
    // The symbol's own timeline is 1 s long; one host frame starts at 2 s, the other at 0.5 s.
    for (const int start : {60, 15}) {
        // Each host frame runs from its start to the end of a 120-frame layer, so between 2 s and
        // 4 s both hosts are shown.
        qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "host", 120);
        testkit::addInstance(
            testkit::addFrame(layer, FRAME_TYPE_STATIC, start, 120 - start, flashtest::kTimeScale),
            INSTANCE_TYPE_SYMBOL, "second");
    }
    FlashPlayer& p = player(document);
    p.play();
    const auto nestedClip = [&p](std::size_t layer) -> const jqv::FlashMovieClip& {
        const auto& pSymbol = p.getRootClip()->getLayers().at(layer)->getFrames().at(0)->getElements().at(0);
        // The static_cast is unchecked and relies on the host frame's first element being the
        // symbol instance added above.
        return *static_cast<const jqv::FlashSymbolInstance&>(*pSymbol).getMovieClip();
    };
    // Layers are held in reverse file order: the host from 0.5 s comes first.
    const jqv::FlashMovieClip& fromHalf = nestedClip(0);
    const jqv::FlashMovieClip& fromTwo = nestedClip(1);
    struct Case {
        float time;
        std::vector<bool> fromTwoShown;
        std::vector<bool> fromHalfShown;
    };
    // At 3.3 s the clip hosted from 2 s is 1.3 s in, which wraps to 0.3, its first frame; the one
    // hosted from 0.5 s is 2.8 s in, which wraps to 0.8, its third. At 2.5 s the second clip is
    // exactly 2 s in and is back at its start.
    const Case cases[] = {{3.3f, {true, false, false}, {false, false, true}},
                          {2.5f, {false, true, false}, {true, false, false}},
                          {3.75f, {false, false, true}, {true, false, false}},
                          {2.95f, {false, false, true}, {false, true, false}}};
    for (const Case& c : cases) {
        p.seek(c.time);
        EXPECT_EQ(framesShown(fromTwo), c.fromTwoShown) << "at " << c.time << " s";
        EXPECT_EQ(framesShown(fromHalf), c.fromHalfShown) << "at " << c.time << " s";
    }
}

} // namespace
