#pragma once

#include "field_avatar/AvatarDecorator.h"
#include "field_avatar/AvatarInfoTable.h"
#include "field_avatar/ShapeInfo.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Color3B.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace jqv {

class FlashImageInstance;
class FlashMovieClip;
class FlashPlayer;
class FlashResource;
class FlashSprite;
class Resource;

// The node that shows one character: it loads the character's motions, plays one at a time and
// dresses the image instances of each with part sprites chosen from its appearance.
class Avatar : public engine::Node {
public:
    struct FlashPlayerInfo {
        engine::RefPtr<FlashPlayer> pPlayer;
        // The player's image instances still show an older appearance.
        bool dirty = true;
    };

    struct InternalImageInfo {
        unsigned loadNumber;
        FlashImageInstance* pInstance;
    };

    using LoadingFinished = std::function<void(const Avatar&)>;

    // The root of every part image path.
    static constexpr const char* ResourceImageDir = "avatar";

    static Avatar* create();
    static Avatar* create(bool asynchronous);
    using engine::Node::init;
    bool init(bool asynchronous);
    ~Avatar() override;

    // Fills the linkage table and loads the enemy part scales; run at start-up.
    static void initSystem();
    static void termSystem();

    bool loadMotion(const std::string& name);
    bool loadMotion(const std::shared_ptr<FlashResource>& pResource);
    bool playMotion(const std::string& name, float from);
    bool playMotion(const std::string& name);
    bool playMotion(const std::shared_ptr<FlashResource>& pResource, float from);
    // Plays by the resource's name, loading through the motion table when no motion of it is loaded.
    bool playMotion(const std::shared_ptr<FlashResource>& pResource);
    void stopMotion();
    void pauseMotion();
    void resumeMotion();
    void seekMotion(float seconds);
    float getSeekTime() const;
    int getDuration() const;
    float getDurationBySecond() const;
    std::shared_ptr<FlashResource> getCurrentMotionResource() const;
    std::string getCurrentMotionName() const;
    FlashPlayer* getCurrentPlayer() const;
    bool hasMotion(const std::string& name) const;
    bool hasMotion(const std::shared_ptr<FlashResource>& pResource) const;
    FlashPlayer* getMotion(const std::string& name) const;
    FlashPlayer* getMotion(const std::shared_ptr<FlashResource>& pResource) const;
    const FlashPlayerInfo* getMotionInfo(const std::string& name) const;
    void clearMotion();
    void clearRepeatCallbacks();

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    void setOpacity(float opacity);
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override;
    // 0 to 1, as set.
    float getOpacityFloat() const { return m_opacity; }
    void setColor(const engine::Color3B& color) override;
    const engine::Color3B& getColor() const override;
    void setEnabledPivot(bool enabled);
    void setPivot(const engine::Vec2& pivot);

    bool applyAvatar();
    void updateAvatarDirtyInAllMotion();
    void applyAvatarInfo();
    void onLoadAvatarInfo();
    bool isLoadingAvatar() const;
    // True when a part of the latest dressing finished without its picture.
    bool hasFailedParts() const { return m_failedParts > 0; }
    std::string generateAvatarInfoName(PSID site) const;
    static std::string getResourcePath(const std::string& directory, const std::string& file);
    static std::string bindPaths(const std::string& separator, const std::vector<std::string>& texts);
    const LinkageTbl::ItemObject* getLinkageItem(const FlashMovieClip& clip) const;
    void setupSpriteFromDecorator(FlashImageInstance& instance, const std::string& path, int order);

    ShapeInfo& getShapeInfo() { return m_shapeInfo; }
    const ShapeInfo& getShapeInfo() const { return m_shapeInfo; }
    const AvatarInfoTable& getAvatarInfoTable() const { return *m_pInfoTable; }
    bool isAsynchronous() const { return m_asynchronous; }
    void setLoadingFinishedCallback(LoadingFinished callback) { m_loadingFinished = std::move(callback); }

private:
    Avatar();

    void applyAvatarInMotion(FlashPlayerInfo& entry);
    void applyAvatarToSprite(FlashImageInstance& instance);
    void onLoadAvatarSprite(unsigned loadNumber, bool loaded);
    void notifyWhenLoaded();
    void updatePivot();
    FlashPlayerInfo* findMotion(const std::string& name);

    FlashPlayerInfo* m_pCurrent = nullptr;
    std::unordered_map<std::string, FlashPlayerInfo> m_motions;
    AvatarDecorator m_decorator;
    ShapeInfo m_shapeInfo;
    bool m_asynchronous = true;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_pivotEnabled = false;
    float m_opacity = 1.0f;
    engine::Color3B m_color{255, 255, 255};
    engine::Vec2 m_pivot;
    unsigned m_nextLoadNumber = 0;
    std::vector<InternalImageInfo> m_pending;
    int m_failedParts = 0;
    std::shared_ptr<AvatarInfoTable> m_pInfoTable;
    LoadingFinished m_loadingFinished;
    // Part completions hold it weakly: the avatar's own sprites keep them, so a strong hold is a cycle
    // that a dropped load never breaks. One arriving after the avatar is gone does nothing.
    std::shared_ptr<Avatar*> m_pAlive;
};

} // namespace jqv
