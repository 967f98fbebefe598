// The board list's rebuild of N boards with its refresh, against building N boards with their flags
// and no lookups; and 600 frames of scrolling through 1 000 rows whose views are reused, against 600
// frames standing still that refresh as many rows, their icons short-cut (same item).
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "base/utility/ReleaseObjectPool.h"
#include "gui/Gui.h"
#include "gui/Scroller.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemRarityInfoTable.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "item/equipment/icon/IconPath.h"
#include "item/equipment/icon/IconPictureCache.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/color/JQVColor.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"
#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Measures the equipment board list in two ways: rebuilding its boards from n items, and scrolling
// through it while the row views are reused. The string helpers compose Lua layouts and JSON for a
// temporary package, and BoardListStage starts the game's systems on that package, fills an
// inventory and binds a list to a scroller. Each benchmark function builds its own stage and takes
// it down again, so the setup and the teardown have to leave the process ready for the next one.
// The scroll benchmark also counts picture look-ups through a replaced look-up function. Both
// measurements have a floor that runs on the same kind of stage.
constexpr float kRowHeight = 118.0f;
constexpr int kRowsInView = 10;
constexpr int kScrollRows = 1000;
// The 990 scrolled rows spread over 600 frames make 1.65 rows a frame.
constexpr int kScrollFrames = 600;
// The rows the scroll moves past, from the top to the last full view.
constexpr int kScrolledRows = kScrollRows - kRowsInView;
// Items share these pictures in turn, so a scroll through 1000 rows meets each picture about 20
// times.
constexpr int kDistinctPictures = 50;
constexpr int kFirstIconId = 1002000;
constexpr int kNow = 1700000000;
constexpr const char* kTextsPath = "json_resource/equipment_texts.json";

// Wraps a component table in a script whose createRootWindow function builds the component.
std::string layout(const std::string& root)
{
    return "local gui = jqv.gui\nfunction createRootWindow()\n    return createGUIComponent(" + root +
           ")\nend\n";
}

// The result ends with a comma, so parts can be joined by plain concatenation; Lua accepts the
// trailing comma in a table. For the same reason, text given in more has to start with its own
// comma, as in label().
std::string part(const char* type, const std::string& name, const std::string& more = "")
{
    return std::string("{ guiType = gui.") + type + ", name = \"" + name + "\"" + more + " }, ";
}

std::string label(const std::string& name)
{
    return part("kGUI_LabelTTF", name, ", text = \"\", fontName = \"Arial\", fontSize = 20");
}

// Unlike part and group, this ends without a comma, because layout() places it as the only
// argument of a call, where Lua does not allow a trailing comma.
std::string root(const std::string& parts, int width, int height)
{
    return "{ guiType = gui.kGUI_Group, name = \"root\", isEnabledContentSize = true, contentSize = {" +
           std::to_string(width) + ", " + std::to_string(height) + "}, children = {" + parts + "} }";
}

// Takes children that part, label or group have already written, so groups can be nested; empty
// parts give an empty children table.
std::string group(const std::string& name, const std::string& parts, const std::string& more = "")
{
    return "{ guiType = gui.kGUI_Group, name = \"" + name + "\"" + more + ", children = {" + parts + "} }, ";
}

// The size of 90 x 90 is the same as that of the IconFrame group in boardLayout.
std::string iconLayout()
{
    return layout(
        root(group("TouchButton", part("kGUI_Image", "Drawing")) + group("IconFrame", "") +
                 part("kGUI_Image", "EmptyIcon") + part("kGUI_Image", "LockedIcon") +
                 part("kGUI_Image", "SpecialRareIcon") +
                 group("LevelFrame",
                       part("kGUI_Image", "LevelBG", ", resource = \"level_bg.png\"") + label("Level")) +
                 part("kGUI_Image", "GiftIcon") + part("kGUI_Image", "MasterIcon") + group("EffectBase", ""),
             90, 90));
}

// Joins the marks and the two groups of status labels under one root. Its 592 x 118 matches the
// scroller's width and kRowHeight, so ten boards fill the view exactly.
std::string boardLayout()
{
    std::string marks;
    for (const char* name : {"BoardBackground", "BoardBackgroundBelt", "BoardSelected", "EquipedIcon",
                             "FavoriteIcon", "ProtectedIcon", "NewIcon", "CategoryIcon", "CostWarning"}) {
        marks += part("kGUI_Image", name);
    }
    std::string statusOne;
    for (const char* name : {"AttackValue", "DefenseValue", "MagicAttackValue", "MagicDefenseValue"}) {
        statusOne += label(name);
    }
    std::string statusTwo;
    for (const char* name :
         {"HitRateValue", "AvoidRateValue", "HitPointValue", "CriticalValue", "PrefixName"}) {
        statusTwo += label(name);
    }
    return layout(root(
        group("IconFrame", "", ", isEnabledContentSize = true, contentSize = {90, 90}") +
            part("kGUI_Button", "TouchButton") + marks +
            group("StatusOne", statusOne + group("SkillDisplay", label("SkillName") + label("SkillLevel"))) +
            group("StatusTwo", statusTwo),
        592, 118));
}

// Four bytes a pixel, all 200: an 8 x 8 picture takes 256 bytes before it is encoded.
std::string picture(int width, int height)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 200);
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// Rarities 1 to 7, each with its frame and board pictures.
std::string rarityFile()
{
    std::string text = R"({"version_1": [)";
    for (int id = 1; id <= 7; ++id) {
        const std::string number = std::to_string(id);
        // Puts a comma before each entry but the first, since JSON allows none after the last one.
        text += id == 1 ? "" : ",";
        // For id 2 this starts the entry with id 2, name "R2" and sort priority 2, and its frame
        // picture becomes frame/2.png, a file that packageContents writes.
        text += R"({"id": )" + number;
        text += R"(, "name": "R)" + number;
        text += R"(", "sort_priority": )" + number;
        text += R"(, "level_cap_release": false, "option_release": false, "sixth_sense_rarity": 0)";
        text += R"(, "icon": {"frame_image": "frame/)" + number;
        text += R"(.png"}, "record": {"background_image": "board/bg.png", "parts_image": "board/belt.png"}})";
    }
    return text + "]}";
}

// The picture of icon i: every other one only in the older layout, so that a first appearance asks
// the storages once or twice.
void addItemPicture(resourcetest::StorageContents& package, int iconId)
{
    // The path is computed for category 101, so the category table must be read before the package
    // contents are put together.
    const jqv::IconPath path = jqv::getIconPath(0, iconId, 101);
    // Odd ids take the older path: of the 50 icons, 1002001, 1002003 and so on up to 1002049 are
    // stored there, 25 in all.
    const bool oldLayout = iconId % 2 != 0;
    package.file(oldLayout ? jqv::regenerateOldIconPath(path) : jqv::generateIconPath(path), picture(8, 8));
}

resourcetest::StorageContents packageContents()
{
    resourcetest::StorageContents package;
    package.file("gui/Equipment/equipment_board.lua", boardLayout());
    package.file("gui/Equipment/equipment_icon.lua", iconLayout());
    package.file("system/color/jqvcolor.json", R"([{"name": "gray", "rgb": [128, 128, 128]},
        {"name": "yellow", "rgb": [255, 255, 0]}, {"name": "orangered", "rgb": [255, 69, 0]}])");
    package.file(kTextsPath,
                 R"({"equipment_texts": {"core": {"unknown_text": "Unknown core", "empty_text": "No core"},
        "empty_text": "-"}})");
    package.file("gui/common_base/icon/icon_item_category/bukiicon101.png", picture(8, 8));
    package.file("gui/common_base/scrollbar_parts01.png", picture(4, 4));
    package.file("gui/common_base/scrollbar_parts02.png", picture(4, 4));
    package.file("level_bg.png", picture(20, 10));
    package.file("board/bg.png", picture(16, 16));
    package.file("board/belt.png", picture(16, 4));
    // These seven names are the frame images that rarityFile refers to.
    for (int id = 1; id <= 7; ++id) {
        package.file("frame/" + std::to_string(id) + ".png", picture(4, 4));
    }
    for (const char* element : {"dark", "light", "earth", "fire", "water", "wind", "all"}) {
        const std::string stem = std::string("gui/common_base/icon/icon_soubi/icon_back_") + element;
        package.file(stem + ".png", picture(4, 4));
        package.file(stem + "_02.png", picture(4, 4));
    }
    // Covers ids 1002000 to 1002049, the same range from which fillInventory picks.
    for (int i = 0; i < kDistinctPictures; ++i) {
        addItemPicture(package, kFirstIconId + i);
    }
    return package;
}

// The GUI toolkit over a package with the board and icon layouts and their pictures, an inventory of
// n items over 50 pictures and a list over a scroller ten rows tall on the running scene.
class BoardListStage {
public:
    explicit BoardListStage(std::size_t items)
    {
        // The categories first: the item pictures' paths depend on them.
        jqv::item::category::CategoryTable::readJson(
            R"([{"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"}])");
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        packageContents().writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::GameTimer::initialize();
        // Sets the game clock to a fixed time, so the stage does not depend on the day it runs.
        jqv::GameTimer::sync(kNow, 0);
        jqv::ResourceManager::initialize();
        jqv::LocalizeText::initialize({std::string("./") + kTextsPath});
        jqv::gui::initialize();
        // An earlier stage in the same process may have used the engine. Destroying it gives this
        // stage a new Lua state, in which the toolkit's bindings are then opened.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        std::string error;
        jqv::ItemRarityInfoTable::parse(json11::Json::parse(rarityFile(), error));
        jqv::JQVColor::initialize();
        // Runs frames until the colour file is in the cache, because initialize may return before
        // it has been loaded.
        m_harness.runUntil([] { return jqv::ResourceManager::isCached("system/color/jqvcolor.json"); }, 500);
        // Comes after the categories and rarities have been read, since the items refer to
        // category 101 and rarities 1 to 7.
        fillInventory(items);
        pScroller = jqv::cc_make_shared(jqv::gui::Scroller::create());
        pScroller->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        // 118 x 10 = 1180 points high, which is the ten rows that kScrolledRows leaves out of the
        // way to scroll.
        pScroller->setContentSize(engine::Size(592.0f, kRowHeight * kRowsInView));
        m_harness.scene().addChild(pScroller.get());
        pList = jqv::cc_make_shared(jqv::EquipmentBoardList::create());
        pList->bindScroller(pScroller);
    }

    // The list goes before the scroller it is bound to, and the item infos go before the item box
    // manager. The systems are then ended while the harness and the package still exist, and the
    // release pool is emptied last, after the objects above have been let go.
    ~BoardListStage()
    {
        pList.reset();
        pScroller->removeFromParent();
        pScroller.reset();
        infos.clear();
        jqv::ItemBoxManager::terminate();
        jqv::JQVColor::terminate();
        jqv::ItemRarityInfoTable::terminate();
        jqv::item::category::CategoryTable::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::terminate();
        jqv::ResourceManager::terminate();
        jqv::LocalizeText::terminate();
        jqv::GameTimer::terminate();
        jqv::utility::ReleaseObjectPool::clear();
    }

    engine::testing::Harness& harness() { return m_harness; }

    // The indices of the rows the scroller shows.
    std::set<std::int32_t> shownRows() const
    {
        // Returns the row numbers as a set of their own, so the caller can compare one frame with
        // the next after the scroller has changed its rows.
        std::set<std::int32_t> rows;
        for (const auto& row : pScroller->getRows()) {
            rows.insert(row.first);
        }
        return rows;
    }

    // One info per item, in UID order. It is the input of both rebuild benchmarks, and the list
    // receives it anew for each rebuild.
    std::vector<std::shared_ptr<jqv::ShallowItemInfo>> infos;
    std::shared_ptr<jqv::gui::Scroller> pScroller;
    std::shared_ptr<jqv::EquipmentBoardList> pList;

private:
    void fillInventory(std::size_t items)
    {
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(7, {jqv::ITEM_BOX_TYPE_INVENTORY});
        // The capacity of 10,000 leaves room for the largest inventory used here, 5000 items.
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 10000, 10000);
        std::vector<std::shared_ptr<jqv::ItemOne>> owned;
        // UIDs start at 1 and the other values follow from them. Item 1 has icon 1002001, rarity 2
        // and level 1; item 50 wraps round to icon 1002000, with rarity 1 + 50 % 7 = 2 and level
        // 50. Levels stay between 0 and 59, below the cap of 60.
        for (std::size_t i = 1; i <= items; ++i) {
            auto pSrc = std::make_shared<jqv::ItemSrcOne>();
            pSrc->iconID = kFirstIconId + static_cast<int>(i % kDistinctPictures);
            pSrc->category = 101;
            pSrc->rarity = 1 + static_cast<int>(i % 7);
            auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
            pItem->itemUID = i;
            pItem->stackCount = 1;
            pItem->level = static_cast<int>(i % 60);
            pItem->levelCap = 60;
            owned.push_back(pItem);
        }
        // The vector is moved into the call and cannot be used afterwards, which is why the loop
        // below gets the items back from the box by UID.
        jqv::ItemBoxManager::receiveItemInfo(7, jqv::ITEM_BOX_TYPE_INVENTORY, std::move(owned));
        const jqv::ItemBox* pBox = jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
        const jqv::ItemPassiveSkillEnhancementStatusCalculator calculator;
        for (std::size_t i = 1; i <= items; ++i) {
            // The result of getItemByUID is dereferenced without a test, so this loop must use the
            // UIDs 1 to n that were delivered just above.
            infos.push_back(std::make_shared<jqv::ShallowItemInfo>(*pBox->getItemByUID(i),
                                                                   jqv::ITEM_BOX_TYPE_INVENTORY, calculator));
        }
    }

    testkit::TemporaryDirectory m_package{"bench-board-list"};
    engine::testing::Harness m_harness;
};

// Counts the storage look-ups of item pictures while it lives.
class LookupCounter {
public:
    LookupCounter()
    {
        // The replacement asks the same storage question and counts it first. It holds this
        // object's address, so the counter may be neither copied nor moved while it is installed.
        m_previous = jqv::IconPictureCache::replaceLookup([this](const std::string& file) {
            ++count;
            return jqv::ResourceManager::isExist<jqv::TextureResource>(file);
        });
    }
    // Puts the earlier look-up function back, so that no call reaches a counter that no longer
    // exists.
    ~LookupCounter() { jqv::IconPictureCache::replaceLookup(std::move(m_previous)); }
    LookupCounter(const LookupCounter&) = delete;
    LookupCounter& operator=(const LookupCounter&) = delete;

    long count = 0;

private:
    jqv::IconPictureCache::Lookup m_previous;
};

// The loop never steps the harness, so frames and drawing stay out of the time; the stage is built
// before it and is not measured either.
void BM_Rebuild(benchmark::State& state)
{
    BoardListStage stage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        stage.pList->setDisplayItems(stage.infos);
        stage.pList->refresh(true);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: the boards with their flags, no filter, lookup or view.
void BM_RebuildFloor(benchmark::State& state)
{
    BoardListStage stage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::shared_ptr<jqv::EquipmentBoardOne>> boards;
        boards.reserve(stage.infos.size());
        for (const auto& pInfo : stage.infos) {
            auto pBoard = std::make_shared<jqv::EquipmentBoardOne>();
            pBoard->m_info = pInfo;
            // The flag is read from a field the info already has, so setting it needs no search.
            pBoard->m_isEquipped = pInfo->isProtected;
            boards.push_back(std::move(pBoard));
        }
        benchmark::DoNotOptimize(boards.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A list of 1 000 rows shown from the top, its entry played out.
void showFromTop(BoardListStage& stage)
{
    stage.pList->setDisplayItems(stage.infos);
    stage.pList->refresh(true);
    stage.harness().step(60);
}

// 600 frames gliding through 1 000 rows, the views reused as rows leave and enter. Each iteration
// starts from the top; the first one meets every picture for the first time in the process.
void BM_Scroll600Frames(benchmark::State& state)
{
    // The stage is declared before the counter. The counter is therefore destroyed first and
    // restores the look-up function while the stage's resources still exist.
    BoardListStage stage(kScrollRows);
    LookupCounter lookups;
    showFromTop(stage);
    // 118 x 990 = 116,820 points, from the first row at the top to the last ten rows in view.
    const float range = kRowHeight * static_cast<float>(kScrolledRows);
    long appearances = 0;
    // The value -1 means that no pass has finished yet; the first iteration replaces it with a
    // real count, and later ones leave it alone.
    long firstPassLookups = -1;
    long firstPassAppearances = 0;
    double mostPerRow = 0;
    double rowsDrawn = 0;
    double draws = 0;
    for (auto _ : state) {
        // Starts from the rows already visible at the top, so they do not count as appearances.
        std::set<std::int32_t> shown = stage.shownRows();
        for (int frame = 1; frame <= kScrollFrames; ++frame) {
            // The position is computed from the frame number and not added up, so rounding errors
            // do not collect. Frame 1 is at 194.7 points, and frame 600 reaches the end of the
            // range.
            stage.pScroller->setScrollPosition(
                engine::Vec2(0.0f, range * static_cast<float>(frame) / static_cast<float>(kScrollFrames)));
            // Read just before the step, so the difference afterwards belongs to this frame's new
            // rows.
            const long lookupsBefore = lookups.count;
            stage.harness().step();
            std::set<std::int32_t> now = stage.shownRows();
            long entered = 0;
            for (const std::int32_t row : now) {
                // A row has entered if it is visible now and was not after the frame before; rows
                // that stay visible add nothing.
                entered += shown.count(row) == 0 ? 1 : 0;
            }
            // A frame without new rows would divide by zero.
            if (entered > 0) {
                mostPerRow = std::max(mostPerRow, static_cast<double>(lookups.count - lookupsBefore) /
                                                      static_cast<double>(entered));
            }
            appearances += entered;
            rowsDrawn += static_cast<double>(now.size());
            draws += static_cast<double>(stage.harness().device().draws().size());
            shown = std::move(now);
        }
        if (firstPassLookups < 0) {
            firstPassLookups = lookups.count;
            firstPassAppearances = appearances;
        }
        // The way back to the top is not timed. Its step lets the scroller lay out the top rows,
        // so that the next iteration reads the right starting set.
        state.PauseTiming();
        stage.pScroller->setScrollPosition(engine::Vec2());
        stage.harness().step();
        state.ResumeTiming();
    }
    // Five iterations of 600 frames give 3000, the divisor of the averages per frame.
    const double frames = static_cast<double>(kScrollFrames) * static_cast<double>(state.iterations());
    state.counters["rows_per_frame"] = rowsDrawn / frames;
    state.counters["draws_per_frame"] = draws / frames;
    state.counters["appearances_per_frame"] = static_cast<double>(appearances) / frames;
    state.counters["lookups_per_row_first_pass"] =
        static_cast<double>(firstPassLookups) / static_cast<double>(firstPassAppearances);
    state.counters["lookups_per_row_most"] = mostPerRow;
    // The lower limit of 1 keeps the division defined when only the first pass has run and no
    // later appearances exist.
    state.counters["lookups_per_row_later"] =
        static_cast<double>(lookups.count - firstPassLookups) /
        static_cast<double>(std::max(1L, appearances - firstPassAppearances));
}

// The floor: 600 frames at the top, refreshing as many rows as the scroll brings into view (its icons
// short-cut, the item being the same).
void BM_Scroll600FramesFloor(benchmark::State& state)
{
    BoardListStage stage(kScrollRows);
    showFromTop(stage);
    // Fetched once, because the list stays at the top during the whole loop.
    const std::vector<jqv::EquipmentBoardOneView*> views = stage.pList->getVisibleViews();
    // An empty list would also make the remainder below a division by zero.
    if (views.empty()) {
        state.SkipWithError("no rows on the stage");
        return;
    }
    std::size_t next = 0;
    double draws = 0;
    for (auto _ : state) {
        for (int frame = 1; frame <= kScrollFrames; ++frame) {
            // Spreads 990 refreshes over 600 frames in whole numbers: frame 1 gives 1 - 0 = 1,
            // frame 2 gives 3 - 1 = 2. The differences add up to exactly 990, with one or two in
            // each frame.
            const int refreshes =
                frame * kScrolledRows / kScrollFrames - (frame - 1) * kScrolledRows / kScrollFrames;
            for (int i = 0; i < refreshes; ++i) {
                // Goes round the visible views in turn, and next carries on across frames, so the
                // refreshes spread evenly over the rows.
                stage.pList->refresh(views[next++ % views.size()]->getBoard()->getItemUID());
            }
            stage.harness().step();
            draws += static_cast<double>(stage.harness().device().draws().size());
        }
    }
    state.counters["draws_per_frame"] =
        draws / (static_cast<double>(kScrollFrames) * static_cast<double>(state.iterations()));
}

BENCHMARK(BM_Rebuild)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildFloor)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
// A fixed count keeps the library from calling the function repeatedly to find one. The first of
// the five passes can then meet the pictures for the first time, and the other four supply the
// later figures.
BENCHMARK(BM_Scroll600Frames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scroll600FramesFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
