/*
 * Holds the state behind a staged before-and-after pop-up. FusionResultWindow supplies the panel,
 * the skip flag and the open and close calls, and this class overrides its hooks to move m_stage
 * forward. CreateParam is needed only while the window is built: the setup methods turn it into
 * counted child components and text. The growth of the panel is tracked apart from the stage, in
 * m_growing, so a stage is entered before its content appears.
 */
#pragma once

#include "item/FusionItemOne.h"
#include "item_fusion/FusionResultWindow.h"

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <vector>

namespace jqv {

class FusionGrowOptionFrame;
class FusionGrowOptionIcon;
class FusionGrowOptionSkillFrame;
class FusionStatusView;

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Image9Slice;
class Label;
class ScrollArea;
} // namespace gui

// The pop-up that compares an item's options before and after a change. It presents in stages, each
// waiting for the one before, while its panel grows towards each stage's height; the skip button and
// the back key shorten it, and once finished the back key closes it.
class FusionGrowOptionResult : public FusionResultWindow {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowOptionResult.lua";
    // Added to the scroll area's height to cap the panel during the option and status stages; a
    // taller target is cut back to that sum.
    static constexpr float kScrollAllowance = 280.0F;
    static constexpr float kBackgroundExtra = 32.0F;
    static constexpr float kAfterOptionDelay = 0.1F;
    static constexpr float kAfterStatusDelay = 1.0F;

    // The order of the values is the order of presentation. A stage with nothing to show passes on
    // to a later one without growing the panel.
    enum StateView : int {
        kStateNone = 0,
        kStateIcon = 1,
        kStateOption = 2,
        kStateOptionSkill = 3,
        kStateStatus = 4,
        kStateCloseButton = 5,
        kStateFinished = 6,
    };

    struct CreateParam {
        FusionItemOne beforeItem;
        FusionItemOne afterItem;
        std::function<void()> closeCallback;
        // When false, init takes the front HUD attribute off the window.
        bool needsFooterMenu = true;
    };

    static FusionGrowOptionResult* create(const CreateParam& param);

    bool isState(StateView view) const { return m_stage == view; }
    StateView getState() const { return m_stage; }
    // This getter and the two below return null if their part could not be created; the window
    // then presents without it.
    FusionGrowOptionFrame* getOptionFrame() const { return m_pOptionFrame.get(); }
    FusionGrowOptionIcon* getIcon() const { return m_pIcon.get(); }
    FusionStatusView* getStatusView() const { return m_pStatusView.get(); }

    using FusionResultWindow::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    void updateResult(float dt) override;

    using FusionResultWindow::closeUI;
    using FusionResultWindow::openUI;
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSkip(gui::Component* pSender, gui::EventArgs* pArgs) override;

protected:
    FusionGrowOptionResult();
    ~FusionGrowOptionResult() override;

private:
    bool initComponent() override;
    void callbackPopUpOpen() override;
    void callbackPopUpClose() override;
    bool isAtEnd() const override { return m_stage == kStateFinished; }
    void onCloseStarted() override;
    void setupIcon(const CreateParam& param);
    void setupOptionFrame(const CreateParam& param);
    void setupStatus(const CreateParam& param);
    void setupStatusSkillName(const CreateParam& param);
    void changeStateView(StateView view, float delay);
    void enterStage(StateView view);
    void onScheduleOnceChangeState();
    void setChangeBGHeight(float height);
    void setBGHeight(float height);
    void bgAnimationEnd();
    // The stages' actions are built with the window and run at each stage, so that a presentation
    // allocates nothing once it is open.
    void prepareActions();
    static engine::RefPtr<engine::Action> lineAction(const gui::Image& line);
    void actionLine(gui::Image& line, engine::Action& action);
    void showStatus();
    void onFinishIconEffect();
    void onFinishOptionFrame();
    // Aligns the group as if the component were visible, then restores its visibility.
    void layoutWith(gui::Component& shown, gui::Group& group);

    // These pointers are found by initComponent inside the layout and hold no reference, so they
    // are valid only while the layout keeps its components.
    gui::Group* m_pGroupOption = nullptr;
    gui::Group* m_pGroupOptionSkill = nullptr;
    gui::Group* m_pGroupStatusParameter = nullptr;
    gui::Button* m_pBtnClose = nullptr;
    gui::Image* m_pImageLineOption = nullptr;
    gui::Group* m_pGroupOptionArea = nullptr;
    gui::Group* m_pGroupCloseBtnArea = nullptr;
    gui::ScrollArea* m_pScrollerArea = nullptr;
    gui::Image* m_pImageTitle = nullptr;
    gui::Image* m_pImageTitleEffect = nullptr;
    gui::Group* m_pGroupStatusSkillName = nullptr;
    gui::Label* m_pLabelBeforeName = nullptr;
    gui::Label* m_pLabelAfterName = nullptr;
    gui::Image* m_pImageNameArrow = nullptr;
    gui::Image9Slice* m_pBeforeNameBG = nullptr;
    gui::Image9Slice* m_pAfterNameBG = nullptr;

    engine::RefPtr<FusionGrowOptionIcon> m_pIcon;
    engine::RefPtr<FusionGrowOptionFrame> m_pOptionFrame;
    std::vector<engine::RefPtr<FusionGrowOptionSkillFrame>> m_skillFrames;
    engine::RefPtr<FusionStatusView> m_pStatusView;
    engine::RefPtr<engine::Action> m_pLineOptionAction;
    engine::RefPtr<engine::Action> m_pLineStatusAction;
    // Stays null when there is no status view.
    engine::RefPtr<engine::Action> m_pStatusNameAction;
    engine::RefPtr<engine::Action> m_pCloseAreaFade;
    StateView m_stage = kStateNone;
    // The stage waiting on the timer, or kStateNone when no change is parked.
    StateView m_pending = kStateNone;
    // True from the setting of a target height until the panel reaches it; updateResult does
    // nothing otherwise.
    bool m_growing = false;
};

} // namespace jqv
