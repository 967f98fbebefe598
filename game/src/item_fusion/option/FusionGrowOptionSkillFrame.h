#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <string>

namespace jqv {

namespace gui {
class Image9Slice;
class Label;
} // namespace gui

// One option whose name a change replaced: the name after, and in the before-after form also the
// name before with an arrow. Pops in with a glow and reports its end once.
class FusionGrowOptionSkillFrame : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowOptionSkillFrame.lua";

    struct CreateParam {
        std::string afterName;
        std::string beforeName;
        std::function<void()> endCallback;
    };

    // None for an empty after name; the before-after form when there is a before name.
    static FusionGrowOptionSkillFrame* creatOptionSkillFrame(const CreateParam& param);

    virtual void actionStart();
    void actionSkip();
    bool isFinished() const { return m_finished; }
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    FusionGrowOptionSkillFrame() = default;
    ~FusionGrowOptionSkillFrame() override = default;

    using gui::Component::init;
    bool init(const CreateParam& param);
    virtual bool initComponent();
    virtual void setup(const CreateParam& param);

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Label* m_pLabelAfterName = nullptr;
    gui::Image9Slice* m_pImage9BG = nullptr;
    float m_initialHeight = 0.0F;

private:
    void startGlow();
    void finish();

    bool m_started = false;
    bool m_finished = false;
    std::function<void()> m_endCallback;
};

} // namespace jqv
