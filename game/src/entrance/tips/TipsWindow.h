#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

namespace gui {
class Group;
class LabelTTF;
} // namespace gui

// The node of the loading screen that shows one tip, shrunk to its boundary when it is long.
class TipsWindow : public engine::Node {
public:
    static constexpr const char* kLayoutFile = "gui/loading/tips/tips.lua";

    // Autoreleased; null when the layout or its label cannot be found.
    static TipsWindow* create(const std::string& text);
    // Builds the layout on the first call; every call shows the text.
    using engine::Node::init;
    bool init(const std::string& text);

    gui::LabelTTF* getLabel() const { return m_pLabel.get(); }

protected:
    TipsWindow() = default;
    ~TipsWindow() override = default;

private:
    bool initLayout();

    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::LabelTTF> m_pLabel;
    engine::RefPtr<gui::Component> m_pBoundary;
};

} // namespace jqv
