#pragma once

#include "flash/player/FlashPlayer.h"
#include "gui/Component.h"
#include "item/equipment/icon/EquipmentIcon.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>

namespace jqv {

class EquipmentIconInfo;
class FusionItemOne;
class Resource;

namespace gui {
class Group;
class Image;
} // namespace gui

// The item's icon in the extend result window, animated by what changed. The plain icon ends at
// once; the variants play a glow or an effect first. Every end, however reached, runs the end
// callback.
class FusionExtendIcon : public gui::Component {
public:
    static constexpr float kSize = 90.0F;
    static constexpr int kImageZOrder = 100;
    static constexpr int kEffectZOrder = 200;

    // The variant for the change from `before` to `after`, added to `parent`; null when it cannot
    // be made.
    static FusionExtendIcon* create(gui::Component* pParent, std::function<void()> endCallback,
                                    const FusionItemOne& before, const FusionItemOne& after);
    // The level-cap variant drawn from `info`.
    static FusionExtendIcon* create(gui::Component* pParent, std::function<void()> endCallback,
                                    const EquipmentIconInfo& info);

    virtual void actionStart();
    virtual void actionEnd();
    virtual void actionSkip();

    EquipmentIcon* getEquipmentIcon() const { return m_pIcon.get(); }
    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }
    void clearEndCallback() { m_endCallback = nullptr; }

protected:
    FusionExtendIcon() = default;
    ~FusionExtendIcon() override;

    using gui::Component::init;
    // false when the container or the equipment icon cannot be made.
    virtual bool init(gui::Component* pParent, std::function<void()> endCallback);
    bool init(gui::Component* pParent, std::function<void()> endCallback, const EquipmentIconInfo& info);
    // The icon joins its parent only when it is complete.
    void addToParent();

    // A hidden picture at the icon's top right corner, above the icon; null when it is missing.
    gui::Image* createlUpImage(const char* path);
    // Loads the effect and plays it once over the icon; `onEnd` runs at its end. A load that
    // reports no resource ends the icon at once.
    void playEffect(const char* path, FlashPlayer::RepeatFunction onEnd);
    // Called once the effect has started playing.
    virtual void onEffectStarted() {}
    void pauseEffect();
    // Stops and hides the effect; one still loading never starts.
    void stopEffect();

private:
    void onEffectLoaded(const char* path, FlashPlayer::RepeatFunction onEnd,
                        const std::shared_ptr<Resource>& pResource);

    gui::Component* m_pParent = nullptr;
    engine::RefPtr<gui::Component> m_pContainer;
    engine::RefPtr<EquipmentIcon> m_pIcon;
    engine::RefPtr<FlashPlayer> m_pPlayer;
    std::function<void()> m_endCallback;
    bool m_effectStopped = false;
    // Lets a load that finishes after the icon is gone find nothing to call.
    std::shared_ptr<FusionExtendIcon*> m_pAlive = std::make_shared<FusionExtendIcon*>(this);
};

} // namespace jqv
