/*
 * Runs the debug panel, a single persistent component made by Init. Swipes and the configured keys
 * both end in OnShow and OnHide, which set pIsDebug; while it is set, OnFrame draws the bar, and a
 * press on it opens the frame rate, the console or the game's own action. The first OnShow also
 * adds the log handler, and from then on every entry is appended to s, the text that the console
 * displays.
 */
#include "devtools/debug/debug_facade.h"

#include "devtools/debug/console.h"
#include "devtools/debug/debug_settings.h"
#include "devtools/debug/frame_rate.h"
#include "devtools/debug/log_handler.h"
#include "devtools/debug/swipe_handler.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "platform/text/format.h"

namespace karvoss::Norvane::DebugModule {
namespace {

constexpr size_t kMostLetters = 10000;

// Shares of the screen, and for the buttons and their text shares of the bar.
constexpr Vec2 kBarSize{0.5f, 0.075f};
constexpr Vec2 kButtonSize{0.325f, 0.8f};
constexpr float kFontSize = 0.05f;
constexpr int kButtons = 3;

bool IsPressed(const std::string& keyName) {
  // A name that KeyNamed does not know counts as a key that is not pressed.
  const std::optional<Key> key = KeyNamed(keyName);
  return key && Input::KeyPressed(*key);
}

}  // namespace

bool DebugFacade::Init() {
  p_instance = PersistentInstance<DebugFacade>("_debug panel");
  return static_cast<bool>(p_instance);
}

void DebugFacade::SetIsDebug(bool shown) {
  if (p_instance) p_instance->pIsDebug = shown;
}

Callback<> DebugFacade::CustomAction() {
  Init();
  return p_instance->customAction;
}

void DebugFacade::SetCustomAction(Callback<> action) {
  Init();
  p_instance->customAction = std::move(action);
}

void DebugFacade::OnCreate() {
  const Ref<SwipeHandler> swipe = node->Add<SwipeHandler>();
  swipe->SetTouchCount(DebugSettings::Instance().touchesToSwipe);
  swipe->onShow += {this, &DebugFacade::OnShow};
  swipe->onHide += {this, &DebugFacade::OnHide};
}

void DebugFacade::OnFrame() {
  // Several keys pressed in one frame still switch the bar only once. The test comes before the
  // drawing, so the bar appears in the same frame.
  if (std::ranges::any_of(DebugSettings::Instance().editorKeys, IsPressed)) pIsDebug ? OnHide() : OnShow();
  if (pIsDebug) DrawBar();
}

void DebugFacade::OnShow() {
  pIsDebug = true;
  // exchange returns the old flag and sets it, so the log handler is added once. A second one
  // would enter each message twice.
  if (!std::exchange(isFirstOpen, true)) OnFirstOpen();
}

void DebugFacade::OnHide() {
  pIsDebug = false;
  // A console that was toggled off is destroyed along with the bar, while an open one stays on
  // screen and keeps receiving the log. The text itself is in s, so a console made later shows it
  // again.
  if (console && !console->node->IsActiveInScene()) console->node->Destroy();
}

void DebugFacade::OnFirstOpen() {
  LogHandler& log = *node->Add<LogHandler>();
  for (auto* kind : {&log.OnError, &log.OnAssert, &log.OnWarning, &log.OnLog, &log.OnException})
    *kind += {this, &DebugFacade::OnReceiveLog};
}

void DebugFacade::OnReceiveLog(const LogEntry& log) {
  counletter += CountCodePoints(log.message);
  // The text is emptied before the new message is added, so the message that passes the limit is
  // kept: with 9990 counted, one of 20 characters becomes the first line of the new text.
  if (counletter > kMostLetters) {
    counletter = 0;
    s.clear();
  }
  s += fmt::format("\n{}: {}", LogHandler::NameOf(log.kind), log.message);
  if (console) RefreshConsole();
}

void DebugFacade::DrawBar() {
  const Vec2 size = Screen::Size() * kBarSize;
  const PanelRect bar{(Screen::Size().x - size.x) / 2, 0, size.x, size.y};
  Panels::Box(bar);

  const Vec2 button = size * kButtonSize;
  // The width that the buttons leave is split evenly into one gap more than there are buttons. A
  // bar 800 wide has buttons of 260 and gaps of (800 - 780) / 4 = 5.
  const Vec2 gap{(size.x - kButtons * button.x) / (kButtons + 1), (size.y - button.y) / 2};
  const auto pressed = [&](float place, const std::string& caption) {
    return Panels::Button({bar.x + gap.x + place * (button.x + gap.x), gap.y, button.x, button.y}, caption,
                          {.fontSize = std::trunc(kFontSize * size.x)});
  };
  if (pressed(0, "FPS")) OnFPS();
  if (pressed(1, "CONSOLE")) OnConsole();
  if (pressed(2, "CUSTOM")) customAction();
}

void DebugFacade::OnFPS() {
  // The component's presence is the on state. Removing it drops its readings too, so the next
  // window starts its mean afresh.
  if (const Ref<HUDFPS> window = node->Get<HUDFPS>()) {
    window->Destroy();
  } else {
    node->Add<HUDFPS>();
  }
}

void DebugFacade::OnConsole() {
  if (console) {
    console->Toggle();
  } else {
    console = Instantiate(Templates::Load<Console>("ConsolePrefab"));
  }
  RefreshConsole();
}

void DebugFacade::RefreshConsole() {
  console->ClearText();
  console->AddText(s);
}

}  // namespace karvoss::Norvane::DebugModule
