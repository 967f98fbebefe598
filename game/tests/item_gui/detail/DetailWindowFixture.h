/*
 * Sets up what the detail window needs to open in a test: layouts, pictures, texts, the skill
 * detail table, a render root for the window stack and a recorder for notices. The constructor
 * only prepares the skill table; a test or derived fixture calls startDetail, which fills the
 * package, starts the game parts and links the stack. After that, windows are requested, settle
 * runs the frames that carry the requests out, and stacked finds the result.
 */
#pragma once

#include "../../item/equipment/EquipmentGuiFixture.h"
#include "DetailLayouts.h"
#include "game/tests/garage/gui/StockCountLayout.h"

#include "game/testing/port/ScopedPort.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSkillDetailTable.h"
#include "item/port/ItemNoticePort.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "system/localize/LocalizeText.h"

#include <functional>
#include <string>
#include <vector>

namespace detailtest {

// Tests compare shown notices with these wordings, such as "Protect failed" and "Garage is full",
// so a changed text has to change there too.
constexpr const char* kTexts = R"({
    "equipment_texts": {
        "option": {
            "releaseLevel": "Opens at Lv %d", "no_releaseLevel": "Opens on release",
            "next_no_releaseLevel": "No more options", "fusion_release_operation_not": "Release not here"
        },
        "core": {"unknown_text": "Unknown core", "empty_text": "No core"},
        "empty_text": "none",
        "equipment_detail_protect_error": "Protect failed",
        "option_lot_error": "No option drawn: %d",
        "cannot_deposit_garage_reason": {
            "equiped": "It is equipped", "protected": "It is protected",
            "same_item_full": "Too many of it", "unique_item_full": "Garage is full"
        }
    }
})";

// The notices shown, with the dismiss callbacks kept for the test to run.
class NoticeRecorder : public jqv::ItemNoticePort {
public:
    // The recorder is handed over to the port, so it writes through references into lists of the
    // fixture, which the test can still read. Both lists have to outlive it.
    explicit NoticeRecorder(std::vector<std::string>& shown, std::vector<std::function<void()>>& dismissals)
        : m_shown(shown), m_dismissals(dismissals)
    {
    }
    void popUpMessage(const std::string& text) override { m_shown.push_back(text); }
    void popUpDismissable(const std::string& text, const std::function<void()>& dismissed) override
    {
        m_shown.push_back(text);
        // The callback is stored and not run, so the test chooses the moment of dismissal. Only
        // dismissable notices add one, so the indexes of the two lists need not match.
        m_dismissals.push_back(dismissed);
    }

private:
    std::vector<std::string>& m_shown;
    std::vector<std::function<void()>>& m_dismissals;
};

// The equipment icon's fixture with the detail layouts, their pictures and texts, the window stack on
// the scene and the skill detail table.
class DetailWindowFixture : public equipmenttest::EquipmentGuiFixture {
protected:
    DetailWindowFixture() { jqv::ItemSkillDetailTable::initialize(); }

    ~DetailWindowFixture() override
    {
        // The window stack lets go of the render root while m_pWindows still holds it, since
        // members are destroyed only after this body.
        jqv::gui::WindowManager::unlinkToRender();
        jqv::ItemSkillDetailTable::terminate();
        jqv::LocalizeText::terminate();
    }

    void startDetail(const std::string& detail = detailLayout(),
                     const std::string& skillDetail = skillDetailLayout(),
                     const std::string& row = skillDetailRowLayout(), const std::string& cost = costLayout(),
                     const std::string& texts = kTexts)
    {
        // Works on a copy of m_extra taken now, so files added to m_extra later have no effect.
        resourcetest::StorageContents package = m_extra;
        package.file("gui/Equipment/equipment_detail.lua", detail);
        package.file("gui/Equipment/equipment_skill_detail.lua", skillDetail);
        package.file("gui/Equipment/equipment_skill_detail_row.lua", row);
        package.file("gui/Equipment/equipment_cost.lua", cost);
        package.file(jqv::garage::GarageStockCountView::kLayoutFile, garagetest::stockCountLayout(true));
        package.file("json_resource/equipment_texts.json", texts);
        for (const std::string& path : codePictures()) {
            package.file(path, png(8, 8, engine::Color4B(90, 90, 90, 255)));
        }
        start(package, equipmenttest::iconLayout(), m_boardFile);
        // Reads the JSON file put in the package above, so it comes after start.
        jqv::LocalizeText::initialize({"./json_resource/equipment_texts.json"});
        m_pWindows = jqv::cc_make_shared(jqv::gui::Component::create());
        // The render root covers the screen, as the game's does.
        m_pWindows->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        m_pWindows->setContentSize(engine::Size(720.0F, 1280.0F));
        scene().addChild(m_pWindows.get(), 1);
        jqv::gui::WindowManager::linkToRender(m_pWindows);
        // Empties the log at the end of the set-up, so that a test sees only the entries made
        // after it.
        log().clear();
    }

    // Runs the queued window requests.
    void settle(int frames = 2) { harness().step(frames); }

    template <class T> std::shared_ptr<T> stacked() const
    {
        // Gives null when no window of the type is in the stack, which tests use to check that one
        // is gone.
        return jqv::gui::WindowManager::searchWindow<T>();
    }

    // Further files of the package and the board row's layout, set before `startDetail`.
    resourcetest::StorageContents m_extra;
    std::string m_boardFile = equipmenttest::boardLayout();
    std::shared_ptr<jqv::gui::Component> m_pWindows;
    std::vector<std::string> m_shown;
    std::vector<std::function<void()>> m_dismissals;
    // Declared after m_shown and m_dismissals because the recorder refers to both: they are built
    // before it and destroyed after it.
    testkit::ScopedPort<jqv::ItemNoticePort> m_notices{
        std::make_unique<NoticeRecorder>(m_shown, m_dismissals)};
};

} // namespace detailtest
