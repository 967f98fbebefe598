/*
 * Builds one cell of the part list: it loads a layout, looks up four components, hooks the tap and
 * only then attaches the layout to the row, so a failed setup leaves the row untouched. The part
 * type decides between picture and swatch, and the selected flag alone drives the mark. The tap
 * handler stays registered until the destructor removes it.
 */
#include "entrance_make/CharacterMakePartIcon.h"

#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowFactory.h"
#include "sprite/Sprite.h"

#include <cstdio>

namespace jqv {

namespace {

// Without an own character manager the letter falls back to "m".
const char* sexLetter()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn && pOwn->getShapeInfo().getSex().getID() != 0 ? "f" : "m";
}

// The format must take a string and then an int, in that order. A path longer than 127 characters
// would be cut off.
std::string partPath(const char* pFormat, int index)
{
    char path[128];
    std::snprintf(path, sizeof path, pFormat, sexLetter(), index);
    return path;
}

} // namespace

CharacterMakePartIcon* CharacterMakePartIcon::create(gui::Component* pRow, CharacterMake::PartType partType,
                                                     int index)
{
    auto* pIcon = new CharacterMakePartIcon();
    return engine::finishCreate(pIcon, pIcon->init(pRow, partType, index));
}

CharacterMakePartIcon::~CharacterMakePartIcon()
{
    // The button is still null when init fails before the lookup. Removal repeats the target,
    // method and event that initEvent registered.
    if (m_pBtnSelect) {
        m_pBtnSelect->removeEventHandler(
            this, static_cast<gui::Component::EventAction>(&CharacterMakePartIcon::callbackBtnSelect),
            gui::kEvent_TouchUpInside);
    }
}

std::string CharacterMakePartIcon::getPathHair(int index)
{
    // The index is padded to two digits: index 7 for sex 0 gives hair_m_07.png, while 12 stays 12.
    return partPath("gui/characreate/make/hair/hair_%s_%02d.png", index);
}

std::string CharacterMakePartIcon::getPathFace(int index)
{
    return partPath("gui/characreate/make/face/face_%s_%02d.png", index);
}

bool CharacterMakePartIcon::init(gui::Component* pRow, CharacterMake::PartType partType, int index)
{
    if (!pRow) {
        return false;
    }
    // The reference keeps the row alive for as long as the icon exists.
    m_pRow = pRow;
    m_partType = partType;
    m_index = index;
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        return false;
    }
    initEvent();
    m_pRow->addChildComponent(m_pLayout.get());
    setupDisplay();
    return true;
}

bool CharacterMakePartIcon::initComponent()
{
    m_pColorPalette = m_pLayout->findChildComponentByName<gui::SolidColorRectangle>("colorPalette");
    m_pImagePart = m_pLayout->findChildComponentByName<gui::Image>("imagePart");
    m_pImageSelect = m_pLayout->findChildComponentByName<gui::Image>("imageSelect");
    m_pBtnSelect = m_pLayout->findChildComponentByName<gui::Button>("btnSelect");
    return m_pColorPalette && m_pImagePart && m_pImageSelect && m_pBtnSelect;
}

void CharacterMakePartIcon::initEvent()
{
    m_pBtnSelect->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&CharacterMakePartIcon::callbackBtnSelect),
        gui::kEvent_TouchUpInside, nullptr);
}

void CharacterMakePartIcon::setupDisplay()
{
    m_pColorPalette->setVisible(false);
    m_pImagePart->setVisible(false);
    // The two components have different types, so the choice below needs a cast to their common
    // base.
    const bool picture =
        m_partType == CharacterMake::kPartType_Hair || m_partType == CharacterMake::kPartType_Face;
    (picture ? static_cast<gui::Component*>(m_pImagePart.get()) : m_pColorPalette.get())->setVisible(true);
    setupSelect();
    setupIcon();
}

void CharacterMakePartIcon::setupSelect()
{
    m_pImageSelect->setVisible(m_selected);
}

// Only pictures are loaded here; for the colour types the swatch keeps whatever colour it has.
void CharacterMakePartIcon::setupIcon()
{
    if (m_partType == CharacterMake::kPartType_Hair) {
        m_pImagePart->setSprite(Sprite::create(getPathHair(m_index)));
    } else if (m_partType == CharacterMake::kPartType_Face) {
        m_pImagePart->setSprite(Sprite::create(getPathFace(m_index)));
    }
}

// Touches only this icon. The previous choice keeps its mark until setSelect(false) is called on
// it.
void CharacterMakePartIcon::setSelect(bool selected)
{
    m_selected = selected;
    setupSelect();
}

void CharacterMakePartIcon::setPartType(CharacterMake::PartType partType)
{
    // The index stays, so an icon for hair 3 becomes one for face 3 with its selection unchanged.
    m_partType = partType;
    setupDisplay();
}

void CharacterMakePartIcon::callbackBtnSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_selected) {
        setSelect(true);
    }
}

} // namespace jqv
