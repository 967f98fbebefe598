/*
 * Copies the name and passes the owner down before the symbol's timeline is read.
 */
#include "flash/resource/FlashResourceSymbolItem.h"

#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::SymbolItem::read(const qxan::data::SymbolItem& item)
{
    m_name = item.name();
    m_movieClip.setOwner(getOwner());
    m_movieClip.read(item.movieclip());
}

} // namespace jqv
