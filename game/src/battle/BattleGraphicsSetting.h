#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv {

class Resource;

constexpr const char* k_settingFileFront = "graphicSettings/Graphics_setting_";
constexpr const char* k_settingExtension = ".json";

// Which battle production effects the player's effect quality shows: the white list of the chosen
// level's file alone, the black lists of that level and every level above it. The files load
// asynchronously; until they answer, every effect is shown. Main thread only.
class BattleGraphicsSetting {
public:
    enum GraphicsLevel : int { Low = 0, Medium = 1, High = 2, Best = 3 };

    static constexpr int kDefaultResourceCacheTime = 60;

    static void initialize();
    static void terminate();
    static BattleGraphicsSetting* getInstance() { return s_pInstance.get(); }

    // Keeps the level (a stored value outside the levels is brought to the nearest) and reloads the
    // files; nothing without the singleton.
    static void setBattleGraphicsLevel(int level);
    // Applies the stored drawing option, its default when it cannot be read.
    static void loadSetting();
    // True without the singleton.
    static bool shouldBattleEffectShow(const std::string& name);
    static std::vector<std::string> getBlackList();
    static std::vector<std::string> getWhiteList();
    // 0 without the singleton.
    static int getResourceCacheLength();
    static std::string getFilePath(int level);

    bool shouldEffectShow(const std::string& name) const;
    bool isFileInBlackList(const std::string& name) const;
    bool isFileInWhiteList(const std::string& name) const;
    GraphicsLevel getLevel() const { return m_level; }

private:
    void loadGraphicsSetting();
    // A file of an older reload is ignored: a newer level emptied the lists after it was requested.
    static void onLoadSettingFile(std::uint64_t generation, bool ownLevel,
                                  const std::shared_ptr<Resource>& pResource);
    void applySettingFile(bool ownLevel, const json11::Json& json);

    static std::unique_ptr<BattleGraphicsSetting> s_pInstance;

    GraphicsLevel m_level = Best;
    std::int32_t m_resourceCacheTime = kDefaultResourceCacheTime;
    std::vector<std::string> m_blackList;
    std::vector<std::string> m_whiteList;
    std::uint64_t m_generation = 0;
};

} // namespace jqv
