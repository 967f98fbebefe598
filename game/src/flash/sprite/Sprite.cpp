/*
 * Builds sprites from a single texture file or from a frame of the sheet named after the file's
 * directory. Creation by path alone and the callback variants prefer the sheet when it exists. The
 * callback variants go through requestImage, which stores the target, callback and path on the
 * sprite; the completion handlers compare what arrived with that path and end in finishRequest,
 * which clears the target so that a request is answered once. A sheet frame may be remembered
 * before its texture is there, and visit then puts it on the sprite.
 */
#include "flash/sprite/Sprite.h"

#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "resource/resources/SpriteSheetResource.h"
#include "resource/resources/TextureResource.h"
#include "system/object/CCMakeShared.h"

namespace jqv {

namespace {

// The sheet a normalised path would be a frame of; empty for a path without a directory.
std::string sheetPathOf(const std::string& normalisedPath)
{
    // A bare "star.png" has no directory and so no sheet. Otherwise the directory gives the
    // sheet's path, and callers use the file name to pick the frame.
    if (normalisedPath.find('/') == std::string::npos) {
        return std::string();
    }
    return FileSystem::FileDir(normalisedPath) + ".bss";
}

engine::Rect wholeTexture(const engine::Texture* texture)
{
    // The texture must not be null; showTexture and initWithResource check it before they call.
    const engine::Size size = texture->getContentSize();
    return engine::Rect(0, 0, size.width, size.height);
}

} // namespace

Sprite* Sprite::create()
{
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->init());
}

// Tries the directory's sheet first. If the sheet does not exist, fails to load or has no frame of
// this name, the path is loaded as a texture file of its own.
Sprite* Sprite::create(const std::string& path)
{
    const std::string normalised = FileSystem::NormalizePath(path);
    const std::string sheetPath = sheetPathOf(normalised);
    if (!sheetPath.empty() && ResourceManager::isExist<SpriteSheetResource>(sheetPath)) {
        const auto sheet = ResourceManager::loadBlockWait<SpriteSheetResource>(sheetPath);
        if (sheet) {
            if (engine::SpriteFrame* frame = sheet->getSpriteFrame(FileSystem::FileName(normalised))) {
                // Nobody else may have asked for the sheet's texture; the frame shows once it arrives.
                if (!sheet->isTextureApplied()) {
                    sheet->loadTexture(nullptr);
                }
                return createFromSheetFrame(sheet, frame, normalised);
            }
        }
    }
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->initWithFile(normalised));
}

// With a rect and no callback the path is loaded directly as a texture file, without looking for a
// sheet.
Sprite* Sprite::create(const std::string& path, const engine::Rect& rect)
{
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->initWithFile(path, rect));
}

// Returns before the image has arrived; the callback reports the outcome, with a null resource on
// failure.
Sprite* Sprite::create(const std::string& path, engine::Ref* target, LoadCallback callback)
{
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->initWithFile(path, target, callback));
}

Sprite* Sprite::create(const std::string& path, const engine::Rect& rect, engine::Ref* target,
                       LoadCallback callback)
{
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->initWithFile(path, rect, target, callback));
}

Sprite* Sprite::createWithTexture(engine::Texture* texture)
{
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(engine::Texture* texture, const engine::Rect& rect)
{
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(engine::SpriteFrame* frame)
{
    if (!frame) {
        return nullptr;
    }
    auto* sprite = new Sprite;
    Sprite* created = engine::finishCreate(sprite, sprite->initWithSpriteFrame(frame));
    if (created) {
        // Stored after the initialisation, since init clears this field. visit needs it to notice
        // a texture that the frame receives later.
        created->m_pSpriteFrame = frame;
    }
    return created;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->initWithSpriteFrameName(name));
}

Sprite* Sprite::create(std::shared_ptr<TextureResource> resource)
{
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->initWithResource(std::move(resource)));
}

Sprite* Sprite::create(std::shared_ptr<TextureResource> resource, const engine::Rect& rect)
{
    auto* sprite = new Sprite;
    return engine::finishCreate(sprite, sprite->initWithResource(std::move(resource), rect));
}

std::string Sprite::createBSSFilePath(const std::string& path)
{
    // The result is empty unless the sheet really exists, so callers can use it both as a path and
    // as a yes-or-no answer.
    const std::string sheetPath = sheetPathOf(FileSystem::NormalizePath(path));
    return !sheetPath.empty() && ResourceManager::isExist<SpriteSheetResource>(sheetPath) ? sheetPath
                                                                                          : std::string();
}

bool Sprite::isBssFileExistence(const std::string& path)
{
    return !createBSSFilePath(path).empty();
}

// Builds a sprite from a sheet that is already loaded and calls back before returning. A resource
// of another kind or a missing frame ends the call without any callback.
void Sprite::createFromSpriteSheetResource(const std::shared_ptr<Resource>& sheet, const std::string& path,
                                           engine::Ref* target, LoadCallback callback)
{
    const auto spriteSheet = std::dynamic_pointer_cast<SpriteSheetResource>(sheet);
    if (!spriteSheet) {
        return;
    }
    const std::string normalised = FileSystem::NormalizePath(path);
    engine::SpriteFrame* frame = spriteSheet->getSpriteFrame(FileSystem::FileName(normalised));
    if (!frame) {
        return;
    }
    if (!spriteSheet->isTextureApplied()) {
        // Waits for the texture here, whereas create by path only starts its loading.
        spriteSheet->loadTextureBlockWait();
    }
    Sprite* sprite = createFromSheetFrame(spriteSheet, frame, normalised);
    if (sprite && target && callback) {
        (target->*callback)(sprite, sheet);
    }
}

Sprite* Sprite::createFromSheetFrame(const std::shared_ptr<SpriteSheetResource>& sheet,
                                     engine::SpriteFrame* frame, const std::string& path)
{
    Sprite* sprite = createWithSpriteFrame(frame);
    if (sprite) {
        // The path and the sheet are recorded only after createWithSpriteFrame has run the
        // initialisation.
        sprite->m_path = path;
        sprite->rememberSheetFrame(sheet, frame);
    }
    return sprite;
}

Sprite::~Sprite() = default;

void Sprite::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, std::uint32_t parentFlags)
{
    // Catches a frame whose texture arrived after the sprite was made. Once the sprite uses the
    // frame's texture the two are equal, and later visits skip this step.
    if (m_pSpriteFrame && m_pSpriteFrame->getTexture() && m_pSpriteFrame->getTexture() != getTexture()) {
        setSpriteFrame(m_pSpriteFrame);
    }
    engine::Sprite::visit(renderer, parentTransform, parentFlags);
}

bool Sprite::init()
{
    // Old picture sources are dropped first, so that a reused sprite does not have visit bring
    // back its former frame. The stored path, target and callback are not touched here.
    m_textureResource.reset();
    m_pSpriteFrame = nullptr;
    m_spriteSheetResource.reset();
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
    const auto sheet = ResourceManager::loadBlockWait<SpriteSheetResource>(sheetPath);
    // Unlike create by path, this fails when the sheet's texture is not yet applied; it neither
    // starts nor awaits that load.
    if (!sheet || !sheet->isTextureApplied()) {
        return false;
    }
    engine::SpriteFrame* frame = sheet->getSpriteFrame(FileSystem::FileName(normalised));
    if (!frame || !initWithSpriteFrame(frame)) {
        return false;
    }
    m_path = normalised;
    // Has to follow initWithSpriteFrame, because init forgets the remembered frame and sheet.
    rememberSheetFrame(sheet, frame);
    return true;
}

bool Sprite::initWithFile(const std::string& path)
{
    m_path = FileSystem::NormalizePath(path);
    // Blocks until the file is loaded; the null rect means the whole texture.
    return showTexture(ResourceManager::loadBlockWait<TextureResource>(m_path), nullptr);
}

bool Sprite::initWithFile(const std::string& path, const engine::Rect& rect)
{
    m_path = FileSystem::NormalizePath(path);
    return showTexture(ResourceManager::loadBlockWait<TextureResource>(m_path), &rect);
}

bool Sprite::initWithFile(const std::string& path, engine::Ref* target, LoadCallback callback)
{
    return requestImage(path, nullptr, target, callback);
}

bool Sprite::initWithFile(const std::string& path, const engine::Rect& rect, engine::Ref* target,
                          LoadCallback callback)
{
    return requestImage(path, &rect, target, callback);
}

bool Sprite::initWithResource(std::shared_ptr<TextureResource> resource)
{
    if (!resource || !resource->getTexture()) {
        return false;
    }
    // Worked out before the call below, because the resource is moved from there and could already
    // be empty when its texture is asked for.
    const engine::Rect rect = wholeTexture(resource->getTexture());
    return initWithResource(std::move(resource), rect);
}

// The signature is virtual: overrides take the resource as it is passed here.
// NOLINTBEGIN(performance-unnecessary-value-param)
bool Sprite::initWithResource(std::shared_ptr<TextureResource> resource, const engine::Rect& rect)
{
    if (!showTexture(resource, &rect)) {
        return false;
    }
    // Reading the name needs no null check: showTexture has already refused a null resource.
    m_path = resource->getName();
    return true;
}
// NOLINTEND(performance-unnecessary-value-param)

bool Sprite::requestImage(const std::string& path, const engine::Rect* rect, engine::Ref* target,
                          LoadCallback callback)
{
    // Starts an asynchronous load, of the sheet if there is one, else of the texture file. If
    // neither exists, it returns false and leaves the sprite's picture and stored request alone.
    const std::string normalised = FileSystem::NormalizePath(path);
    const std::string sheetPath = createBSSFilePath(normalised);
    // Held by the request, so the sprite lives until its completion.
    const std::shared_ptr<Sprite> self = cc_make_shared(this);
    bool requested = false;
    if (!sheetPath.empty()) {
        init();
        m_pTarget = target;
        m_callback = callback;
        // A sheet frame brings its own area, so a rect given by the caller is ignored on this
        // branch.
        m_useRect = false;
        requested = ResourceManager::load<SpriteSheetResource>(
            sheetPath,
            [self](const std::shared_ptr<Resource>& resource) { self->onLoadImageFromBSS(resource); });
    } else if (ResourceManager::isExist<TextureResource>(normalised)) {
        init();
        m_useRect = rect != nullptr;
        // The rect is copied because the caller's object may be gone when the load completes.
        if (rect) {
            m_rect = *rect;
        }
        m_pTarget = target;
        m_callback = callback;
        requested = ResourceManager::load<TextureResource>(
            normalised, [self](const std::shared_ptr<Resource>& resource) { self->onLoadImage(resource); });
    }
    if (requested) {
        // The completion handlers match arrivals against this path, so a request that did not
        // start must not replace it.
        m_path = normalised;
    }
    return requested;
}

void Sprite::onLoadImage(const std::shared_ptr<Resource>& resource)
{
    // Drops the arrival of an image that a newer request has replaced: after asking for "a.png"
    // and then "b.png", the result for "a.png" is ignored. A null resource goes on, to be answered
    // as a failure.
    if (resource && resource->getName() != m_path) {
        return;
    }
    const auto texture = std::dynamic_pointer_cast<TextureResource>(resource);
    m_textureResource = texture;
    const bool shown = texture && showTexture(texture, m_useRect ? &m_rect : nullptr);
    // A resource of the wrong kind, or one without a texture, reaches the callback as null.
    finishRequest(shown ? resource : nullptr);
}

void Sprite::onLoadImageFromBSS(const std::shared_ptr<Resource>& resource)
{
    if (!resource) {
        finishRequest(nullptr);
        return;
    }
    // The stored path names the sprite, not the sheet, so its sheet path is derived again for the
    // comparison.
    if (resource->getName() != createBSSFilePath(m_path)) {
        return;
    }
    const auto sheet = std::dynamic_pointer_cast<SpriteSheetResource>(resource);
    engine::SpriteFrame* frame = sheet ? sheet->getSpriteFrame(FileSystem::FileName(m_path)) : nullptr;
    if (!frame) {
        // The sheet lacks the sprite's frame: the request is answered as failed rather than left open.
        finishRequest(nullptr);
        return;
    }
    // Only remembers the frame; visit sets it on the sprite once the texture is there.
    rememberSheetFrame(sheet, frame);
    const std::shared_ptr<Sprite> self = cc_make_shared(this);
    // The sheet itself is loaded, but its texture is a second step. The request is answered after
    // that step, and the callback receives the sheet rather than the texture.
    const bool requested = sheet->loadTexture(
        [self, resource](const std::shared_ptr<Resource>&) { self->finishRequest(resource); });
    // A refused load is answered here as a failure, so that the target is still told.
    if (!requested) {
        finishRequest(nullptr);
    }
}

bool Sprite::showTexture(const std::shared_ptr<TextureResource>& resource, const engine::Rect* rect)
{
    // Checked before anything changes, so a failed load leaves the sprite's current picture in
    // place.
    if (!resource || !resource->getTexture()) {
        return false;
    }
    engine::Texture* texture = resource->getTexture();
    // The engine's texture initialisation runs `init`, which drops the texture resource: keep it after.
    if (!initWithTexture(texture, rect ? *rect : wholeTexture(texture))) {
        return false;
    }
    m_textureResource = resource;
    return true;
}

void Sprite::rememberSheetFrame(const std::shared_ptr<SpriteSheetResource>& sheet, engine::SpriteFrame* frame)
{
    m_pSpriteFrame = frame;
    m_spriteSheetResource = sheet;
}

void Sprite::finishRequest(std::shared_ptr<Resource> resource)
{
    // The local reference keeps the target alive during the callback. Clearing the member first
    // lets the callback start a new request on this sprite without its target being wiped
    // afterwards.
    const engine::RefPtr<engine::Ref> target = m_pTarget;
    m_pTarget.reset();
    if (target && m_callback) {
        (target.get()->*m_callback)(this, std::move(resource));
    }
}

} // namespace jqv
