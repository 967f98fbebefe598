#pragma once

#include "item/FusionItemOne.h"
#include "item_fusion/FusionResultWindow.h"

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
} // namespace gui

// The pop-up that presents a change to one item that is not a growth (an extend fusion, a re-drawn
// option, a pending extend result) in stages: the icon's change animation, the changed status
// values, the level cap before and after, the new option's name and the OK button. The panel grows
// towards each stage's height; the skip button and the back key run the rest without waiting.
class FusionExtendResult : public FusionResultWindow {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/extend/guiFusionExtendResult.lua";
    static constexpr float kFrameColumnGap = 28.0F;
    static constexpr float kFrameHeight = 124.0F;
    static constexpr float kBothFramesExtra = 28.0F;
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
    FusionExtendIcon* getIcon() const { return m_pIcon.get(); }
    FusionExtendFrameLevelCapStep* getLevelCapFrame() const { return m_pLevelCapFrame.get(); }
    FusionExtendFramePowerRelease* getOptionFrame() const { return m_pOptionFrame.get(); }
    const std::shared_ptr<FusionExtendParam>& getStatusLines() const { return m_pStatusLines; }

    using MenuContentWindow::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;

    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSkip(gui::Component* pSender, gui::EventArgs* pArgs) override;
    void updateResult(float dt) override;

protected:
    FusionExtendResult();
    ~FusionExtendResult() override;

private:
    bool initComponent() override;
    void setItemInfo(const FusionItemOne& before, const FusionItemOne& after, bool showsOptionFrame);
    void callbackPopUpOpen() override;
    void callbackPopUpClose() override;
    bool isAtEnd() const override { return m_stage == kStateFinished; }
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

    gui::Group* m_pGroupFrame = nullptr;
    gui::Image* m_pImageLineSkill = nullptr;
    gui::Button* m_pBtnOK = nullptr;

    engine::RefPtr<FusionExtendIcon> m_pIcon;
    engine::RefPtr<FusionExtendFrameLevelCapStep> m_pLevelCapFrame;
    engine::RefPtr<FusionExtendFramePowerRelease> m_pOptionFrame;
    std::shared_ptr<FusionExtendParam> m_pStatusLines;
    gui::Group* m_pFrameColumn = nullptr;

    StateView m_stage = kStateNone;
    bool m_framesLaidOut = false;
    bool m_iconStarted = false;
};

} // namespace jqv
