#pragma once

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class Component;
class Image;
class Label;
} // namespace jqv::gui

namespace jqv {

class EquipmentExpGauge;
class JobInfo;
class RenderSprite;

// One job as a board: icon, name, level and experience gauge. A board of job -1 shows nothing.
class JobBoardOne {
public:
    static constexpr const char* kLayoutFile = "gui/job/job_board.lua";

    // Empty without a parent or when the layout cannot be built; missing parts are left out.
    static std::shared_ptr<JobBoardOne> create(const std::shared_ptr<gui::Component>& pParent);
    virtual ~JobBoardOne();

    bool init(const std::shared_ptr<gui::Component>& pParent);
    // Copies the record's values: the board keeps nothing of the dictionary.
    void updateStatus(const JobInfo& info);
    void setJobId(int job) { m_job = job; }
    void refresh();
    void setTouchEnabled(bool enabled);
    void setJobIconScale(float scale);
    // A rendering of the board at its own size.
    std::shared_ptr<RenderSprite> createRenderedIcon() const;

    int getJobId() const { return m_job; }
    const std::string& getName() const { return m_name; }
    int getLevel() const { return m_level; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Image* getBackground() const { return m_pBackground; }
    gui::Image* getJobIcon() const { return m_pJobIcon; }
    gui::Button* getTouchButton() const { return m_pTouchButton; }
    gui::Label* getJobNameLabel() const { return m_pJobName; }
    gui::Label* getLevelLabel() const { return m_pLevelValue; }
    const std::shared_ptr<EquipmentExpGauge>& getGauge() const { return m_pGauge; }

private:
    std::shared_ptr<gui::Component> m_pParent;
    std::shared_ptr<EquipmentExpGauge> m_pGauge;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Image* m_pBackground = nullptr;
    gui::Image* m_pJobIcon = nullptr;
    gui::Button* m_pTouchButton = nullptr;
    gui::Label* m_pJobName = nullptr;
    gui::Label* m_pLevelValue = nullptr;
    int m_job = -1;
    std::string m_name;
    int m_level = 0;
};

} // namespace jqv
