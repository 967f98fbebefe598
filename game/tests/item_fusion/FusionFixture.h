/*
 * Sets up what tests of the fusion windows need: layouts, pictures, texts, categories, owned items
 * and notify pop-ups. A test first makes its choices, such as pictures to leave out, other texts
 * or the pop-up files, because startFusion writes the files and starts the detail window's fixture
 * from them. After that, own fills the item boxes and startNotices brings up the pop-ups. Much of
 * this lives in static objects, which the destructor puts back.
 */
#pragma once

#include "../item_gui/detail/DetailWindowFixture.h"
#include "FusionLayouts.h"

#include "gui/Label.h"
#include "hud/NotifyWindow.h"
#include "item/FusionItemOne.h"
#include "item/ItemBoxManager.h"
#include "item/ItemExpTable.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item_fusion/FusionBonusParam.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"
#include "testing/files/SourcePath.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The fusion windows' fixture over the detail window's, with owned items.
namespace fusiontest {

// An item with one option core of the name and one skill core per line.
inline jqv::FusionItemOne optioned(const std::string& name, const std::vector<std::string>& lines)
{
    // An empty name adds no option core at all, not a core without a name. The item is filled
    // completely before FusionItemOne is built from it.
    jqv::ItemOne item(std::make_shared<jqv::ItemSrcOne>());
    if (!name.empty()) {
        jqv::CoreDetail core;
        core.name = name;
        item.coreDetails.push_back(core);
    }
    for (const std::string& line : lines) {
        jqv::CoreSkill skill;
        skill.name = line;
        item.coreInfo.skills.push_back(skill);
    }
    return jqv::FusionItemOne(item);
}

// An owned item of the fixture categories.
inline std::shared_ptr<jqv::ItemOne> ownedItem(jqv::uidItemUID uid, jqv::item::category::ID category,
                                               int rarity, std::uint32_t fusedExp = 0)
{
    // The third argument is derived from the uid, so uid 7 gives 107 and items with different uids
    // can be told apart by it.
    auto pItem = equipmenttest::item(uid, category, static_cast<int>(100 + uid), rarity);
    pItem->fusedExp = fusedExp;
    return pItem;
}

// The detail window's fixture with the fusion layouts, pictures and texts, the fusion categories and
// an owned inventory seen through a working inventory.
class FusionFixture : public detailtest::DetailWindowFixture {
protected:
    ~FusionFixture() override
    {
        // The pop-ups end while their hosts are still in the scene. This runs even for tests that
        // never called startNotices, whereas the hosts are null in that case and are skipped.
        jqv::NotifyWindow::terminate();
        for (const auto& pHost : {m_pNotifyHost, m_pSystemHost}) {
            if (pHost) {
                pHost->removeFromParent();
            }
        }
        // The working inventory follows the item boxes, so it is let go before the box manager
        // ends. The manager is checked first because a test may never have called own.
        m_pInventory.reset();
        if (jqv::ItemBoxManager::isInitialized()) {
            jqv::ItemBoxManager::terminate();
        }
        // These two tables are shared by the whole process. Left filled, they would change the
        // experience and level results of later tests.
        jqv::FusionBonusParam::getInstance().replace({}, {}, {}, {}, 0);
        jqv::ItemExpTable::getInstance().setExpTable(GmClProto::item_exp2level_table());
    }

    // Every fusion layout, each replaced by the test's text where one is given.
    void startFusion(const std::vector<std::pair<std::string, std::string>>& replaced = {})
    {
        std::vector<std::pair<std::string, std::string>> files = {
            {"gui/fusion/grow/guiFusionGrowExpGauge.lua", gauge()},
            {"gui/fusion/grow/guiFusionGrowBaseItem.lua", growBaseItem()},
            {"gui/fusion/extend/guiFusionExtendBaseItem.lua", extendBaseItem()},
            {"gui/fusion/extend/guiFusionExtendSampleItem.lua", sampleItem()},
            {"gui/fusion/grow/guiFusionGrowConfirm.lua", growConfirm()},
            {"gui/fusion/guiFusionConfirmationRarity.lua", confirmRarity()},
            {"gui/fusion/guiFusionStatusView.lua", statusView()},
            {"gui/fusion/grow/guiFusionGrowResultExpGauge.lua", resultGauge()},
            {"gui/fusion/grow/guiFusionGrowResultSkillFrame.lua", resultSkillFrame()},
            {"gui/fusion/grow/guiFusionGrowOptionFrameOne.lua", optionFrameOne()},
            {"gui/fusion/grow/guiFusionGrowOptionFrame.lua", optionFrame()},
            {"gui/fusion/grow/guiFusionGrowOptionSkillFrame.lua", optionSkillFrame()},
            {"gui/fusion/grow/guiFusionGrowOptionResult.lua", optionResult()},
            {"gui/fusion/grow/guiFusionGrowResult.lua", growResult()},
            {"gui/fusion/extend/guiFusionExtendResult.lua", extendResult()},
            {"gui/fusion/menu/guiFusionMenu.lua", fusionMenu()},
        };
        // A replacement applies only if its path equals a listed one exactly; with another path it
        // has no effect and gives no error. If the same path is given twice, the last text wins.
        for (auto& [path, text] : files) {
            for (const auto& [replacedPath, replacedText] : replaced) {
                if (path == replacedPath) {
                    text = replacedText;
                }
            }
            m_extra.file(path, text);
        }
        int shade = 0;
        for (const std::string& path : backgrounds()) {
            // Each background gets its own red value, 40, 80 and so on, so that pictures can be
            // told apart by colour. The value is cut to eight bits, so a seventh would wrap from
            // 280 to 24.
            m_extra.file(path,
                         png(6, 6, engine::Color4B(static_cast<std::uint8_t>(40 * ++shade), 10, 10, 255)));
        }
        m_extra.file("gui/fusion/gousei03_popup_sozaidodai.png", png(8, 8, engine::Color4B(10, 90, 10, 255)));
        m_extra.file("gui/fusion/grow/gousei04_popup_skill.png", png(8, 8, engine::Color4B(90, 90, 10, 255)));
        for (const auto& [path, colour] : extendPictures()) {
            // A picture named in m_missingPictures is not written, which lets a test see how a
            // window copes without it.
            if (std::find(m_missingPictures.begin(), m_missingPictures.end(), path) ==
                m_missingPictures.end()) {
                // The two frame pictures have "popup_up" in their path and are made 400 × 124. The
                // remaining ones are icons of 30 × 30.
                m_extra.file(path, png(path.find("popup_up") != std::string::npos ? 400 : 30,
                                       path.find("popup_up") != std::string::npos ? 124 : 30, colour));
            }
        }
        m_extra.file("json_resource/fusion_texts.json", m_fusionTexts);
        // The content is only a placeholder word. What matters is that a file exists under the
        // path of the pop-up sound.
        m_extra.file(effectPath(jqv::MultiID(std::string(kPopUpSound))), "sound");
        // A layout file runs again only under another path, so each start reads its own fixtures.
        jqv::gui::WindowFactory::terminate();
        startDetail();
        // The detail window's texts are loaded together with the fusion texts, because the fusion
        // windows are tested on top of that fixture.
        jqv::LocalizeText::initialize(
            {"./json_resource/equipment_texts.json", "./json_resource/fusion_texts.json"});
        jqv::item::category::CategoryTable::readJson(kCategories);
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        // Cleared last, so a test that looks at the log finds only the lines written after the
        // start.
        log().clear();
    }

    // The owned inventory holds the items, and the working inventory follows it.
    void own(const std::vector<std::shared_ptr<jqv::ItemOne>>& items)
    {
        // The order matters: the manager has to exist before it can be told about its boxes, and
        // the inventory box before it can take items. The working inventory is built last, over
        // boxes that are already filled.
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_WEAPON});
        // receiveInfo takes its list by move, so a copy is handed over. The copy holds the same
        // item objects, which means the caller's pointers still refer to the items in the box.
        std::vector<std::shared_ptr<jqv::ItemOne>> bag = items;
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(bag));
        m_pInventory = std::make_shared<jqv::WorkingItemInventory>(
            std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>());
    }

    std::shared_ptr<jqv::ShallowItemInfo> info(jqv::uidItemUID uid) const
    {
        // Needs own to have run, since the working inventory is null before that. Only the
        // inventory box is searched, so an item in the weapon box is not found here.
        return m_pInventory->findItemInfo({jqv::ITEM_BOX_TYPE_INVENTORY}, uid);
    }

    static void expTable(const std::vector<unsigned>& entries)
    {
        // The table replaces the shared one as a whole, with the entries in the order given. The
        // destructor sets an empty table again.
        GmClProto::item_exp2level_table table;
        for (const unsigned entry : entries) {
            table.add(entry);
        }
        jqv::ItemExpTable::getInstance().setExpTable(table);
    }

    std::string pictureOf(const jqv::gui::Component& root, const std::string& name) const
    {
        auto* pImage = root.findChildComponentByName<jqv::gui::Image>(name);
        // The marker text makes a missing image readable in a failed comparison and keeps it apart
        // from an image whose path is empty.
        return pImage ? pImage->getResourcePath() : std::string("<none>");
    }

    // The notify pop-up layouts and pictures for the next start; `startNotices` after it shows them.
    void addNoticeFiles()
    {
        for (const char* set : {"BtnNone", "BtnOK", "BtnYesNo"}) {
            // The pop-up layouts are read from the source tree and not written by hand, so the
            // tests run with the layouts that the game uses. A file that cannot be opened gives an
            // empty text.
            std::ifstream in(testkit::sourcePath(VARDEL_HUD_LAYOUT_DIR) + "/NotifyPopupWindow_" + set +
                             ".lua");
            std::ostringstream text;
            text << in.rdbuf();
            m_extra.file(std::string("gui/notify/NotifyPopupWindow_") + set + ".lua", text.str());
        }
        m_extra.file("gui/notify/frame.png", png(30, 30, engine::Color4B(30, 30, 50, 235)))
            .file("gui/notify/line.png", png(30, 6, engine::Color4B(120, 120, 160, 255)))
            .file("gui/notify/mark.png", png(50, 50, engine::Color4B(120, 120, 200, 60)))
            .file("gui/notify/button.png", png(150, 60, engine::Color4B(40, 150, 70, 255)))
            .file("gui/notify/touch.png", png(4, 4, engine::Color4B(0, 0, 0, 0)));
    }

    void startNotices()
    {
        m_pNotifyHost = jqv::cc_make_shared(jqv::gui::Component::create());
        m_pSystemHost = jqv::cc_make_shared(jqv::gui::Component::create());
        // Beside the test's root, which some tests expect to hold only what they add.
        scene().addChild(m_pNotifyHost.get(), 2);
        scene().addChild(m_pSystemHost.get(), 3);
        // The window gets plain pointers, while the fixture's members keep the hosts alive. The
        // destructor therefore ends the window before it takes the hosts away.
        jqv::NotifyWindow::initialize(m_pNotifyHost.get(), m_pSystemHost.get());
    }

    // The texts of the notify pop-ups open now, oldest first.
    static std::vector<std::string> popUpTexts()
    {
        std::vector<std::string> texts;
        // A missing layer or one without children gives an empty list, so this can be called
        // before any pop-up has opened. A child without a "LabelMsg" label is passed over and does
        // not count.
        jqv::gui::Button* pLayer = jqv::NotifyWindow::getAddTargetLayer(0);
        if (pLayer && pLayer->getChildComponents()) {
            for (const auto& pChild : *pLayer->getChildComponents()) {
                if (auto* pLabel = pChild->findChildComponentByName<jqv::gui::Label>("LabelMsg")) {
                    texts.push_back(pLabel->getText());
                }
            }
        }
        return texts;
    }

    // The extend result's frame and icon pictures.
    static std::vector<std::pair<std::string, engine::Color4B>> extendPictures()
    {
        // Each picture has its own colour, so that a mix-up can be seen in what is drawn. Entries
        // in m_missingPictures must match these paths exactly.
        return {{"gui/fusion/extend/evolution04_popup_up01.png", engine::Color4B(40, 120, 200, 255)},
                {"gui/fusion/extend/evolution04_popup_up02.png", engine::Color4B(200, 120, 40, 255)},
                {"gui/fusion/grow/gousei02_parts08.png", engine::Color4B(250, 250, 60, 255)},
                {"gui/fusion/extend/evolution04_popup_parts01.png", engine::Color4B(250, 60, 200, 255)},
                {"gui/fusion/extend/evolution04_popup_parts02.png", engine::Color4B(60, 250, 120, 255)}};
    }

    // Pictures of `extendPictures` that the next start leaves out.
    std::vector<std::string> m_missingPictures;
    // The "fusion_texts" table of the next start.
    std::string m_fusionTexts = kTexts;
    // Null until own is called.
    std::shared_ptr<jqv::WorkingItemInventory> m_pInventory;
    // Separate from the calculator that own creates for the working inventory, so a test can use
    // it without any owned items.
    jqv::ItemPassiveSkillEnhancementStatusCalculator m_calculator;
    // Both hosts stay null unless startNotices has run, and the destructor relies on that to know
    // whether there is anything to remove.
    std::shared_ptr<jqv::gui::Component> m_pNotifyHost;
    std::shared_ptr<jqv::gui::Component> m_pSystemHost;
};

} // namespace fusiontest
