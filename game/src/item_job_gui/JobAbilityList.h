#pragma once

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
class LabelTTF;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class JobAbilitySrcList;

// A job's abilities from the master list as rows of a scroll area: type name, name and level, greyed
// while the job's level is below the ability's.
class JobAbilityList : public engine::Ref {
public:
    static constexpr const char* kRowLayoutFile = "gui/job/job_ability_row.lua";

    using DetailCallback = std::function<void(gui::Component*, gui::EventArgs*)>;

    // One row; its layout leaves the parent with it.
    class Record {
    public:
        // Empty without a parent, when the layout cannot be built or a part is missing.
        static std::shared_ptr<Record> create(const std::shared_ptr<gui::Component>& pParent);
        virtual ~Record();

        bool init(const std::shared_ptr<gui::Component>& pParent);

        std::string typeName;
        std::string name;
        int level = 0;

        gui::Component* getRoot() const { return m_pRoot.get(); }
        gui::LabelTTF* getTypeNameLabel() const { return m_pTypeName; }
        gui::LabelTTF* getNameLabel() const { return m_pName; }
        gui::LabelTTF* getLevelLabel() const { return m_pLevel; }
        gui::Button* getDetailButton() const { return m_pDetail; }

    private:
        std::shared_ptr<gui::Component> m_pParent;
        engine::RefPtr<gui::Component> m_pRoot;
        gui::LabelTTF* m_pTypeName = nullptr;
        gui::LabelTTF* m_pName = nullptr;
        gui::LabelTTF* m_pLevel = nullptr;
        gui::Button* m_pDetail = nullptr;
    };

    // Empty without an area.
    static std::shared_ptr<JobAbilityList> create(const std::shared_ptr<gui::ScrollArea>& pArea,
                                                  unsigned rows);

    bool init(const std::shared_ptr<gui::ScrollArea>& pArea, unsigned rows);
    void resizeRecord(unsigned count);
    // Fills the rows from the list; an empty list hides every row.
    void setupDisplayAbilities(const std::shared_ptr<JobAbilitySrcList>& pList, int jobLevel);
    void refresh();

    void setDetailCallback(DetailCallback callback) { m_detailCallback = std::move(callback); }
    const std::vector<std::shared_ptr<Record>>& getRecords() const { return m_records; }
    gui::ScrollArea* getArea() const { return m_pArea.get(); }

protected:
    JobAbilityList() = default;
    ~JobAbilityList() override;

private:
    void abilityDetailCallBack(gui::Component* pSender, gui::EventArgs* pArgs);

    std::shared_ptr<gui::ScrollArea> m_pArea;
    std::vector<std::shared_ptr<Record>> m_records;
    DetailCallback m_detailCallback;
};

} // namespace jqv
