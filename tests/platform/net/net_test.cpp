/*
 * Checks downloads, the download cache, file names, datagrams and web addresses against servers on
 * the local machine. Fetch and Download start a request, poll until it is done and check that
 * either content or an error came back, so the tests can compare plain results. The cache test
 * first fills the cache from a running server, then shuts the server down to show where later
 * bytes come from.
 */
#include <gmock/gmock.h>

#include "platform/log/log.h"
#include "platform/net/download_cache.h"
#include "platform/net/http_request.h"
#include "platform/net/udp.h"
#include "platform/net/url.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/time/clock.h"
#include "support/loopback.h"

namespace karvoss {
namespace {

using namespace std::chrono_literals;

// Blocks until the request ends. Text must be empty exactly when there is an error, so half an
// answer together with an error fails here.
std::string Fetch(const std::string& url) {
  HttpRequest request(url);
  while (!request.IsDone()) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(request.Text().empty(), !request.Error().empty()) << url;
  return request.Text();
}

TEST(HttpRequest, GivesTheWholeAnswerOrNothing) {
  const std::string large(300'000, 'x');
  const LoopbackHttpServer server({{"/large", {large}},
                                   {"/broken", {.body = "Sorry", .status = 500}},
                                   {"/cut", {.body = large, .cut = true}}});
  EXPECT_EQ(Fetch(server.Url("/large")), large);
  // A failing status, a shortened body, an unknown path, an empty address, a foreign scheme and a
  // refused connection must all give an error and no text, even where the server did send some.
  for (const std::string& url :
       {server.Url("/broken"), server.Url("/cut"), server.Url("/absent"), std::string(),
        std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/")}) {
    EXPECT_EQ(Fetch(url), "") << url;
  }
}

TEST(HttpRequest, AnswersTheDeviceTimeAddressFromTheClock) {
  Clock::Simulate(DateTime(2024, 2, 29, 12));
  // Noon on that day in seconds since 1970, taken from the simulated clock with no server running.
  EXPECT_EQ(Fetch("device://time"), "1709208000");
}

struct Downloaded {
  std::string bytes;
  bool fromCache;
};

// Works like Fetch for cached downloads. Progress must reach 1 even after a failure, and the bytes
// are returned by value because the download ends with this function.
Downloaded Download(const std::string& url, CacheVersion version) {
  CachedDownload download(url, version);
  while (!download.IsDone()) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(download.Bytes().empty(), !download.Error().empty()) << url;
  EXPECT_EQ(download.Progress(), 1);
  return {download.Bytes(), download.FromCache()};
}

TEST(DownloadCache, KeepsEachWholeVersionOnceAndNothingThatFailed) {
  Profile::OpenTemporary();
  const std::string large(300'000, 'b');
  // Held by pointer so that the server can be shut down halfway through the test.
  auto server = std::make_unique<LoopbackHttpServer>(
      std::map<std::string, HttpAnswer>{{"/bundle", {large}},
                                        {"/cut", {.body = large, .cut = true}},
                                        {"/broken", {.body = "Sorry", .status = 500}},
                                        {"/empty", {""}}});
  const CacheVersion first = CacheVersion::Number(1),
                     second = *CacheVersion::FromHex("0123456789abcdefFEDCBA9876543210");
  EXPECT_FALSE(DownloadCache::IsCached(server->Url("/bundle"), first));
  EXPECT_FALSE(Download(server->Url("/bundle"), first).fromCache);
  EXPECT_TRUE(DownloadCache::IsCached(server->Url("/bundle"), first));
  // The version is part of what identifies an entry, so the same address under another version is
  // not cached.
  EXPECT_FALSE(DownloadCache::IsCached(server->Url("/bundle"), second));
  // An empty body counts as a failure too: Download expects an error with it, and nothing may be
  // stored.
  for (const char* path : {"/cut", "/broken", "/empty", "/absent"}) {
    EXPECT_EQ(Download(server->Url(path), first).bytes, "") << path;
    EXPECT_FALSE(DownloadCache::IsCached(server->Url(path), first)) << path;
  }

  // The address is taken while the server still exists, since the next line destroys it. From then
  // on only the cache can supply the 300,000 bytes, and the second version fails.
  const std::string url = server->Url("/bundle");
  server.reset();
  const Downloaded kept = Download(url, first);
  EXPECT_TRUE(kept.fromCache);
  EXPECT_EQ(kept.bytes, large);
  EXPECT_EQ(Download(url, second).bytes, "") << "another version is fetched anew";
  Profile::Close();
}

TEST(DownloadCache, ReadsVersionsOnlyFromThirtyTwoHexDigits) {
  // The first sixteen digits form one number and the last sixteen the other, here 1 and 255. Hex
  // must restore the leading zeros.
  EXPECT_EQ(CacheVersion::FromHex("000000000000000100000000000000ff"), (CacheVersion{1, 255}));
  EXPECT_EQ(CacheVersion::FromHex("000000000000000100000000000000ff")->Hex(),
            "000000000000000100000000000000ff");
  for (const char* text :
       {"", "ff", "000000000000000100000000000000fg", "000000000000000100000000000000ff0"}) {
    EXPECT_FALSE(CacheVersion::FromHex(text)) << text;
  }
}

TEST(Files, TellPlainNamesFromThoseThatLeaveTheirFolder) {
  // A leading dot or two is fine as long as more follows; only the exact names "." and ".." are
  // refused for their dots.
  for (const char* name : {"car.xml", "lvl_01_00", "..car", ".hidden"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../car", "a/b", "/etc/passwd", "a\\b"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
  // The length is given because a string made from the bare literal would end at the zero byte.
  EXPECT_FALSE(IsPlainFileName(std::string_view("a\0b", 3)));
}

TEST(Udp, ExchangesADatagramOrFailsInTime) {
  const std::vector<uint8_t> bytes{7, 0, 9};
  const LoopbackUdpServer talkative(bytes), silent(std::nullopt);
  EXPECT_EQ(ExchangeDatagram(talkative.Host(), 1, bytes), bytes);
  // The short limit keeps the wait for a server that does not answer to about 20 ms.
  EXPECT_THROW(ExchangeDatagram(silent.Host(), 1, bytes, {.receive = 20ms}), Failure);
  EXPECT_THROW(ExchangeDatagram("", 1, bytes), Failure);
}

TEST(Url, EscapesValuesAndRecognisesWebAddresses) {
  // The slash is escaped as well, the space becomes a plus, and ñ becomes its two UTF-8 bytes.
  EXPECT_EQ(EscapeUrl("FEEDBACK/año 1&b"), "FEEDBACK%2Fa%C3%B1o+1%26b");
  EXPECT_TRUE(IsHttpUrl("HTTPS://time.example/now?x=1"));
  for (const char* text : {"http://", "http:///etc", "ftp://host", "http://a b", "<html>http://a"}) {
    EXPECT_FALSE(IsHttpUrl(text)) << text;
  }
}

}  // namespace
}  // namespace karvoss
