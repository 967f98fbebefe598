/*
 * Builds sprites from texture files, loaded resources or the frames of a sheet, which a picture's
 * directory decides. Blocking file loads end in showTexture. Requests go through requestImage;
 * their answers come to onLoadImage or onLoadImageFromBSS and end in finishRequest, which calls
 * the target with the resource, or with null on failure. m_path is what an answer must match, and
 * m_pTarget is the target still waiting. init clears the resource, frame and sheet, so those
 * fields are set after initialising.
 */
#include "sprite/Sprite.h"

#include "base/object/CCMakeShared.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "resource/resources/SpriteSheetResource.h"
#include "resource/resources/TextureResource.h"

namespace jqv {

namespace {

// The sheet a normalised path would be a frame of; empty for a path without a directory.
std::string sheetPathOf(const std::string& normalisedPath)
{
    if (normalisedPath.find('/') == std::string::npos) {
        return std::string();
    }
    // The directory names the sheet: "ui/icon/a.png" is looked for in "ui/icon.bss", under its
    // file name.
    return FileSystem::FileDir(normalisedPath) + ".bss";
}

engine::Rect wholeTexture(const engine::Texture* pTexture)
{
    const engine::Size size = pTexture->getContentSize();
    return engine::Rect(0, 0, size.width, size.height);
}

} // namespace

Sprite* Sprite::create()
{
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->init());
}

// Prefers the sheet's frame to a file of its own. The sheet is loaded while the caller waits, but
// its texture may still be on the way when the sprite is returned; visit then puts it in place.
Sprite* Sprite::create(const std::string& path)
{
    const std::string normalised = FileSystem::NormalizePath(path);
    const std::string sheetPath = sheetPathOf(normalised);
    if (!sheetPath.empty() && ResourceManager::isExist<SpriteSheetResource>(sheetPath)) {
        const auto pSheet = ResourceManager::loadBlockWait<SpriteSheetResource>(sheetPath);
        if (pSheet) {
            if (engine::SpriteFrame* pFrame = pSheet->getSpriteFrame(FileSystem::FileName(normalised))) {
                // Nobody else may have asked for the sheet's texture; the frame shows once it arrives.
                if (!pSheet->isTextureApplied()) {
                    pSheet->loadTexture(nullptr);
                }
                return createFromSheetFrame(pSheet, pFrame, normalised);
            }
        }
    }
    // Reached when there is no sheet, when it did not load, or when it lacks the frame.
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->initWithFile(normalised));
}

// Goes straight to the texture file, without looking for a sheet, so the rect is measured in that
// file's texture.
Sprite* Sprite::create(const std::string& path, const engine::Rect& rect)
{
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->initWithFile(path, rect));
}

Sprite* Sprite::create(const std::string& path, engine::Ref* pTarget, LoadCallback callback)
{
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->initWithFile(path, pTarget, callback));
}

Sprite* Sprite::create(const std::string& path, const engine::Rect& rect, engine::Ref* pTarget,
                       LoadCallback callback)
{
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->initWithFile(path, rect, pTarget, callback));
}

Sprite* Sprite::createWithTexture(engine::Texture* pTexture)
{
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->initWithTexture(pTexture));
}

Sprite* Sprite::createWithTexture(engine::Texture* pTexture, const engine::Rect& rect)
{
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->initWithTexture(pTexture, rect));
}

Sprite* Sprite::createWithSpriteFrame(engine::SpriteFrame* pFrame)
{
    if (!pFrame) {
        return nullptr;
    }
    auto* pSprite = new Sprite;
    Sprite* pCreated = engine::finishCreate(pSprite, pSprite->initWithSpriteFrame(pFrame));
    if (pCreated) {
        // Assigned after the initialisation, because init clears the field.
        pCreated->m_pSpriteFrame = pFrame;
    }
    return pCreated;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->initWithSpriteFrameName(name));
}

Sprite* Sprite::create(std::shared_ptr<TextureResource> pResource)
{
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->initWithResource(std::move(pResource)));
}

Sprite* Sprite::create(std::shared_ptr<TextureResource> pResource, const engine::Rect& rect)
{
    auto* pSprite = new Sprite;
    return engine::finishCreate(pSprite, pSprite->initWithResource(std::move(pResource), rect));
}

std::string Sprite::createBSSFilePath(const std::string& path)
{
    const std::string sheetPath = sheetPathOf(FileSystem::NormalizePath(path));
    // An empty result tells the caller that no sheet exists for the path and the picture has to
    // come from a file.
    return !sheetPath.empty() && ResourceManager::isExist<SpriteSheetResource>(sheetPath) ? sheetPath
                                                                                          : std::string();
}

bool Sprite::isBssFileExistence(const std::string& path)
{
    return !createBSSFilePath(path).empty();
}

// Makes a sprite from a loaded sheet and hands it to the target through the callback, the one way
// out for it. When the resource is no sheet or lacks the frame, the callback is not called.
void Sprite::createFromSpriteSheetResource(const std::shared_ptr<Resource>& pSheet, const std::string& path,
                                           engine::Ref* pTarget, LoadCallback callback)
{
    const auto pSpriteSheet = std::dynamic_pointer_cast<SpriteSheetResource>(pSheet);
    if (!pSpriteSheet) {
        return;
    }
    const std::string normalised = FileSystem::NormalizePath(path);
    engine::SpriteFrame* pFrame = pSpriteSheet->getSpriteFrame(FileSystem::FileName(normalised));
    if (!pFrame) {
        return;
    }
    if (!pSpriteSheet->isTextureApplied()) {
        // Waits for the texture here, so the callback gets a sprite that can show at once, unlike
        // create by path.
        pSpriteSheet->loadTextureBlockWait();
    }
    Sprite* pSprite = createFromSheetFrame(pSpriteSheet, pFrame, normalised);
    if (pSprite && pTarget && callback) {
        (pTarget->*callback)(pSprite, pSheet);
    }
}

Sprite* Sprite::createFromSheetFrame(const std::shared_ptr<SpriteSheetResource>& pSheet,
                                     engine::SpriteFrame* pFrame, const std::string& path)
{
    Sprite* pSprite = createWithSpriteFrame(pFrame);
    if (pSprite) {
        pSprite->m_path = path;
        pSprite->rememberSheetFrame(pSheet, pFrame);
    }
    return pSprite;
}

Sprite::~Sprite() = default;

void Sprite::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, std::uint32_t parentFlags)
{
    // A sprite made before its sheet's texture arrived is given the frame again once the frame has
    // one; after that the textures agree and this is a mere comparison. For a sprite that holds a
    // frame, a different texture set by hand is therefore replaced at the next visit.
    if (m_pSpriteFrame && m_pSpriteFrame->getTexture() && m_pSpriteFrame->getTexture() != getTexture()) {
        setSpriteFrame(m_pSpriteFrame);
    }
    engine::Sprite::visit(renderer, parentTransform, parentFlags);
}

// Brings a sprite back to empty, also one that already shows something. The path, the waiting
// target and its callback are left alone.
bool Sprite::init()
{
    m_pTextureResource.reset();
    m_pSpriteFrame = nullptr;
    m_pSpriteSheetResource.reset();
    if (!engine::Sprite::init()) {
        return false;
    }
    setTexture(nullptr);
    setTextureRect(engine::Rect());
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    if (!init()) {
        return false;
    }
    const std::string normalised = FileSystem::NormalizePath(name);
    const std::string sheetPath = sheetPathOf(normalised);
    if (sheetPath.empty()) {
        return false;
    }
    const auto pSheet = ResourceManager::loadBlockWait<SpriteSheetResource>(sheetPath);
    // Unlike create by path, this does not start the texture load: a sheet whose texture has not
    // been applied makes it fail.
    if (!pSheet || !pSheet->isTextureApplied()) {
        return false;
    }
    engine::SpriteFrame* pFrame = pSheet->getSpriteFrame(FileSystem::FileName(normalised));
    if (!pFrame || !initWithSpriteFrame(pFrame)) {
        return false;
    }
    m_path = normalised;
    rememberSheetFrame(pSheet, pFrame);
    return true;
}

bool Sprite::initWithFile(const std::string& path)
{
    m_path = FileSystem::NormalizePath(path);
    return showTexture(ResourceManager::loadBlockWait<TextureResource>(m_path), nullptr);
}

bool Sprite::initWithFile(const std::string& path, const engine::Rect& rect)
{
    m_path = FileSystem::NormalizePath(path);
    return showTexture(ResourceManager::loadBlockWait<TextureResource>(m_path), &rect);
}

bool Sprite::initWithFile(const std::string& path, engine::Ref* pTarget, LoadCallback callback)
{
    return requestImage(path, nullptr, pTarget, callback);
}

bool Sprite::initWithFile(const std::string& path, const engine::Rect& rect, engine::Ref* pTarget,
                          LoadCallback callback)
{
    return requestImage(path, &rect, pTarget, callback);
}

bool Sprite::initWithResource(std::shared_ptr<TextureResource> pResource)
{
    if (!pResource || !pResource->getTexture()) {
        return false;
    }
    // Read before the move below, which may leave pResource empty.
    const engine::Rect rect = wholeTexture(pResource->getTexture());
    return initWithResource(std::move(pResource), rect);
}

// The signature is virtual: overrides take the resource as it is passed here.
// NOLINTBEGIN(performance-unnecessary-value-param)
bool Sprite::initWithResource(std::shared_ptr<TextureResource> pResource, const engine::Rect& rect)
{
    if (!showTexture(pResource, &rect)) {
        return false;
    }
    m_path = pResource->getName();
    return true;
}
// NOLINTEND(performance-unnecessary-value-param)

// One load request's hold on its sprite, so the sprite lives until its completion. A request dropped
// unanswered lets the target go: a target that holds its sprite would otherwise keep both for good.
class Sprite::PendingRequest {
public:
    explicit PendingRequest(Sprite& sprite) : m_pSprite(cc_make_shared(&sprite)) {}
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    // Clears the target only if no answer came. After an answer, the target is left to
    // finishRequest, or to a newer request when the answer was out of date.
    ~PendingRequest()
    {
        if (!m_answered) {
            m_pSprite->m_pTarget.reset();
        }
    }

    // Marks the request as answered and gives the sprite to the handler. The reference holds while
    // the request lives, which the capture in the running completion sees to.
    Sprite& answer()
    {
        m_answered = true;
        return *m_pSprite;
    }

private:
    std::shared_ptr<Sprite> m_pSprite;
    bool m_answered = false;
};

// Tries the sheet first, then the texture file; with neither there it returns false and requests
// nothing. init runs before the fields are filled, so the old picture is gone while the new one is
// on its way.
bool Sprite::requestImage(const std::string& path, const engine::Rect* pRect, engine::Ref* pTarget,
                          LoadCallback callback)
{
    const std::string normalised = FileSystem::NormalizePath(path);
    const std::string sheetPath = createBSSFilePath(normalised);
    // Shared because the completion must be copyable and PendingRequest is not. If no completion
    // keeps a copy, this one ends on return and clears the target.
    const auto pRequest = std::make_shared<PendingRequest>(*this);
    bool requested = false;
    if (!sheetPath.empty()) {
        init();
        m_pTarget = pTarget;
        m_callback = callback;
        // A frame brings its own rect from the sheet, so pRect has no part in this branch.
        m_useRect = false;
        requested = ResourceManager::load<SpriteSheetResource>(
            sheetPath, [pRequest](const std::shared_ptr<Resource>& pResource) {
                pRequest->answer().onLoadImageFromBSS(pResource);
            });
    } else if (ResourceManager::isExist<TextureResource>(normalised)) {
        init();
        m_useRect = pRect != nullptr;
        if (pRect) {
            m_rect = *pRect;
        }
        m_pTarget = pTarget;
        m_callback = callback;
        requested = ResourceManager::load<TextureResource>(
            normalised, [pRequest](const std::shared_ptr<Resource>& pResource) {
                pRequest->answer().onLoadImage(pResource);
            });
    }
    if (requested) {
        // The path is how the handlers know the current request, so it changes only when a request
        // was really made.
        m_path = normalised;
    }
    return requested;
}

void Sprite::onLoadImage(const std::shared_ptr<Resource>& pResource)
{
    // Drops an answer to an older request: after asking for "a.png" and then "b.png", the answer
    // named "a.png" is ignored and the target goes on waiting for "b.png". A null resource has no
    // name to compare and counts as a failure.
    if (pResource && pResource->getName() != m_path) {
        return;
    }
    const auto pTexture = std::dynamic_pointer_cast<TextureResource>(pResource);
    m_pTextureResource = pTexture;
    const bool shown = pTexture && showTexture(pTexture, m_useRect ? &m_rect : nullptr);
    finishRequest(shown ? pResource : nullptr);
}

void Sprite::onLoadImageFromBSS(const std::shared_ptr<Resource>& pResource)
{
    if (!pResource) {
        finishRequest(nullptr);
        return;
    }
    // Compares the sheets, as the answer names the sheet and not the picture; the frame is then
    // chosen by the current m_path.
    if (pResource->getName() != createBSSFilePath(m_path)) {
        return;
    }
    const auto pSheet = std::dynamic_pointer_cast<SpriteSheetResource>(pResource);
    engine::SpriteFrame* pFrame = pSheet ? pSheet->getSpriteFrame(FileSystem::FileName(m_path)) : nullptr;
    if (!pFrame) {
        // The sheet lacks the sprite's frame: the request is answered as failed rather than left open.
        finishRequest(nullptr);
        return;
    }
    // Remembered before the texture is there, so that visit can apply the frame once it has one.
    rememberSheetFrame(pSheet, pFrame);
    // The first request has been answered by now; a second one keeps the sprite alive through the
    // texture load and lets the target go if that load is dropped.
    const auto pRequest = std::make_shared<PendingRequest>(*this);
    const bool requested = pSheet->loadTexture([pRequest, pResource](const std::shared_ptr<Resource>&) {
        // The target receives the sheet, not the texture that completed the load.
        pRequest->answer().finishRequest(pResource);
    });
    if (!requested) {
        // The local pRequest still lives here, so the target has not been cleared and can be told
        // of the failure.
        finishRequest(nullptr);
    }
}

// The common end of file, resource and requested loads. A null pRect shows the whole texture;
// false means there was no texture or the engine refused it.
bool Sprite::showTexture(const std::shared_ptr<TextureResource>& pResource, const engine::Rect* pRect)
{
    if (!pResource || !pResource->getTexture()) {
        return false;
    }
    engine::Texture* pTexture = pResource->getTexture();
    // The engine's texture initialisation runs `init`, which drops the texture resource: keep it after.
    if (!initWithTexture(pTexture, pRect ? *pRect : wholeTexture(pTexture))) {
        return false;
    }
    m_pTextureResource = pResource;
    return true;
}

// Has to come after any initialisation, since init clears both fields.
void Sprite::rememberSheetFrame(const std::shared_ptr<SpriteSheetResource>& pSheet,
                                engine::SpriteFrame* pFrame)
{
    m_pSpriteFrame = pFrame;
    m_pSpriteSheetResource = pSheet;
}

void Sprite::finishRequest(std::shared_ptr<Resource> pResource)
{
    // Taken out of the member before the call, so the callback can start a new request on this
    // sprite without losing its target. The local reference keeps the target alive meanwhile, and
    // a second finish finds no target and calls nothing.
    const engine::RefPtr<engine::Ref> pTarget = m_pTarget;
    m_pTarget.reset();
    if (pTarget && m_callback) {
        (pTarget.get()->*m_callback)(this, std::move(pResource));
    }
}

} // namespace jqv
