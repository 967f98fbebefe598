/*
 * Fills the avatar panel with one character's identity and drives the equipment icons and profile
 * comment inside it. Two kinds of character data can arrive through the visits; both are copied
 * into the same members and forwarded to the child views, so the refresh code does not care where
 * they came from. A refresh then writes the members into the layout's labels and job icon and
 * refreshes the children. The equipment icons are required, while the profile comment, the labels
 * and the job image may be absent and are checked at each use.
 */
#include "community/character/detail/CharacterDetailAvatarView.h"

#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "community/character/detail/CharacterDetailEquipmentIcon.h"
#include "community/character/detail/CharacterDetailProfileComment.h"
#include "community_model/CommunityCharInfo.h"
#include "gui/Component.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/port/JobIconPath.h"
#include "network/hostentry/HostEntry.h"
#include "sprite/Sprite.h"

namespace jqv {

namespace {

constexpr int kRootAnchor = 16;

// Empty text leaves the label as it is, so a value not yet received does not wipe the layout's
// text or an earlier one.
void setTextWhenGiven(gui::Label* pLabel, const std::string& text)
{
    if (pLabel && !text.empty()) {
        pLabel->setText(text);
    }
}

} // namespace

std::shared_ptr<CharacterDetailAvatarView> CharacterDetailAvatarView::create(bool detailWindowFlag)
{
    std::shared_ptr<CharacterDetailAvatarView> pView(new CharacterDetailAvatarView());
    if (!pView->init(detailWindowFlag)) {
        return nullptr;
    }
    return pView;
}

// Relies on the window factory being initialized already, which CharacterDetail::init sees to. The
// root is handed to the base class only at the end, so a failed init leaves none set there.
bool CharacterDetailAvatarView::init(bool detailWindowFlag)
{
    const std::shared_ptr<gui::Component> pRoot =
        cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    if (!pRoot) {
        return false;
    }
    m_pEquipmentIconView = CharacterDetailEquipmentIcon::create(
        cc_make_shared(pRoot->findChildComponentByName("EquipmentIconContent")), detailWindowFlag);
    // Because init stops here without the icons, the other methods use m_pEquipmentIconView
    // without a check.
    if (!m_pEquipmentIconView) {
        return false;
    }
    m_pProfileComment =
        CharacterDetailProfileComment::create(pRoot->findChildComponentByName("groupComment"));
    // A name missing from the layout gives a null pointer here; it does not fail init, and the
    // refresh methods skip that label.
    m_pLabelCharName = pRoot->findChildComponentByName<gui::Label>("char_name");
    m_pLabelHunterRank = pRoot->findChildComponentByName<gui::Label>("hunter_rank");
    m_pLabelCharLevel = pRoot->findChildComponentByName<gui::Label>("char_level");
    m_pLabelPlayerCode = pRoot->findChildComponentByName<gui::Label>("player_code");
    m_pImageJobIcon = pRoot->findChildComponentByName<gui::Image>("job_icon");
    m_pLabelWorldName = pRoot->findChildComponentByName<gui::Label>("world_name");
    pRoot->setAnchor(kRootAnchor);
    setRootComponent(pRoot);
    return true;
}

void CharacterDetailAvatarView::visitDetail(const CharacterUpdateInfo& info)
{
    m_cuid = info.cuid;
    m_name = info.name;
    m_level = info.level;
    m_jobID = info.jobID;
    m_playerCode = info.hunterID.toStringPlayerCode();
    m_hunterRank = info.hunterRank;
    applyShape(info.shape);
    m_pEquipmentIconView->visitDetail(info);
    if (m_pProfileComment) {
        m_pProfileComment->visitDetail(info);
    }
}

// Must fill the same members as the other visit; one left out would keep the value of the
// character visited before.
void CharacterDetailAvatarView::visitDetail(const CommunityCharInfo& info)
{
    const CommunityCharInfoBodyInfo& body = info.m_bodyInfo;
    m_cuid = body.m_cuid;
    m_name = body.m_name;
    m_level = body.m_level;
    m_jobID = body.m_jobID;
    m_playerCode = body.m_hunterID.toStringPlayerCode();
    m_hunterRank = body.m_hunterRank;
    applyShape(body.m_shapeInfo);
    m_pEquipmentIconView->visitDetail(info);
    if (m_pProfileComment) {
        m_pProfileComment->visitDetail(info);
    }
}

// The children are refreshed along with the labels. For the equipment icons this can start a web
// request, but only while they are visible, so set their visibility first.
void CharacterDetailAvatarView::refresh()
{
    EquipmentAvatarView::refresh();
    refreshLabels();
    refreshJobIcon();
    m_pEquipmentIconView->refresh();
    refreshWorldName();
    if (m_pProfileComment) {
        m_pProfileComment->refresh();
    }
}

// Level 0 counts as not given and keeps the old text, whereas the hunter rank is written even when
// it is 0. Before the first visit the name therefore keeps its layout text while the rank label
// shows "0".
void CharacterDetailAvatarView::refreshLabels()
{
    setTextWhenGiven(m_pLabelCharName, m_name);
    setTextWhenGiven(m_pLabelPlayerCode, m_playerCode);
    if (m_pLabelCharLevel && m_level != 0) {
        m_pLabelCharLevel->setText(std::to_string(m_level));
    }
    if (m_pLabelHunterRank) {
        m_pLabelHunterRank->setText(std::to_string(m_hunterRank));
    }
}

void CharacterDetailAvatarView::refreshJobIcon()
{
    // kNoJob is the value before the first visit; the icon from the layout then stays.
    if (!m_pImageJobIcon || m_jobID == kNoJob) {
        return;
    }
    const std::string path = job::gui::generatePathFromJobID(m_jobID);
    // Unchanged data reloads no picture.
    if (!path.empty() && path != m_pImageJobIcon->getResourcePath()) {
        m_pImageJobIcon->setSprite(Sprite::create(path));
    }
}

void CharacterDetailAvatarView::refreshWorldName()
{
    if (!m_pLabelWorldName) {
        return;
    }
    // The manager is tested before getInstance is used. The world name is shown only for the
    // logged-in player's own character, as it is looked up from the host this client is connected
    // to.
    const bool isOwn = OwnManager::isInitialized() && m_cuid == OwnManager::getInstance()->getLoginCUID();
    if (!isOwn) {
        // Cleared explicitly, or the name from an earlier look at the own character would remain
        // beside another one.
        m_pLabelWorldName->setText("");
        return;
    }
    const std::pair<HostEntry::ServerInfo, bool> found =
        HostEntry::getGameServerInfos(HostEntry::getCurrentHostName());
    // When the host has no server entry, the label keeps its current text.
    if (found.second) {
        m_pLabelWorldName->setText(found.first.title);
    }
}

void CharacterDetailAvatarView::startAnimation()
{
    m_pEquipmentIconView->startAnimation();
    if (m_pProfileComment) {
        m_pProfileComment->startAnimation();
    }
}

// More than a display switch: the icons also skip their refresh and their animation while hidden.
void CharacterDetailAvatarView::setVisibleEquipmentIcon(bool visible)
{
    m_pEquipmentIconView->setVisible(visible);
}

void CharacterDetailAvatarView::setVisibleProfileComment(bool visible)
{
    if (m_pProfileComment) {
        m_pProfileComment->setVisible(visible);
    }
}

} // namespace jqv
