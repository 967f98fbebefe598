/*
 * Keeps a pool of ability rows in a scroll area and fills them in two steps. setupDisplayAbilities
 * stores the values in the rows and settles their colour and visibility; refresh then writes the
 * stored values into the labels, so it has to follow for new text to appear. Rows are created on
 * demand and surplus ones hidden for reuse. The detail buttons share one handler, which passes the
 * touch on to the callback set by the owner.
 */
#include "item_job_gui/JobAbilityList.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/GUIEvent.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "item/job/JobAbilitySrcList.h"
#include "sprite/color/JQVColor.h"

#include <algorithm>
#include <string>

namespace jqv {
namespace {

gui::Component* buildLayout(const std::string& path)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

void setLabelColor(gui::LabelTTF* pLabel, const engine::Color3B& color)
{
    pLabel->setFontFillColor(color, true);
}

} // namespace

std::shared_ptr<JobAbilityList::Record>
JobAbilityList::Record::create(const std::shared_ptr<gui::Component>& pParent)
{
    auto pRecord = std::make_shared<Record>();
    // If init fails, the half-built record is released here and its destructor detaches whatever
    // was attached.
    return pRecord->init(pParent) ? pRecord : nullptr;
}

JobAbilityList::Record::~Record()
{
    if (m_pParent && m_pRoot) {
        m_pParent->removeChildComponent(m_pRoot.get());
    }
}

bool JobAbilityList::Record::init(const std::shared_ptr<gui::Component>& pParent)
{
    if (!pParent) {
        return false;
    }
    m_pRoot = buildLayout(kRowLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "[JobAbilityList::Record] Failed to create Gui.");
        return false;
    }
    // Stored before the part lookup, so the destructor can take the row out of the parent even
    // when a part turns out to be missing.
    m_pParent = pParent;
    pParent->addChildComponent(m_pRoot.get());
    m_pTypeName = m_pRoot->findChildComponentByName<gui::LabelTTF>("TypenameValue");
    m_pName = m_pRoot->findChildComponentByName<gui::LabelTTF>("NameValue");
    m_pLevel = m_pRoot->findChildComponentByName<gui::LabelTTF>("LevelValue");
    m_pDetail = m_pRoot->findChildComponentByName<gui::Button>("AbilityDetail");
    return m_pTypeName && m_pName && m_pLevel && m_pDetail;
}

std::shared_ptr<JobAbilityList> JobAbilityList::create(const std::shared_ptr<gui::ScrollArea>& pArea,
                                                       unsigned rows)
{
    auto* pList = new JobAbilityList();
    return cc_make_shared(engine::finishCreate(pList, pList->init(pArea, rows)));
}

JobAbilityList::~JobAbilityList()
{
    for (const std::shared_ptr<Record>& pRecord : m_records) {
        if (pRecord) {
            // Rows are shared and can outlive the list, so their buttons must not keep a handler
            // that points to it.
            pRecord->getDetailButton()->removeEventHandler(
                this, static_cast<gui::Component::EventAction>(&JobAbilityList::abilityDetailCallBack),
                gui::kEvent_TouchUpInside);
        }
    }
}

bool JobAbilityList::init(const std::shared_ptr<gui::ScrollArea>& pArea, unsigned rows)
{
    if (!pArea) {
        return false;
    }
    m_pArea = pArea;
    // Rows that cannot be created stay as empty slots and do not make init fail; the loops over
    // m_records check for them.
    resizeRecord(rows);
    return true;
}

void JobAbilityList::resizeRecord(unsigned count)
{
    // A smaller count releases the last rows, and a row leaves the scroll area when its last owner
    // lets go.
    m_records.resize(count);
    for (std::shared_ptr<Record>& pRecord : m_records) {
        // Existing rows already have their handler; skipping them avoids a second registration.
        if (pRecord) {
            continue;
        }
        pRecord = Record::create(m_pArea);
        if (pRecord) {
            pRecord->getDetailButton()->addEventHandler(
                this, static_cast<gui::Component::EventAction>(&JobAbilityList::abilityDetailCallBack),
                gui::kEvent_TouchUpInside, nullptr);
        }
    }
}

void JobAbilityList::setupDisplayAbilities(const std::shared_ptr<JobAbilitySrcList>& pList, int jobLevel)
{
    // Counts the filled rows and so marks the first one to hide: 3 abilities in 5 rows leave it at
    // 3, hiding rows 3 and 4. Without a list it stays 0.
    std::size_t filled = 0;
    if (pList) {
        const auto& abilities = pList->getAbilities();
        if (m_records.size() < abilities.size()) {
            resizeRecord(static_cast<unsigned>(abilities.size()));
        }
        const engine::Color3B gray = JQVColor::getColor("gray");
        const engine::Color3B normal = JQVColor::getColor("text_normal");
        for (; filled < m_records.size() && filled < abilities.size(); ++filled) {
            Record* pRecord = m_records[filled].get();
            const JobAbilitySrcOne* pAbility = abilities[filled].get();
            // An empty row or ability ends the filling, and the rows from there on are hidden.
            if (!pRecord || !pAbility) {
                break;
            }
            pRecord->typeName = pAbility->typeName;
            pRecord->name = pAbility->name;
            pRecord->level = pAbility->level;
            pRecord->getRoot()->setVisible(true);
            // Equality counts as reached: job level 10 gives an ability of level 10 the normal
            // colour and one of level 11 the grey.
            const engine::Color3B& color = jobLevel < pAbility->level ? gray : normal;
            setLabelColor(pRecord->getTypeNameLabel(), color);
            setLabelColor(pRecord->getNameLabel(), color);
            setLabelColor(pRecord->getLevelLabel(), color);
        }
    }
    for (std::size_t at = filled; at < m_records.size(); ++at) {
        if (m_records[at]) {
            m_records[at]->getRoot()->setVisible(false);
        }
    }
}

void JobAbilityList::refresh()
{
    for (const std::shared_ptr<Record>& pRecord : m_records) {
        if (!pRecord) {
            continue;
        }
        pRecord->getRoot()->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
        // Hidden rows keep their old text, which is replaced once they are filled and shown again.
        if (pRecord->getRoot()->isVisible()) {
            pRecord->getTypeNameLabel()->setText(pRecord->typeName);
            pRecord->getNameLabel()->setText(pRecord->name);
            pRecord->getLevelLabel()->setText(std::to_string(pRecord->level));
        }
    }
    m_pArea->setGroupAutoSize(true);
}

void JobAbilityList::abilityDetailCallBack(gui::Component* pSender, gui::EventArgs* pArgs)
{
    if (m_detailCallback) {
        m_detailCallback(pSender, pArgs);
    }
}

} // namespace jqv
