#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace jqv {

class PathExpression;
class Resource;

// The texture quality chosen by the player, and the lists of texture paths that may (white list)
// or must never (black list) be down-scaled, read from the texture settings file. Each list is one
// expression over the whole file path. The expressions come from a downloaded file, so a list
// longer than kMaxListLength characters, or one that PathExpression refuses, is not compiled, and
// no texture whose match it gives up is resized. Main thread.
class TextureSetting : public std::enable_shared_from_this<TextureSetting> {
public:
    static constexpr float kTextureMinLevel = 0.1f;
    static constexpr float kTextureMaxLevel = 1.0f;
    static constexpr std::size_t kMaxListLength = 16 * 1024;

    TextureSetting();
    virtual ~TextureSetting();

    // Replaces an earlier instance and asks for the settings file; the lists stay empty until it arrives.
    static void initialize();
    static void terminate();
    static bool isInitialized() { return s_pInstance != nullptr; }
    // Reads the settings file again, after a patch may have changed it.
    static void reload();
    // 1.0 without an instance.
    static float getScale();
    // Applies to textures made afterwards; nothing without an instance.
    static void setScale(float scale);
    // On the white list and not on the black list.
    static bool isNecessaryToResizeTexture(const std::string& path);

    void loadTextureSetting();
    void onSettingResizeTextureFile(const std::shared_ptr<Resource>& pResource);
    // This instance's lists' answer for the path.
    bool isNecessaryToResize(const std::string& path) const;

private:
    static std::shared_ptr<TextureSetting> s_pInstance;

    std::unique_ptr<PathExpression> m_pWhiteList;
    std::unique_ptr<PathExpression> m_pBlackList;
    float m_scale = 1.0f;
};

} // namespace jqv
