#pragma once

#include "battle/BoutObject.h"
#include "character/PlayerFieldNameInfo.h"
#include "gui/Button.h"
#include "gui/LabelEdge.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

class BoutTextLabel;
class CharacterSelfInfo;
class RemainingLivesCounter;
class Resource;
class Sprite;

// The name plate that floats with a character on the bout field: the HP gauge with its numbers,
// the name, the element icon and, for the player's side on its first appearance, the own-status
// captions. An imageless tap area on the field follows it.
class CharacterInfoView : public BoutObject<CharacterInfoView> {
public:
    static constexpr int kSelfInfoTag = 3;
    static constexpr int kElementTag = 2;
    static constexpr int kRemainingLivesTag = 4;
    static constexpr int kTapButtonPriority = 16;
    static constexpr float kSelfInfoSeconds = 3.5f;

    // The bar, cropped from the right to the HP's share of the base texture, and its numbers.
    class HpGauge : public gui::Window {
    public:
        static constexpr int kSpriteCount = 3;
        static constexpr float kSpriteScale = 0.7f;

        static HpGauge* create();

        void set(int current, int maximum);
        void fadeIn();
        void fadeOut();
        int getCurrent() const { return m_current; }
        int getMaximum() const { return m_maximum; }
        int getPendingLoads() const { return m_pendingLoads; }
        Sprite* getGaugeSprite() const { return m_sprites[1].get(); }
        BoutTextLabel* getNumberLabel() const { return m_pNumber.get(); }

    protected:
        HpGauge() = default;
        ~HpGauge() override;

    private:
        bool init() override;
        void onLoadSprite(Sprite* pSprite, std::shared_ptr<Resource> pResource);
        void onAllLoaded();
        void adjust();

        int m_current = 0;
        int m_maximum = 0;
        int m_pendingLoads = kSpriteCount;
        // Base, gauge and frame.
        std::array<engine::RefPtr<Sprite>, kSpriteCount> m_sprites;
        engine::RefPtr<BoutTextLabel> m_pNumber;
    };

    // Null when a part cannot be built.
    static CharacterInfoView* create(bool isEnemy, const int& jobId, const unsigned& level, const int& rank,
                                     const int& overallPower, const int& battleOverallPower,
                                     const character::PlayerFieldNameInfo& nameInfo, bool debuted,
                                     bool facingRight);

    virtual void setName(const std::string& name);
    void setHp(int current, int maximum);
    void setElement(int element);
    void fadeOutName(bool isEnemy);
    // The lives counter under the plate: a new one for the two counts, and a new current count.
    void setRemainingLives(std::uint32_t remaining, std::uint32_t maximum);
    void updateRemainingLives(std::uint32_t remaining, std::uint32_t maximum);
    RemainingLivesCounter* getRemainingLivesCounter() const;
    void fadeOutHPGauge();
    using BoutObject<CharacterInfoView>::setOpacity;
    // The plate's parts, 0 to 1.
    void setOpacity(float opacity);
    int getJobID() const { return m_jobId; }
    bool isNameShown() const { return m_nameShown; }
    HpGauge* getHpGauge() const { return m_pGauge.get(); }
    gui::LabelEdge* getNameLabel() const { return m_pName.get(); }
    gui::Window* getBaseLayer() const { return m_pBase.get(); }
    gui::Button* getTapButton() const { return m_pTapButton.get(); }
    CharacterSelfInfo* getSelfInfo() const;

    void onEnter() override;
    void onExit() override;
    void update(float time) override;
    bool isActive() const override { return true; }

protected:
    CharacterInfoView(int jobId, bool facingRight) : m_jobId(jobId), m_facingRight(facingRight) {}
    ~CharacterInfoView() override;

private:
    using BoutObject<CharacterInfoView>::init;
    bool init(bool isEnemy, int level, int rank, int overallPower, int battleOverallPower,
              const character::PlayerFieldNameInfo& nameInfo, bool debuted);
    void onLoadElement(Sprite* pSprite, std::shared_ptr<Resource> pResource);
    void presentRemainingLives(bool isEnemy, float wait, float selfInfoHeight);

    int m_jobId;
    bool m_facingRight;
    engine::RefPtr<gui::Window> m_pBase;
    engine::RefPtr<HpGauge> m_pGauge;
    engine::RefPtr<gui::LabelEdge> m_pName;
    engine::RefPtr<gui::Button> m_pTapButton;
    bool m_nameShown = false;
};

} // namespace jqv
