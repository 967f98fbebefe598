/*
 * Streams a libcurl transfer into an open file and a SHA-1 digest at the same time. The handle
 * made by initialize is needed before a request and is released by terminate; in between it can
 * serve several requests in turn. A request opens the file, sets the options and lets curl call
 * back with data and progress, then judges the result by curl's code, the HTTP status and the
 * length, in that order. Cancelling and reading progress go through atomics, so they work from
 * another thread while the request blocks its own.
 */
#include "resource/patch/MemoryEfficientDownloader.h"

#include "base/logging/Log.h"
#include "resource/File.h"
#include "resource/FileSystem.h"
#include "resource/patch/PatchLog.h"
#include "resource/patch/sha2.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace jqv::patcher {

namespace {

constexpr const char* kUserAgent = "Tamberlock/1.0";
// The one status accepted. Redirects are not followed, so a 301 or 302 ends the request as a
// failure.
constexpr long kHttpOk = 200;

// Setting curl up globally is not thread-safe in every libcurl version, and curl_easy_init does it
// implicitly if nobody has. call_once makes downloaders that start together wait for a single
// setup.
void initializeCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lets a unique_ptr own the handle. It is not called for a null pointer, so a failed
// curl_easy_init needs no special case.
struct CurlHandleCleanup {
    void operator()(CURL* pHandle) const { curl_easy_cleanup(pHandle); }
};

} // namespace

// State of one downloader, which the static callbacks receive as their user pointer. Its address
// must not change during a transfer, which holds because the downloader owns it on the heap and
// cannot be copied. Only the two atomics are meant for other threads.
class MemoryEfficientDownloader::Impl {
public:
    CURLcode setOptions(const Parameters& parameters);

    static size_t onWrite(char* data, size_t size, size_t count, void* pUserData);
    static int onSeek(void* pUserData, curl_off_t offset, int origin);
    static int onProgress(void* pUserData, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);

    std::string url;
    // A request does not clear this, so one started after a cancel is aborted at its first
    // progress report.
    std::atomic<bool> canceled{false};
    // Present only during a request.
    std::unique_ptr<File> pFile;
    // Present only during a request.
    std::unique_ptr<sha2> pDigest;
    std::unique_ptr<CURL, CurlHandleCleanup> pHandle;
    std::atomic<float> progress{0.0f};
};

// Sets every option again for each request, since the handle keeps its options between transfers.
// CURLOPT_NOPROGRESS must be 0, or curl would not call onProgress and cancel would have no effect.
// CURLOPT_NOSIGNAL keeps curl from using signals, which do not suit a process with several
// threads.
CURLcode MemoryEfficientDownloader::Impl::setOptions(const Parameters& parameters)
{
    // Stops at the first option the handle refuses, so a request never runs with a stale one.
    CURLcode code = CURLE_OK;
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // its option expects. That is why the calls below pass 0L, or cast to long or curl_off_t, and
    // why the parameter is auto.
    const auto set = [this, &code](CURLoption option, auto pValue) {
        if (code == CURLE_OK) {
            code = curl_easy_setopt(pHandle.get(), option, pValue);
        }
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_WRITEFUNCTION, &Impl::onWrite);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_SEEKFUNCTION, &Impl::onSeek);
    set(CURLOPT_SEEKDATA, static_cast<void*>(this));
    set(CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    set(CURLOPT_USERAGENT, kUserAgent);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(parameters.connectTimeoutOrDefault()));
    set(CURLOPT_TIMEOUT, static_cast<long>(parameters.timeoutOrDefault()));
    set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(parameters.lowSpeedLimitOrDefault()));
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(parameters.lowSpeedTimeOrDefault()));
    // An appending request also starts at the beginning of the body.
    set(CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(0));
    return code;
}

// Gives each block to the file and the digest in the order of arrival, so the hash needs no second
// read of the file. curl takes a return value other than the block's byte count as a write error
// and ends the transfer.
size_t MemoryEfficientDownloader::Impl::onWrite(char* data, size_t size, size_t count, void* pUserData)
{
    auto* pImpl = static_cast<Impl*>(pUserData);
    const size_t bytes = size * count;
    pImpl->pFile->write(data, static_cast<unsigned>(bytes));
    pImpl->pDigest->Update(reinterpret_cast<const unsigned char*>(data), static_cast<unsigned int>(bytes));
    // Offers other threads a turn after each block.
    std::this_thread::yield();
    return bytes;
}

// curl states `origin` in the terms of fseek, and it is passed on unchanged.
int MemoryEfficientDownloader::Impl::onSeek(void* pUserData, curl_off_t offset, int origin)
{
    auto* pImpl = static_cast<Impl*>(pUserData);
    return pImpl->pFile->seek(static_cast<long>(offset), origin) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

int MemoryEfficientDownloader::Impl::onProgress(void* pUserData, curl_off_t expected, curl_off_t received,
                                                curl_off_t, curl_off_t)
{
    auto* pImpl = static_cast<Impl*>(pUserData);
    if (pImpl->canceled.load()) {
        // A value other than 0 makes curl abort with CURLE_ABORTED_BY_CALLBACK, so the request
        // returns false.
        return 1;
    }
    // curl reports 0 until it knows the length; the test avoids a division by zero and leaves the
    // progress alone. 250 of 1000 bytes give 0.25.
    if (expected > 0) {
        pImpl->progress.store(static_cast<float>(received) / static_cast<float>(expected));
    }
    return 0;
}

MemoryEfficientDownloader::MemoryEfficientDownloader() : m_pImpl(std::make_unique<Impl>())
{
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that class.
MemoryEfficientDownloader::~MemoryEfficientDownloader() = default;

void MemoryEfficientDownloader::initialize()
{
    initializeCurlOnce();
    m_pImpl->progress.store(0.0f);
    // The handle may be null if curl fails; request then reports CURLE_FAILED_INIT. A second call
    // replaces the handle.
    m_pImpl->pHandle.reset(curl_easy_init());
}

void MemoryEfficientDownloader::terminate()
{
    m_pImpl->pHandle.reset();
}

// Blocks until the transfer ends. The file and the digest exist only within this call, because the
// callbacks use them without a null check.
bool MemoryEfficientDownloader::request(const std::string& url, const std::string& path,
                                        resource::internal::FileInfo* pOut, bool append,
                                        const Parameters& parameters)
{
    Impl& impl = *m_pImpl;
    impl.progress.store(0.0f);
    impl.url = url;
    impl.pDigest = std::make_unique<sha2>();
    impl.pDigest->Init(sha2::kSha1);

    if (!FileSystem::IsDirExist(FileSystem::FileDir(path))) {
        FileSystem::ForceDirectories(path);
    }
    impl.pFile = std::make_unique<File>();
    const unsigned mode = File::kBinary | (append ? File::kAppend : File::kWrite);
    // Nothing has been transferred at this point, so the early return leaves `pOut` untouched.
    if (!impl.pFile->open(path, mode)) {
        impl.pFile.reset();
        impl.pDigest.reset();
        Log("writeOpen failed %s", path.c_str());
        return false;
    }

    // A missing handle becomes an ordinary curl error, so it shares the clean-up and the result
    // handling below.
    CURLcode code = impl.pHandle == nullptr ? CURLE_FAILED_INIT : impl.setOptions(parameters);
    if (code == CURLE_OK) {
        code = curl_easy_perform(impl.pHandle.get());
    }
    // The digest must be finished before its hash is read below.
    impl.pDigest->End();
    const std::uint32_t sizeOnDisk = impl.pFile->size();
    impl.pFile->close();

    bool succeeded = false;
    if (code != CURLE_OK) {
        log::push(log::Patch, log::Error, "curl failed, curl error code %d", static_cast<int>(code));
    } else {
        long status = 0;
        curl_easy_getinfo(impl.pHandle.get(), CURLINFO_RESPONSE_CODE, &status);
        Log("response code %d", static_cast<int>(status));
        // curl gives -1 when the response states no length. The cast below turns that into
        // 4294967295, which does not match the size of a smaller file, so such a response counts
        // as failed.
        curl_off_t contentLength = -1;
        curl_easy_getinfo(impl.pHandle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &contentLength);
        if (status != kHttpOk) {
            log::push(log::Patch, log::Error, "curl failed, http response code %d", static_cast<int>(status));
        } else if (static_cast<std::uint32_t>(contentLength) != sizeOnDisk) {
            log::push(log::Patch, log::Error, "curl failed, missmatch filesize");
        } else {
            succeeded = true;
        }
    }

    if (pOut != nullptr) {
        pOut->hash = impl.pDigest->StringHash();
        pOut->size = sizeOnDisk;
    }
    // Released only after the hash has been read.
    impl.pDigest.reset();
    impl.pFile.reset();
    return succeeded;
}

// Uses a downloader of its own, out of reach of the caller, so this transfer can be neither
// cancelled nor watched from outside.
bool MemoryEfficientDownloader::download(const std::string& url, const std::string& path,
                                         resource::internal::FileInfo* pOut, const Parameters& parameters)
{
    MemoryEfficientDownloader downloader;
    downloader.initialize();
    const bool succeeded = downloader.request(url, path, pOut, false, parameters);
    downloader.terminate();
    return succeeded;
}

// Only raises the flag; the transferring thread notices it in onProgress.
void MemoryEfficientDownloader::cancel()
{
    m_pImpl->canceled.store(true);
}

bool MemoryEfficientDownloader::isCanceled() const
{
    return m_pImpl->canceled.load();
}

float MemoryEfficientDownloader::getProgress() const
{
    return m_pImpl->progress.load();
}

} // namespace jqv::patcher
