/*
 * Binds the inherited confirmation logic to this window type, so that opening and creating yield
 * this class, whose getRootComponentFilePath() selects its own layout.
 */
#include "quest_gui/board/QuestAddEnchantConfirm.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"

namespace jqv {

void QuestAddEnchantConfirm::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    createOrOpenOf<QuestAddEnchantConfirm>(pParam);
}

QuestAddEnchantConfirm* QuestAddEnchantConfirm::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new QuestAddEnchantConfirm();
    return engine::finishCreate(pWindow, pWindow->init(pParam));
}

QuestAddEnchantConfirm::~QuestAddEnchantConfirm() = default;

} // namespace jqv
