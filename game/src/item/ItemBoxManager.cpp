#include "item/ItemBoxManager.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "item/ItemBoxManageEventHandler.h"

#include <algorithm>

namespace jqv {

engine::RefPtr<ItemBoxManager> ItemBoxManager::s_pInstance;

void ItemBoxManager::initialize()
{
    s_pInstance = engine::RefPtr<ItemBoxManager>::adopt(new ItemBoxManager());
}

ItemBoxManager* ItemBoxManager::get()
{
    if (!s_pInstance) {
        initialize();
    }
    return s_pInstance.get();
}

void ItemBoxManager::terminate()
{
    s_pInstance = nullptr;
}

bool ItemBoxManager::containsItemBox(e_ItemBoxType type)
{
    return get()->findBox(type) != nullptr;
}

ItemBox* ItemBoxManager::getItemBox(e_ItemBoxType type)
{
    return get()->findBox(type);
}

std::vector<e_ItemBoxType> ItemBoxManager::getAllItemBoxType()
{
    std::vector<e_ItemBoxType> types;
    for (const auto& pBox : get()->m_boxes) {
        types.push_back(pBox->getItemBoxType());
    }
    return types;
}

void ItemBoxManager::receiveItemBoxInfo(std::uint64_t owner, const std::vector<e_ItemBoxType>& types)
{
    ItemBoxManager* pManager = get();
    for (const e_ItemBoxType type : types) {
        if (ItemBox* pBox = pManager->findBox(type)) {
            pBox->clearItems();
        } else {
            pManager->createBox(type, owner);
        }
    }
}

void ItemBoxManager::receiveItemInfo(std::uint64_t /*owner*/, e_ItemBoxType type,
                                     std::vector<std::shared_ptr<ItemOne>>&& items)
{
    if (ItemBox* pBox = getItemBox(type)) {
        pBox->receiveInfo(std::move(items));
    }
}

void ItemBoxManager::receiveLoadWeaponOrder(std::vector<uidItemUID>&& order)
{
    if (ItemBox* pBox = getItemBox(ITEM_BOX_TYPE_WEAPON)) {
        pBox->receiveWeaponOrder(std::move(order));
    }
}

void ItemBoxManager::receiveItemBoxCapacity(e_ItemBoxType type, unsigned capacity, unsigned maxCapacity)
{
    if (ItemBox* pBox = getItemBox(type)) {
        pBox->extendsBoxCapacity(capacity, maxCapacity);
    }
}

void ItemBoxManager::receiveDevideSendInfo(std::uint64_t /*owner*/, e_ItemBoxType type,
                                           const ItemInfoDevideSendParam& param)
{
    if (ItemBox* pBox = getItemBox(type)) {
        pBox->receiveDevideSendInfo(param);
    }
}

void ItemBoxManager::clearItemBoxies()
{
    for (const auto& pBox : get()->m_boxes) {
        pBox->clearItems();
    }
}

void ItemBoxManager::addEventHandler(ItemBoxManageEventHandler* pHandler)
{
    if (pHandler == nullptr) {
        debug::logAssertFailure("pHander is null");
        return;
    }
    std::vector<ItemBoxManageEventHandler*>& handlers = get()->m_manageHandlers;
    if (std::find(handlers.begin(), handlers.end(), pHandler) == handlers.end()) {
        handlers.push_back(pHandler);
    }
}

void ItemBoxManager::removeEventHandler(ItemBoxManageEventHandler* pHandler)
{
    if (pHandler == nullptr) {
        debug::logAssertFailure("pHander is null");
        return;
    }
    std::vector<ItemBoxManageEventHandler*>& handlers = get()->m_manageHandlers;
    handlers.erase(std::remove(handlers.begin(), handlers.end(), pHandler), handlers.end());
}

ItemBox* ItemBoxManager::findBox(e_ItemBoxType type) const
{
    for (const auto& pBox : m_boxes) {
        if (pBox->getItemBoxType() == type) {
            return pBox.get();
        }
    }
    return nullptr;
}

void ItemBoxManager::createBox(e_ItemBoxType type, std::uint64_t owner)
{
    if (m_boxes.size() >= kMaxItemBoxes) {
        log::push(log::Item, log::Warning, "[ITEM BOX] box %d ignored: the manager holds %zu boxes already",
                  static_cast<int>(type), m_boxes.size());
        return;
    }
    m_boxes.push_back(std::make_unique<ItemBox>(type, owner));
    ItemBox& box = *m_boxes.back();
    // A listener released or added while the others are told is honoured from the next box on.
    const std::vector<ItemBoxManageEventHandler*> snapshot = m_manageHandlers;
    for (ItemBoxManageEventHandler* pHandler : snapshot) {
        if (std::find(m_manageHandlers.begin(), m_manageHandlers.end(), pHandler) != m_manageHandlers.end()) {
            pHandler->onItemBoxCreated(box);
        }
    }
}

} // namespace jqv
