#pragma once

#include "hud/MenuContentWindow.h"
#include "item_favorite/FavoriteNameInputDelegate.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class EventArgs;
class TextInput;
} // namespace jqv::gui

namespace jqv {

// Asks for the name a set is saved under. Every close confirms: the callback gets the text once, at
// the end of the closing motion.
class FavoriteOperationNameEdit : public MenuContentWindow {
public:
    using NameInputDelegate = FavoriteNameInputDelegate;
    using ResultCallback = std::function<void(const std::string&)>;

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_favorite_operation_nameedit.lua";
    // A name holds at most this many UTF-8 characters.
    static constexpr std::size_t s_nameLimit = 8;

    // Reopens the open window with the name and the new callback (the previous one is dropped), or
    // queues its creation.
    static void createOrOpen(const engine::Rect& rect, const std::string& name,
                             const ResultCallback& callback);
    // Autoreleased; null when the layout or a part is missing.
    static FavoriteOperationNameEdit* create(const engine::Rect& rect, const std::string& name,
                                             const ResultCallback& callback);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const std::string& name, const ResultCallback& callback);
    void setInfo(const std::string& name, const ResultCallback& callback);
    void openUI();
    void closeUI();
    // Cuts the text to the name limit; sends nothing and stays open.
    void editingReturn(gui::TextInput* pSender);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Component* getBase() const { return m_pBase; }
    gui::Button* getCloseButton() const { return m_pCloseButton; }
    gui::Button* getEditButton() const { return m_pEditButton; }
    gui::TextInput* getTextInput() const { return m_pTextInput; }

protected:
    FavoriteOperationNameEdit() = default;
    ~FavoriteOperationNameEdit() override;

private:
    void setHandlers(bool armed);
    void onSelectCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectEditButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackPopupCloseEnd();

    ResultCallback m_callback;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Component* m_pBase = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    gui::Button* m_pEditButton = nullptr;
    gui::TextInput* m_pTextInput = nullptr;
    engine::RefPtr<NameInputDelegate> m_pDelegate;
};

} // namespace jqv
