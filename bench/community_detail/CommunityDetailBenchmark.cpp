// A visit and a refresh with unchanged data of the character detail's equipment icons (the own
// character's boxes) and its two status views, and a refresh of the whole character status window
// (avatar view with its labels, job icon, equipment icons and comment, and the status page), each
// against the floor of setting the same label texts directly. The sprites made by a refresh are
// counted: with nothing changed there should be none.
#include "game/tests/community/character/detail/DetailViewLayouts.h"
#include "game/tests/item_gui/detail/DetailLayouts.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "character/OwnManager.h"
#include "community/character/detail/CharacterDetailAvatarView.h"
#include "community/character/detail/CharacterDetailEquipmentIcon.h"
#include "community/character/detail/CharacterDetailStatusElementView.h"
#include "community/character/detail/CharacterDetailStatusPage.h"
#include "community/character/detail/CharacterDetailStatusParamView.h"
#include "community/character/detail/CharacterStatusWindow.h"
#include "community_model/CommunityCharInfo.h"
#include "gui/ActionFactory.h"
#include "gui/Gui.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/category/CategoryTable.h"
#include "resource/ResourceManager.h"
#include "sprite/Sprite.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The login, the item boxes, the update info and the window's record all carry this one id. Keep
// them equal: the items are filed under it, and the case measured is the one where the character
// shown is the logged-in one.
constexpr std::uint64_t kOwnCUID = 0x0000000500000007ull;

// The six ids are the categories that giveItems hands to its six items, one item for each. An item
// added there with another category needs an entry here too.
constexpr const char* kCategories = R"([
    {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"},
    {"id": 202, "attributes": ["protector", "lower", "equipable"], "caption": "Greaves"},
    {"id": 301, "attributes": ["accessory", "head", "equipable"], "caption": "Ring"},
    {"id": 302, "attributes": ["accessory", "arm", "equipable"], "caption": "Bangle"},
    {"id": 303, "attributes": ["accessory", "leg", "equipable"], "caption": "Anklet"}
])";

namespace layouts = communitytest::layouts;

// The root is 720 by 1280, the same size as the rectangle statusWindow passes when it creates the
// window. The names are the nodes this fixture offers to the window.
std::string statusWindowLayout()
{
    return layouts::script(layouts::root({layouts::group("content_frame"), layouts::group("root_node"),
                                          layouts::button("button_close"), layouts::group("page_layout")},
                                         720, 1280));
}

std::string statusPageLayout()
{
    return layouts::script(
        layouts::root({layouts::group("base_status"), layouts::group("element_status")}, 720, 1100));
}

// The comment part is nested from the inside out: the text input and the edit button sit in
// groupCommentContent, which sits in groupComment. Each extra field string begins with a comma
// because it is appended to the fields that the part helper has already written.
std::string avatarLayout()
{
    const std::string comment = layouts::part(
        "kGUI_Group", "groupComment",
        ", children = { " +
            layouts::part("kGUI_Group", "groupCommentContent",
                          ", isEnabledContentSize = true, contentSize = {300, 60}, children = { " +
                              layouts::part("kGUI_TextInput", "textInputComment",
                                            ", tapSize = {280, 40}, dimensions = {280, 40}, fontName = "
                                            "\"Arial\", fontSize = 20") +
                              ", " + layouts::button("buttonEditComment") + ", }") +
            ", }");
    return layouts::script(layouts::root(
        {layouts::part("kGUI_Group", "EquipmentIconContent",
                       ", isEnabledContentSize = true, contentSize = {300, 400}"),
         comment, layouts::label("clan_name"), layouts::label("char_name"), layouts::label("hunter_rank"),
         layouts::label("char_level"), layouts::label("player_code"), layouts::image("job_icon"),
         layouts::label("world_name")},
        400, 1100));
}

// Builds an item together with a source of its own, both derived from the uid: uid 3 gives source
// id and icon id 1002003 and the name "Item 3". No two items of the stage share a source or an
// icon id, so each box has different data to show.
std::shared_ptr<jqv::ItemOne> item(jqv::uidItemUID uid, std::uint32_t category)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->id = jqv::MultiID(static_cast<std::uint32_t>(1002000 + uid));
    pSrc->iconID = static_cast<int>(1002000 + uid);
    pSrc->category = category;
    pSrc->rarity = 3;
    pSrc->name = "Item " + std::to_string(uid);
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    pItem->level = 10;
    pItem->levelCap = 50;
    return pItem;
}

// Walks the tree depth first, starting with the node itself, and fills both collections in one
// pass. The casts also accept derived classes, and the two tests are independent of each other.
// Sprites are kept by address for comparing two moments, labels in the order in which the walk
// meets them. The pointers are borrowed, so they hold only while the tree keeps its nodes.
void collect(engine::Node& node, std::set<const engine::Node*>& sprites,
             std::vector<jqv::gui::Label*>& labels)
{
    if (dynamic_cast<const jqv::Sprite*>(&node) != nullptr) {
        sprites.insert(&node);
    }
    if (auto* pLabel = dynamic_cast<jqv::gui::Label*>(&node)) {
        labels.push_back(pLabel);
    }
    for (engine::Node* pChild : node.getChildren()) {
        collect(*pChild, sprites, labels);
    }
}

std::set<const engine::Node*> sprites(engine::Node& root)
{
    std::set<const engine::Node*> found;
    std::vector<jqv::gui::Label*> unused;
    collect(root, found, unused);
    return found;
}

std::vector<jqv::gui::Label*> labels(engine::Node& root)
{
    std::set<const engine::Node*> unused;
    std::vector<jqv::gui::Label*> found;
    collect(root, unused, found);
    return found;
}

// The own character with its six equipped items, and the three views over the fixture layouts.
class DetailStage {
public:
    // The order matters: the package is written and set as root first, then the managers start,
    // then the categories, the login id and the items are put in place, and only then are the
    // views created, since they draw on all of these.
    DetailStage()
    {
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
        const std::vector<std::uint8_t> png = engine::testing::encodePng(4, 4, pixels);
        const std::string picture(png.begin(), png.end());
        resourcetest::StorageContents package;
        package.file("gui/Equipment/equipment_icon.lua", detailtest::iconLayout())
            .file(jqv::CharacterDetailStatusParamView::kLayoutPath, detailviewstest::statusBaseLayout())
            .file(jqv::CharacterDetailStatusElementView::kLayoutPath, detailviewstest::statusElementLayout())
            .file("gui/community/test/frame.png", picture)
            .file(jqv::CharacterStatusWindow::kLayoutPath, statusWindowLayout())
            .file(jqv::CharacterDetailStatusPage::kLayoutPath, statusPageLayout())
            .file(jqv::CharacterDetailAvatarView::kLayoutPath, avatarLayout())
            .file("gui/common_base/icon/icon_job/jobicon002.png", picture);
        // The names run from soubi_parts04.png to soubi_parts09.png. The zero is part of the
        // literal, so the loop works for single digits only; a kind of 10 would come out as 010.
        for (int kind = 4; kind <= 9; ++kind) {
            package.file("gui/Equipment/soubi_parts0" + std::to_string(kind) + ".png", picture);
        }
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::gui::initialize();
        jqv::gui::ActionFactory::initialize();
        // Dropping the engine first gives each stage a new Lua state, so nothing a former
        // benchmark loaded is still there. The toolkit's bindings must then be opened again on
        // that new state before a layout script runs.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::item::category::CategoryTable::readJson(kCategories);
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kOwnCUID);
        giveItems();
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        m_harness.scene().addChild(m_pRoot.get());
        pEquipment = jqv::CharacterDetailEquipmentIcon::create(m_pRoot, false);
        pParam = jqv::CharacterDetailStatusParamView::create(m_pRoot);
        pElement = jqv::CharacterDetailStatusElementView::create(m_pRoot);
        // These numbers are set once and no benchmark changes them, which is what makes every pass
        // after the first a refresh with unchanged data.
        info.cuid = kOwnCUID;
        info.status.hitPoint = 4000;
        info.status.attack = 1200;
        info.status.hitRate = 1500;
        info.status.fireAttack = 30;
        info.status.windAttack = 12;
        // Two frames run before the constructor returns, so that work the new views leave to a
        // frame is not charged to the first timed pass.
        m_harness.step(2);
    }

    // The views are declared ahead of the harness, so left to themselves they would be destroyed
    // after it; the resets release them while the managers still run. The root then leaves the
    // scene, the managers end, and the release pool is emptied last, when no later step can add to
    // it.
    ~DetailStage()
    {
        pEquipment.reset();
        pParam.reset();
        pElement.reset();
        m_pRoot->removeFromParent();
        jqv::ItemBoxManager::terminate();
        jqv::OwnManager::terminate();
        jqv::item::category::CategoryTable::terminate();
        jqv::gui::ActionFactory::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::terminate();
        jqv::ResourceManager::terminate();
        jqv::utility::ReleaseObjectPool::clear();
    }

    // Each create call may leave its pointer empty. Ask this before visitAndRefresh, which uses
    // all three views without a check.
    bool ready() const { return pEquipment && pParam && pElement; }

    // For each view the visit hands over the data and the refresh then shows it, so the two calls
    // stay in this order. As the same info is passed every time, the first call fills the views
    // and later ones have nothing new to show.
    void visitAndRefresh()
    {
        pEquipment->visitDetail(info);
        pEquipment->refresh();
        pParam->visitDetail(info);
        pParam->refresh();
        pElement->visitDetail(info);
        pElement->refresh();
    }

    // The own character's status window, on the stage.
    engine::RefPtr<jqv::CharacterStatusWindow> statusWindow()
    {
        // The record repeats the stage's id and status values. Its job number 2 goes with
        // jobicon002.png, the one job picture in the package; another job would need its own
        // picture there.
        jqv::CommunityCharInfo record;
        record.m_bodyInfo.m_cuid = kOwnCUID;
        record.m_bodyInfo.m_name = "Own";
        record.m_bodyInfo.m_jobID = 2;
        record.m_bodyInfo.m_profile = "Hello";
        record.m_bodyInfo.m_status = info.status;
        engine::RefPtr<jqv::CharacterStatusWindow> pWindow(
            jqv::CharacterStatusWindow::create(engine::Rect(0, 0, 720, 1280), &record));
        // A failed creation is handed back as an empty pointer for the caller to test. Otherwise
        // the window joins the root and runs two frames, so the callers measure a window that has
        // already been on the screen.
        if (pWindow) {
            m_pRoot->addChildComponent(pWindow.get());
            m_harness.step(2);
        }
        return pWindow;
    }

    engine::Node& root() const { return *m_pRoot; }

    jqv::ICharacterDetailVisitor::CharacterUpdateInfo info;
    std::shared_ptr<jqv::CharacterDetailEquipmentIcon> pEquipment;
    std::shared_ptr<jqv::CharacterDetailStatusParamView> pParam;
    std::shared_ptr<jqv::CharacterDetailStatusElementView> pElement;

private:
    // The boxes are announced before their contents, and the weapon order comes last because it
    // names uid 1, which must have arrived by then. Uids 2 to 6 all go into the protector box, the
    // accessories among them.
    static void giveItems()
    {
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwnCUID,
                                                {jqv::ITEM_BOX_TYPE_WEAPON, jqv::ITEM_BOX_TYPE_PROTECTOR});
        jqv::ItemBoxManager::receiveItemInfo(kOwnCUID, jqv::ITEM_BOX_TYPE_WEAPON, {item(1, 101)});
        jqv::ItemBoxManager::receiveItemInfo(
            kOwnCUID, jqv::ITEM_BOX_TYPE_PROTECTOR,
            {item(2, 201), item(3, 202), item(4, 301), item(5, 302), item(6, 303)});
        jqv::ItemBoxManager::receiveLoadWeaponOrder({1});
    }

    // Members are destroyed in reverse, so the reference to the root goes first, then the package
    // directory, and the harness outlives both.
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-community-detail"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

// The sprites under the node that the refresh makes.
std::size_t spritesMadeBy(engine::Node& root, const std::function<void()>& refresh)
{
    // Compares sprites by address before and after one refresh. With A, B and C before and A, B
    // and D after, the result is 1: D is new, and the loss of C is not counted. A view that keeps
    // its sprites gives 0.
    const std::set<const engine::Node*> before = sprites(root);
    refresh();
    std::size_t made = 0;
    for (const engine::Node* pSprite : sprites(root)) {
        made += before.count(pSprite) == 0 ? 1 : 0;
    }
    return made;
}

// The floor: every label of the views set to the text it shows.
void BM_DetailLabelsFloor(benchmark::State& state)
{
    DetailStage stage;
    // The labels must be filled before their texts are read, or the floor would be timed with the
    // layouts' initial texts instead of the ones the views show.
    stage.visitAndRefresh();
    std::vector<std::pair<jqv::gui::Label*, std::string>> texts;
    for (jqv::gui::Label* pLabel : labels(stage.root())) {
        // Each text is copied out ahead of the loop, so the loop pays for setText alone, and a
        // label is never handed a reference into its own text.
        texts.emplace_back(pLabel, pLabel->getText());
    }
    for (auto _ : state) {
        for (auto& [pLabel, text] : texts) {
            pLabel->setText(text);
        }
    }
    state.counters["labels"] = static_cast<double>(texts.size());
}

void BM_DetailRefreshUnchanged(benchmark::State& state)
{
    DetailStage stage;
    if (!stage.ready()) {
        state.SkipWithError("a view was not made");
        return;
    }
    // The first pass, which does the real filling, is run outside the loop. Each timed pass then
    // finds exactly the data that the one before it left.
    stage.visitAndRefresh();
    for (auto _ : state) {
        stage.visitAndRefresh();
    }
    // Counted on one more refresh after the loop, because the two walks over the tree would
    // otherwise be part of the measured time.
    state.counters["sprite_loads_per_refresh"] =
        static_cast<double>(spritesMadeBy(stage.root(), [&stage] { stage.visitAndRefresh(); }));
}

// The floor of the window: every label in it set to the text it shows.
void BM_StatusWindowLabelsFloor(benchmark::State& state)
{
    DetailStage stage;
    // The handle is declared after the stage and so is released before it, while the managers that
    // the stage ends are still running. Keep this order in both window benchmarks.
    const engine::RefPtr<jqv::CharacterStatusWindow> pWindow = stage.statusWindow();
    if (!pWindow) {
        state.SkipWithError("the status window was not made");
        return;
    }
    std::vector<std::pair<jqv::gui::Label*, std::string>> texts;
    // The search starts at the window and not at the stage's root, so the labels of the three
    // separate views are left out and the floor covers the same labels as the window's refresh.
    for (jqv::gui::Label* pLabel : labels(*pWindow)) {
        texts.emplace_back(pLabel, pLabel->getText());
    }
    for (auto _ : state) {
        for (auto& [pLabel, text] : texts) {
            pLabel->setText(text);
        }
    }
    state.counters["labels"] = static_cast<double>(texts.size());
}

void BM_StatusWindowRefreshUnchanged(benchmark::State& state)
{
    DetailStage stage;
    const engine::RefPtr<jqv::CharacterStatusWindow> pWindow = stage.statusWindow();
    if (!pWindow) {
        state.SkipWithError("the status window was not made");
        return;
    }
    for (auto _ : state) {
        // Nothing changes the window's data between passes, so each refresh starts from the state
        // the previous one left behind.
        pWindow->refresh();
    }
    state.counters["sprite_loads_per_refresh"] =
        static_cast<double>(spritesMadeBy(*pWindow, [&pWindow] { pWindow->refresh(); }));
}

} // namespace

// Each floor is registered next to the refresh it belongs to and in the same unit, so the two
// times can be read against each other directly.
BENCHMARK(BM_DetailLabelsFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetailRefreshUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusWindowLabelsFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusWindowRefreshUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
