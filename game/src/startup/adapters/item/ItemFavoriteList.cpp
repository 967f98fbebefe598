/*
 * Opens the favourite list and reports its closing to the caller's std::function. The list reports
 * through a target object and a member-function pointer, so a small receiver object stands between
 * the two.
 */
#include "startup/adapters/item/ItemFavoriteList.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/WindowManager.h"
#include "item_favorite/FavoriteList.h"
#include "item_favorite/FavoriteOperation.h"
#include "item_favorite/FavoriteOperationNameEdit.h"
#include "item_favorite/FavoriteOperationSelect.h"

namespace jqv {
namespace {

// Turns the list's close report, the job boxed in a capsule, into the screen's callback.
class ListCloseReceiver : public engine::Ref {
public:
    static ListCloseReceiver* create(FavoritesPort::ListClosed closed)
    {
        return engine::finishCreate(new ListCloseReceiver(std::move(closed)), true);
    }

    void onClosed(engine::Ref* pObject)
    {
        // A capsule holding 3 reports job 3; a null or differently typed object reports an empty
        // optional, so the caller still hears of the closing.
        const auto* pJob = dynamic_cast<CCCapsule<int>*>(pObject);
        if (m_closed) {
            m_closed(pJob ? std::optional<int>(pJob->getValue()) : std::nullopt);
        }
    }

private:
    explicit ListCloseReceiver(FavoritesPort::ListClosed closed) : m_closed(std::move(closed)) {}

    FavoritesPort::ListClosed m_closed;
};

} // namespace

void ItemFavoriteList::openFavoriteList(const engine::Rect& rect,
                                        const std::shared_ptr<WorkingItemInventory>& pInventory, int job,
                                        const ListClosed& closed)
{
    auto pParam = std::make_shared<FavoriteList::CreateParam>();
    pParam->rect = rect;
    pParam->inventory = pInventory;
    // The cast to engine::Ref makes the shared pointer one of the base type. The receiver is not
    // stored here, so the parameter's target is what holds it.
    pParam->target = cc_make_shared(static_cast<engine::Ref*>(ListCloseReceiver::create(closed)));
    pParam->callback = static_cast<FavoriteList::Callback>(&ListCloseReceiver::onClosed);
    pParam->job = job;
    FavoriteList::createOrOpen(pParam);
}

// Closes the operation windows before the list they belong to, which goes last.
void ItemFavoriteList::closeWindows()
{
    gui::WindowManager::executeCloseWindow<FavoriteOperationNameEdit>();
    gui::WindowManager::executeCloseWindow<FavoriteOperationSelect>();
    gui::WindowManager::executeCloseWindow<FavoriteOperation>();
    gui::WindowManager::executeCloseWindow<FavoriteList>();
}

} // namespace jqv
