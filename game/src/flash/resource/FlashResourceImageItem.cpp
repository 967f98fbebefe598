/*
 * Copies the bitmap's three strings as they stand; the image path is not resolved here.
 */
#include "flash/resource/FlashResourceImageItem.h"

#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::ImageItem::read(const qxan::data::BitmapItem& item)
{
    m_name = item.name();
    m_linkageName = item.linkagename();
    m_imagePath = item.imagepath();
}

} // namespace jqv
