#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv {

class CommandSkillNameTab;

// The confirm display of a command skill: its plate slides in from the right when the player
// picks the skill and leaves by a flash when the skill is used or slides back when cancelled.
class CommandSkillSelectorView : public gui::Window {
public:
    static constexpr float kOutX = 500.0f;

    static CommandSkillSelectorView* create();

    void setSkill(std::uint64_t skillUid, const std::string& name, int category, int level);
    // Asks for the skill's element; the icon follows when the answer comes.
    void setElementInfo(std::uint32_t skillId);
    void scrollInToConfirm();
    // Only while scrolled in.
    void scrollOutBySelected();
    void scrollOutByCancel();
    void adjustSkillPosition();
    void setVisible(bool visible) override;
    void terminate();
    void onScrolledIn();
    void onScrolledOut();

    bool isScrolledIn() const { return m_scrolledIn; }
    std::uint64_t getSkillUID() const { return m_skillUid; }
    CommandSkillNameTab* getNameTab() const { return m_pTab.get(); }

protected:
    CommandSkillSelectorView() = default;
    ~CommandSkillSelectorView() override;

private:
    bool init() override;

    engine::RefPtr<CommandSkillNameTab> m_pTab;
    std::uint64_t m_skillUid = 0;
    bool m_scrolledIn = false;
};

} // namespace jqv
