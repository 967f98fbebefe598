#pragma once

#include "hud/MenuContentWindow.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <functional>
#include <string>

namespace jqv {

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
class LabelTTF;
} // namespace gui

// The confirmation of a paid look change: the price, the own character's payment points and yes or
// no. Yes is offered only while the points cover the price; the answer goes to the caller before the
// closing animation.
class CharacterMakePaymentConfirm : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/characreate/make/guiCharacterMakePaymentConfirm.lua";
    static constexpr const char* kActionName = "PopUpDown";
    static constexpr float kCloseDuration = 0.15f;

    struct CreateParam {
        engine::Rect rect;
        std::function<void(bool)> callback;
        std::string name;
    };

    // Autoreleased; null when the layout or one of its parts is missing.
    static CharacterMakePaymentConfirm* create(const CreateParam& param);
    // Re-opens the open confirmation with the parameter and brings it to the front, or queues a new one.
    static void createOrOpen(const CreateParam& param);

    using MenuContentWindow::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void updateParam(const CreateParam& param);
    void setupPaymentPoint();
    void openUI();
    void closeUI();

    void onTapYes(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapNo(gui::Component* pSender, gui::EventArgs* pArgs);

    int getPrice() const { return m_price; }
    // The paid and the free points together, in 64 bits so that no sum wraps.
    static std::uint64_t ownedPoints();
    const std::string& getName() const { return m_name; }
    gui::LabelTTF* getPriceLabel() const { return m_pLabelPrice.get(); }
    gui::LabelTTF* getCountLabel() const { return m_pLabelCount.get(); }
    gui::LabelTTF* getConfirmLabel() const { return m_pLabelConfirm.get(); }
    gui::Group* getGroupBase() const { return m_pGroupBase.get(); }
    gui::Button* getYesButton() const { return m_pBtnYes.get(); }
    gui::Button* getNoButton() const { return m_pBtnNo.get(); }

protected:
    CharacterMakePaymentConfirm() = default;
    ~CharacterMakePaymentConfirm() override = default;

private:
    bool initComponent();
    void initPrice();
    void answer(bool yes);
    void onPopUpClose();

    std::function<void(bool)> m_callback;
    // Set by the first answer of an opening, so that a paid change is never asked for twice.
    bool m_answered = false;
    int m_price = 0;
    std::string m_name;
    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::LabelTTF> m_pLabelPrice;
    engine::RefPtr<gui::LabelTTF> m_pLabelCount;
    engine::RefPtr<gui::LabelTTF> m_pLabelConfirm;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Group> m_pGroupCount;
    engine::RefPtr<gui::Button> m_pBtnYes;
    engine::RefPtr<gui::Button> m_pBtnNo;
};

} // namespace jqv
