/*
 * Declares the reusable window that lists a quest's reward rules in a scroller. Callers go through
 * createOrOpen(), which refills an existing window or has one made. The rules are held in
 * m_pSourceData, which the scroller reads between onEnter() and onExit().
 */
#pragma once

#include "gui/StlScrollDataContainer.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {

struct QuestRewardSrc;

namespace gui {
class Button;
class EventArgs;
class Group;
class Scroller;
} // namespace gui

// The pop-up of every reward rule of one quest, one row per rule. Made once; closing only moves it
// to the bottom of the window stack, and the next opening shows the rules of its quest.
class QuestAcceptRewardDetail : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestAcceptRewardDetail.lua";
    static constexpr float kScrollerHeight = 770.0f;
    static constexpr float kRowGap = 10.0f;

    // The rect is used only by init(), so a reused window keeps the rect it was made with and
    // takes just the questID.
    struct CreateParam {
        engine::Rect rect;
        std::int32_t questID = 0;
    };

    using SourceList = std::vector<std::shared_ptr<QuestRewardSrc>>;
    using SourceData = StlScrollDataContainer<SourceList>;

    // Does nothing when pParam is null.
    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    static QuestAcceptRewardDetail* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // Needs a non-null pParam and a window whose init() has succeeded.
    void updateParam(const std::shared_ptr<CreateParam>& pParam);
    void openUI();
    void closeUI();

    std::int32_t getQuestID() const { return m_questID; }
    // Null until the window first enters the stage.
    gui::Scroller* getScroller() const { return m_pScroller.get(); }
    const std::shared_ptr<SourceData>& getSourceData() const { return m_pSourceData; }
    gui::Group* getGroupBase() const { return m_pGroupBase.get(); }

protected:
    QuestAcceptRewardDetail() = default;
    ~QuestAcceptRewardDetail() override = default;

private:
    void bindScroller();
    void unbindScroller();
    void refreshScroller();
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onPopUpCloseAnimationEnd();

    std::int32_t m_questID = 0;
    std::shared_ptr<gui::Scroller> m_pScroller;
    // One object for the window's whole life; updateParam() changes its contents, never the
    // pointer, so the scroller's binding stays valid.
    std::shared_ptr<SourceData> m_pSourceData;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Button> m_pBtnClose;
};

} // namespace jqv
