#pragma once

#include "engine/base/RefPtr.h"
#include "engine/pictures/Sprite.h"

#include <memory>
#include <string>

namespace jqv {

class Resource;
class SpriteSheetResource;
class TextureResource;

// The game's picture node, its image taken through the resource manager. A path dir/name names
// the frame "name" of the sheet dir.bss when that sheet has it, else the texture file itself.
// Sprites load synchronously, or asynchronously with a completion called on a target object.
class Sprite : public engine::Sprite {
public:
    using LoadCallback = void (engine::Ref::*)(Sprite*, std::shared_ptr<Resource>);

    static Sprite* create();
    static Sprite* create(const std::string& path);
    static Sprite* create(const std::string& path, const engine::Rect& rect);
    // Null when nothing holds the path; otherwise the callback follows in a later frame.
    static Sprite* create(const std::string& path, engine::Ref* pTarget, LoadCallback callback);
    static Sprite* create(const std::string& path, const engine::Rect& rect, engine::Ref* pTarget,
                          LoadCallback callback);
    static Sprite* createWithTexture(engine::Texture* pTexture);
    static Sprite* createWithTexture(engine::Texture* pTexture, const engine::Rect& rect);
    static Sprite* createWithSpriteFrame(engine::SpriteFrame* pFrame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* create(std::shared_ptr<TextureResource> pResource);
    static Sprite* create(std::shared_ptr<TextureResource> pResource, const engine::Rect& rect);

    // The sheet of the path's directory when some storage holds it, else empty.
    static std::string createBSSFilePath(const std::string& path);
    static bool isBssFileExistence(const std::string& path);
    // A sprite of the path's frame in the given sheet, handed out only through the callback.
    static void createFromSpriteSheetResource(const std::shared_ptr<Resource>& pSheet,
                                              const std::string& path, engine::Ref* pTarget,
                                              LoadCallback callback);

    ~Sprite() override;

    // Shows the remembered sheet frame once its texture has arrived.
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    // No texture, a zero rectangle, no texture resource and no sheet frame.
    bool init() override;
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithFile(const std::string& path);
    virtual bool initWithFile(const std::string& path, const engine::Rect& rect);
    virtual bool initWithFile(const std::string& path, engine::Ref* pTarget, LoadCallback callback);
    virtual bool initWithFile(const std::string& path, const engine::Rect& rect, engine::Ref* pTarget,
                              LoadCallback callback);
    virtual bool initWithResource(std::shared_ptr<TextureResource> pResource);
    virtual bool initWithResource(std::shared_ptr<TextureResource> pResource, const engine::Rect& rect);

    void onLoadImage(const std::shared_ptr<Resource>& pResource);
    void onLoadImageFromBSS(const std::shared_ptr<Resource>& pResource);

    const std::string& getPath() const { return m_path; }
    const std::shared_ptr<TextureResource>& getTextureResource() const { return m_pTextureResource; }
    const std::shared_ptr<SpriteSheetResource>& getSpriteSheetResource() const
    {
        return m_pSpriteSheetResource;
    }

protected:
    Sprite() = default;

private:
    class PendingRequest;

    static Sprite* createFromSheetFrame(const std::shared_ptr<SpriteSheetResource>& pSheet,
                                        engine::SpriteFrame* pFrame, const std::string& path);

    bool requestImage(const std::string& path, const engine::Rect* pRect, engine::Ref* pTarget,
                      LoadCallback callback);
    bool showTexture(const std::shared_ptr<TextureResource>& pResource, const engine::Rect* pRect);
    void rememberSheetFrame(const std::shared_ptr<SpriteSheetResource>& pSheet, engine::SpriteFrame* pFrame);
    // Calls the pending callback, if any, and lets the target go.
    void finishRequest(std::shared_ptr<Resource> pResource);

    std::string m_path;
    std::shared_ptr<TextureResource> m_pTextureResource;
    std::shared_ptr<SpriteSheetResource> m_pSpriteSheetResource;
    engine::SpriteFrame* m_pSpriteFrame = nullptr;
    engine::RefPtr<engine::Ref> m_pTarget;
    LoadCallback m_callback = nullptr;
    engine::Rect m_rect;
    bool m_useRect = false;
};

} // namespace jqv
