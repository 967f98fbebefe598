#pragma once

#include "hud/port/BattleCounterPart.h"

#include <cstdint>
#include <memory>

namespace jqv {

class Resource;
class TextureResource;

// The deaths a battle allows as a row of slots with a cross per death so far. The row pulses grey
// while deaths are few and flashes red once one more death reaches the limit.
class DeathLimitCounter : public BattleCounterPart {
public:
    static constexpr int kSplashTag = 99;
    static constexpr int kCrossTag = 98;
    static constexpr int kCrossZOrder = 10;
    // Only so many slots are drawn; the counting itself goes to the server's limit.
    static constexpr std::uint32_t kMaxDrawnSlots = 20;
    static constexpr float kSlotX = 22.5f;
    static constexpr float kSlotStep = 45.0f;
    static constexpr float kSlotStagger = 0.15f;
    // The action tags of the counter's two loops.
    static constexpr int kPulseActionTag = 1;
    static constexpr int kAlarmActionTag = 2;

    static DeathLimitCounter* create(std::uint32_t deaths, std::uint32_t limit);

    void activate() override;
    void addDeath() override;
    void setColor(const engine::Color3B& color) override;
    using gui::Window::setColor;

    bool isActive() const { return m_active; }
    std::uint32_t getDeaths() const { return m_deaths; }
    std::uint32_t getLimit() const { return m_limit; }
    bool hasTextures() const { return m_pSlotTexture && m_pCrossTexture; }

protected:
    DeathLimitCounter() = default;
    ~DeathLimitCounter() override = default;

private:
    using gui::Window::init;
    virtual bool init(std::uint32_t deaths, std::uint32_t limit);
    void startLoading();
    void onLoadBackgroundResource(const std::shared_ptr<Resource>& pResource);
    void onLoadCrossResource(const std::shared_ptr<Resource>& pResource);
    void createBackgroundsWhenReady();
    void createBackgrounds();
    void createBackgroundAndFadeIn(std::uint32_t index);
    void onFadeInBackground();
    void addCrossAndFade(std::uint32_t number, float delay);
    void flareCross();
    void flashCross();

    bool m_active = false;
    bool m_slotsBuilt = false;
    std::shared_ptr<TextureResource> m_pSlotTexture;
    std::shared_ptr<TextureResource> m_pCrossTexture;
    std::uint32_t m_deaths = 0;
    std::uint32_t m_limit = 0;
};

} // namespace jqv
