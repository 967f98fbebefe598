#pragma once

#include "base/json11/Json.h"
#include "resource/TextureSetting.h"

#include <string>

namespace jqv {

// The player's device options, kept as two JSON texts in the engine's user defaults: the system
// options under "OtherOptionSetting" and the battle effect quality under "DrawingSettings".
class OptionSetting {
public:
    struct AudioSetting {
        bool mute = false;
        float volume = 1.0f;
    };

    struct GraphicsSetting {
        int battleEffectQuality = 3;
    };

    // The texture level runs from the texture settings' minimum to their maximum, the default.
    static constexpr int kDefaultBattleEffectQuality = 3;

    OptionSetting();
    virtual ~OptionSetting() = default;

    void resetDefaultValueSystem();
    void resetDefaultValueDrawing();

    int getDisplayNumberOfCharacters() const { return m_displayNumberOfCharacters; }
    void setDisplayNumberOfCharacters(int number) { m_displayNumberOfCharacters = number; }
    bool isDisplayedCharacterName() const { return m_displayedCharacterName; }
    void setDisplayedCharacterName(bool displayed) { m_displayedCharacterName = displayed; }
    const AudioSetting& getBGMSetting() const { return m_bgmSetting; }
    void setBGMSetting(const AudioSetting& setting) { m_bgmSetting = setting; }
    const AudioSetting& getSESetting() const { return m_seSetting; }
    void setSESetting(const AudioSetting& setting) { m_seSetting = setting; }
    const GraphicsSetting& getGraphicsSetting() const { return m_graphicsSetting; }
    void setGraphicsSetting(const GraphicsSetting& setting) { m_graphicsSetting = setting; }
    bool getPushNotificationEnabled() const { return m_pushNotificationEnabled; }
    void setPushNotificationEnabled(bool enabled) { m_pushNotificationEnabled = enabled; }
    float getTextureSetting() const { return m_textureLevel; }
    void setTextureSetting(float level) { m_textureLevel = level; }

    // Each returns false, logged, when the stored text is missing or unusable; fields read before
    // the failing member keep their new values.
    bool loadSystem();
    bool loadDrawing();
    // False only when there is no user defaults store.
    bool save() const;
    // True when the store holds a system options text, usable or not; a first start finds none.
    static bool isSystemStored();
    // A first start stores the default options, so that every later reader finds them; a stored text,
    // the player's, is kept.
    static void storeDefaultsOnFirstStart();

    // Append "\"key\" : value" to `json` (floats with six decimals) and return a copy of it.
    static std::string serializeToJSONObject(std::string& json, const std::string& key, int value);
    static std::string serializeToJSONObject(std::string& json, const std::string& key, float value);
    static std::string serializeToJSONObject(std::string& json, const std::string& key, bool value);

    std::string systemText() const;
    std::string drawingText() const;

private:
    // Stores each member as it is read; throws std::invalid_argument at the first unusable one.
    void readSystemMembers(const json11::Json& json);

    int m_displayNumberOfCharacters = 50;
    bool m_displayedCharacterName = true;
    AudioSetting m_bgmSetting;
    AudioSetting m_seSetting;
    float m_textureLevel = TextureSetting::kTextureMaxLevel;
    bool m_pushNotificationEnabled = true;
    GraphicsSetting m_graphicsSetting;
};

} // namespace jqv
