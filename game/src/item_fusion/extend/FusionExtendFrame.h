#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <string>

namespace jqv {

namespace gui {
class Group;
class Image;
} // namespace gui

// A framed line of the extend result's frame column; it pops in with a glow and reports the end
// of its animation through the end callback.
class FusionExtendFrame : public gui::Component {
public:
    enum FrameType : int {
        kFrameTypeNone = 0,
        kFrameTypeLevelCapStep = 1,
        kFrameTypePowerRelease = 2,
    };

    static constexpr float kStartScale = 0.5F;
    static constexpr float kPopScale = 1.2F;
    static constexpr float kPopSeconds = 0.11F;
    static constexpr float kSettleSeconds = 0.1F;
    static constexpr float kGlowSeconds = 0.35F;
    static constexpr float kGlowFadeSeconds = 0.3F;

    virtual FrameType getFrameType() const { return kFrameTypeNone; }
    // Pops the background in and runs the end callback when it has settled.
    virtual void actionStart();
    // Puts the background in its final look and runs the end callback at once; a glow already
    // started plays on.
    virtual void actionSkilp();
    virtual void actionEnd();
    virtual std::string getImageBGPath() const { return {}; }

    gui::Image* getBackground() const { return m_pImageBG.get(); }
    // The additive copy of the background the last start added; null before a start.
    gui::Image* getGlow() const { return m_pGlow; }
    void clearEndCallback() { m_endCallback = nullptr; }

protected:
    FusionExtendFrame() = default;
    ~FusionExtendFrame() override = default;

    using gui::Component::init;
    // false when the group is missing or the background cannot be made. The frame joins the group
    // only when it is complete (`addToGroup`).
    virtual bool init(gui::Group* pGroup, std::function<void()> endCallback);
    void addToGroup();

private:
    void startGlow();

    gui::Group* m_pGroup = nullptr;
    engine::RefPtr<gui::Image> m_pImageBG;
    gui::Image* m_pGlow = nullptr;
    std::function<void()> m_endCallback;
};

} // namespace jqv
