/*
 * Shows a numbered icon, creating its image child at the first number other than 0 and reusing it
 * afterwards.
 */
#include "character/widget/PrefixIcon.h"

#include "character/widget/IconImage.h"
#include "gui/Image.h"

#include <array>
#include <cstdio>

namespace jqv {

PrefixIcon* PrefixIcon::create()
{
    auto* pWidget = new PrefixIcon();
    return engine::finishCreate(pWidget, pWidget->init());
}

bool PrefixIcon::init()
{
    return gui::Component::init();
}

std::string PrefixIcon::iconPath(int iconNumber)
{
    std::array<char, 64> path{};
    // The number is padded to two digits, so 7 gives prefixicon_07.dds. snprintf cuts an overlong
    // path to the buffer and still ends it with a null.
    std::snprintf(path.data(), path.size(), kFileFormat, iconNumber);
    return path.data();
}

void PrefixIcon::setIcon(int iconNumber)
{
    if (iconNumber == 0) {
        if (m_pImage) {
            clearIconImage(*m_pImage);
        }
        return;
    }
    if (!m_pImage) {
        m_pImage = gui::Image::create();
        if (!m_pImage) {
            return;
        }
        addChildComponent(m_pImage.get());
    }
    showIconImage(*this, *m_pImage, iconPath(iconNumber));
}

} // namespace jqv
