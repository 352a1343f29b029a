#include <gmock/gmock.h>

#include "platform/log/log.h"
#include "platform/net/http_request.h"
#include "platform/net/udp.h"
#include "platform/net/url.h"
#include "platform/time/clock.h"
#include "support/loopback.h"

namespace karvoss {
namespace {

using namespace std::chrono_literals;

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
  for (const std::string& url :
       {server.Url("/broken"), server.Url("/cut"), server.Url("/absent"), std::string(),
        std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/")}) {
    EXPECT_EQ(Fetch(url), "") << url;
  }
}

TEST(HttpRequest, AnswersTheDeviceTimeAddressFromTheClock) {
  Clock::Simulate(DateTime(2024, 2, 29, 12));
  EXPECT_EQ(Fetch("device://time"), "1709208000");
}

TEST(Udp, ExchangesADatagramOrFailsInTime) {
  const std::vector<uint8_t> bytes{7, 0, 9};
  const LoopbackUdpServer talkative(bytes), silent(std::nullopt);
  EXPECT_EQ(ExchangeDatagram(talkative.Host(), 1, bytes), bytes);
  EXPECT_THROW(ExchangeDatagram(silent.Host(), 1, bytes, {.receive = 20ms}), Failure);
  EXPECT_THROW(ExchangeDatagram("", 1, bytes), Failure);
}

TEST(Url, EscapesValuesAndRecognisesWebAddresses) {
  EXPECT_EQ(EscapeUrl("FEEDBACK/año 1&b"), "FEEDBACK%2Fa%C3%B1o+1%26b");
  EXPECT_TRUE(IsHttpUrl("HTTPS://time.example/now?x=1"));
  for (const char* text : {"http://", "http:///etc", "ftp://host", "http://a b", "<html>http://a"}) {
    EXPECT_FALSE(IsHttpUrl(text)) << text;
  }
}

}  // namespace
}  // namespace karvoss
