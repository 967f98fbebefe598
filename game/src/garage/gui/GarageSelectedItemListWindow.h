#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv {
class EquipmentIcon;
class ItemOne;
namespace gui {
class Button;
class EventArgs;
class Image9Slice;
class Label;
class ScrollArea;
} // namespace gui
} // namespace jqv

namespace jqv::garage {

// The pop-up grid of the items about to move, five to a row, with a confirmation and a caution
// text, a decide and a cancel button; it answers its opener through the opener's event. The
// variants fill the grid and carry out the move. Main thread only.
class GarageSelectedItemListWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/garage/garage_selected_item_list.lua";
    static constexpr float kAnimationSeconds = 0.2f;
    static constexpr float kClosePauseSeconds = 0.05f;
    static constexpr std::size_t kIconsPerRow = 5;
    static constexpr std::size_t kMinimumSlots = 20;

    enum ResultState : int { kCancelled = 0, kDone = 1 };

    struct Event {
        ResultState resultState = kCancelled;
        std::function<void(const std::shared_ptr<Event>&)> callback;
    };

    struct OpenInfo {
        virtual ~OpenInfo() = default;

        std::shared_ptr<Event> pEvent;
        bool iconsTouchable = false;
    };

    // Null, logged, when the layout or one of its parts is missing; null without an open info.
    static GarageSelectedItemListWindow* create(const engine::Rect& rect,
                                                const std::shared_ptr<OpenInfo>& pOpenInfo);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<OpenInfo>& pOpenInfo);
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    int shutdown() const override { return m_closing ? kShutdownBusy : kShutdownReady; }
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    virtual void onSelectButtonCancel(gui::Component* pSender, gui::EventArgs* pArgs);
    virtual void onSelectButtonDecision(gui::Component* pSender, gui::EventArgs* pArgs);
    virtual void onSelectItemIcon(gui::Component* pSender, gui::EventArgs* pArgs);

    void setupItemIcons(const std::vector<std::shared_ptr<ItemOne>>& items);
    void setOperationEnabled(bool enabled);
    // A close asked while the window was not closeable runs once it becomes closeable.
    void setCloseable(bool closeable);
    void dispatchEvent(ResultState state);

    const std::vector<std::shared_ptr<EquipmentIcon>>& getIcons() const { return m_icons; }
    gui::ScrollArea* getIconScrollArea() const { return m_pScrollArea; }
    gui::Button* getButtonCancel() const { return m_pButtonCancel; }
    gui::Button* getButtonDecision() const { return m_pButtonDecision; }
    bool isCloseable() const { return m_closeable; }

protected:
    // The layout file and the failure texts of one garage's list.
    struct Texts {
        const char* layoutFile;
        const char* loadFailure;
        const char* componentFailure;
    };
    static const Texts kGarageTexts;

    explicit GarageSelectedItemListWindow(const Texts& texts = kGarageTexts) : m_texts(texts) {}
    ~GarageSelectedItemListWindow() override;

    // Shows the move's outcome in a notice whose OK reports done and closes the list; the list is
    // closeable again.
    void showMoveOutcome(bool succeeded, const std::string& successText, const std::string& errorText);

    const std::shared_ptr<OpenInfo>& getOpenInfo() const { return m_pOpenInfo; }
    gui::Label* getConfirmLabel() const { return m_pLabelConfirm; }
    gui::Label* getCautionLabel() const { return m_pLabelCaution; }
    void startOpenAnimation();
    // Queues the close of this window's own class on the window stack.
    virtual void queueClose();

private:
    void startCloseAnimation();

    Texts m_texts;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pButtonCancel = nullptr;
    gui::Button* m_pButtonDecision = nullptr;
    gui::ScrollArea* m_pScrollArea = nullptr;
    gui::Label* m_pLabelConfirm = nullptr;
    gui::Label* m_pLabelCaution = nullptr;
    gui::Button* m_pButtonBlackCurtain = nullptr;
    gui::Image9Slice* m_pImageBackground = nullptr;
    std::vector<std::shared_ptr<EquipmentIcon>> m_icons;
    std::shared_ptr<OpenInfo> m_pOpenInfo;
    bool m_closeable = true;
    bool m_closeRequested = false;
    bool m_closing = false;
};

} // namespace jqv::garage
