#include "community/SearchInputDelegate.h"

#include "gui/TextInput.h"

namespace jqv {

SearchInputDelegate* SearchInputDelegate::create()
{
    auto* pDelegate = new SearchInputDelegate();
    return engine::finishCreate(pDelegate, pDelegate->init());
}

void SearchInputDelegate::editingDidBegin(gui::TextInput* pSender)
{
    if (pSender) {
        pSender->setText("");
    }
}

void SearchInputDelegate::editingReturn(gui::TextInput* /*pSender*/)
{
    if (m_pTarget && m_member) {
        // Kept for the call: the callback may clear the target.
        const engine::RefPtr<engine::Ref> pTarget = m_pTarget;
        ((*pTarget).*m_member)();
    }
}

} // namespace jqv
