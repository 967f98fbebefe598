/*
 * Draws a level as a bitmap-font number, and only when needed. LevelIcon::setLevel records a new
 * level and touches the update checker; refresh does the drawing and clears that mark, so a new
 * level is not seen until refresh runs.
 */
#include "sixth_sense/ui/layout/LevelIcon.h"

#include "sixth_sense/ui/ui_common.h"

#include "gui/BMFontLabelNumber.h"

namespace jqv::sixth_sense {

LevelIcon* LevelIcon::create()
{
    auto* pIcon = new LevelIcon();
    return engine::finishCreate(pIcon, pIcon->init());
}

bool LevelIcon::init()
{
    if (!gui::Group::init()) {
        return false;
    }
    setAutoSize(true);
    setupAlign();
    m_pNumber = gui::BMFontLabelNumber::create(0, "");
    // refresh uses the label without a check, so init must fail without it.
    if (!m_pNumber) {
        return false;
    }
    m_pNumber->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    addChildComponent(m_pNumber.get());
    // The level starts at 0 and setLevel(0) would change nothing, so this makes the first refresh
    // draw anyway.
    m_updateChecker.touch();
    return true;
}

void LevelIcon::setLevel(const Level& level)
{
    if (level == m_level) {
        return;
    }
    m_level = level;
    m_updateChecker.touch();
}

void LevelIcon::refresh()
{
    if (!m_updateChecker.hasChanges()) {
        return;
    }
    // Cleared before the lookup, so a level without a setting is not looked up again until the
    // level changes.
    m_updateChecker.reset();
    const ui_common::LevelIconSetting* pSetting = ui_common::findLevelIconSetting(m_level);
    if (!pSetting) {
        setVisible(false);
        return;
    }
    m_pNumber->setPlistBinaryFile(ui_common::checkedPath(pSetting->path, "level_icon_settings.path"));
    m_pNumber->setDigitGap(pSetting->padding, true);
    m_pNumber->setNumber(static_cast<int>(m_level), true);
    setupAlign();
}

} // namespace jqv::sixth_sense
