/*
 * Stores the layouts, pictures and texts of the change and list screens as extra files, then hands
 * over to the detail fixture's own start. A derived test calls `startChange` once, from its
 * constructor or its body, and may replace any of the four window scripts.
 */
#pragma once

#include "../item_gui/detail/DetailWindowFixture.h"
#include "ChangeLayouts.h"

#include <string>

namespace changetest {

// The auto-select tests compare against these strings: `kAutoSelectRarity4` must read "SR",
// `kAutoSelectRarity9` "UR+" and the material option "Materials". The rarities stand in flag
// order, so counting from 0 "sr" is number 4 and "ur_plus" number 9.
constexpr const char* kTexts = R"({
    "equipment_texts": {
        "itemlist_option_text": {"content": {
            "rarity": {"n": "N", "n_plus": "N+", "r": "R", "r_plus": "R+", "sr": "SR", "sr_plus": "SR+",
                       "sr_sp": "SSR", "sr_sp_plus": "SSR+", "ur": "UR", "ur_plus": "UR+"},
            "material": "Materials"}},
        "sell_rarity_warning": "Rare items", "sell_money_warning": "Too much money",
        "sell_sixthsense_warning": "Sixth sense full", "sell_protect_error": "Protect failed before sale",
        "shop_texts": {
            "auto_select_warning_texts": {"limit_over": "Picked 100", "empty": "Nothing to pick"},
            "sell_result_texts": {"nothing_item": "No such item", "not_money_limit": "Money cap",
                                  "not_buy_protected_item": "Protected", "unknown": "Unknown error"}
        },
        "empty_text": "none",
        "core": {"unknown_text": "Unknown core", "empty_text": "No core"}
    }
})";

// The detail window's fixture with the change and list screens' layouts, pictures and texts.
class ChangeWindowFixture : public detailtest::DetailWindowFixture {
protected:
    // A test that needs a window with a part left out passes its own script for that window and
    // keeps the other defaults. The arguments are positional, so replacing the last one means
    // spelling out the first three.
    void startChange(const std::string& autoSelect = autoSelectLayout(),
                     const std::string& sellConfirm = sellConfirmLayout(),
                     const std::string& list = listLayout(), const std::string& change = changeLayout())
    {
        m_extra.file("gui/Equipment/equipment_list.lua", list);
        m_extra.file("gui/Equipment/equipment_change.lua", change);
        // The drop-down list gets a bare root group and cannot be replaced through the parameters.
        m_extra.file("gui/common_base/dropdown/DropDownList.lua",
                     Layout::script(Layout().sized("kGUI_Group", "root", 640, 900)));
        m_extra.file("gui/Equipment/item_autoselect_window.lua", autoSelect);
        m_extra.file("gui/Equipment/equipment_sell_confirm.lua", sellConfirm);
        for (const std::string& path : codePictures()) {
            m_extra.file(path, png(8, 8, engine::Color4B(120, 120, 120, 255)));
        }
        // Comes last so that the files above are in place when the detail fixture starts. `kTexts`
        // goes in here as the text data.
        startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(),
                    detailtest::skillDetailRowLayout(), detailtest::costLayout(), kTexts);
    }
};

} // namespace changetest
