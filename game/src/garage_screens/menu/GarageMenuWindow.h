#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class Image9Slice;
} // namespace jqv::gui

namespace jqv::garage {

// The entrance to both garages: a pop-up with a tab per garage and a deposit and a take-out button.
// What differs between the garages sits in a behaviour, swapped with the tab. Before a deposit or
// take-out window opens the garage is brought in step with the server behind the loading overlay;
// the window then replaces the menu, and leaving it with the back button or key opens the equipment
// list again when the menu came from there. Main thread only.
class GarageMenuWindow : public MenuContentWindow {
public:
    enum OpenedBy : std::int32_t { kOpenedBy_Other = 0, kOpenedBy_ListEquipment = 1 };
    enum DisplayType : std::int32_t { kDisplayType_Garage = 0, kDisplayType_AccomplishedItemGarage = 1 };

    static constexpr const char* kLayoutFile = "gui/garage/garage_menu.lua";
    static constexpr const char* kSettingsTable = "garage_settings";
    static constexpr const char* kSyncErrorKey = "garage_settings.error_message.failed_sync";
    static constexpr int kCloseReasonBack = 1;
    static constexpr int kCloseAllFeaturePages = 10;
    static constexpr float kAnimationSeconds = 0.2f;
    static constexpr float kClosePauseSeconds = 0.05f;

    // One garage's side of the menu. A behaviour's garage event handler is registered for exactly its
    // lifetime.
    class Behaviour {
    public:
        explicit Behaviour(GarageMenuWindow& window) : m_window(window) {}
        virtual ~Behaviour() = default;
        Behaviour(const Behaviour&) = delete;
        Behaviour& operator=(const Behaviour&) = delete;

        virtual DisplayType getDisplayType() const = 0;
        virtual void openDepositWindow() = 0;
        virtual void openTakeOutWindow() = 0;
        virtual bool isUnsealGarage() const = 0;
        // true while the garage is not in step or syncing.
        virtual bool isNeedSyncGarage() const = 0;
        // Arms the one-shot ready and error callbacks and asks the garage to synchronise.
        virtual void syncGarage() = 0;
        virtual std::string getBackgroundPath() const = 0;
        virtual std::string getTitlePath() const = 0;
        // The keeper picture from the settings table; empty when the table's path is refused.
        virtual std::string getCharacterPath() const = 0;
        virtual gui::Button* getTargetSwitchButton() const = 0;

    protected:
        GarageMenuWindow& window() const { return m_window; }

    private:
        GarageMenuWindow& m_window;
    };
    class GarageBehaviour;
    class AccomplishedItemGarageBehaviour;

    // Null, logged, when the layout or one of its parts is missing.
    static GarageMenuWindow* create(const engine::Rect& rect, OpenedBy openedBy);
    // A keeper path of the settings table checked as a relative resource path; empty, with an Error
    // line naming the key, when it is refused.
    static std::string readPicturePath(const std::string& key);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, OpenedBy openedBy);
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    int shutdown() const override { return m_closing ? kShutdownBusy : kShutdownReady; }

    void switchDisplay(DisplayType type);
    bool isNeedSyncGarage() const;
    void syncGarage();
    void onSyncEnd();
    void onGarageReady();
    void onGarageSyncError();

    // Replaces the menu by a window of class T over the menu's rectangle.
    template <class T> void openWindow();

    void onSelectButtonDeposit(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonTakeOut(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSwitchDisplayTab(gui::Component* pSender, gui::EventArgs* pArgs);
    void onCloseWindow(gui::Component* pSender, gui::EventArgs* pArgs);

    const std::shared_ptr<Behaviour>& getBehaviour() const { return m_pBehaviour; }
    OpenedBy getOpenedBy() const { return m_openedBy; }
    bool hasPendingOpen() const { return static_cast<bool>(m_pendingOpen); }
    bool isShowingLoading() const { return m_isShowingLoading; }
    gui::Group* getPopupGroup() const { return m_pGroupPopup; }
    gui::Button* getButtonDeposit() const { return m_pButtonDeposit; }
    gui::Button* getButtonTakeOut() const { return m_pButtonTakeOut; }
    gui::Button* getButtonClose() const { return m_pButtonClose; }
    gui::Button* getButtonSwitchGarage() const { return m_pButtonSwitchGarage; }
    gui::Button* getButtonSwitchAccomplishedItemGarage() const
    {
        return m_pButtonSwitchAccomplishedItemGarage;
    }
    gui::Image9Slice* getBackground() const { return m_pImageBackground; }
    gui::Image* getTitleImage() const { return m_pImageTitle; }
    gui::Image* getCharacterImage() const { return m_pImageCharacter; }
    gui::Group* getSwitchGroup() const { return m_pGroupSwitch; }

private:
    using WindowCreation = std::function<bool(const engine::Rect&, const std::function<void(gui::Window*)>&)>;

    GarageMenuWindow() = default;
    ~GarageMenuWindow() override = default;

    bool fetchComponents();
    void replaceBackground(const std::string& path);
    void showTabs();
    void openDepositOrTakeOut(bool deposit);
    void replaceBy(const WindowCreation& creation);
    void onWindowOpened(gui::Window* pWindow);
    void startOpenAnimation();
    void startCloseAnimation();

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Group* m_pGroupPopup = nullptr;
    gui::Button* m_pButtonDeposit = nullptr;
    gui::Button* m_pButtonTakeOut = nullptr;
    gui::Button* m_pButtonClose = nullptr;
    gui::Button* m_pButtonBlackCurtain = nullptr;
    gui::Image9Slice* m_pImageBackground = nullptr;
    gui::Image* m_pImageTitle = nullptr;
    gui::Image* m_pImageCharacter = nullptr;
    gui::Group* m_pGroupSwitch = nullptr;
    gui::Button* m_pButtonSwitchGarage = nullptr;
    gui::Button* m_pButtonSwitchAccomplishedItemGarage = nullptr;
    OpenedBy m_openedBy = kOpenedBy_Other;
    std::function<void()> m_pendingOpen;
    std::shared_ptr<Behaviour> m_pBehaviour;
    // Set by this menu's own show of the counted overlay, cleared by its hide: the menu never takes
    // away another user's show.
    bool m_isShowingLoading = false;
    bool m_isSyncRunning = false;
    bool m_closing = false;
    // Keeps the menu alive from the opening of its window until that window's removal.
    engine::RefPtr<GarageMenuWindow> m_pKeptForOpenedWindow;
};

} // namespace jqv::garage
