/*
 * Adapts the HUD's home page part to a CharacterDetail view, to which visits, refreshes and the
 * ranking button lookup are passed on. The home record is first rewritten field by field as a
 * CharacterUpdateInfo, while a gift record goes through as it is. init fails when the view cannot
 * be made, and the forwarding methods rely on that: they use the view without a null check.
 */
#include "community/character/detail/HomeCharacterDetail.h"

#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "community/character/detail/CharacterDetail.h"

namespace jqv {

HomeCharacterDetail* HomeCharacterDetail::create()
{
    auto* pPart = new HomeCharacterDetail();
    return engine::finishCreate(pPart, pPart->init());
}

HomeCharacterDetail::~HomeCharacterDetail() = default;

bool HomeCharacterDetail::init()
{
    if (!CharacterDetailPart::init()) {
        return false;
    }
    m_pDetail = CharacterDetail::create(cc_make_shared<gui::Component>(this));
    return m_pDetail != nullptr;
}

void HomeCharacterDetail::visitDetail(const GiftUpdateInfo& info)
{
    m_pDetail->visitDetail(info);
}

void HomeCharacterDetail::visitDetail(const HomeCharacterUpdateInfo& info)
{
    ICharacterDetailVisitor::CharacterUpdateInfo update;
    update.name = info.name;
    update.level = static_cast<std::uint32_t>(info.level);
    update.cuid = info.cuid;
    // The hunter ID is the one field that does not come from the record; until OwnManager is
    // initialized it keeps its default value.
    if (OwnManager::isInitialized()) {
        update.hunterID = OwnManager::getInstance()->getHunterID();
    }
    update.hunterRank = info.hunterRank;
    update.jobID = info.jobID;
    update.status = common::gmcl::BasicStatus(info.status);
    update.shape = info.shape;
    update.profileComment = info.profile;
    m_pDetail->visitDetail(update);
}

void HomeCharacterDetail::refresh(bool animate)
{
    m_pDetail->refresh(animate);
}

gui::Component* HomeCharacterDetail::getRankingBtn() const
{
    return m_pDetail->getRankingBtn();
}

} // namespace jqv
