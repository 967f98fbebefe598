// Filling a sixth-sense item grid of n entries (100, 500, 2000) through the list factory, one view
// per index as a full build and a scroll through the grid ask for them, against the floor of
// refreshing the same view from a vector of the entries. The factory counts and reaches the entries
// through the list's index of its selection.
#include "base/object/CCMakeShared.h"
#include "resource/ResourceManager.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/List.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/SrcCache.h"
#include "sixth_sense/ui/layout/BasicListViewItemFactory.h"
#include "sixth_sense/ui/layout/ListViewContainer.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"
#include "sixth_sense/ui/ui_common.h"
#include "system/localize/LocalizeText.h"

#include "engine/testing/Harness.h"

#include "protocol/item_fusion_garage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using jqv::sixth_sense::List;
using jqv::sixth_sense::ListItem;
using jqv::sixth_sense::ListViewItemLayout;

// Packaged under the path that LocalizeText loads below, so that ui_common::loadSettings finds an
// icon size of 100 by 100.
constexpr const char* kSettings =
    R"({"sixth_sense_ui_settings": {"item_icon_setting": {"size": {"width": 100, "height": 100}}}})";

// The sixth senses 1 to n, made without a connection, so without their sources.
class Grid {
public:
    // Brings the services up in dependency order: the settings file, the resource manager, the
    // texts, the ui settings and then the sixth-sense module. When it returns, the list and the
    // one reusable view are ready for the timed loops.
    explicit Grid(std::uint32_t count)
    {
        m_harness.addPackageFile("json_resource/sixth_sense_ui_settings.json", kSettings);
        jqv::ResourceManager::initialize();
        jqv::LocalizeText::initialize({"./json_resource/sixth_sense_ui_settings.json"});
        jqv::sixth_sense::ui_common::loadSettings();
        jqv::sixth_sense::initialize();
        for (std::uint32_t id = 1; id <= count; ++id) {
            jqv::sixth_sense::getItemContainer().touch(id, 1, id, id)->visit({});
        }
        // The list is handed to a callback rather than returned. A null result is ignored, which
        // leaves m_pList null and the wait below unfinished.
        List::create("", jqv::sixth_sense::getItemContainer(), jqv::sixth_sense::getSrcCache(), 0,
                     [this](std::shared_ptr<List> pList) {
                         if (pList) {
                             m_pList = std::move(pList);
                         }
                     });
        // Steps the harness so that a list delivered in a later frame can still arrive before
        // anyone reads it.
        m_harness.runUntil([this] { return m_pList != nullptr; }, 100);
        m_pView = jqv::cc_make_shared(ListViewItemLayout::create());
    }

    // The view and the list are dropped by hand because members are destroyed after the
    // destructor's body; left to that, they would outlive the module and the managers terminated
    // here.
    ~Grid()
    {
        m_pView = nullptr;
        m_pList = nullptr;
        jqv::sixth_sense::terminate();
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
    }

    // A copy would run the global terminate calls a second time, and the callback above holds this
    // object's address.
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    const std::shared_ptr<List>& list() const { return m_pList; }
    const std::shared_ptr<ListViewItemLayout>& view() const { return m_pView; }

private:
    // First member, so it exists before the constructor's body uses it and is destroyed after the
    // list and the view.
    engine::testing::Harness m_harness;
    std::shared_ptr<List> m_pList;
    std::shared_ptr<ListViewItemLayout> m_pView;
};

// The set-up and the container stay outside the loop. The same view is passed in for every index,
// so the row measures refilling a view through the factory, not creating views.
void BM_GridBuild(benchmark::State& state)
{
    const auto count = static_cast<std::uint32_t>(state.range(0));
    Grid grid(count);
    const auto pContainer = std::make_shared<jqv::sixth_sense::ListViewContainer>(grid.list());
    jqv::sixth_sense::BasicListViewItemFactory factory;
    for (auto _ : state) {
        for (std::uint32_t index = 0; index < count; ++index) {
            benchmark::DoNotOptimize(factory.createView(grid.view(), pContainer, index));
        }
    }
    // Counts entries, not passes: 3 passes over 2000 entries are 6000 items. This makes the
    // per-item rates of the three sizes comparable.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_GridBuild)->Arg(100)->Arg(500)->Arg(2000)->ArgName("entries")->Unit(benchmark::kMicrosecond);

void BM_GridBuildFloor(benchmark::State& state)
{
    const auto count = static_cast<std::uint32_t>(state.range(0));
    Grid grid(count);
    // A local vector taken before the loop, so each access below is a plain index and not a call
    // into the list. The loop relies on it holding at least count entries.
    const std::vector<ListItem> entries = grid.list()->getEntries();
    for (auto _ : state) {
        for (std::uint32_t index = 0; index < count; ++index) {
            // The same view is refreshed as in BM_GridBuild, so the gap between the two rows is
            // what the factory and the container add.
            grid.view()->refresh(entries[index]);
            benchmark::DoNotOptimize(grid.view());
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_GridBuildFloor)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->ArgName("entries")
    ->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
