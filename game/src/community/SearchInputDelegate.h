#pragma once

#include "gui/TextInputDelegate.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace jqv {

// The player code input's delegate: the edit dialog opens on an empty field, and the return key
// calls the member of the retained target.
class SearchInputDelegate : public gui::TextInputDelegate, public engine::Ref {
public:
    using Member = void (engine::Ref::*)();

    // Autoreleased.
    static SearchInputDelegate* create();

    bool init() { return true; }
    // Releases the previous target and retains the new one; a null target clears the callback.
    template <class Target> void setCallback(Target* pTarget, void (Target::*member)())
    {
        m_pTarget = pTarget;
        m_member = pTarget ? static_cast<Member>(member) : nullptr;
    }

    void editingDidBegin(gui::TextInput* pSender) override;
    void editingReturn(gui::TextInput* pSender) override;

protected:
    SearchInputDelegate() = default;
    ~SearchInputDelegate() override = default;

private:
    engine::RefPtr<engine::Ref> m_pTarget;
    Member m_member = nullptr;
};

} // namespace jqv
