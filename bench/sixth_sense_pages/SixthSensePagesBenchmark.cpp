// Opening the sixth-sense item page over a list of 500 entries: from `createOrOpen` through its
// first ten frames (the queued creation or the reuse of the kept page, the grid's first screen, the
// entrance of the views), against the floor of a plain grid view of 500 plain components shown for
// ten frames, and against a plain grid of the page's own item views. The page's counter
// "frames_to_draw" is the number of frames until its grid shows views.
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "gui/Component.h"
#include "gui/GridView.h"
#include "gui/Gui.h"
#include "gui/StlScrollDataContainer.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/List.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"
#include "sixth_sense/ui/layout/ListViewLayout.h"
#include "sixth_sense/ui/layout/page/SelectItemPageLayout.h"
#include "sixth_sense/ui/ui_common.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "testing/files/TemporaryDirectory.h"

#include "protocol/item_fusion_garage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::sixth_sense::SelectItemPageLayout;

// Shared by the page and both floors, so every row covers the same number of entries and frames.
constexpr std::uint32_t kEntries = 500;
constexpr int kFrames = 10;
constexpr const char* kSettings =
    R"({"sixth_sense_ui_settings": {"item_icon_setting": {"size": {"width": 100, "height": 100}}}})";
// The size and column count are repeated in both floors and must change together with them. With
// cells of 100 by 100 and no spacing, five columns take 500 of the 540 units and the height holds
// six rows, so about 30 of the 500 entries fill the first screen.
constexpr const char* kGrid =
    "{ guiType = gui.kGUI_GridView, name = \"list_view\", isEnabledContentSize = true, "
    "contentSize = {540, 600}, columnMax = 5 }";

// Wraps the parts, a comma-separated run of Lua tables, as the children of one root group and
// returns the whole script. The script defines createRootWindow, which builds that group when it
// is called.
std::string layout(const std::string& parts)
{
    return "local gui = jqv.gui\nfunction createRootWindow()\n    return createGUIComponent({ guiType = "
           "gui.kGUI_Group, name = \"root\", isEnabledContentSize = true, contentSize = {720, 1104}, "
           "children = {" +
           parts + "} })\nend\n";
}

// The window stack on a harness's scene, the item page's layout and a workbench over the sixth
// senses 1 to 500 (made without a connection, so without their sources).
class Pages {
public:
    // The order matters throughout: files before the package root, the root before the managers,
    // the gui before the first component, and the sixth-sense module before its container is
    // filled.
    Pages()
    {
        resourcetest::StorageContents()
            .file("json_resource/sixth_sense_ui_settings.json", kSettings)
            .file(SelectItemPageLayout::kLayoutFile,
                  layout(std::string(kGrid) + ", { guiType = gui.kGUI_Image, name = \"image_empty_text\" }"))
            .writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::LocalizeText::initialize({"./json_resource/sixth_sense_ui_settings.json"});
        jqv::sixth_sense::ui_common::loadSettings();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        m_harness.scene().addChild(m_pRoot.get());
        // Makes the component just added to the scene the place where the window manager puts its
        // windows. Without the link, an opened page would have no parent in this scene.
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        jqv::sixth_sense::initialize();
        for (std::uint32_t id = 1; id <= kEntries; ++id) {
            jqv::sixth_sense::getItemContainer().touch(id, 1, id, id)->visit({});
        }
        // Works on the module's own shared containers, so it sees the entries touched just above.
        m_pWorkbench = jqv::sixth_sense::Workbench::create(
            nullptr, 0, jqv::sixth_sense::EquippedRegion::Default, jqv::sixth_sense::getSharedItemContainer(),
            jqv::sixth_sense::getSharedSrcCache(), jqv::sixth_sense::getSharedGroupList(),
            jqv::sixth_sense::getSharedHandBonusTable(), "");
        // The workbench gets its list some frames after its creation. Waiting here keeps that out
        // of the timings and lets the benchmarks use getList without a test of their own.
        m_harness.runUntil([this] { return m_pWorkbench->getList() != nullptr; }, 100);
    }

    // Windows go first, because an open or kept page refers to the workbench and the module. The
    // root then leaves the scene, the workbench is released, and the services stop from the newest
    // to the oldest.
    ~Pages()
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        m_pWorkbench = nullptr;
        jqv::sixth_sense::terminate();
        jqv::gui::terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
    }

    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

    engine::testing::Harness& harness() { return m_harness; }
    jqv::gui::Component& root() const { return *m_pRoot; }
    const std::shared_ptr<jqv::sixth_sense::Workbench>& workbench() const { return m_pWorkbench; }

private:
    // Declared first, so the scene outlives the root component and the package directory that
    // follow it.
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-sixth-sense-pages"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
    std::shared_ptr<jqv::sixth_sense::Workbench> m_pWorkbench;
};

// Tells whether the page has come as far as showing rows. Each test guards the next: the page may
// still be queued, then lack its list view, then have a grid without rows. It looks the page up
// anew on every call, so it can be asked before the page exists.
bool gridShowsViews()
{
    const auto pPage = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    return pPage && pPage->getListView() && !pPage->getListView()->getGridView()->getRows().empty();
}

// The stage is built once and outlives all passes, so the first pass creates the page while later
// ones can reuse the one that was kept.
void BM_ItemPageOpen(benchmark::State& state)
{
    Pages pages;
    int framesToDraw = 0;
    for (auto _ : state) {
        SelectItemPageLayout::createOrOpen({engine::Rect(0, 0, 720, 1104), pages.workbench(), nullptr});
        // Reset in each pass, so the counter reports the last pass and not the first one or a
        // mean.
        framesToDraw = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            pages.harness().step();
            // Zero stands for "nothing drawn yet", so only the first frame with views is recorded
            // and the lookup ends with it. The index starts at 0: views seen after the step with
            // frame 2 are reported as 3. The value stays 0 if ten frames were not enough.
            if (framesToDraw == 0 && gridShowsViews()) {
                framesToDraw = frame + 1;
            }
        }
        // Closes the page so that the next createOrOpen has something to open. It is part of the
        // timed pass and relies on the page being open by now.
        jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>()->close({0});
    }
    state.counters["frames_to_draw"] = framesToDraw;
}
BENCHMARK(BM_ItemPageOpen)->Unit(benchmark::kMillisecond);

void BM_ItemPageOpenFloor(benchmark::State& state)
{
    Pages pages;
    using Items = jqv::StlScrollDataContainer<std::vector<std::uint32_t>>;
    // Only the number of elements matters, since both callbacks of this grid ignore the data and
    // the index.
    const auto pData = std::make_shared<Items>(std::vector<std::uint32_t>(kEntries, 0));
    for (auto _ : state) {
        auto pGrid = jqv::cc_make_shared(jqv::gui::GridView::create());
        pGrid->setContentSize(engine::Size(540.0f, 600.0f));
        pGrid->setColumnMax(5);
        pGrid->setCreateRenderComponentFunc([](jqv::gui::Scroller::ComponentPtr& pRecycled,
                                               jqv::gui::Scroller::DataContainerPtr& /*pData*/,
                                               std::uint32_t /*index*/) -> jqv::gui::Scroller::ComponentPtr {
            // The plain components are all alike, so a recycled one can be returned without being
            // refilled.
            if (pRecycled) {
                return pRecycled;
            }
            auto pView = jqv::cc_make_shared(jqv::gui::Component::create());
            pView->setContentSize(engine::Size(100.0f, 100.0f));
            return pView;
        });
        // Every cell is 100 by 100 at the position the grid passes in, which matches the icon size
        // in kSettings.
        pGrid->setCalculateContentSizeFunc(
            [](const engine::Vec2& position, jqv::gui::Scroller::DataContainerPtr& /*pData*/,
               std::uint32_t /*index*/) { return engine::Rect(position.x, position.y, 100.0f, 100.0f); });
        // Handed over last, so both callbacks are in place by the time the grid has entries to
        // show.
        pGrid->setDataContainer(pData);
        pages.root().addChildComponent(pGrid.get());
        pages.harness().step(kFrames);
        // Takes the grid out again, so each pass starts from an empty root and builds its views
        // anew.
        pGrid->removeFromParent();
    }
}
BENCHMARK(BM_ItemPageOpenFloor)->Unit(benchmark::kMillisecond);

// The same grid with the page's own item views, refreshed from a vector of the list's entries: what
// the page costs beyond drawing its views.
void BM_ItemPageOpenViewFloor(benchmark::State& state)
{
    Pages pages;
    using Items = jqv::StlScrollDataContainer<std::vector<jqv::sixth_sense::ListItem>>;
    // The entries are put into the container once, before the loop, so later passes do not pay for
    // reading the list.
    const auto pData = std::make_shared<Items>(pages.workbench()->getList()->getEntries());
    for (auto _ : state) {
        auto pGrid = jqv::cc_make_shared(jqv::gui::GridView::create());
        pGrid->setContentSize(engine::Size(540.0f, 600.0f));
        pGrid->setColumnMax(5);
        // Captures the typed container, because the pointer passed as a parameter has the general
        // container type and would need a cast to reach the entries.
        pGrid->setCreateRenderComponentFunc([pData](jqv::gui::Scroller::ComponentPtr& pRecycled,
                                                    jqv::gui::Scroller::DataContainerPtr& /*pData*/,
                                                    std::uint32_t index) -> jqv::gui::Scroller::ComponentPtr {
            // The cast gives null both when nothing is recycled and when the component is of
            // another type, and in either case a new view is made.
            auto pView = std::dynamic_pointer_cast<jqv::sixth_sense::ListViewItemLayout>(pRecycled);
            if (!pView) {
                pView = jqv::cc_make_shared(jqv::sixth_sense::ListViewItemLayout::create());
            }
            // Needed for recycled views too: they still show the entry of the index they served
            // before.
            pView->refresh(pData->data[index]);
            return pView;
        });
        pGrid->setCalculateContentSizeFunc(
            [](const engine::Vec2& position, jqv::gui::Scroller::DataContainerPtr& /*pData*/,
               std::uint32_t /*index*/) { return engine::Rect(position.x, position.y, 100.0f, 100.0f); });
        pGrid->setDataContainer(pData);
        pages.root().addChildComponent(pGrid.get());
        pages.harness().step(kFrames);
        pGrid->removeFromParent();
    }
}
BENCHMARK(BM_ItemPageOpenViewFloor)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
