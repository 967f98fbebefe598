/*
 * Prepares a fresh Lua state and an in-memory package for tests of the invitation reward icons,
 * and takes both down again. The constructor fills the package with layouts, pictures and the
 * number sheet; a test may then change it, and starting hands it to the picture fixture and adds a
 * root component. The package therefore has to be complete before the start, and the root exists
 * only after it. The reward builder makes matching protocol records whose gift icon id points at
 * the one gift picture in the package.
 */
#pragma once

#include "../../gui/NumberSheets.h"
#include "../../gui/PictureFixture.h"

#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "platform_hud/sns/AdvertisedApplicationRewardIcon.h"
#include "platform_hud/sns/AdvertisedApplicationRewardNotifyIcon.h"

#include "engine/lua/LuaEngine.h"
#include "protocol/shop_gift_avatar.h"

#include <string>

namespace snstest {

// The gift picture of the id (1, 2, 3) as a MultiID.
constexpr int kGiftIconID = (1 << 24) | (2 << 16) | 3;
// The path spells out the three parts of the id, padded to 3, 3 and 5 digits: 1, 2 and 3 give
// 001_002_00003. Change the id and this path together, or the icon looks for a picture the package
// does not hold.
constexpr const char* kGiftPicture = "gui/gift/001_002_00003.png";

// The content group is empty and has the icon's own 96 by 96 size, while both marks are present
// from the start, so showing or hiding them is left to the native side.
inline const char* kRewardIconLayout = R"(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "rewardIcon", isEnabledContentSize = true, contentSize = {96, 96},
        children = {
            { guiType = gui.kGUI_Group, name = "groupContent", isEnabledContentSize = true, contentSize = {96, 96} },
            { guiType = gui.kGUI_Image, name = "imageAcquired", resource = "gui/invitation/acquired.png" },
            { guiType = gui.kGUI_Image, name = "imageShadow", resource = "gui/invitation/shadow.png" },
        } })
end
)";

// The icon measures 120 by 120 around a 96 by 96 content group. No acquired or shadow image is
// declared, unlike in the reward icon's layout.
inline const char* kNotifyIconLayout = R"(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "notifyIcon", isEnabledContentSize = true, contentSize = {120, 120},
        children = {
            { guiType = gui.kGUI_Group, name = "groupContent", isEnabledContentSize = true, contentSize = {96, 96} },
        } })
end
)";

// The gift icon id is set whatever the amounts are, and rarity 4 and element 2 are fixed, so tests
// vary just the count, the two amounts and the item. Category and icon id default to 0 for rewards
// without an item.
inline GmClProto::t_AdvertisedApplicationRewardIconInfo reward(int count, int money, int gem,
                                                               int category = 0, int iconID = 0)
{
    GmClProto::t_AdvertisedApplicationRewardIconInfo info;
    info.iAdvertisedCount = count;
    info.giftIconID = kGiftIconID;
    info.iMoney = money;
    info.iGem = gem;
    info.tRewardItemIconInfo.iCategory = category;
    info.tRewardItemIconInfo.iIconID = iconID;
    info.tRewardItemIconInfo.iRarity = 4;
    info.tRewardItemIconInfo.element = GmClProto::element_type(2);
    return info;
}

// The GUI toolkit on the running scene with the invitation layouts, pictures and number sheet in the
// package; a test may replace a layout before `start`.
class SnsFixture : public PictureFixture {
protected:
    SnsFixture()
    {
        // The engine is a process-wide singleton, so an instance left by an earlier test is
        // dropped before the GUI bindings are opened on the new state. The layouts use those
        // bindings through jqv.gui.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        std::vector<numbersheets::Frame> digits = numbersheets::digits();
        m_package.file(jqv::sns::AdvertisedApplicationRewardIcon::kLayoutFile, kRewardIconLayout)
            .file(jqv::sns::AdvertisedApplicationRewardNotifyIcon::kLayoutFile, kNotifyIconLayout)
            .file("gui/invitation/acquired.png", png(20, 20, engine::Color4B(200, 0, 0, 255)))
            .file("gui/invitation/shadow.png", png(20, 20, engine::Color4B(0, 0, 0, 120)))
            .file(kGiftPicture, png(64, 64, engine::Color4B(0, 200, 0, 255)))
            .file(jqv::sns::AdvertisedApplicationRewardIcon::kMoneyNumberSheet,
                  numbersheets::sheetFile(digits))
            .file("gui/HUD/poro_number/digits.dds", numbersheets::textureFile());
    }

    ~SnsFixture() override
    {
        // A test that ended before the start has no root, hence the check. The root leaves the
        // scene while the window factory and the Lua engine still exist; both are ended after it.
        if (m_pRoot) {
            m_pRoot->removeFromParent();
        }
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    void start()
    {
        // The root is added after the package is handed over, since the scene it joins is set up
        // by that call.
        startWith(m_package);
        m_pRoot = addRoot();
    }

    resourcetest::StorageContents& package() { return m_package; }
    jqv::gui::Component& root() { return *m_pRoot; }

private:
    resourcetest::StorageContents m_package;
    // Null until the start, so root() may be called only afterwards. The destructor detaches the
    // component but does not delete it.
    jqv::gui::Component* m_pRoot = nullptr;
};

} // namespace snstest
