/*
 * Declares a reusable list of skill rows for a scroll area, where the list owns the row objects
 * and each row owns its loaded view. Both types are reference counted and built through their
 * static create, since constructors and init are not public. A caller creates the list, sets the
 * detail callback, passes skills to setupDisplaySkills and then calls refresh to make them visible
 * on screen.
 */
#pragma once

#include "item/SkillOne.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image;
class LabelTTF;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

// The compact skill rows of the status window: name, level, effect kind and a detail button each.
class EquipmentSkillList : public engine::Ref {
public:
    static constexpr const char* kRowLayoutFile = "gui/Equipment/equipment_skill_list_row.lua";

    using DetailCallback = std::function<void()>;

    // One row: it keeps a copy of the skill's values, so the SkillOne passed to setSkill need not
    // outlive the call.
    class Record : public engine::Ref {
    public:
        static Record* create(gui::Component* pParent);

        void setSkill(const SkillOne& skill);
        void refresh();
        void setVisible(bool visible);
        bool isVisible() const;
        gui::Component* getView() const { return m_pView.get(); }
        gui::Button* getDetailButton() const { return m_pDetail; }

    protected:
        Record() = default;
        ~Record() override = default;

    private:
        bool init(gui::Component* pParent);

        std::string m_name;
        std::int32_t m_level = 0;
        std::int32_t m_effectShowKind = 0;
        gui::Component* m_pParent = nullptr;
        engine::RefPtr<gui::Component> m_pView;
        // This pointer and the three below point into the tree under m_pView and are valid only
        // while that view is held; init fails unless all four are found.
        gui::LabelTTF* m_pName = nullptr;
        gui::LabelTTF* m_pLevel = nullptr;
        gui::Button* m_pDetail = nullptr;
        gui::Image* m_pEffectShowKind = nullptr;
    };

    // None without a scroll area.
    static EquipmentSkillList* create(const std::shared_ptr<gui::ScrollArea>& pScrollArea, unsigned count);

    // The callback gets no argument, so it cannot tell which row was touched; an empty one is
    // allowed and ignored.
    void setDetailCallback(DetailCallback callback) { m_detailCallback = std::move(callback); }
    void setupDisplaySkills(const std::vector<SkillOne>& skills);
    void refresh();
    void onSelectDetailButton(gui::Component* pSender, gui::EventArgs* pArgs);

    const std::vector<std::shared_ptr<Record>>& getRecords() const { return m_records; }

protected:
    EquipmentSkillList() = default;
    ~EquipmentSkillList() override;

private:
    bool init(const std::shared_ptr<gui::ScrollArea>& pScrollArea, unsigned count);
    bool addRecord();

    std::shared_ptr<gui::ScrollArea> m_pScrollArea;
    DetailCallback m_detailCallback;
    // Row i shows skill i, and rows past the last skill are hidden.
    std::vector<std::shared_ptr<Record>> m_records;
};

} // namespace jqv
