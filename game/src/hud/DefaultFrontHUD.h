#pragma once

#include "base/event/EventDispatcher.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <memory>

namespace jqv {

class BattleCounterPart;
class EPStatusBarPart;
class InformationBar;

namespace menu::main {
class SelectorView;
}

// The front head-up display of the field and of battles: the information bar with the EP bar and a
// battle's counter on top, the target area where the main windows open, and the main menu board
// below, shown only under windows that ask for it.
class DefaultFrontHUD : public gui::Window {
public:
    enum ViewMode : int { kViewMode_Field = 0, kViewMode_Battle = 1 };
    enum EventType : int { kFrontHudEvent_Opened = 0, kFrontHudEvent_Closed = 1 };
    using EventCallback = std::function<void(void*)>;
    using Dispatcher = EventDispatcher<EventType, EventCallback>;

    static constexpr int kInformationBarZOrder = 11;
    static constexpr int kTargetAreaZOrder = 10;
    static constexpr int kMainMenuZOrder = 10;
    static constexpr int kEPStatusBarZOrder = 100;
    static constexpr float kEPStatusBarX = 232.0F;
    static constexpr float kEPStatusBarY = 38.0F;
    static constexpr float kCounterScale = 0.95F;

    static Dispatcher event;

    static DefaultFrontHUD* getInstance();
    static bool isInitialize() { return s_instance != nullptr; }
    // Where windows open: the target rectangle, or the whole window without a front HUD (never creates one).
    static engine::Rect getTargetRectOrWindow();
    static bool initialize();
    static bool terminate();
    static DefaultFrontHUD* create(ViewMode mode);

    using gui::Window::init;
    virtual bool init(ViewMode mode);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setupLayout();
    void updateView(ViewMode mode);
    bool isViewModeBattle() const { return m_viewMode == kViewMode_Battle; }
    engine::Rect getTargetRect() const;
    engine::Size getInfoBarSize() const;
    engine::Size getHomeBarSize() const;

    void informationVisibleShopBtn(bool show);
    void informationVisibleCommunityBtn(bool show);
    void informationVisibleTrophyBtn(bool show);
    void informationVisibleTimerBtn(bool show, bool touchable);
    void visibleOn(engine::Ref* pObject = nullptr);
    void visibleOff(engine::Ref* pObject = nullptr);

    void setCurrentEP(int ep);
    void setMaximumEP(int ep);
    void updateHudInfo(engine::Ref* pObject = nullptr);
    engine::Vec2 getEPStatusBarPositionOnHUD() const;

    void addDeathLimitCounter(unsigned first, unsigned second);
    void activateDeathLimitCounter();
    void stepDeathLimitCounter();
    void removeDeathLimitCounter();
    void addRemainingLivesCounter(unsigned first, unsigned second);
    void activateRemainingLivesCounter();
    void stepRemainingLivesCounter(unsigned first, unsigned second);
    void removeRemainingLivesCounter();
    void playStayTimePenalty();

    void callbackEventWindowCreate(const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs);
    void callbackEventWindowBringToFront(const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs);
    void callbackEventWindowClose(const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs);
    void onUpdateEventFlags(engine::Ref* pObject = nullptr);
    void checkIconSeals();

    // The window openers.
    void openCommunity();
    void closeCommunity();
    void openTrophy();
    static void closeTrophy();
    void openQuestList(engine::Ref* pInfo);
    static void closeQuestList();
    void openQuestChapterList(engine::Ref* pInfo);
    void closeQuestChapterList();
    void openQuestDetail(engine::Ref* pInfo);
    static void closeQuestDetail();
    void openCharacterStatus(engine::Ref* pCharInfo);
    void closeCharacterStatus();
    void openCommunityJoin(engine::Ref* pInfo);
    void registerMainMenuSelectorEvent();
    void unregisterMainMenuSelectorEvent();

    InformationBar* getInformationBar() const { return m_pInformationBar.get(); }
    menu::main::SelectorView* getMainMenu() const { return m_pMainMenu.get(); }
    gui::Component* getTargetArea() const { return m_pTargetArea.get(); }
    EPStatusBarPart* getEPStatusBar() const { return m_pEPStatusBar; }
    BattleCounterPart* getDeathLimitCounter() const { return m_pDeathLimitCounter.get(); }
    BattleCounterPart* getRemainingLivesCounter() const { return m_pRemainingLivesCounter.get(); }

    // Written every frame by the field scene's tutorial update; `m_isWindowOpen` also by the
    // view and the openers. The back HUD reads them.
    bool m_isEquipTutorialDone = true;
    bool m_isOwnCharacterOnField = false;
    bool m_isWindowOpen = false;
    // Set by the room selection while it is on the stage; the back HUD starts no tutorial under it.
    bool m_isRoomSelectOpen = false;

protected:
    DefaultFrontHUD() = default;
    ~DefaultFrontHUD() override;

private:
    bool initEPStatusBar();
    void showMainMenuFor(const gui::WindowManager::EventArgs& args);
    void placeCounter(BattleCounterPart* pCounter, float x, float y);
    void removeCounter(engine::RefPtr<BattleCounterPart>& pCounter);
    void updateCommunityTutorial();
    void registerListeners();

    static engine::RefPtr<DefaultFrontHUD> s_instance;

    engine::RefPtr<InformationBar> m_pInformationBar;
    ViewMode m_viewMode = kViewMode_Field;
    engine::RefPtr<menu::main::SelectorView> m_pMainMenu;
    std::shared_ptr<gui::Component> m_pTargetArea;
    // A child of the information bar's tree, which keeps it.
    EPStatusBarPart* m_pEPStatusBar = nullptr;
    engine::RefPtr<BattleCounterPart> m_pDeathLimitCounter;
    engine::RefPtr<BattleCounterPart> m_pRemainingLivesCounter;
};

} // namespace jqv
