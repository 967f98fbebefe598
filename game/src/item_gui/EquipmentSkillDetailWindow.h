#pragma once

#include "gui/Window.h"
#include "item/ItemSkillDetailTable.h"
#include "item/SkillOne.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Image9Slice;
class LabelTTF;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

// The pop-up listing every skill of an item, or the skills before and after a change with an arrow
// between them, each with its explanation, recast time and type pictures. The details come from the
// skill detail table; the pop-up frame appears once every listed skill's detail is in. Made once;
// closing moves it to the back of the window stack, where the next opening finds it.
class EquipmentSkillDetailWindow : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_skill_detail.lua";
    static constexpr const char* kRowLayoutFile = "gui/Equipment/equipment_skill_detail_row.lua";
    static constexpr const char* kArrowPicture = "gui/Equipment/soubi03_popup_parts03.png";
    static constexpr float kWindowHeightMargin = 180.0F;
    static constexpr float kRecordHeightMargin = 10.0F;
    static constexpr float kGroupGap = 5.0F;

    using OpenedCallback = std::function<void(const std::shared_ptr<EquipmentSkillDetailWindow>&)>;
    using CloseHandler = std::function<void()>;

    // One listed skill.
    class Record : public engine::Ref {
    public:
        using SizeChanged = std::function<void(engine::Ref*)>;

        static Record* create(gui::Group* pParent);

        void setSkill(const SkillOne& skill);
        void setSizeChanged(SizeChanged sizeChanged) { m_sizeChanged = std::move(sizeChanged); }
        void setVisible(bool visible);
        bool isVisible() const;
        // Takes the row out of its group; a released record's row goes with it.
        void detach();
        void setAnchor(int anchor);
        void refresh();
        void onReceiveSkillDetail(const ItemSkillDetailTable::Result& result);

        const MultiID& getSkillID() const { return m_skillID; }
        gui::Component* getView() const { return m_pView.get(); }

    protected:
        Record() = default;
        ~Record() override = default;

    private:
        bool init(gui::Group* pParent);
        void layoutAfterDetail();

        std::string m_name;
        MultiID m_skillID;
        std::int32_t m_level = 0;
        std::int32_t m_maxLevel = 0;
        std::optional<std::int32_t> m_recastTime;
        std::int32_t m_skillType = 0;
        std::int32_t m_effectShowKind = 0;
        SkillSlotKind m_slotKind = SkillSlotKind::kNone;
        gui::Group* m_pParent = nullptr;
        engine::RefPtr<gui::Component> m_pView;
        gui::Group* m_pLayout = nullptr;
        gui::Group* m_pNameFrame = nullptr;
        gui::LabelTTF* m_pName = nullptr;
        gui::LabelTTF* m_pLevel = nullptr;
        gui::LabelTTF* m_pRecastName = nullptr;
        gui::LabelTTF* m_pRecastTime = nullptr;
        gui::LabelTTF* m_pExplain = nullptr;
        gui::Image* m_pSkillType = nullptr;
        gui::Image* m_pActionAttribute = nullptr;
        gui::Image* m_pElement = nullptr;
        gui::Image* m_pEffectShowKind = nullptr;
        gui::Image9Slice* m_pImageFrame = nullptr;
        SizeChanged m_sizeChanged;
    };
    using RecordList = std::vector<std::shared_ptr<Record>>;

    // `skills` is the upper list, `others` the lower one.
    static void createOrOpen(const std::vector<SkillOne>& skills, bool showFrontHud,
                             const OpenedCallback& opened, const std::vector<SkillOne>& others);
    static EquipmentSkillDetailWindow* create(const std::vector<SkillOne>& skills, bool showFrontHud,
                                              const std::vector<SkillOne>& others);

    using gui::Window::init;
    bool init(const std::vector<SkillOne>& skills, bool showFrontHud, const std::vector<SkillOne>& others);
    void openUI(const std::vector<SkillOne>& skills, const std::vector<SkillOne>& others);
    void refresh();
    void closeUI();
    // Runs once the pop-up has closed, in place of moving it to the back of the window stack.
    void setCloseHandler(CloseHandler handler) { m_closeHandler = std::move(handler); }
    // The end of the closing animation; not the window manager's close.
    void onClosed(); // NOLINT(bugprone-virtual-near-miss): the pop-up's own end, named as its callers call it
    void onChangeRecordSize(engine::Ref* pCapsule);
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    const std::vector<MultiID>& getAwaitedIDs() const { return m_awaitedIDs; }
    gui::Image9Slice* getWindowImage() const { return m_pWindow; }
    gui::ScrollArea* getListScroll() const { return m_pListScroll; }
    gui::Button* getBlocker() const { return m_pBlocker.get(); }
    gui::Image* getArrow() const { return m_pArrow.get(); }
    const RecordList& getFirstRecords() const { return m_firstRecords; }
    const RecordList& getSecondRecords() const { return m_secondRecords; }

protected:
    EquipmentSkillDetailWindow() = default;
    ~EquipmentSkillDetailWindow() override;

private:
    bool init(bool showFrontHud);
    bool createBlocker();
    bool createSkillGroups();
    void fillRecords(RecordList& records, gui::Group* pGroup, const std::vector<SkillOne>& skills);
    // `detach` takes the rows out of their groups too.
    void releaseRecords(bool detach);
    void addCloseHandlers();
    void removeCloseHandlers();
    void onSelectCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);

    std::vector<MultiID> m_awaitedIDs;
    engine::RefPtr<gui::Component> m_pView;
    gui::Image9Slice* m_pWindow = nullptr;
    gui::ScrollArea* m_pListScroll = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    engine::RefPtr<gui::Button> m_pBlocker;
    gui::Group* m_pParameterLayout = nullptr;
    gui::Group* m_pWindowLayout = nullptr;
    engine::RefPtr<gui::Image> m_pArrow;
    engine::RefPtr<gui::Group> m_pFirstGroup;
    engine::RefPtr<gui::Group> m_pSecondGroup;
    RecordList m_firstRecords;
    RecordList m_secondRecords;
    engine::Size m_listScrollSize;
    CloseHandler m_closeHandler;
};

} // namespace jqv
