#pragma once

#include "hud/port/BattleCounterPart.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

class FlashResource;
class TextureResource;

// A battle's lives as a row of slots: each slot has a frame, a slot holding a life shows two life
// layers over it, and the slot of each life lost plays a short flash animation.
class RemainingLivesCounter : public BattleCounterPart {
public:
    enum FlashResourceType : int { kFlashResourceType_HUD = 0, kFlashResourceType_Character = 1 };

    static constexpr int kSlotTag = 99;
    static constexpr int kFrameTag = 98;
    static constexpr int kFirstLayerTag = 97;
    static constexpr int kSecondLayerTag = 96;
    static constexpr int kAnimationTag = 95;
    // Only so many slots are drawn; the counting itself goes to the server's maximum.
    static constexpr std::uint32_t kMaxDrawnSlots = 20;
    static constexpr float kSlotX = 22.5f;
    static constexpr float kSlotStep = 45.0f;
    static constexpr const char* kHudAnimationPath = "gui/Battle/life/life_reduce.qxan";
    static constexpr const char* kCharacterAnimationPath = "gui/Battle/life/life_reduce_character.qxan";

    static RemainingLivesCounter* create(int type, std::uint32_t lives, std::uint32_t maximum);

    void activate() override;
    void updateCount(std::uint32_t lives);
    // The front HUD's update: the second count is not used.
    void updateCount(unsigned first, unsigned second) override;
    std::string getReduceFlashResourcePath() const;

    bool isActive() const { return m_active; }
    std::uint32_t getLives() const { return m_lives; }
    std::uint32_t getMaximum() const { return m_maximum; }
    bool hasTextures() const { return m_pFrameTexture && m_pFirstLayerTexture && m_pSecondLayerTexture; }

protected:
    RemainingLivesCounter() = default;
    ~RemainingLivesCounter() override = default;

private:
    using gui::Window::init;
    virtual bool init(int type, std::uint32_t lives, std::uint32_t maximum);
    void initResource();
    void onFinishLoading();
    void createBackgrounds();
    void createBackground(std::uint32_t index, bool holdsLife);
    gui::Component* slotAt(std::uint32_t position) const;
    void showLoss(gui::Component& slot);
    void onLossPlayed(engine::Ref* pSender);
    static void showLife(gui::Component& slot);

    bool m_active = false;
    bool m_slotsBuilt = false;
    int m_type = kFlashResourceType_HUD;
    std::shared_ptr<TextureResource> m_pFrameTexture;
    std::shared_ptr<TextureResource> m_pFirstLayerTexture;
    std::shared_ptr<TextureResource> m_pSecondLayerTexture;
    std::shared_ptr<FlashResource> m_pLossAnimation;
    std::uint32_t m_lives = 0;
    std::uint32_t m_maximum = 0;
};

} // namespace jqv
