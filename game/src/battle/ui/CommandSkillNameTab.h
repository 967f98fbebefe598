#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <string>
#include <vector>

namespace jqv {

namespace gui {
class Image;
class LabelTTF;
} // namespace gui

// The plate of the command skill's confirm display: the category plate and icon, the skill's name
// with its level (shrunk to fit), and its element once known.
class CommandSkillNameTab : public gui::Window {
public:
    static constexpr int kInnerTag = 1;
    static constexpr int kNameTag = 3;
    static constexpr int kShadowTag = 4;
    static constexpr int kElementTag = 6;
    static constexpr int kBaseTag = 10;
    static constexpr float kMaxNameWidth = 185.0f;
    static constexpr int kCategoryCount = 3;

    static CommandSkillNameTab* create(unsigned kind);

    void setSkillInfo(const std::string& name, int category, int level);
    void flashSkillButton(float scaleX, float scaleY, float duration);
    void onReceivedElementInfo(int element);
    const std::vector<engine::RefPtr<gui::Image>>& getButtons() const { return m_plates; }
    const std::vector<engine::RefPtr<gui::Image>>& getIcons() const { return m_icons; }
    gui::Window* getInnerWindow() const { return m_pInner.get(); }
    gui::LabelTTF* getNameLabel() const;

protected:
    CommandSkillNameTab() = default;
    ~CommandSkillNameTab() override;

private:
    using gui::Window::init;
    bool init(unsigned kind);

    engine::RefPtr<gui::Window> m_pInner;
    std::vector<engine::RefPtr<gui::Image>> m_plates;
    std::vector<engine::RefPtr<gui::Image>> m_icons;
};

} // namespace jqv
