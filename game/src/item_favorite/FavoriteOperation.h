#pragma once

#include "item/ItemBoxType.h"
#include "item/ItemRequestID.h"
#include "item/ItemUID.h"
#include "item/favorite/FavoriteSet.h"
#include "item_favorite/FavoriteOperationBase.h"

#include "engine/base/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class EventArgs;
} // namespace jqv::gui

namespace jqv {

class AuxiliaryIconView;
class ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator;
class StoreSetInFavorites_Response;
class WorkingItemInventory;

// The confirmation of one favourite slot: it shows the set to save or load (items by kind, the
// character wearing it, its status and job) and saves it to the server or loads it into the working
// inventory.
class FavoriteOperation : public FavoriteOperationBase {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_favorite_operation.lua";

    using Callback = void (engine::Ref::*)(engine::Ref*);

    struct CreateParam {
        CreateParam(const engine::Rect& rect, OperationType type,
                    std::shared_ptr<WorkingItemInventory> pInventory, unsigned int slot,
                    const FavoriteSet& set, std::shared_ptr<engine::Ref> pTarget, Callback callback)
            : rect(rect), type(type), inventory(std::move(pInventory)), slot(slot),
              target(std::move(pTarget)), callback(callback), set(set)
        {
        }

        engine::Rect rect;
        OperationType type;
        std::shared_ptr<WorkingItemInventory> inventory;
        unsigned int slot;
        std::shared_ptr<engine::Ref> target;
        Callback callback;
        FavoriteSet set;
    };

    struct CloseParam {
        bool applied = false;
        OperationType type = kLoad;
        unsigned int slot = 0;
    };

    // Reopens the open window with the parameters (its target and callback stay those of its
    // creation), or queues its creation.
    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    // Autoreleased; null when the layout, a part or an icon is missing.
    static FavoriteOperation* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void setInfo(const CreateParam& param);
    void openUI();
    void updateDisplay();
    void closeUI(bool applied);
    void changeEquip();
    void disposeStoreSetInFavorites_Response(const StoreSetInFavorites_Response& answer);
    // The save with the name the name edit delivered.
    void storeWithName(const std::string& name);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    bool isRequesting() const { return m_requestID.getValue() != 0; }
    const FavoriteSet& getDisplayedSet() const { return m_displayedSet; }
    // 0 auxiliaries, 1 for protectors, 2 for accessories.
    const std::shared_ptr<AuxiliaryIconView>& getAuxiliaryView(std::size_t index) const
    {
        return m_auxiliaryViews[index];
    }
    gui::Button* getYesButton() const { return m_pYesButton; }
    gui::Button* getNoButton() const { return m_pNoButton; }

protected:
    FavoriteOperation() = default;
    ~FavoriteOperation() override;

private:
    bool setupAuxiliarieIcons();
    void resizeFavoriteSet();
    void updateItemIcon();
    void updateAuxiliaryIcons(AuxiliaryIconView& view, e_ItemBoxType boxType,
                              const std::vector<uidItemUID>& uids);
    void updateCharIcon();
    void updateStatus();
    void updateMessage();
    void showItem(EquipmentIcon& icon, const ItemOne& item);
    void removeIconTap(EquipmentIcon& icon);
    void removeEquip();
    std::vector<EquipmentIcon*> allIcons() const;
    // The item of the id in the working inventory; null for id 0 or an item it does not hold.
    std::shared_ptr<ItemOne> findItem(uidItemUID uid) const;
    void setHandlers(bool armed);
    void setYesActive(bool active);
    void onSelectYesButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectNoButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackIconTap(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackPopupCloseEnd();

    std::shared_ptr<engine::Ref> m_pTarget;
    Callback m_callback = nullptr;
    unsigned int m_slot = 0;
    OperationType m_type = kLoad;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    std::shared_ptr<ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator> m_pJobCalculator;
    std::array<std::shared_ptr<AuxiliaryIconView>, 3> m_auxiliaryViews;
    FavoriteSet m_pendingSet;
    FavoriteSet m_displayedSet;
    ItemRequestID m_requestID;
    gui::Button* m_pYesButton = nullptr;
    gui::Button* m_pNoButton = nullptr;
};

} // namespace jqv
