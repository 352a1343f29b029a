#pragma once

#include <string>
#include <string_view>

namespace karvoss {

class RateFeedback {
 public:
  // Opens a mail to the support address, the setting "supportMail", with the machine's description filled in.
  static void EmailUs(std::string_view subject);
  // Mail programs take a "+" literally, so a blank becomes "%20".
  static std::string MyEscapeURL(std::string_view text);
};

}  // namespace karvoss
