#pragma once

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
        m_endCallback = pTarget ? std::function<void()>([pTarget, pFunction] { (pTarget->*pFunction)(); })
                                : std::function<void()>();
    }

    void actionStart();
    void actionSkip();
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    FusionGrowResultSkillFrame() = default;
    ~FusionGrowResultSkillFrame() override = default;

private:
    bool init(gui::Component* pParent, const std::string& name, int beforeLevel, int afterLevel);
    // The flash is built with the frame, so that starting it loads nothing; without its picture
    // the frame pops in without it.
    void prepareFlash();
    void startFlash();
    void callEnd();

    engine::RefPtr<gui::Component> m_pParent;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Image> m_pFlash;
    std::string m_name;
    int m_beforeLevel = 0;
    int m_afterLevel = 0;
    engine::RefPtr<engine::Ref> m_pEndTarget;
    std::function<void()> m_endCallback;
};

} // namespace jqv
