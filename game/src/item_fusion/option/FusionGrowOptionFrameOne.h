#pragma once

#include "gui/Component.h"

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <string>

namespace jqv {

class FusionItemOne;

namespace gui {
class Group;
class Image;
class Image9Slice;
class Label;
} // namespace gui

// One side of the option frame: an item's option name and, below it, one line per option.
class FusionGrowOptionFrameOne : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowOptionFrameOne.lua";

    // Null when the layout or one of its parts is missing.
    static FusionGrowOptionFrameOne* create(const FusionItemOne& item, std::function<void()> endCallback);

    // Scales a name label down to the width less 20, never up and never by a quotient of zero.
    static void fitLabel(gui::Label& label, float width);

    void actionStart();
    void actionSkip();
    bool isFinished() const { return m_finished; }
    void clearEndCallback() { m_endCallback = nullptr; }
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    FusionGrowOptionFrameOne() = default;
    ~FusionGrowOptionFrameOne() override;

private:
    using gui::Component::init;
    bool init(const FusionItemOne& item, std::function<void()> endCallback);
    bool initComponent();
    void setup(const FusionItemOne& item);
    void addLine(const std::string& text);
    // The glows are built with the side and run at its start, so that a presentation allocates
    // nothing once it is open.
    void prepareGlows();
    void finish();

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Group* m_pGroupOptionName = nullptr;
    gui::Image* m_pNameFront = nullptr;
    gui::Image* m_pName = nullptr;
    gui::Label* m_pLabelOptionName = nullptr;
    gui::Group* m_pGroupSkillName = nullptr;
    gui::Image9Slice* m_pSkillNameFront = nullptr;
    gui::Image9Slice* m_pSkillName = nullptr;
    gui::Group* m_pGroupSkillNameLabel = nullptr;
    engine::RefPtr<engine::Action> m_pNameGlow;
    engine::RefPtr<engine::Action> m_pLinesGlow;
    bool m_started = false;
    bool m_finished = false;
    std::function<void()> m_endCallback;
};

} // namespace jqv
