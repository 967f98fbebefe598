/*
 * Reads a timeline's layers, then ties its linkage name to the linkage table.
 */
#include "flash/resource/FlashResourceMovieClip.h"

#include "flash/linkage/LinkageTbl.h"
#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::MovieClip::read(const qxan::data::MovieClip& clip)
{
    m_linkageName = clip.linkagename();
    m_layers.resize(static_cast<std::size_t>(clip.layers_size()));
    for (int i = 0; i < clip.layers_size(); ++i) {
        Layer& layer = m_layers[static_cast<std::size_t>(i)];
        layer.setOwner(getOwner());
        layer.read(clip.layers(i));
    }
    m_linkageId = 0;
    const LinkageTbl::ItemObject* pItem = LinkageTbl::getItemFromName(m_linkageName);
    // Without a table item the identifier stays 0 and the full name is kept.
    if (!pItem) {
        return;
    }
    m_linkageId = static_cast<int>(pItem->uid);
    // The last underscore decides the cut, so a found "big_cat_run" becomes "run"; a name without
    // one stays whole.
    const std::size_t cut = m_linkageName.rfind('_');
    if (cut != std::string::npos) {
        m_linkageName = m_linkageName.substr(cut + 1);
    }
}

} // namespace jqv
