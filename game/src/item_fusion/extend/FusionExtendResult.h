#pragma once

#include "hud/MenuContentWindow.h"
#include "item/FusionItemOne.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>

namespace jqv {

class FusionExtendFrameLevelCapStep;
class FusionExtendFramePowerRelease;
class FusionExtendIcon;
class FusionExtendParam;
class ItemOne;

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Image9Slice;
} // namespace gui

// The pop-up that presents a change to one item that is not a growth (an extend fusion, a re-drawn
// option, a pending extend result) in stages: the icon's change animation, the changed status
// values, the level cap before and after, the new option's name and the OK button. The panel grows
// towards each stage's height; the skip button and the back key run the rest without waiting.
class FusionExtendResult : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/extend/guiFusionExtendResult.lua";
    static constexpr const char* kOpenSound = "100_000_00010";
    static constexpr float kOpenSeconds = 0.4F;
    static constexpr float kUpdateInterval = 0.016666668F;
    static constexpr float kEasing = 0.85F;
    static constexpr float kFrameColumnGap = 28.0F;
    static constexpr float kFrameHeight = 124.0F;
    static constexpr float kBothFramesExtra = 28.0F;
    static constexpr float kEndAreaHeight = 26.0F;
    static constexpr float kFramesDelay = 0.2F;
    static constexpr float kOkDelay = 1.0F;

    enum StateView : int {
        kStateNone = 0,
        kStateIcon = 1,
        kStateStatus = 2,
        kStateLevelCap = 3,
        kStateOption = 4,
        kStateFinished = 5,
    };

    struct CreateParam {
        // The extend fusion's and the recovery's form: no option frame.
        CreateParam(const engine::Rect& rect, const FusionItemOne& before, const FusionItemOne& after,
                    std::function<void()> closeCallback);
        CreateParam(const engine::Rect& rect, const FusionItemOne& before, const FusionItemOne& after,
                    std::function<void()> closeCallback, bool showsOptionFrame);
        CreateParam(const engine::Rect& rect, const ItemOne& before, const ItemOne& after,
                    std::function<void()> closeCallback, bool showsOptionFrame);

        engine::Rect rect;
        FusionItemOne beforeItem;
        FusionItemOne afterItem;
        std::function<void()> closeCallback;
        bool showsOptionFrame = false;
    };

    // Null when the layout, one of its parts, the icon or a status line cannot be made.
    static FusionExtendResult* create(const std::shared_ptr<CreateParam>& pParam);

    StateView getState() const { return m_stage; }
    float getTargetHeight() const { return m_targetSize.height; }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    FusionExtendIcon* getIcon() const { return m_pIcon.get(); }
    FusionExtendFrameLevelCapStep* getLevelCapFrame() const { return m_pLevelCapFrame.get(); }
    FusionExtendFramePowerRelease* getOptionFrame() const { return m_pOptionFrame.get(); }
    const std::shared_ptr<FusionExtendParam>& getStatusLines() const { return m_pStatusLines; }
    bool isWaiting() const { return m_waiting; }

    using MenuContentWindow::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSkip(gui::Component* pSender, gui::EventArgs* pArgs);
    void updateResult(float dt);

protected:
    FusionExtendResult();
    ~FusionExtendResult() override;

private:
    bool initComponent();
    void setItemInfo(const FusionItemOne& before, const FusionItemOne& after, bool showsOptionFrame);
    void openUI();
    void closeUI();
    void callbackPopUpOpen();
    void callbackPopUpClose();
    void changeStateView(StateView view, float delay, bool go);
    void onIntervalBgAnimation();
    void layoutFrameArea(engine::Size& size);
    void changeView();
    void setupLineVisible();
    void snapToTarget();
    bool hasFrame() const { return m_pLevelCapFrame || m_pOptionFrame; }
    void onIconLevelCapUpActionEnd();
    void onFrameLevelCapStepUpActionEnd();
    void onFramePowerReleaseUpActionEnd();

    engine::RefPtr<gui::Component> m_pLayout;
    gui::Group* m_pGroupItemIcon = nullptr;
    gui::Group* m_pGroupRoot = nullptr;
    gui::Group* m_pGroupStatus = nullptr;
    gui::Group* m_pGroupFrame = nullptr;
    gui::Image* m_pImageLineStatus = nullptr;
    gui::Image* m_pImageLineSkill = nullptr;
    gui::Image9Slice* m_pImage9BG = nullptr;
    gui::Button* m_pBtnOK = nullptr;
    gui::Button* m_pBtnSkip = nullptr;

    engine::RefPtr<FusionExtendIcon> m_pIcon;
    engine::RefPtr<FusionExtendFrameLevelCapStep> m_pLevelCapFrame;
    engine::RefPtr<FusionExtendFramePowerRelease> m_pOptionFrame;
    std::shared_ptr<FusionExtendParam> m_pStatusLines;
    gui::Group* m_pFrameColumn = nullptr;

    StateView m_stage = kStateNone;
    bool m_skip = false;
    bool m_opening = false;
    bool m_waiting = false;
    bool m_resizing = false;
    bool m_framesLaidOut = false;
    bool m_iconStarted = false;
    bool m_closing = false;
    float m_easing = 1.0F;
    engine::Size m_targetSize;
    std::function<void()> m_closeCallback;
};

} // namespace jqv
