// One frame of a gliding scroller over a list of n rows, each a coloured strip with a label refilled
// when its component is reused: the step, the recycling layout, the visit and the draw on the
// recording device, against the 16.7 ms a frame has at 60 frames a second. Only the rows in view
// exist, so the frame costs the same for 100 and for 10,000 rows.
#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "gui/Gui.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollBar.h"
#include "gui/Scroller.h"
#include "gui/SolidColorRectangle.h"
#include "gui/StlScrollDataContainer.h"
#include "resource/ResourceManager.h"

#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"

#include "bench/support/FrameBudget.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kRowHeight = 100.0f;
constexpr float kListWidth = 720.0f;
constexpr float kListHeight = 1100.0f;
constexpr int kLabelTag = 1;
using Items = jqv::StlScrollDataContainer<std::vector<std::string>>;

std::string picture()
{
    const std::vector<std::uint8_t> bytes =
        engine::testing::encodePng(3, 3, std::vector<std::uint8_t>(36, 200));
    return std::string(bytes.begin(), bytes.end());
}

jqv::gui::Scroller::ComponentPtr makeRow(jqv::gui::Scroller::ComponentPtr& pRecycled,
                                         jqv::gui::Scroller::DataContainerPtr& pData, std::uint32_t index)
{
    const std::string& text = static_cast<Items&>(*pData).data[index];
    if (pRecycled) {
        pRecycled->findChildComponentByTag<jqv::gui::LabelTTF>(kLabelTag)->setText(text);
        return pRecycled;
    }
    auto pRow = jqv::cc_make_shared<jqv::gui::Component>(
        jqv::gui::SolidColorRectangle::create(30, 60, 90, 255, engine::Size(kListWidth, kRowHeight - 4)));
    pRow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    jqv::gui::LabelTTF* pLabel = jqv::gui::LabelTTF::create(text, "Arial", 28.0f);
    pLabel->setPosition(kListWidth / 2, kRowHeight / 2);
    pRow->addChildComponent(pLabel, 1, kLabelTag);
    return pRow;
}

void BM_ScrollFrame(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    engine::testing::Harness harness;
    harness.addPackageFile(jqv::gui::ScrollBar::kDefaultSliderImagePath, picture());
    harness.addPackageFile(jqv::gui::ScrollBar::kDefaultTrackImagePath, picture());
    jqv::ResourceManager::initialize();
    jqv::gui::initialize();
    {
        jqv::gui::Scroller* pScroller = jqv::gui::Scroller::create();
        pScroller->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pScroller->setPosition(0.0f, 90.0f);
        pScroller->setContentSize(engine::Size(kListWidth, kListHeight));
        pScroller->setCalculateContentSizeFunc(
            [](const engine::Vec2& position, jqv::gui::Scroller::DataContainerPtr&, std::uint32_t) {
                return engine::Rect(position, engine::Size(kListWidth, kRowHeight));
            });
        pScroller->setCreateRenderComponentFunc(makeRow);
        auto pItems = std::make_shared<Items>();
        for (std::size_t i = 0; i < rows; ++i) {
            pItems->data.push_back("Item " + std::to_string(i));
        }
        pScroller->setDataContainer(pItems);
        jqv::gui::Component* pRoot = jqv::gui::Component::create();
        harness.scene().addChild(pRoot);
        pRoot->addChildComponent(pScroller);
        harness.step();

        const float range = pScroller->getScrollableSizeForPosition().height;
        float y = 0.0f;
        for (auto _ : state) {
            // A glide of 37 points a frame, back to the top at the end.
            y = y + 37.0f > range ? 0.0f : y + 37.0f;
            pScroller->setScrollPosition(engine::Vec2(0.0f, y));
            harness.step();
            jqv::utility::ReleaseObjectPool::clear();
        }
        state.counters["frame_ratio"] =
            benchmark::Counter(benchsupport::kFrameSeconds,
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        state.counters["row_components"] = static_cast<double>(pScroller->getRows().size());
        state.counters["draws"] = static_cast<double>(harness.device().draws().size());
        pRoot->removeFromParent();
    }
    jqv::utility::ReleaseObjectPool::clear();
    jqv::gui::terminate();
    jqv::ResourceManager::terminate();
}
BENCHMARK(BM_ScrollFrame)->Arg(100)->Arg(10000)->ArgName("rows")->Unit(benchmark::kMillisecond);

// The reference of the frame: the 16.7 ms a frame has at 60 frames a second.
} // namespace
BENCHMARK_MAIN();
