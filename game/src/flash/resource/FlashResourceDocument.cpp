/*
 * Copies the document's figures and name unchanged out of the parsed message; the main timeline is
 * left as it was.
 */
#include "flash/resource/FlashResourceDocument.h"

#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::Document::read(const qxan::data::Document& document)
{
    m_width = document.width();
    m_height = document.height();
    m_maxFrameLength = document.maxframelength();
    m_timeScale = document.timescale();
    m_name = document.name();
}

} // namespace jqv
