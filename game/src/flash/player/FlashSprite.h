#pragma once

#include "flash/node/FlashActor.h"
#include "flash/renderer/FlashQuadCommand.h"
#include "flash/resource/FlashResource.h"

#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jqv {

class FlashPlayer;
class Resource;
class TextureResource;

// The textured quad of one image of an animation, from a whole texture or one sprite-sheet frame.
// It draws by queueing its quad on its player's renderer, so it outlives the frame it drew in.
class FlashSprite : public FlashActor {
public:
    using Color = std::array<std::uint8_t, 4>;
    using LoadedCallback = std::function<void(std::shared_ptr<FlashSprite>, std::shared_ptr<Resource>)>;

    explicit FlashSprite(FlashPlayer* pPlayer);
    ~FlashSprite() override;

    // Null when no storage holds the path nor a sprite sheet for it, with "not found storage. name:%s".
    static std::shared_ptr<FlashSprite> create(FlashPlayer* pPlayer, const std::string& path);
    static std::shared_ptr<FlashSprite> create(FlashPlayer* pPlayer,
                                               const std::shared_ptr<TextureResource>& pTexture);
    // The sprite draws nothing until its picture has loaded; the callback runs once either way.
    static std::shared_ptr<FlashSprite> createAsync(FlashPlayer* pPlayer, const std::string& path,
                                                    LoadedCallback callback);
    static void onLoadedTexture(const std::shared_ptr<FlashSprite>& pSprite,
                                const std::shared_ptr<Resource>& pResource, engine::Rect rect, bool rotated,
                                engine::Size untrimmedSize);
    static void onLoadedSpriteSheet(const std::shared_ptr<FlashSprite>& pSprite,
                                    const std::shared_ptr<Resource>& pResource, bool async,
                                    const std::string& path);

    void play() override {}
    void stop() override {}
    void draw(const Transform& parent, DrawFlags flags) override;

    void setColor(const Color& color);
    const Color& getColor() const { return m_color; }
    void updateColor();
    void setBlendType(const FlashResource::BlendType& blendType);
    FlashResource::BlendType getBlendType() const { return m_blendType; }
    void setFlippedX(bool flippedX);
    bool isFlippedX() const { return m_flippedX; }
    void setVertexRect(const engine::Rect& rect) { m_vertexRect = rect; }
    void setTextureCoords(const engine::Rect& rect);
    void setTextureRect(const engine::Rect& rect, bool rotated, const engine::Size& untrimmedSize);

    const FlashQuad& getQuad() const { return m_quad; }
    const std::shared_ptr<TextureResource>& getTexture() const { return m_pTexture; }
    FlashMaterialID getMaterialId() const { return m_materialId; }
    int getOrder() const { return m_order; }
    void setOrder(int order) { m_order = order; }
    FlashPlayer* getPlayer() const { return m_pPlayer; }

private:
    static std::shared_ptr<FlashSprite> make(FlashPlayer* pPlayer);
    static void finishLoading(const std::shared_ptr<FlashSprite>& pSprite,
                              const std::shared_ptr<Resource>& pResource);

    FlashQuadCommand m_command;
    FlashQuad m_quad{};
    Color m_color{255, 255, 255, 255};
    std::shared_ptr<TextureResource> m_pTexture;
    FlashResource::BlendType m_blendType{};
    FlashMaterialID m_materialId = kNoFlashMaterial;
    int m_order = 0;
    engine::Rect m_vertexRect;
    Eigen::Vector2f m_frameOffset = Eigen::Vector2f::Zero();
    bool m_rotated = false;
    bool m_flippedX = false;
    LoadedCallback m_loadedCallback;
    FlashPlayer* m_pPlayer = nullptr;
};

} // namespace jqv
