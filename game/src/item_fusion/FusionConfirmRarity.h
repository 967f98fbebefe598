#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image9Slice;
} // namespace jqv::gui

namespace jqv {

// A self-contained Yes/No confirmation panel added to a parent component; its target decides what
// each answer does.
class FusionConfirmRarity : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/guiFusionConfirmationRarity.lua";

    using Handler = void (engine::Ref::*)();

    // Null when the layout or one of its parts is missing.
    static FusionConfirmRarity* create(gui::Component* pParent, const engine::Size& size);

    void setTouchCallBackFunc(engine::Ref* pTarget, Handler onYes, Handler onNo);
    void openUI();
    void removeComponent();

    gui::Button* getYesButton() const { return m_pYes; }
    gui::Button* getNoButton() const { return m_pNo; }
    gui::Image9Slice* getBackground() const { return m_pBackground; }

protected:
    FusionConfirmRarity() = default;
    ~FusionConfirmRarity() override;

private:
    bool init(gui::Component* pParent, const engine::Size& size);
    void onYes(gui::Component* pSender, gui::EventArgs* pArgs);
    void onNo(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pParent;
    engine::RefPtr<gui::Component> m_pLayout;
    gui::Button* m_pYes = nullptr;
    gui::Button* m_pNo = nullptr;
    gui::Image9Slice* m_pBackground = nullptr;
    engine::RefPtr<engine::Ref> m_pTarget;
    Handler m_onYes = nullptr;
    Handler m_onNo = nullptr;
};

} // namespace jqv
