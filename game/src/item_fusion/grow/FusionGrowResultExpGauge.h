#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv {

class FusionItemOne;

namespace gui {
class Component;
class Image;
class Label;
} // namespace gui

// The experience bar of the grow result: it fills, flashes once per level gained while the level
// labels step up, and ends on the final level. Reports the end of its animation through the end
// callback, which a skip at any moment also runs.
class FusionGrowResultExpGauge : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowResultExpGauge.lua";
    static constexpr const char* kTextTable = "fusion_texts";
    static constexpr const char* kGetExpKey = "fusion_texts.fusion_result.getExp";
    static constexpr float kFirstFillSeconds = 0.2F;
    static constexpr float kSlowFillSeconds = 0.4F;
    static constexpr float kLastFillSeconds = 0.8F;
    static constexpr float kFlashSeconds = 0.4F;

    // Null when the layout or one of its parts is missing.
    static FusionGrowResultExpGauge* create(gui::Component* pParent);

    void setItemInfo(const FusionItemOne& before, const FusionItemOne& after);
    // The target is retained until the callback is replaced; a null target clears it.
    template <class T> void setExpActionEndCallbackFunc(T* pTarget, void (T::*pFunction)())
    {
        m_pEndTarget = pTarget;
        // The target is passed at the call, so that the function holds only the member pointer and
        // fits the function's own buffer: setting and calling it allocate nothing.
        m_endCallback =
            pTarget
                ? EndCallback([pFunction](engine::Ref* pCalled) { (static_cast<T*>(pCalled)->*pFunction)(); })
                : EndCallback();
    }

    void actionStart();
    void actionSkip();
    void removeExpGauge();
    bool isNextLevelUp() const { return m_afterExpRequiredNext != 0; }

    int getShownLevel() const { return m_shownLevel; }
    gui::Component* getLayout() const { return m_pLayout.get(); }

protected:
    FusionGrowResultExpGauge() = default;
    ~FusionGrowResultExpGauge() override;

private:
    using EndCallback = std::function<void(engine::Ref*)>;

    bool init(gui::Component* pParent);
    bool initComponent();
    void callbackGaugeAction();
    void callbackLevelUp();
    void finishActionExpGauge();
    // Every action of the gauge is built before it starts and run again when due, so that the
    // presentation allocates nothing once it is open; the last fill waits for the item's values.
    void prepareActions();
    engine::RefPtr<engine::Action> fillAction(float fill, float seconds, bool eased);
    engine::RefPtr<engine::Action> flashAction(float scaleX, float scaleY, bool levelsUp);
    static void run(gui::Component& part, engine::Action* pAction);
    void setLevelLabels();
    void setFinalLabels();
    void callEnd();
    float afterFill() const;

    int m_shownLevel = 0;
    int m_beforeLevel = 0;
    int m_beforeExp = 0;
    int m_beforeAbsoluteExp = 0;
    int m_beforeExpRequiredNext = 0;
    int m_afterLevel = 0;
    int m_afterExp = 0;
    int m_afterAbsoluteExp = 0;
    int m_afterExpRequiredNext = 0;
    engine::RefPtr<engine::Ref> m_pEndTarget;
    EndCallback m_endCallback;
    engine::RefPtr<gui::Component> m_pParent;
    engine::RefPtr<gui::Component> m_pLayout;
    gui::Label* m_pLabelGetExp = nullptr;
    gui::Image* m_pImageExp = nullptr;
    gui::Image* m_pImageLevelUp = nullptr;
    gui::Image* m_pImageLevelUpBack = nullptr;
    gui::Label* m_pLabelBeforeExp = nullptr;
    gui::Label* m_pLabelAfterExp = nullptr;
    gui::Image* m_pImageFrame = nullptr;
    engine::RefPtr<engine::Action> m_pFirstFill;
    engine::RefPtr<engine::Action> m_pFirstStepFill;
    engine::RefPtr<engine::Action> m_pSlowStepFill;
    engine::RefPtr<engine::Action> m_pLastFill;
    engine::RefPtr<engine::Action> m_pLevelUpFlash;
    engine::RefPtr<engine::Action> m_pFrameFlash;
    engine::RefPtr<engine::Action> m_pBackFade;
    engine::RefPtr<engine::Action> m_pBeforeLabelFinish;
    engine::RefPtr<engine::Action> m_pAfterLabelFinish;
};

} // namespace jqv
