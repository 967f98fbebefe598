#pragma once

#include "gui/WindowManager.h"
#include "hud/MenuContentWindow.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Label;
} // namespace jqv::gui

namespace jqv {

// The pop-up that shows the chosen enchants, what they cost after the free ones and the player's
// points, and answers yes or no. After an answer it waits at the bottom of the window stack for the
// next opening.
class QuestAcceptEnchantConfirm : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestAcceptEnchantConfirm.lua";

    struct CreateParam {
        std::int32_t questID = 0;
        engine::Rect rect;
        int enchantBits = 0;
        std::function<void(bool)> callback;
        std::int32_t freeEnchantCount = 0;
    };

    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    // Autoreleased; null when the layout or one of its parts is missing.
    static QuestAcceptEnchantConfirm* create(const std::shared_ptr<CreateParam>& pParam);

    // What the enchants of the mask cost when `freeCount` of them, each priced as the first, are free.
    static long long priceAfterFree(int enchantBits, int freeCount);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    virtual const char* getRootComponentFilePath() const { return kLayoutFile; }

    void updateInfo(const std::shared_ptr<CreateParam>& pParam);
    void openUI();
    void closeUI();

    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }
    gui::Button* getYesButton() const { return m_pBtnYes.get(); }
    gui::Button* getNoButton() const { return m_pBtnNo.get(); }

protected:
    QuestAcceptEnchantConfirm() = default;
    ~QuestAcceptEnchantConfirm() override;

    template <class T> static void createOrOpenOf(const std::shared_ptr<CreateParam>& pParam);

private:
    bool fetchParts();
    void setupBufEnchant();
    void setupPaymentPoint();
    void answer(bool yes);
    void onTapYes(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapNo(gui::Component* pSender, gui::EventArgs* pArgs);

    std::int32_t m_questID = 0;
    std::function<void(bool)> m_callback;
    int m_enchantBits = 0;
    std::int32_t m_freeEnchantCount = 0;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Label> m_pLabelDescription;
    engine::RefPtr<gui::Label> m_pLabelCount;
    engine::RefPtr<gui::Group> m_pGroupIcon;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Button> m_pBtnYes;
    engine::RefPtr<gui::Button> m_pBtnNo;
    engine::RefPtr<gui::Group> m_pGroupCount;
    engine::RefPtr<gui::Group> m_pGroupPriceText;
    engine::RefPtr<gui::Group> m_pGroupPriceFreeText;
    engine::RefPtr<gui::Button> m_pBackground;
};

template <class T> void QuestAcceptEnchantConfirm::createOrOpenOf(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    if (const std::shared_ptr<T> pOpen = gui::WindowManager::searchWindow<T>()) {
        pOpen->updateInfo(pParam);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<T>(nullptr, pParam);
}

} // namespace jqv
