#pragma once

#include "field_avatar/AvatarSiteBuilder.h"
#include "field_avatar/AvatarTrippleID.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {
class Avatar;
class Resource;
class ShapeInfo;
namespace gui {
class Button;
class Component;
class EventArgs;
} // namespace gui

// A character's avatar standing inside a layout part, turned between front and back by a tap on
// its frame. It is always owned by a shared pointer, so its callbacks can find out whether it still
// lives.
class EquipmentAvatarView : public std::enable_shared_from_this<EquipmentAvatarView> {
public:
    static constexpr const char* kAvatarFrame = "AvatarFrame";
    static constexpr const char* kAvatarContent = "AvatarContent";
    static constexpr float kAvatarScale = 1.5f;

    // Forwards the button's and the loader's callbacks while the view lives.
    class EventHandlerImpl : public engine::Ref {
    public:
        explicit EventHandlerImpl(std::weak_ptr<EquipmentAvatarView> pWeakView);
        ~EventHandlerImpl() override;

        void onTouchUp(gui::Component* pComponent, gui::EventArgs* pArgs);
        void onLoadMotion(const std::shared_ptr<Resource>& pResource);
        // Moves the handler from the button it was registered on to another (or to none).
        void registerOn(gui::Button* pButton);

    private:
        std::weak_ptr<EquipmentAvatarView> m_pWeakView;
        engine::RefPtr<gui::Button> m_pButton;
    };

    static std::shared_ptr<EquipmentAvatarView> create();

    virtual ~EquipmentAvatarView();
    EquipmentAvatarView(const EquipmentAvatarView&) = delete;
    EquipmentAvatarView& operator=(const EquipmentAvatarView&) = delete;

    void setRootComponent(const std::shared_ptr<gui::Component>& pRoot);
    void setParent(gui::Component* pParent);
    void setVisible(bool visible);
    void applyShape(const ShapeInfo& shape);
    void applyShapeMotionObject(int motionObject);
    void applyShapeSites(const std::vector<AvatarTrippleID>& sites);
    void applyShapeSites(const AvatarSiteBuilder& builder);
    virtual void refresh();
    std::string getMotionName() const;
    void setupAvatar();
    void onTouchUpButton(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onLoadMotion(const std::shared_ptr<Resource>& pResource);
    EventHandlerImpl& eventHandler();

    const std::shared_ptr<gui::Component>& getRoot() const { return m_pRoot; }
    const std::shared_ptr<Avatar>& getAvatar() const { return m_avatar; }
    bool isRear() const { return m_isRear; }

protected:
    EquipmentAvatarView() = default;

private:
    std::shared_ptr<gui::Component> m_pRoot;
    gui::Button* m_pAvatarFrame = nullptr;
    std::shared_ptr<Avatar> m_avatar;
    engine::RefPtr<EventHandlerImpl> m_eventHandler;
    bool m_isRear = false;
};

} // namespace jqv
