/*
 * Declares the window that plays a grow fusion back to the player one stage after another. A
 * create parameter brings the item as it was before and after the fusion, and the window holds
 * members of its own for both. One stage value and one skill frame index record how far the
 * presentation has come, while the experience gauge, the status view and the skill frames are
 * separate parts held in counted pointers. Plain widgets are reached through raw pointers.
 */
#pragma once

#include "item/FusionItemOne.h"
#include "item/ItemOne.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item_fusion/FusionResultWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv {

class EquipmentIcon;
class FusionGrowResultExpGauge;
class FusionGrowResultSkillFrame;
class FusionStatusView;

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Image9Slice;
} // namespace gui

// The pop-up that presents a grow fusion's outcome in stages: the experience gained, the changed
// status values, the changed skill levels, then one end button (close, or the option result when
// every option core is new). Each stage waits while the panel grows towards its height; the skip
// button and the back key shorten it.
class FusionGrowResult : public FusionResultWindow {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowResult.lua";
    static constexpr float kLineDelay = 0.1F;
    static constexpr float kAfterSkillsDelay = 0.7F;
    static constexpr float kRootTopExtra = 150.0F;
    static constexpr float kSkillGap = 38.0F;
    static constexpr float kSkillRowHeight = 124.0F;
    static constexpr float kSkillGroupOffset = 62.0F + 20.0F;
    static constexpr int kTutorialFlag = 64;
    static constexpr int kTutorialDoneFlag = 65;

    // The values rise in the order of presentation and isAtEnd() tests for the last one, so a new
    // stage belongs before kStateEnd.
    enum StateView : int {
        kStateExpGauge = 0,
        kStateStatus = 1,
        kStateSkill = 2,
        kStateEnd = 3,
    };

    // The virtual destructor makes the type polymorphic, so the derived kinds can be told apart
    // behind the base pointer that create() takes. Copying one into a plain CreateParam would
    // slice off its extra field.
    struct CreateParam {
        virtual ~CreateParam() = default;
        engine::Rect rectangle;
        FusionItemOne before;
        FusionItemOne after;
        std::function<void()> closeCallback;
    };
    struct CreateParamNormal : CreateParam {
        EquipmentIconInfo iconInfo;
    };
    struct CreateParamRecovery : CreateParam {
        std::shared_ptr<const ItemOne> pResultItem;
    };

    static FusionGrowResult* create(const std::shared_ptr<const CreateParam>& pParam);

    StateView getState() const { return m_stage; }
    bool isState(StateView view) const { return m_stage == view; }
    // Answers from the frames that exist at the moment, so it is false until the first one has
    // been added.
    bool hasSkillUpdate() const { return !m_skillFrames.empty(); }
    const std::vector<engine::RefPtr<FusionGrowResultSkillFrame>>& getSkillFrames() const
    {
        return m_skillFrames;
    }
    // This getter and the next two lend a pointer while the window keeps its ownership, and they
    // give null while the part has not been built.
    FusionGrowResultExpGauge* getExpGauge() const { return m_pExpGauge.get(); }
    FusionStatusView* getStatusView() const { return m_pStatusView.get(); }
    EquipmentIcon* getItemIcon() const { return m_pItemIcon.get(); }

    using MenuContentWindow::init;
    // The using line above keeps the base overloads of init visible, which this one would
    // otherwise hide by name.
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;

    void setItemInfo(const FusionItemOne& before, const FusionItemOne& after);
    using FusionResultWindow::closeUI;
    using FusionResultWindow::openUI;
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSkip(gui::Component* pSender, gui::EventArgs* pArgs) override;
    void onTapOption(gui::Component* pSender, gui::EventArgs* pArgs);
    void onCloseFusionGrowOptionResult();
    // Has the form that the gauge's setExpActionEndCallbackFunc accepts. A window set as that
    // target is retained by the gauge it retains itself, a cycle that lasts until the callback is
    // replaced or cleared with a null target.
    void callbackExpGaugeFinishAction();
    void updateResult(float dt) override;

protected:
    // Protected, so that outside code goes through create() and cannot delete the window directly.
    FusionGrowResult();
    ~FusionGrowResult() override;

private:
    bool initComponent() override;
    bool setupItemIcon(const FusionItemOne& after);
    void setupSkillFrames(const FusionItemOne& before, const FusionItemOne& after);
    void addSkillFrame(const SkillOne& before, const SkillOne& after);
    void callbackPopUpOpen() override;
    void callbackPopUpClose() override;
    bool isAtEnd() const override { return m_stage == kStateEnd; }
    void onSkillFrameFinished();
    void startSkillFrame(std::size_t index);
    void changeStateView(StateView view);
    void changeSkillGroupPosition(engine::Size& size);
    void setupUpdateIntervalBgView(float delay);
    void onIntervalBgAnimation(float dt);
    void showStageLines();
    void changeView();
    void enableEndBtn(bool show);
    void hideEndButtons();
    bool choosesOptionButton() const;
    bool statusShowsRows() const;
    float statusHeight() const;

    FusionItemOne m_before;
    FusionItemOne m_after;
    StateView m_stage = kStateExpGauge;
    bool m_arrived = false;
    // Starts at 0 even when there are no frames, so check it against the size of m_skillFrames
    // before using it as an index.
    std::size_t m_currentSkillFrame = 0;
    std::shared_ptr<EquipmentIcon> m_pItemIcon;
    std::vector<engine::RefPtr<FusionGrowResultSkillFrame>> m_skillFrames;
    gui::Group* m_pCurrentRow = nullptr;
    engine::RefPtr<FusionGrowResultExpGauge> m_pExpGauge;
    engine::RefPtr<FusionStatusView> m_pStatusView;

    // Raw pointers keep nothing alive: these are null until assigned and valid only as long as the
    // widgets they point to.
    gui::Button* m_pBtnEndClose = nullptr;
    gui::Button* m_pBtnEndOption = nullptr;
    gui::Image9Slice* m_pImageEndBtnArea = nullptr;
    gui::Group* m_pGroupSkill = nullptr;
    gui::Group* m_pGroupExp = nullptr;
    gui::Image* m_pImageLineSkill = nullptr;
};

} // namespace jqv
