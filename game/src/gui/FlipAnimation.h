#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
}

namespace jqv {
class Resource;
class Sprite;
class SpriteSheetResource;
} // namespace jqv

namespace jqv::gui {

// Flips through the numbered frames of a sprite sheet ("<sheet name>_01.png", "_02.png", ...) at a
// fixed time per frame, looping or once, optionally through a play list of chosen frames by name or
// by index. The sheet and its texture load asynchronously; until then the animation shows nothing.
class FlipAnimation : public Component {
public:
    static constexpr float kDefaultPlayTimePerFrame = 0.07f;
    static constexpr const char* kFrameStepKey = "FlipAnimation::step";

    static FlipAnimation* create();
    static FlipAnimation* create(const std::string& path);
    static FlipAnimation* create(const std::string& path, float playTimePerFrame);
    static FlipAnimation* create(const std::string& path, float playTimePerFrame, bool loop);

    int getGUIType() const override;
    bool init() override;
    bool init(const std::string& path);
    bool init(const std::string& path, float playTimePerFrame);
    bool init(const std::string& path, float playTimePerFrame, bool loop);
    void onEnter() override;
    void onExit() override;

    void setPlistBinaryFile(const std::string& path);
    const std::string& getPlistBinaryFile() const { return m_path; }

    void play();
    void stop();
    void seek(std::int32_t index);

    void setLoopPlayEnable(bool enable) { m_loop = enable; }
    bool getLoopPlayEnable() const { return m_loop; }
    // Takes effect at the next `play`.
    void setPlayTimePerFrame(float seconds);
    float getPlayTimePerFrame() const { return m_playTimePerFrame; }

    // Appended without rebuilding the played frames: they count from the next rebuild.
    void addFrameNameToPlayList(const std::string& name) { m_playListByName.push_back(name); }
    void addFrameIndexToPlayList(unsigned int index) { m_playListByIndex.push_back(index); }
    void setPlayListFrameName(const std::vector<std::string>& names);
    void setPlayListFrameIndex(const std::vector<unsigned int>& indices);
    const std::vector<std::string>& getPlayListFrameName() const { return m_playListByName; }
    const std::vector<unsigned int>& getPlayListFrameIndex() const { return m_playListByIndex; }

    unsigned int getFrameCount() const { return static_cast<unsigned int>(m_playFrames.size()); }
    std::int32_t getCurrentFrameIndex() const { return m_currentIndex; }
    bool isPlaying() const { return m_playing; }
    Sprite* getBaseSprite() const { return m_pBaseSprite.get(); }

    // "<file name without directory and extension>_%02u.png".
    static std::string frameName(const std::string& sheetPath, unsigned int number);

protected:
    FlipAnimation();
    ~FlipAnimation() override;

private:
    using FrameList = std::vector<engine::RefPtr<engine::SpriteFrame>>;

    void releaseFrames();
    void startLoading();
    void onLoadSheet(const std::shared_ptr<Resource>& pResource);
    void onLoadTexture(const std::shared_ptr<Resource>& pResource);
    void onLoadFailed();
    void buildSheetFrames();
    // True when the played frames changed.
    bool rebuildPlayFrames();
    void showCurrentFrame();
    void stepFrame();

    std::string m_path;
    float m_playTimePerFrame = kDefaultPlayTimePerFrame;
    bool m_loop = true;
    std::shared_ptr<SpriteSheetResource> m_pSheet;
    FrameList m_sheetFrames;
    FrameList m_playFrames;
    std::vector<std::string> m_playListByName;
    std::vector<unsigned int> m_playListByIndex;
    std::int32_t m_currentIndex = 0;
    bool m_playing = false;
    bool m_intervalChanged = true;
    engine::RefPtr<Sprite> m_pBaseSprite;
};

} // namespace jqv::gui
