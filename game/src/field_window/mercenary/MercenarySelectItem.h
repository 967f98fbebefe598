#pragma once

#include "field_window/mercenary/MercenaryListBody.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class FaceIcon;
class Group;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

// One row of the mercenary list: face, name, job, job level and overall power on a button.
class MercenarySelectItem : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/mercenary/guiMercenarySelectItem.lua";
    static constexpr float kFaceSize = 81.6f;

    using SelectCallBack = std::function<void(const MercenaryListBody&)>;

    // Autoreleased; null when the row's layout or one of its parts is missing.
    static MercenarySelectItem* create(gui::Component* pParent, const MercenaryListBody& body);

    void setSelectCallBack(SelectCallBack onSelect) { m_onSelect = std::move(onSelect); }
    void onTapBG(gui::Component* pComponent, gui::EventArgs* pArgs);
    // Takes the row's handler off and the row out of the list.
    void remove();

    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Button* getButton() const { return m_pButton; }
    const MercenaryListBody& getBody() const { return m_body; }

private:
    MercenarySelectItem() = default;
    ~MercenarySelectItem() override = default;

    bool init(gui::Component* pParent, const MercenaryListBody& body);
    void fill();

    gui::Component* m_pParent = nullptr;
    MercenaryListBody m_body;
    SelectCallBack m_onSelect;
    engine::RefPtr<gui::Component> m_pLayout;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Group* m_pGroupIcon = nullptr;
    gui::Button* m_pButton = nullptr;
    gui::LabelTTF* m_pLabelName = nullptr;
    gui::LabelTTF* m_pLabelOverallPower = nullptr;
    gui::LabelTTF* m_pLabelJobName = nullptr;
    gui::LabelTTF* m_pLabelJobLevel = nullptr;
};

} // namespace jqv
