/*
 * Provides the setup for tests of the status views and the equipment detail window, with builders
 * for the item answers of the web API and for the element flash. The constructor initializes the
 * managers and fills the layouts and the flash, which a test may still change; startViews() then
 * writes all files, starts the community, loads the tables and builds the window stack and the
 * stage. After that a test fills the own boxes with ownBoxes() or answers item requests, and looks
 * at what was asked through requestsTo(). The destructor takes the windows and the stage down
 * before the tables.
 */
#pragma once

#include "../../CommunityFixture.h"
#include "../../CommunityLayouts.h"
#include "DetailViewLayouts.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/tests/garage/gui/StockCountLayout.h"
#include "game/tests/item/equipment/EquipmentGuiFixture.h"
#include "game/tests/item_gui/detail/DetailLayouts.h"

#include "base/object/CCMakeShared.h"
#include "community/character/detail/CharacterDetailStatusElementView.h"
#include "community/character/detail/CharacterDetailStatusParamView.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/ActionFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemBoxManager.h"
#include "item/ItemRarityInfoTable.h"
#include "item/ItemSkillDetailTable.h"
#include "item/category/CategoryTable.h"
#include "resource/ResourceManager.h"
#include "sprite/color/JQVColor.h"

#include "base/json11/Json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace detailviewstest {

using communitytest::answered;
using communitytest::kOwnCUID;

// A web-API item record of the category.
inline std::string webItem(std::uint64_t uid, int category)
{
    std::string status = R"("vitality": 1, "hit_rate": 2, "avoidance_rate": 3, "critical_hit_rate": 4,
        "physical": {"strength": 5, "diffense": 6}, "magical": {"strength": 7, "defence": 8}, "elemental": {)";
    // The first element gets no comma before it, so the six entries form a valid JSON object
    // without a trailing one.
    bool first = true;
    for (const char* pName : {"fire", "water", "wind", "earth", "light", "dark"}) {
        status += std::string(first ? "" : ", ") + "\"" + pName + R"(": {"strength": 1, "resistance": 2})";
        first = false;
    }
    status += "}";
    // The uid is written as a JSON string, which keeps all 64 bits; a number held as a double is
    // exact only up to 2^53.
    return R"({"id": "001_002_00003", "icon_id": "001_002_003", "name": "Item", "ruby": "item", "rarelity": 4,
        "category": )" +
           std::to_string(category) + R"(, "element": "FIRE", "where_to_equip": 9, "uid": ")" +
           std::to_string(uid) +
           R"(", "quantity": 1, "level": 5, "level_cap": 20, "level_cap_step": 1, "exp": 0,
        "core_uniform_bonus": 1.0, "status": {)" +
           status +
           R"(}, "cores": [], "skills": {"native": [{"id": "002_000_00001", "level": 2, "name": "Slash"}],
        "distributable": "none", "rewritable": []}})";
}

// The item answer: the weapon query's records, then the protector box's.
inline std::string equipmentAnswer(const std::vector<std::string>& weapons,
                                   const std::vector<std::string>& box)
{
    // An empty list gives [], so a query without records still has a valid body.
    const auto joined = [](const std::vector<std::string>& records) {
        std::string text;
        for (const std::string& record : records) {
            text += (text.empty() ? "" : ",") + record;
        }
        return "[" + text + "]";
    };
    // Only the position tells the two bodies apart. With no weapon and one box record r the answer
    // is [{"body":[]},{"body":[r]}].
    return R"([{"body":)" + joined(weapons) + R"(},{"body":)" + joined(box) + "}]";
}

// An element flash of `ticks` frames at `frameRate`, labelled from `labelTick` when a label is given.
inline std::string elementFlash(int ticks, int frameRate, const std::string& label = "", int labelTick = 0)
{
    qxan::data::Document document = testkit::flashDocument(100, 100, frameRate);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", ticks);
    if (label.empty()) {
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, ticks, frameRate);
    } else {
        // Two frames follow each other without a gap: 60 ticks with the label at 15 give a plain
        // frame of 15 ticks and a labelled one of 45.
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, labelTick, frameRate);
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, labelTick, ticks - labelTick, frameRate)
            .set_label(label);
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    // The string takes its length from the byte range, so zero bytes inside the serialized
    // document are kept.
    return std::string(bytes.begin(), bytes.end());
}

// The community fixture with the equipment icon's layout, pictures, colours, rarities and categories,
// the equipment detail window's layouts on a window stack over the screen, the two status layouts and
// the element flash.
class DetailViewsFixture : public communitytest::CommunityFixture {
protected:
    static constexpr std::uint64_t kOtherCUID = 0x0000000900000003ull;

    // The layouts and the flash are only stored here and written by startViews(), so a test can
    // swap a text or empty the flash in between.
    DetailViewsFixture()
    {
        jqv::gui::ActionFactory::initialize();
        jqv::ItemSkillDetailTable::initialize();
        jqv::ItemBoxManager::initialize();
        m_layouts[jqv::CharacterDetailStatusParamView::kLayoutPath] = statusBaseLayout();
        m_layouts[jqv::CharacterDetailStatusElementView::kLayoutPath] = statusElementLayout();
        m_flash = elementFlash(60, 60, "[loopFrame]", 15);
    }

    ~DetailViewsFixture() override
    {
        // Windows and stage leave the scene first, while the tables and managers they may use
        // still exist; the singletons end afterwards so that the next test starts afresh.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        // Both pointers are null if the test never called startViews().
        if (m_pStage) {
            m_pStage->removeFromParent();
        }
        if (m_pWindows) {
            m_pWindows->removeFromParent();
        }
        jqv::ItemBoxManager::terminate();
        jqv::ItemSkillDetailTable::terminate();
        jqv::JQVColor::terminate();
        jqv::ItemRarityInfoTable::terminate();
        jqv::item::category::CategoryTable::terminate();
        jqv::gui::ActionFactory::terminate();
    }

    // Has to be called once, after the test has adjusted the layouts and the flash and before it
    // builds a view.
    void startViews()
    {
        for (const auto& [path, text] : m_layouts) {
            package().file(path, text);
        }
        // An emptied flash means that no file is written, which lets a test run the element view
        // without its animation.
        if (!m_flash.empty()) {
            package().file(jqv::CharacterDetailStatusElementView::kFlashPath, m_flash);
        }
        addEquipmentFiles();
        startCommunity();
        // The categories and rarities are parsed on the spot from fixture texts, so only the
        // colours have to be waited for below.
        jqv::item::category::CategoryTable::readJson(equipmenttest::kCategories);
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        std::string error;
        jqv::ItemRarityInfoTable::parse(json11::Json::parse(equipmenttest::rarityFile(), error));
        jqv::JQVColor::initialize();
        // The colour file arrives through the resource manager while the harness runs; the wait
        // ends as soon as it is cached, and 500 bounds it.
        harness().runUntil([] { return jqv::ResourceManager::isCached("system/color/jqvcolor.json"); }, 500);
        m_pWindows = jqv::cc_make_shared(jqv::gui::Component::create());
        m_pWindows->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        m_pWindows->setContentSize(engine::Size(720.0F, 1280.0F));
        // The windows are added with order 2 and the stage with 1, so an open window lies over the
        // views.
        scene().addChild(m_pWindows.get(), 2);
        jqv::gui::WindowManager::linkToRender(m_pWindows);
        m_pStage = addRoot(1);
        m_pParent = jqv::cc_make_shared(jqv::gui::Component::create());
        m_pParent->setContentSize(engine::Size(400.0F, 500.0F));
        // This is the middle of the 720 by 1280 screen.
        m_pParent->setPosition(engine::Vec2(360.0F, 640.0F));
        m_pStage->addChildComponent(m_pParent.get());
        harness().step(2);
        // Messages from the setup would otherwise count in a test that checks the log.
        log().clear();
    }

    // The own item boxes: the weapon box with its order and the protector box.
    static void ownBoxes(const std::vector<std::shared_ptr<jqv::ItemOne>>& weapons,
                         const std::vector<jqv::uidItemUID>& order,
                         const std::vector<std::shared_ptr<jqv::ItemOne>>& protectors)
    {
        // The boxes are announced before their items arrive, and the order comes last, when the
        // weapons it names are in the box.
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwnCUID,
                                                {jqv::ITEM_BOX_TYPE_WEAPON, jqv::ITEM_BOX_TYPE_PROTECTOR});
        // The receiving functions are given vectors to move from, so the caller's lists are copied
        // first and stay usable. The items themselves are shared, not copied.
        std::vector<std::shared_ptr<jqv::ItemOne>> weaponItems = weapons;
        jqv::ItemBoxManager::receiveItemInfo(kOwnCUID, jqv::ITEM_BOX_TYPE_WEAPON, std::move(weaponItems));
        std::vector<std::shared_ptr<jqv::ItemOne>> protectorItems = protectors;
        jqv::ItemBoxManager::receiveItemInfo(kOwnCUID, jqv::ITEM_BOX_TYPE_PROTECTOR,
                                             std::move(protectorItems));
        std::vector<jqv::uidItemUID> weaponOrder = order;
        jqv::ItemBoxManager::receiveLoadWeaponOrder(std::move(weaponOrder));
    }

    // The id is written in decimal: 0x0000000900000003 gives /api/38654705667.
    static std::string itemPath(std::uint64_t cuid) { return "/api/" + std::to_string(cuid); }

    // Returns copies in the order in which the requests were recorded, so the list does not grow
    // with later requests; the path has to match exactly.
    std::vector<testkit::HttpRecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<testkit::HttpRecordedRequest> found;
        for (const testkit::HttpRecordedRequest& request : m_web.requests()) {
            if (request.path() == path) {
                found.push_back(request);
            }
        }
        return found;
    }

    std::map<std::string, std::string> m_layouts;
    std::string m_flash;
    // A plain pointer to the root made by startViews(); the destructor removes it from its parent.
    jqv::gui::Component* m_pStage = nullptr;
    std::shared_ptr<jqv::gui::Component> m_pParent;
    std::shared_ptr<jqv::gui::Component> m_pWindows;

private:
    // Lists the files the equipment icon, the board and the detail windows draw from. The pictures
    // are small plain colours, since their content does not matter beyond telling some of them
    // apart.
    void addEquipmentFiles()
    {
        resourcetest::StorageContents& files = package();
        files.file("gui/community/test/frame.png", png(16, 16, engine::Color4B(255, 255, 255, 255)));
        files.file("gui/Equipment/equipment_icon.lua", equipmenttest::iconLayout());
        files.file("gui/Equipment/equipment_board.lua", equipmenttest::boardLayout());
        files.file("system/color/jqvcolor.json", equipmenttest::kColors);
        files.file(equipmenttest::kLevelBackground, png(20, 10, engine::Color4B(0, 0, 0, 255)));
        // The kinds have one digit, so the fixed 0 in the name is enough: soubi_parts04.png to
        // soubi_parts09.png.
        for (int kind = 4; kind <= 9; ++kind) {
            files.file("gui/Equipment/soubi_parts0" + std::to_string(kind) + ".png",
                       png(8, 8, engine::Color4B(60, 60, 60, 255)));
        }
        for (int id = 1; id <= 7; ++id) {
            files.file("frame/" + std::to_string(id) + ".png", png(4, 4, engine::Color4B(200, 200, 0, 255)));
        }
        // An element has two backgrounds, for fire icon_back_fire.png in blue and
        // icon_back_fire_02.png in green, so a drawn pixel shows which of them was used.
        for (const char* element : {"dark", "light", "earth", "fire", "water", "wind", "all"}) {
            const std::string stem = std::string("gui/common_base/icon/icon_soubi/icon_back_") + element;
            files.file(stem + ".png", png(4, 4, engine::Color4B(0, 0, 200, 255)));
            files.file(stem + "_02.png", png(4, 4, engine::Color4B(0, 200, 0, 255)));
        }
        files.file("gui/Equipment/equipment_detail.lua", detailtest::detailLayout());
        files.file("gui/Equipment/equipment_skill_detail.lua", detailtest::skillDetailLayout());
        files.file("gui/Equipment/equipment_skill_detail_row.lua", detailtest::skillDetailRowLayout());
        files.file("gui/Equipment/equipment_cost.lua", detailtest::costLayout());
        files.file(jqv::garage::GarageStockCountView::kLayoutFile, garagetest::stockCountLayout(true));
        for (const std::string& path : detailtest::codePictures()) {
            files.file(path, png(8, 8, engine::Color4B(90, 90, 90, 255)));
        }
    }
};

} // namespace detailviewstest
