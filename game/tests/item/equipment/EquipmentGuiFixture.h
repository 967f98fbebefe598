/*
 * Prepares everything the icon and board tests draw with: a resource package, the tables the icons
 * read, a GUI toolkit with its Lua state, and owned items to show. The fixture's constructor sets
 * up Lua, the clock and a root component; a test then calls start, which fills the package, mounts
 * it and loads the tables, and the destructor takes all of it down. The tables and the clock are
 * global, so each load needs its matching terminate. File and table setup are free functions,
 * usable without the fixture.
 */
#pragma once

#include "../../gui/PictureFixture.h"
#include "EquipmentLayouts.h"

#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/ItemOne.h"
#include "item/ItemRarityInfoTable.h"
#include "item/ItemSrcOne.h"
#include "item/category/CategoryTable.h"
#include "sprite/color/JQVColor.h"

#include "base/json11/Json.h"
#include "engine/lua/LuaEngine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace equipmenttest {

// An owned item of the master record's values.
inline std::shared_ptr<jqv::ItemOne> item(jqv::uidItemUID uid, jqv::item::category::ID category, int iconId,
                                          int rarity = 1, int element = 0)
{
    // Each call makes a master record of its own, even for a repeated iconId. That number serves
    // as id, icon and name alike: 5 gives the name "Item5".
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->id = jqv::MultiID(static_cast<std::uint32_t>(iconId));
    pSrc->iconID = iconId;
    pSrc->category = category;
    pSrc->rarity = rarity;
    pSrc->element = element;
    pSrc->cost = 7;
    pSrc->name = "Item" + std::to_string(iconId);
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    pItem->level = 12;
    pItem->levelCap = 50;
    return pItem;
}

using PictureMaker = std::function<std::string(int width, int height, const engine::Color4B& color)>;

// Shared by the code that adds the file and by the wait in start, which would run to its frame
// limit if the two paths differed.
constexpr const char* kColorFile = "system/color/jqvcolor.json";

// The icon and board layouts, the colours and the pictures an icon draws, made by `png`.
inline void addIconFiles(resourcetest::StorageContents& package, const PictureMaker& png,
                         const std::string& iconFile = iconLayout(),
                         const std::string& boardFile = boardLayout())
{
    package.file("gui/Equipment/equipment_icon.lua", iconFile);
    package.file("gui/Equipment/equipment_board.lua", boardFile);
    package.file(kColorFile, kColors);
    package.file(kLevelBackground, png(20, 10, engine::Color4B(0, 0, 0, 255)));
    // The same seven paths that rarityFile names as frame pictures, from "frame/1.png" to
    // "frame/7.png".
    for (int id = 1; id <= 7; ++id) {
        package.file("frame/" + std::to_string(id) + ".png", png(4, 4, engine::Color4B(200, 200, 0, 255)));
    }
    const char* const kElements[] = {"dark", "light", "earth", "fire", "water", "wind", "all"};
    // Two pictures for each element, for example icon_back_fire.png in blue and
    // icon_back_fire_02.png in green, so a test can tell by colour which one was drawn.
    for (const char* element : kElements) {
        const std::string stem = std::string("gui/common_base/icon/icon_soubi/icon_back_") + element;
        package.file(stem + ".png", png(4, 4, engine::Color4B(0, 0, 200, 255)));
        package.file(stem + "_02.png", png(4, 4, engine::Color4B(0, 200, 0, 255)));
    }
    for (const char* mark : {"result03_parts06.png", "result03_parts07.png"}) {
        package.file(std::string("gui/common_base/icon/icon_soubi/") + mark,
                     png(4, 4, engine::Color4B(255, 0, 0, 255)));
    }
}

// The categories, the rarities and the colours the icons read; the colours come once their file is
// cached.
inline void loadIconTables()
{
    jqv::item::category::CategoryTable::readJson(kCategories);
    jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
    std::string error;
    jqv::ItemRarityInfoTable::parse(json11::Json::parse(rarityFile(), error));
    jqv::JQVColor::initialize();
}

// Takes the tables of `loadIconTables` down again.
inline void terminateIconTables()
{
    // Takes the tables down in the reverse of the order in which they were loaded.
    jqv::JQVColor::terminate();
    jqv::ItemRarityInfoTable::terminate();
    jqv::item::category::CategoryTable::terminate();
}

// The GUI toolkit over a package with the icon and board layouts, pictures, colours, the rarity table
// and the categories.
class EquipmentGuiFixture : public PictureFixture {
protected:
    EquipmentGuiFixture()
    {
        // Drops any Lua state left by an earlier test, so that the bindings are opened on a new
        // one and no globals carry over.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        m_pRoot = jqv::cc_make_shared(addRoot());
    }

    ~EquipmentGuiFixture() override
    {
        // The destructor also runs for a test that never called start, so the terminates below
        // must cope with tables that were not loaded.
        m_pRoot->removeFromParent();
        terminateIconTables();
        jqv::GameTimer::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    void start(resourcetest::StorageContents package = resourcetest::StorageContents(),
               const std::string& iconFile = iconLayout(), const std::string& boardFile = boardLayout())
    {
        // The files have to be in the package before it is mounted, and the tables come after that
        // because the colours are read from it.
        addIconFiles(
            package,
            [](int width, int height, const engine::Color4B& color) { return png(width, height, color); },
            iconFile, boardFile);
        startWith(package);
        loadIconTables();
        harness().runUntil([] { return jqv::ResourceManager::isCached(kColorFile); }, 500);
        harness().step(2);
        // Lines logged during setup are dropped, so a test's log checks see only what it caused
        // itself.
        log().clear();
    }

    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

} // namespace equipmenttest
