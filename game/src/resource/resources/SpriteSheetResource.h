#pragma once

#include "resource/Resource.h"
#include "resource/resources/SpriteFrameData.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace jqv {

// A sprite sheet: its frames, made on loading without a texture, and the sheet's texture, loaded
// on request and handed to the frames once it arrives.
class SpriteSheetResource final : public Resource {
public:
    using Callback = std::function<void(std::shared_ptr<Resource>)>;

    // Applies a texture load to its sheet and runs the callbacks waiting for it. Cancelling it
    // makes a load still in flight change nothing and call nobody.
    class TextureLoadHandler : public engine::Ref {
    public:
        static TextureLoadHandler* create(SpriteSheetResource* pSheet);

        void addCallback(Callback callback);
        void cancel();
        void onLoadTexture(const std::shared_ptr<Resource>& pResource);
        // Callbacks added while these run wait for the next completion.
        void executeCallback(const std::shared_ptr<Resource>& pResource);

    private:
        explicit TextureLoadHandler(SpriteSheetResource* pSheet) : m_pSheet(pSheet) {}

        SpriteSheetResource* m_pSheet;
        std::vector<Callback> m_callbacks;
    };

    using Resource::Resource;
    ~SpriteSheetResource() override;

    void initialize() override {}
    int getType() const override { return 10; }
    void onLoadComplete(std::vector<unsigned char>& data) override;
    void onLoadingAsync(std::vector<unsigned char>& data) override;

    // Null when the sheet has no frame of that name.
    engine::SpriteFrame* getSpriteFrame(const std::string& name) const;
    // Requests the texture; false, never calling back, when no storage has it.
    bool loadTexture(Callback callback);
    void loadTextureBlockWait();

    // The sheet's directory (up to its last "/") followed by the texture name of the frame data.
    const std::string& getTexturePath() const { return m_texturePath; }
    bool isTextureApplied() const { return m_textureApplied; }
    const std::shared_ptr<Resource>& getTextureResource() const { return m_pTextureResource; }
    std::size_t getFrameCount() const { return m_frames.size(); }

private:
    // Only the first completed load is applied.
    void applyTexture(const std::shared_ptr<Resource>& pResource);

    bool m_textureApplied = false;
    std::string m_texturePath;
    std::shared_ptr<Resource> m_pTextureResource;
    engine::RefPtr<TextureLoadHandler> m_pTextureLoadHandler;
    std::unordered_map<std::string, sprite_sheet::SpriteFrameData> m_frames;
};

} // namespace jqv
