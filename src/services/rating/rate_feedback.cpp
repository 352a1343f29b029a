/*
 * Builds a feedback mail as a mailto link and has the desktop service open it.
 */
#include "services/rating/rate_feedback.h"

#include <fmt/format.h>

#include "platform/net/url.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "platform/storage/service_settings.h"
#include "platform/text/format.h"

namespace karvoss {

std::string RateFeedback::MyEscapeURL(std::string_view text) { return Replace(EscapeUrl(text), "+", "%20"); }

void RateFeedback::EmailUs(std::string_view subject) {
  Desktop& desktop = Services::Get<Desktop>();
  const std::string body = fmt::format(
      "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: {}\n\nOS: "
      "{}\n\n________",
      desktop.DeviceModel(), desktop.OperatingSystem());
  // The subject and body are escaped because blanks, line breaks or an ampersand in them would
  // otherwise break up the link's query. The address goes in just as it is set.
  desktop.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", ServiceSettings::Get("supportMail"),
                              MyEscapeURL(subject), MyEscapeURL(body)));
}

}  // namespace karvoss
