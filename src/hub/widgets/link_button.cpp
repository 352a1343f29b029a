#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

// Makes the button on its node open a web address.
class LinkButton : public Component {
 public:
  void OnCreate() override {
    node->Get<UiButton>()->onClick += {this, [this] { Services::Get<Desktop>().OpenUrl(url); }};
  }

 private:
  std::string url;

  KV_FIELDS(LinkButton, Component, url);
};

KV_REGISTER(LinkButton);

}  // namespace karvoss
