/*
 * Runs the downloader against an HTTP server with scripted answers and looks at each transfer from
 * several sides: the return value, the filled entry, the file on disk and the captured log. Simple
 * cases go through the static download call. Cases that need append mode, progress, cancelling or
 * several transfers use an instance, which takes initialize, then requests, then terminate. The
 * numbers in the expected log lines are curl's own result codes.
 */
#include "PatchTestSupport.h"

#include "resource/patch/MemoryEfficientDownloader.h"

#include "testing/files/TemporaryDirectory.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

using jqv::patcher::MemoryEfficientDownloader;
using jqv::patcher::Parameters;
using jqv::resource::internal::FileInfo;
using patchtest::httpAnswer;
using patchtest::readFile;
using patchtest::sha1Hex;

class MemoryEfficientDownloaderTest : public ::testing::Test {
protected:
    // Builds a path below the temporary directory and creates nothing, so missing parent folders
    // stay missing for the downloader to make.
    std::string target(const std::string& relativePath) const
    {
        return m_directory.path() + "/" + relativePath;
    }

    testkit::HttpServer m_server;
    testkit::TemporaryDirectory m_directory{"downloader"};
    LogCapture m_log{patchtest::everySeverity()};
    patchtest::PatcherLogLines m_patcherLog;
};

TEST_F(MemoryEfficientDownloaderTest, StreamsTheBodyIntoNewFoldersAndDescribesIt)
{
    // At curl's default buffer of 16 KB this body arrives in many pieces, so hash and size have to
    // be accumulated across write calls.
    const std::string body(300000, 'x');
    m_server.answer("/data/file.bin", httpAnswer(200, body));
    FileInfo entry;
    entry.path = "data/file.bin";
    // Path and time are set beforehand to show that a download fills in hash and size and leaves
    // these two alone.
    entry.lastUpdateTime = 77;

    const std::string path = target("deep/er/file.bin");
    ASSERT_TRUE(
        MemoryEfficientDownloader::download(m_server.url("/data/file.bin"), path, &entry, Parameters()));
    EXPECT_EQ(readFile(path), body);
    EXPECT_EQ(entry.hash, sha1Hex(body));
    EXPECT_EQ(entry.size, body.size());
    EXPECT_EQ(entry.path, "data/file.bin");
    EXPECT_EQ(entry.lastUpdateTime, 77);
    // An assertion rather than an expectation, because the next line indexes the first request.
    ASSERT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(m_server.requests()[0].header("User-Agent"), "Tamberlock/1.0");
    EXPECT_TRUE(m_patcherLog.contains("response code 200"));
}

TEST_F(MemoryEfficientDownloaderTest, OneDownloaderServesRequestsInTurnAndTruncatesItsTarget)
{
    m_server.answer("/long", httpAnswer(200, std::string(5000, 'l')));
    m_server.answer("/short", httpAnswer(200, "short"));
    MemoryEfficientDownloader downloader;
    downloader.initialize();
    FileInfo entry;
    EXPECT_TRUE(downloader.request(m_server.url("/long"), target("file"), &entry, false, Parameters()));
    EXPECT_FLOAT_EQ(downloader.getProgress(), 1.0f);
    // Append is off, so the 5 bytes must replace the earlier 5000. Without truncation 4995 old
    // bytes would remain behind them, and without a fresh digest the hash would cover both bodies.
    EXPECT_TRUE(downloader.request(m_server.url("/short"), target("file"), &entry, false, Parameters()));
    downloader.terminate();
    EXPECT_EQ(readFile(target("file")), "short");
    EXPECT_EQ(entry.hash, sha1Hex("short"));
    EXPECT_EQ(entry.size, 5u);
}

struct FailedTransfer {
    const char* name;
    testkit::HttpAnswer answer;
    std::string logged;
    std::string bodyReceived;
};

TEST_F(MemoryEfficientDownloaderTest, FailedTransfersAreLoggedOnceAndDescribeWhatArrived)
{
    testkit::HttpAnswer dropped = httpAnswer(200, std::string(100000, 'd'));
    // The connection ends after 1000 of 100000 bytes, which curl reports as code 18, a partial
    // file.
    dropped.dropAfterBodyBytes = 1000;
    const FailedTransfer cases[] = {
        {"missing", httpAnswer(404, "gone"), "[Patch][Error] curl failed, http response code 404", "gone"},
        {"redirect", httpAnswer(302, "", {{"Location", "/elsewhere"}}),
         "[Patch][Error] curl failed, http response code 302", ""},
        {"server error", httpAnswer(500, "oops"), "[Patch][Error] curl failed, http response code 500",
         "oops"},
        {"dropped", dropped, "[Patch][Error] curl failed, curl error code 18", std::string(1000, 'd')},
    };
    for (const auto& failure : cases) {
        // Clearing the log makes the message found below belong to the current case.
        m_log.clear();
        m_server.answer("/file", failure.answer);
        FileInfo entry;
        EXPECT_FALSE(
            MemoryEfficientDownloader::download(m_server.url("/file"), target("file"), &entry, Parameters()))
            << failure.name;
        EXPECT_TRUE(m_log.contains(failure.logged)) << failure.name;
        // The entry describes the bytes received even on failure: the 404 answer with "gone" gives
        // the hash of "gone" and size 4.
        EXPECT_EQ(entry.hash, sha1Hex(failure.bodyReceived)) << failure.name;
        EXPECT_EQ(entry.size, failure.bodyReceived.size()) << failure.name;
    }
    // Had the 302 been followed, a request for "/elsewhere" would show up here.
    for (const auto& request : m_server.requests()) {
        EXPECT_EQ(request.path(), "/file");
    }
}

TEST_F(MemoryEfficientDownloaderTest, AnAppendedFileLargerThanTheBodyIsASizeMismatch)
{
    // These 14 bytes plus the 8 of the body make a file of 22, which does not equal the 8 bytes
    // transferred, so the request fails although the body arrived whole. The size in the entry is
    // that of the file, while the hash covers the new bytes alone.
    m_directory.writeFile("file", "already there ");
    m_server.answer("/file", httpAnswer(200, "appended"));
    MemoryEfficientDownloader downloader;
    downloader.initialize();
    FileInfo entry;
    EXPECT_FALSE(downloader.request(m_server.url("/file"), target("file"), &entry, true, Parameters()));
    EXPECT_TRUE(m_log.contains("[Patch][Error] curl failed, missmatch filesize"));
    EXPECT_EQ(readFile(target("file")), "already there appended");
    EXPECT_EQ(entry.hash, sha1Hex("appended"));
    EXPECT_EQ(entry.size, 22u);
}

TEST_F(MemoryEfficientDownloaderTest, OnlyHttpAndHttpsAreSpoken)
{
    // The file exists, so the first URL can fail for its scheme and not for a missing source. Code
    // 1 is curl's unsupported protocol.
    const std::string secret = m_directory.writeFile("secret", "local");
    for (const std::string& url :
         {"file://" + secret, std::string("ftp://127.0.0.1:1/x"), std::string("gopher://127.0.0.1/")}) {
        m_log.clear();
        FileInfo entry;
        EXPECT_FALSE(MemoryEfficientDownloader::download(url, target("copy"), &entry, Parameters())) << url;
        EXPECT_TRUE(m_log.contains("[Patch][Error] curl failed, curl error code 1")) << url;
        EXPECT_EQ(entry.size, 0u) << url;
    }
}

TEST_F(MemoryEfficientDownloaderTest, AServerWhoseCertificateDoesNotVerifyIsRefused)
{
    testkit::HttpServer secure(testkit::HttpServer::Security::Tls);
    secure.answer("/file", httpAnswer(200, "body"));
    EXPECT_FALSE(
        MemoryEfficientDownloader::download(secure.url("/file"), target("file"), nullptr, Parameters()));
    EXPECT_TRUE(m_log.contains("[Patch][Error] curl failed, curl error code 60"));
    // Code 60 means the certificate was not accepted. That happens in the TLS handshake, before an
    // HTTP request is sent, so the server counts none.
    EXPECT_EQ(secure.requestCount(), 0u);
}

TEST_F(MemoryEfficientDownloaderTest, ATargetThatCannotBeOpenedFailsBeforeAnyRequest)
{
    ::mkdir(target("folder").c_str(), 0700);
    m_server.answer("/file", httpAnswer(200, "body"));
    EXPECT_FALSE(
        MemoryEfficientDownloader::download(m_server.url("/file"), target("folder"), nullptr, Parameters()));
    // A directory cannot be opened for writing. The target is opened before the server is
    // contacted, hence no request.
    EXPECT_TRUE(m_patcherLog.contains("writeOpen failed " + target("folder")));
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(MemoryEfficientDownloaderTest, ACanceledDownloaderAbortsItsTransferAndStaysCanceled)
{
    testkit::HttpAnswer slow = httpAnswer(200, "late");
    slow.delay = std::chrono::seconds(20);
    m_server.answer("/slow", slow);
    m_server.answer("/fast", httpAnswer(200, "fast"));
    MemoryEfficientDownloader downloader;
    downloader.initialize();
    // Waiting for the server to see the request makes the cancel hit a transfer in flight. The 20
    // second delay leaves ample time for that, and curl reports code 42, aborted by callback.
    std::thread canceller([&] {
        m_server.waitForRequests(1, std::chrono::seconds(10));
        downloader.cancel();
    });
    EXPECT_FALSE(downloader.request(m_server.url("/slow"), target("slow"), nullptr, false, Parameters()));
    canceller.join();
    EXPECT_TRUE(downloader.isCanceled());
    EXPECT_TRUE(m_log.contains("[Patch][Error] curl failed, curl error code 42"));
    // This answer would come at once, so the failure shows that the canceled state carries over to
    // later requests.
    EXPECT_FALSE(downloader.request(m_server.url("/fast"), target("fast"), nullptr, false, Parameters()));
    downloader.terminate();
}

TEST_F(MemoryEfficientDownloaderTest, TheTimeOutOfTheParametersEndsAStalledTransfer)
{
    testkit::HttpAnswer slow = httpAnswer(200, "late");
    slow.delay = std::chrono::seconds(20);
    m_server.answer("/slow", slow);
    Parameters parameters;
    // One second against a delay of 20 ends the transfer with curl's code 28, operation timed out.
    parameters.timeout = 1;
    EXPECT_FALSE(
        MemoryEfficientDownloader::download(m_server.url("/slow"), target("slow"), nullptr, parameters));
    EXPECT_TRUE(m_log.contains("[Patch][Error] curl failed, curl error code 28"));
}

TEST(ParametersTest, UnsetValuesTakeTheirDefaults)
{
    Parameters parameters;
    EXPECT_EQ(parameters.connectTimeoutOrDefault(), 30);
    EXPECT_EQ(parameters.timeoutOrDefault(), 0);
    EXPECT_EQ(parameters.lowSpeedLimitOrDefault(), 1000);
    EXPECT_EQ(parameters.lowSpeedTimeOrDefault(), 60);
    parameters.connectTimeout = 5;
    // Zero is a value of its own and not a sign for unset: the limit then reads 0 and not the
    // default 1000.
    parameters.lowSpeedLimit = 0;
    EXPECT_EQ(parameters.connectTimeoutOrDefault(), 5);
    EXPECT_EQ(parameters.lowSpeedLimitOrDefault(), 0);
}

} // namespace
