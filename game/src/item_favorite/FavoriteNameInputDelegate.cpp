/*
 * Passes a text input's return on to the handler given at creation; an empty handler is skipped.
 */
#include "item_favorite/FavoriteNameInputDelegate.h"

namespace jqv {

FavoriteNameInputDelegate* FavoriteNameInputDelegate::create(ReturnHandler onReturn)
{
    return engine::finishCreate(new FavoriteNameInputDelegate(std::move(onReturn)), true);
}

void FavoriteNameInputDelegate::editingReturn(gui::TextInput* pSender)
{
    if (m_onReturn) {
        m_onReturn(pSender);
    }
}

} // namespace jqv
