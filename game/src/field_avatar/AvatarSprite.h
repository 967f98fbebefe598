#pragma once

#include "flash/player/FlashSprite.h"

#include <memory>
#include <string>

namespace jqv {

class AvatarImageInfoResource;
class FlashPlayer;
class Resource;

// The sprite of one avatar part: a trimmed image placed by its placement record (".json" beside the
// part), or the plain ".png" of the part when it has none.
class AvatarSprite : public FlashSprite {
public:
    using Completion = std::function<void(std::shared_ptr<FlashSprite>, std::shared_ptr<Resource>)>;

    explicit AvatarSprite(FlashPlayer* pPlayer);
    ~AvatarSprite() override;

    static std::shared_ptr<AvatarSprite> create(FlashPlayer* pPlayer);
    // Loaded before it returns; null without a texture.
    static std::shared_ptr<AvatarSprite> createWithTrimming(FlashPlayer* pPlayer, const std::string& path);
    // Null when nothing can be loaded; otherwise the completion runs once loading has ended.
    static std::shared_ptr<AvatarSprite>
    createWithTrimmingAsync(FlashPlayer* pPlayer, const std::string& path, Completion completion);
    static void onLoadAvatarImageInfo(const std::shared_ptr<AvatarSprite>& pSprite,
                                      const std::shared_ptr<Resource>& pResource);
    static void onLoadAvatarImage(const std::shared_ptr<AvatarSprite>& pSprite,
                                  const std::shared_ptr<Resource>& pResource);

    const std::shared_ptr<AvatarImageInfoResource>& getImageInfo() const { return m_pImageInfo; }

private:
    static std::shared_ptr<AvatarSprite> make(FlashPlayer* pPlayer, const std::string& path);
    static bool startImageLoad(const std::shared_ptr<AvatarSprite>& pSprite, const std::string& imagePath);
    // The completion, run once and cleared.
    static void complete(const std::shared_ptr<AvatarSprite>& pSprite,
                         const std::shared_ptr<Resource>& pResource);
    // (0, 1), or from the record's offset and size; a record without a size places nothing.
    Eigen::Vector2f placementAnchor() const;

    std::shared_ptr<AvatarImageInfoResource> m_pImageInfo;
    std::string m_infoPath;
    std::string m_imagePath;
    Completion m_completion;
};

} // namespace jqv
