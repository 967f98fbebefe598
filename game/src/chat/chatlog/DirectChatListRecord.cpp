/*
 * Builds one character row from a layout file and fills it with a face, a name and possibly an
 * unread badge. create runs init, which loads the layout, finds its parts, attaches the root to
 * the parent and then shows the name at once or asks the character box for it. An answer from the
 * box goes through callbackTargetCharInfo into the same setupDisplay. The badge is decided once,
 * at the end of init, and is not revisited when messages arrive or are read later.
 */
#include "chat/chatlog/DirectChatListRecord.h"

#include "base/object/CCMakeShared.h"
#include "chat/ChatCharInfo.h"
#include "chat/ChatCharInfoBox.h"
#include "chat/ChatLog.h"
#include "chat/ChatSystem.h"
#include "gui/Button.h"
#include "gui/FaceIcon.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/WindowFactory.h"

namespace jqv {

namespace {

constexpr std::uint64_t kDirectCategory = 1;

} // namespace

std::shared_ptr<DirectChatListRecord> DirectChatListRecord::create(gui::Component* pParent,
                                                                   const RecordInfo& info)
{
    auto* pRecord = new DirectChatListRecord();
    pRecord = engine::finishCreate(pRecord, pRecord->init(pParent, info));
    return pRecord ? cc_make_shared(pRecord) : nullptr;
}

bool DirectChatListRecord::init(gui::Component* pParent, const RecordInfo& info)
{
    if (!pParent) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false);
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    // Attached only after all three parts were found, so a row that fails to initialise adds
    // nothing to pParent.
    pParent->addChildComponent(m_pRoot);
    m_cuid = info.cuid;
    m_name = info.name;
    m_shape = info.shape;
    // An empty name means the caller does not know the character yet. If the chat system is
    // inactive too, the row is still created, but without name or face.
    if (!m_name.empty()) {
        setupDisplay();
    } else if (chat::ChatSystem::isActive()) {
        if (const auto pBox = chat::ChatSystem::getCharInfoBox()) {
            // The row answers only while it lives: the list owns it.
            engine::RefPtr<DirectChatListRecord> pSelf(this);
            pBox->request(
                m_cuid, [pSelf](const chat::ChatCharInfo& answer) { pSelf->callbackTargetCharInfo(answer); });
        }
    }
    putBadge();
    return true;
}

// Looks the parts up by name and type, so renaming one in the layout makes init fail. The pointers
// do not own the parts, which belong to the tree under m_pRoot.
bool DirectChatListRecord::initComponent()
{
    m_pLabelName = m_pRoot->findChildComponentByName<gui::LabelTTF>("labelName");
    m_pGroupIcon = m_pRoot->findChildComponentByName<gui::Group>("groupIcon");
    m_pBtnRecord = m_pRoot->findChildComponentByName<gui::Button>("btnRecord");
    return m_pLabelName && m_pGroupIcon && m_pBtnRecord;
}

void DirectChatListRecord::putBadge()
{
    if (!chat::ChatSystem::isActive()) {
        return;
    }
    // The category and the character id together name one conversation: id 42 gives {1, 42}.
    // m_cuid must therefore be set before this runs.
    const chat::Group conversation({kDirectCategory, m_cuid});
    if (!chat::ChatSystem::hasGroupChatLog(conversation)) {
        return;
    }
    const auto pLog = chat::ChatSystem::getGroupChatLog(conversation);
    if (!pLog || !pLog->hasUnreadMessage()) {
        return;
    }
    if (gui::NotifyUpdateIcon* pBadge = gui::NotifyUpdateIcon::create()) {
        pBadge->setPosition(engine::Vec2(kBadgeX, kBadgeY));
        m_pRoot->addChildComponent(pBadge);
        m_pBadge = pBadge;
    }
}

// Adds a face without removing an earlier one, so it is meant to run once per row, either from
// init or from the answer.
void DirectChatListRecord::setupDisplay()
{
    m_pLabelName->setText(m_name);
    if (gui::FaceIcon* pFace = gui::FaceIcon::create(m_shape, kFaceSize, 0)) {
        m_pGroupIcon->addChildComponent(pFace);
    }
}

// Needs no check of the id, since the request was made for m_cuid and only init sets that.
void DirectChatListRecord::callbackTargetCharInfo(const chat::ChatCharInfo& info)
{
    m_name = info.name;
    m_shape = info.shape;
    setupDisplay();
}

} // namespace jqv
