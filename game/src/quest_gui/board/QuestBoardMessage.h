/*
 * Declares a quest pop-up whose opening sequence can be shared by variants with another layout. A
 * static entry point goes through a template that either refills and reopens an existing window or
 * creates a new one. Creation runs init, which loads the layout, collects the parts, fills them
 * and starts the opening, so callers need no further step. The quest ID set while filling is what
 * the later button and selection callbacks work on.
 */
#pragma once

#include "field_window/mercenary/MercenaryListBody.h"
#include "gui/WindowManager.h"
#include "hud/MenuContentWindow.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include "protocol/common/t_CUID.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Label;
} // namespace jqv::gui

namespace jqv {

// The pop-up that points the player at one recommended quest and leads straight into accepting it.
// Closing only sends it to the bottom of the window stack, where the next opening finds it.
class QuestBoardMessage : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestBoardMessage.lua";
    // Upper limit for the chapter label; updateInfo scales down a wider text.
    static constexpr float kChapterNameWidth = 400.0f;

    struct CreateParam {
        std::int32_t questID = 0;
    };

    using Characters = std::vector<GmClProto::t_CUID>;

    static void createOrOpen(const CreateParam& param);
    // Autoreleased; null when the layout or a part is missing.
    static QuestBoardMessage* create(const CreateParam& param);

    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    using MenuContentWindow::init;
    // A derived kLayoutFile only hides the one here, so a variant must override this method for
    // init to load its own layout.
    virtual const char* getRootComponentsFilePath() const { return kLayoutFile; }
    virtual bool init(const CreateParam& param);
    virtual bool initComponent();
    virtual void updateInfo(const CreateParam& param);
    virtual void openUI();
    void onEnter() override;
    void onExit() override;

    void closeUI();
    void onTapGo(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapBG(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapMercenaryItem(const MercenaryListBody& body);
    void onTapQuestAcceptRoomSelect(unsigned int enchantFlags, unsigned int bonusBits,
                                    const Characters& members);

    std::int32_t getQuestID() const { return m_questID; }
    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }

protected:
    QuestBoardMessage() = default;
    ~QuestBoardMessage() override;

    template <class T> static void createOrOpenOf(const CreateParam& param);

private:
    void openAccept(const MercenaryListBody& mercenary);

    std::int32_t m_questID = 0;
    // Set once in init and passed on to each window opened from here.
    engine::Rect m_rect;
    std::shared_ptr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Button> m_pBtnGo;
    engine::RefPtr<gui::Button> m_pBtnBackGround;
    engine::RefPtr<gui::Label> m_pLabelMessage;
    engine::RefPtr<gui::Label> m_pLabelQuestName;
    engine::RefPtr<gui::Label> m_pLabelQuestChapterName;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Group> m_pGroupDifficulty;
    engine::RefPtr<gui::Group> m_pGroupQuestData;
};

// Defined in the header so that derived classes can instantiate it from their own source files.
template <class T> void QuestBoardMessage::createOrOpenOf(const CreateParam& param)
{
    if (const std::shared_ptr<T> pOpen = gui::WindowManager::searchWindow<T>()) {
        // Refill before reopening, so the animation does not start with the previous quest.
        pOpen->updateInfo(param);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    // Nothing follows because init already fills and opens a new window.
    gui::WindowManager::createWindow<T>(nullptr, param);
}

} // namespace jqv
