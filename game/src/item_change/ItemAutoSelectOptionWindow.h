#pragma once

#include "gui/Component.h"
#include "hud/MenuContentWindow.h"
#include "item/equipment/board/ItemAutoSelectOptionFlag.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class Image9Slice;
class LabelTTF;
class ToggleButton;
} // namespace jqv::gui

namespace jqv {

// Which items an automatic selection may pick: one rarity ceiling, chosen like a radio button, and
// options that toggle freely. The choice goes back to the opener's callback when the window closes;
// nothing is sent. Made once; closing moves it to the back of the window stack for the next opening.
class ItemAutoSelectOptionWindow : public MenuContentWindow {
public:
    using ItemAutoSelectOptionFlag = jqv::ItemAutoSelectOptionFlag;
    using Flags = ItemAutoSelectOptionFlags;

    static constexpr const char* kLayoutFile = "gui/Equipment/item_autoselect_window.lua";
    static constexpr const char* kTextTable = "equipment_texts";

    enum OptionWindowType : int {
        kOptionWindowType_Setting = 0,
        kOptionWindowType_Other = 1,
    };

    struct CloseParam {
        Flags flags;
    };

    struct CreateParam {
        OptionWindowType type = kOptionWindowType_Setting;
        Flags current;
        std::vector<ItemAutoSelectOptionFlag> rarities;
        std::vector<ItemAutoSelectOptionFlag> others;
        std::function<void(const CloseParam&)> callback;
    };

    // One option: a check box with the option's text beside it.
    class ItemAutoSelectOptionToggleButton : public gui::Component {
    public:
        using Callback = std::function<void(const ItemAutoSelectOptionFlag&)>;

        static constexpr const char* kFont = "Arial";
        static constexpr float kFontSize = 24.0F;
        static constexpr const char* kOffPicture = "gui/common_base/checkbox01.png";
        static constexpr const char* kOnPicture = "gui/common_base/checkbox02.png";
        static constexpr float kLabelGap = 20.0F;

        struct CreateParam {
            ItemAutoSelectOptionFlag flag = kAutoSelectRarity0;
            Callback callback;
        };

        static ItemAutoSelectOptionToggleButton* create(const CreateParam& param);

        using gui::Component::update;

        void onEnter() override;
        void onExit() override;
        void update(const CreateParam& param);
        void setCheckSelected(bool selected, bool lock);
        // true when the check box exists and is ticked, false otherwise.
        bool isCheckSelected() const;
        void clear();
        void onTap(gui::Component* pSender, gui::EventArgs* pArgs);

        ItemAutoSelectOptionFlag getFlag() const { return m_flag; }
        const std::string& getText() const { return m_text; }
        gui::ToggleButton* getCheckBox() const { return m_pCheckBox.get(); }
        gui::LabelTTF* getLabel() const { return m_pLabel.get(); }

    protected:
        ItemAutoSelectOptionToggleButton() = default;
        ~ItemAutoSelectOptionToggleButton() override;

    private:
        using gui::Component::init;
        bool init(const CreateParam& param);
        bool initLabelText();
        bool initToggleButton();

        engine::RefPtr<gui::ToggleButton> m_pCheckBox;
        engine::RefPtr<gui::LabelTTF> m_pLabel;
        std::string m_text;
        ItemAutoSelectOptionFlag m_flag = kAutoSelectRarity0;
        Callback m_callback;
    };

    using Buttons = std::vector<engine::RefPtr<ItemAutoSelectOptionToggleButton>>;

    // The toggle's text of a flag; empty for a flag outside the table.
    static std::string getFlagText(ItemAutoSelectOptionFlag flag);
    // The title picture of a window type; empty for another type.
    static std::string getTitlePath(OptionWindowType type);

    static void createOrOpen(const CreateParam& param);
    static ItemAutoSelectOptionWindow* create(const CreateParam& param);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    using MenuContentWindow::update;
    void update(const CreateParam& param);
    void updateTitle(OptionWindowType type);
    void onTapRarities(const ItemAutoSelectOptionFlag& flag);
    void openUI();
    void closeUI();
    void onCloseWindow();

    const Buttons& getRarityButtons() const { return m_rarityButtons; }
    const Buttons& getOtherButtons() const { return m_otherButtons; }
    gui::Component* getPart(const std::string& name) const;

protected:
    ItemAutoSelectOptionWindow() = default;
    ~ItemAutoSelectOptionWindow() override = default;

private:
    using MenuContentWindow::init;
    bool init(const CreateParam& param);
    bool initComponent();
    void updateContent(const std::vector<ItemAutoSelectOptionFlag>& offered, Flags current, Buttons& buttons,
                       gui::Group& group, bool lock,
                       const ItemAutoSelectOptionToggleButton::Callback& handler);
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);

    float m_baseHeight = 0.0F;
    std::function<void(const CloseParam&)> m_callback;
    Buttons m_rarityButtons;
    Buttons m_otherButtons;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Group* m_pGroupBase = nullptr;
    gui::Image9Slice* m_pBackground = nullptr;
    gui::Image* m_pTitle = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    gui::Button* m_pBackdropButton = nullptr;
    gui::Group* m_pContent = nullptr;
    gui::Group* m_pRarities = nullptr;
    gui::Group* m_pOthers = nullptr;
    gui::Image9Slice* m_pContentLine = nullptr;
};

} // namespace jqv
