#pragma once

#include "community_model/BlackInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

// One row of the black list window: the blocked character's name and its remove button.
class BlackListRecord : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/blacklist/guiBlackListRecord.lua";

    // Autoreleased; null when the row layout or one of its parts is missing.
    static BlackListRecord* create(const BlackInfo& info);

    void setup(const BlackInfo& info);
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Button* getRemoveButton() const { return m_pBtnRemove; }
    std::uint64_t getCUID() const { return m_cuid; }
    void removeEvent();
    void callbackBtnRemove(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    BlackListRecord() = default;
    ~BlackListRecord() override;

private:
    bool init(const BlackInfo& info);

    std::uint64_t m_cuid = 0;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::LabelTTF* m_pLabelName = nullptr;
    gui::Button* m_pBtnRemove = nullptr;
};

} // namespace jqv
