#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>
#include <string>

namespace jqv {

namespace gui {
class Component;
class Image;
class LabelTTF;
} // namespace gui

// One skill whose level a grow fusion changed: its name and its level before and after; it pops in
// with a flash and reports the end of that through the end callback.
class FusionGrowResultSkillFrame : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowResultSkillFrame.lua";
    static constexpr const char* kFlashPicture = "gui/fusion/grow/gousei04_popup_skill.png";

    // Null when the layout or one of its parts is missing.
    static FusionGrowResultSkillFrame* create(gui::Component* pParent, const std::string& name,
                                              int beforeLevel, int afterLevel);

    engine::Size getRootComponentSize() const;
    // The target is retained until the callback is replaced; a null target clears it.
    template <class T> void setActionEndCallBackFunc(T* pTarget, void (T::*pFunction)())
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
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    FusionGrowResultSkillFrame() = default;
    ~FusionGrowResultSkillFrame() override;

private:
    using EndCallback = std::function<void(engine::Ref*)>;

    bool init(gui::Component* pParent, const std::string& name, int beforeLevel, int afterLevel);
    // The flash is built with the frame, so that starting it loads nothing; without its picture
    // the frame pops in without it.
    void prepareFlash();
    // The pop and the flash are built with the frame and run again at each start, so that a
    // presentation allocates nothing once it is open.
    void preparePop();
    void startFlash();
    void callEnd();

    engine::RefPtr<gui::Component> m_pParent;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Image> m_pFlash;
    engine::RefPtr<engine::Action> m_pPopAction;
    engine::RefPtr<engine::Action> m_pFlashAction;
    std::string m_name;
    int m_beforeLevel = 0;
    int m_afterLevel = 0;
    engine::RefPtr<engine::Ref> m_pEndTarget;
    EndCallback m_endCallback;
};

} // namespace jqv
