// The box gacha content view's first build and its refresh after a draw with 10, 100 and 1000 pickup
// groups, against building the same pickup layouts plainly with default icons; and the gacha list's
// answer of 32 gachas, against building its 32 cell layouts plainly.
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "gacha/BoxGachaItemGroupList.h"
#include "gacha/GachaInfoOne.h"
#include "gacha/gui/GachaInfoView.h"
#include "gacha/gui/GachaListWindow.h"
#include "gacha/gui/boxgacha/BoxGachaContentView.h"
#include "gui/Gui.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/port/EquipmentViewPort.h"
#include "network/port/FeaturePorts.h"
#include "network/shop/GachaList_Response.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include "bench/support/SharedStage.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Times the gacha widgets against the bare cost of making their layouts. Stage prepares what both
// sides need: a package of files, the resource manager, the toolkit, the texts and the item cache;
// every benchmark asks for the shared Stage before it touches a window. For the content view,
// pickupsOf makes matching groups and items and buildView feeds them to a new view, while the list
// window receives one prepared answer again and again. The floors create the same layout files
// through the window factory, without the view classes.
constexpr const char* kTexts = R"({
  "resource_path": {
    "banner_image_format": "gui/gacha/banner/%s/%s.png",
    "boxgacha": { "group_icon_image_format": "gui/gacha/boxgacha/group/%s.png",
                  "all_item_acquired_icon_image": "gui/gacha/boxgacha/all_acquired.png" }
  },
  "gacha_texts": { "sales_period_end_rest_day_format": "%d days" }
})";

// Reads the whole file through its stream buffer. A file that cannot be opened gives an empty
// string rather than an error, so a wrong path shows only later, when a window is made from that
// layout.
std::string layout(const char* name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_GACHA_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string picture()
{
    // 4 x 4 pixels of 4 bytes each make the 64 bytes, all set to 200.
    const std::vector<std::uint8_t> bytes =
        engine::testing::encodePng(4, 4, std::vector<std::uint8_t>(64, 200));
    // Built from a range, so zero bytes inside the PNG do not cut the string short.
    return std::string(bytes.begin(), bytes.end());
}

// The harness, the package with the gacha layouts and texts, the resources and the toolkit.
class Stage {
public:
    Stage()
    {
        resourcetest::StorageContents()
            .file("json_resource/gacha_texts.json", kTexts)
            .file(jqv::BoxGachaContentView::kLayoutFile, layout("box_gacha_content.lua"))
            .file(jqv::BoxGachaContentView::kMultiLayoutFile, layout("box_gacha_content_layout_multi.lua"))
            .file("gui/gacha/box_gacha_pickup_item_icon.lua", layout("box_gacha_pickup_item_icon.lua"))
            .file("gui/gacha/box_gacha_pickup_item_count.lua", layout("box_gacha_pickup_item_count.lua"))
            .file(jqv::GachaListWindow::kLayoutFile, layout("gacha_list.lua"))
            .file(jqv::GachaInfoView::kPaymentLayoutFile, layout("gacha_list_one_vardel.lua"))
            .file("gui/gacha/frame.png", picture())
            .file("gui/gacha/button.png", picture())
            .file("gui/gacha/title.png", picture())
            .file("gui/gacha/boxgacha/all_acquired.png", picture())
            .writeTo(m_package, "", "");
        // The files are all written by now; the resource manager and the texts started below read
        // from this package.
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::gui::initialize();
        // The layouts are Lua scripts, so the toolkit's bindings must be in the Lua state before
        // the first window is made from a file.
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        // This is the file that holds kTexts, written into the package above.
        jqv::LocalizeText::initialize({"./json_resource/gacha_texts.json"});
        // The plain port supplies the default icons; the pickup floor takes its icons from this
        // same port.
        jqv::FeaturePorts::install<jqv::EquipmentViewPort>(std::make_unique<jqv::EquipmentViewPort>());
        // Without a connection the cache keeps the view's request waiting; the benchmark answers it.
        jqv::ImaginaryItemCache::initialize();
    }
    ~Stage()
    {
        // Undoes the setup in reverse: the cache came last and goes first, and installing a null
        // port takes the icon port away. The harness and the package are members, so they are
        // still there at this point.
        jqv::ImaginaryItemCache::terminate();
        jqv::FeaturePorts::install<jqv::EquipmentViewPort>(nullptr);
        jqv::LocalizeText::terminate();
    }

private:
    // Declared first, so it is built before the package and before the constructor's body uses the
    // engine, and destroyed after both.
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-gacha-package"};
};

std::shared_ptr<jqv::GachaInfoOne> boxGacha()
{
    GmClProto::t_GachaList record;
    // The same id that pickupsOf gives its list, so the gacha and the list agree.
    record.iGachaId = 9;
    record.is_box_gacha = true;
    return std::make_shared<jqv::GachaInfoOne>(record);
}

// The two sides run in parallel: items[i] carries the id of the one item in group i.
struct Pickups {
    std::shared_ptr<jqv::BoxGachaItemGroupList> pList;
    std::vector<std::shared_ptr<jqv::ItemOne>> items;
};

Pickups pickupsOf(int count)
{
    GmClProto::box_gacha_item_groups_t groups;
    Pickups pickups;
    for (int at = 0; at < count; ++at) {
        GmClProto::box_gacha_item_group_t group;
        group.index = static_cast<std::uint32_t>(at);
        group.max_ = 3;
        group.left = 3;
        // Every group falls into one category, so only the number of groups changes between runs.
        group.category = 0;
        GmClProto::box_gacha_item_t item;
        // A different id for each group: group 10 gets 0x0100000A. The ItemOne made below carries
        // the same id, which ties it to its group.
        item.item_id = 0x01000000U + static_cast<std::uint32_t>(at);
        group.item.add(item);
        groups.add(group);
        auto pSrc = std::make_shared<jqv::ItemSrcOne>();
        pSrc->id = jqv::MultiID(item.item_id);
        pickups.items.push_back(std::make_shared<jqv::ItemOne>(pSrc));
    }
    pickups.pList =
        std::shared_ptr<jqv::BoxGachaItemGroupList>(jqv::BoxGachaItemGroupList::create(9, groups));
    return pickups;
}

// Makes a view and plays the server's part by handing over the groups and then the item details.
// Returns null if the view cannot be created, so callers have to check at least once.
std::shared_ptr<jqv::BoxGachaContentView> buildView(const Pickups& pickups)
{
    jqv::BoxGachaContentView* pMade = jqv::BoxGachaContentView::create(boxGacha());
    if (pMade == nullptr) {
        return nullptr;
    }
    auto pView = jqv::cc_make_shared(pMade);
    pView->receiveBoxGachaItemGroupList(pickups.pList);
    pView->receivePickupItemInfo(pickups.items);
    // The items were handed over directly, so the request left waiting in the cache is dropped
    // here and does not carry over into the next build.
    jqv::ImaginaryItemCache::getInstance()->reset();
    return pView;
}

void BM_ContentViewBuild(benchmark::State& state)
{
    benchsupport::SharedStage<Stage>::get();
    const Pickups pickups = pickupsOf(static_cast<int>(state.range(0)));
    // A trial build outside the timing. It lets a failure be reported and lets the loop use its
    // views without a null check.
    if (!buildView(pickups)) {
        // Making the layout on its own tells the two failures apart: if that works, the fault lies
        // in the view and not in the layout file.
        state.SkipWithError(jqv::gui::WindowFactory::getInstance()->createWindowFromFile(
                                jqv::BoxGachaContentView::kLayoutFile) != nullptr
                                ? "the content view could not be built"
                                : "the content layout could not be built");
        return;
    }
    for (auto _ : state) {
        // The view is released at the end of each pass, so taking it down is timed as well as
        // building it.
        auto pView = buildView(pickups);
        benchmark::DoNotOptimize(pView->getPickupIcons().size());
    }
}

void BM_PickupLayoutsFloor(benchmark::State& state)
{
    benchsupport::SharedStage<Stage>::get();
    const int count = static_cast<int>(state.range(0));
    jqv::gui::WindowFactory& factory = *jqv::gui::WindowFactory::getInstance();
    jqv::EquipmentViewPort& icons = jqv::FeaturePorts::get<jqv::EquipmentViewPort>();
    for (auto _ : state) {
        // One root, one multi layout and, for each group, an icon layout, a count layout and a
        // default icon: 10 groups make 22 layouts and 10 icons per pass.
        auto pRoot = jqv::cc_make_shared(factory.createWindowFromFile(jqv::BoxGachaContentView::kLayoutFile));
        pRoot->addChildComponent(factory.createWindowFromFile(jqv::BoxGachaContentView::kMultiLayoutFile));
        for (int at = 0; at < count; ++at) {
            jqv::gui::Component* pIcon =
                factory.createWindowFromFile("gui/gacha/box_gacha_pickup_item_icon.lua");
            pIcon->addChildComponent(
                factory.createWindowFromFile("gui/gacha/box_gacha_pickup_item_count.lua"));
            pIcon->addChildComponent(icons.createIcon());
            pRoot->addChildComponent(pIcon);
        }
        benchmark::DoNotOptimize(pRoot.get());
    }
}

void BM_ContentViewUpdate(benchmark::State& state)
{
    benchsupport::SharedStage<Stage>::get();
    const Pickups pickups = pickupsOf(static_cast<int>(state.range(0)));
    const auto pView = buildView(pickups);
    if (!pView) {
        state.SkipWithError("the content view could not be built");
        return;
    }
    // The view was given this same list, so the draw reaches it without another hand-over. It is
    // made once, before the loop, so every pass refreshes the same state.
    pickups.pList->acquiredItemGroup(0);
    for (auto _ : state) {
        pView->updateView();
        // updateView gives back nothing to hold on to, so this makes the compiler treat its writes
        // to memory as used.
        benchmark::ClobberMemory();
    }
}

jqv::GachaList_Response* listOf(int count)
{
    jqv::GachaList_Response* pAnswer = jqv::GachaList_Response::create();
    for (int at = 0; at < count; ++at) {
        GmClProto::t_GachaList record;
        record.iGachaId = at + 1;
        // Priorities repeat from 0 to 6, so the records arrive neither sorted nor distinct: with
        // 32 of them, 0 to 3 occur five times and 4 to 6 four times.
        record.iPriority = at % 7;
        // The payment type goes with the payment layout that the floor below creates for its
        // cells.
        record.eGachaPointType = jqv::GachaInfoOne::kPointTypePayment;
        record.strGachaImageName = "ban";
        pAnswer->arrGachaList.add(record);
    }
    return pAnswer;
}

void BM_ListAnswer(benchmark::State& state)
{
    benchsupport::SharedStage<Stage>::get();
    jqv::GachaListWindow* pMade = jqv::GachaListWindow::create(engine::Rect(0, 0, 720, 1104));
    if (pMade == nullptr) {
        state.SkipWithError("the list window could not be built");
        return;
    }
    auto pWindow = jqv::cc_make_shared(pMade);
    // Holds the answer for the whole loop, since each pass delivers the same object.
    engine::RefPtr<jqv::GachaList_Response> pAnswer(listOf(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // From the second pass on, the window has already received a list, so the time covers
        // replacing one and not just the first fill.
        pWindow->receiveGachaList(*pAnswer);
        benchmark::DoNotOptimize(pWindow->getInfoViews().size());
    }
}

void BM_CellLayoutsFloor(benchmark::State& state)
{
    benchsupport::SharedStage<Stage>::get();
    const int count = static_cast<int>(state.range(0));
    jqv::gui::WindowFactory& factory = *jqv::gui::WindowFactory::getInstance();
    for (auto _ : state) {
        // An empty component as root, so the floor counts the cells and leaves out the list
        // window's own layout.
        auto pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        for (int at = 0; at < count; ++at) {
            pRoot->addChildComponent(factory.createWindowFromFile(jqv::GachaInfoView::kPaymentLayoutFile));
        }
        benchmark::DoNotOptimize(pRoot.get());
    }
}

} // namespace

// The build and its floor take the same group counts, so their rows can be compared one to one.
BENCHMARK(BM_ContentViewBuild)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickupLayoutsFloor)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
// Shown in microseconds, unlike the build, so the two tables need converting before they are
// compared.
BENCHMARK(BM_ContentViewUpdate)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListAnswer)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellLayoutsFloor)->Arg(32)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchsupport::runBenchmarks(argc, argv);
}
