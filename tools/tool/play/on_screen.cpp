#include "tool/play/on_screen.h"

#include <regex>
#include <typeinfo>

#include "platform/panels/panels.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/search.h"
#include "platform/text/format.h"
#include "platform/text/languages.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_control.h"
#include "platform/ui/pointer/pointers.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr size_t kPathLevelsShown = 3;

// One level of a path: a name, and which of the switched-on siblings of that name is meant, counted from 1.
struct PathStep {
  std::string name;
  int nth = 0;  // Any of them.
};

std::vector<PathStep> ParsePath(std::string_view path) {
  static const std::regex kNth(R"(^(.+)\[(\d+)\]$)");
  std::vector<PathStep> steps;
  for (const std::string& level : Split(path, '/')) {
    if (level.find_first_of("*?") != level.npos)
      throw Failure("\"{}\" has a wildcard: name the nodes, or pick one of several with NAME[N]", path);
    std::smatch parts;
    if (!std::regex_match(level, parts, kNth)) {
      steps.push_back({level});
    } else if (const int nth = std::stoi(parts[2]); nth > 0) {
      steps.push_back({parts[1], nth});
    } else {
      throw Failure("\"{}\": the first of several is [1]", path);
    }
  }
  return steps;
}

// Where the node stands among its switched-on siblings of the same name, from 1, as a player counts the cards
// in a row; a switched-off node has no place.
int NthOfItsName(Ref<Node> node) {
  if (!node->IsActive()) return 0;
  const Ref<Node> parent = node->Parent();
  const std::vector<Ref<Node>> roots = parent ? std::vector<Ref<Node>>{} : Node::Roots();
  const std::span<const Ref<Node>> siblings = parent ? parent->ChildrenView() : std::span(roots);
  int nth = 0;
  for (const Ref<Node>& sibling : siblings) {
    if (sibling->name == node->name && sibling->IsActive()) ++nth;
    if (sibling == node) break;
  }
  return nth;
}

bool MatchesLevel(Ref<Node> node, const PathStep& level) {
  return node->name == level.name && (level.nth == 0 || NthOfItsName(node) == level.nth);
}

// "/Garage/Screen/Story": every level is the parent of the next, and the first is a root.
bool MatchesFromTop(Ref<Node> node, std::span<const PathStep> steps) {
  if (!node || !MatchesLevel(node, steps.back())) return false;
  if (steps.size() == 2) return !node->Parent();
  return MatchesFromTop(node->Parent(), steps.first(steps.size() - 1));
}

// "Screen/Story": the levels may leave out any in between.
bool Matches(Ref<Node> node, std::span<const PathStep> steps) {
  if (steps.front().name.empty()) return MatchesFromTop(node, steps);
  if (!MatchesLevel(node, steps.back())) return false;
  if (steps.size() == 1) return true;
  for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
    if (Matches(above, steps.first(steps.size() - 1))) return true;
  }
  return false;
}

void Collect(Ref<Node> node, std::span<const PathStep> steps, std::vector<Ref<Node>>& found) {
  if (Matches(node, steps)) found.push_back(node);
  for (const Ref<Node>& child : node->ChildrenView()) Collect(child, steps, found);
}

// A check that took the first of several could pass on a node that nobody meant.
void RefuseSeveral(std::string_view path, const std::vector<Ref<Node>>& nodes) {
  constexpr size_t kShown = 4;
  if (nodes.size() < 2) return;
  std::vector<std::string> paths;
  for (size_t i = 0; i < std::min(nodes.size(), kShown); ++i) paths.push_back(nodes[i]->Path());
  throw Failure("\"{}\" names {} nodes ({}{}): add a level above it, or pick one with NAME[N]", path,
                nodes.size(), Join(paths, ", "), nodes.size() > kShown ? ", ..." : "");
}

std::string Plain(std::string_view text) { return ToLower(Replace(Trim(text), "\n", " ")); }

// A label that belongs to the named node, or to the same button, is that node's own text.
bool AreOneThing(Ref<Node> named, Ref<Node> label) {
  if (label->IsWithin(named) || named->IsWithin(label)) return true;
  const Ref<Node> pressed = Pointers::PressTargetOf(named);
  return pressed && pressed == Pointers::PressTargetOf(label);
}

// A target that is one node's name and another's text could be either: "Back" the backdrop of a window, or
// the button labelled Back.
void RefuseNameAndText(std::string_view target, std::span<const Ref<Node>> named,
                       std::span<const Ref<Node>> labelled) {
  for (const Ref<Node>& label : labelled) {
    if (std::ranges::any_of(named, [&](Ref<Node> node) { return AreOneThing(node, label); })) continue;
    throw Failure("\"{}\" is the name of {} and the text of {}: give the path of the one that is meant",
                  target, named.front()->Path(), label->Path());
  }
}

// The active node of that path, or all of them where any will do, then the labels with that text.
std::vector<Ref<Node>> Candidates(std::string_view target, bool anyWillDo = false) {
  std::vector<Ref<Node>> nodes = OnScreen::NodesAt(target);
  std::erase_if(nodes, [](Ref<Node> node) { return !node->IsActiveInScene(); });
  if (!anyWillDo) RefuseSeveral(target, nodes);
  std::vector<Ref<Node>> labelled;
  for (const ShownText& shown : VisibleTexts()) {
    if (Plain(shown.text) == Plain(target)) labelled.push_back(shown.label->node);
  }
  if (!anyWillDo && !nodes.empty()) RefuseNameAndText(target, nodes, labelled);
  nodes.insert(nodes.end(), labelled.begin(), labelled.end());
  return nodes;
}

// Whether a label of any of the loaded scenes, shown or not, has that text.
bool AnyLabelSays(std::string_view target) {
  for (const Ref<Node>& root : Node::Roots()) {
    for (const Ref<UiText>& label : root->GetAllInChildren<UiText>(Hidden::Include)) {
      const std::string text = label->rich ? WithoutMarkup(label->text) : label->text;
      if (Plain(text) == Plain(target)) return true;
    }
  }
  return false;
}

// The first of the developer's controls with that text.
const Panels::Shown* FindPanel(std::string_view target) {
  const auto found = std::ranges::find(Panels::Visible(), Plain(target),
                                       [](const Panels::Shown& shown) { return Plain(shown.text); });
  return found == Panels::Visible().end() ? nullptr : &*found;
}

// Of the interface and of the developer's panels.
std::vector<std::string> AllTexts() {
  std::vector<std::string> texts;
  for (const ShownText& shown : VisibleTexts()) texts.push_back(shown.text);
  for (const Panels::Shown& shown : Panels::Visible()) texts.push_back(shown.text);
  return texts;
}

// Tries the middle of each collider, then the middles of its halves.
std::optional<Vec2> WorldTapPoint(Ref<Node> node) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  for (const Ref<Collider>& collider : node->GetAllInChildren<Collider>()) {
    const Bounds bounds = collider->WorldBounds();
    for (const Vec3 offset : {Vec3{}, kUp, -kUp, kRight, -kRight}) {
      const Vec2 pixel = camera->WorldToScreen(bounds.Centre() + bounds.Extents() * offset * 0.6f);
      const bool inView = glm::clamp(pixel, Vec2{}, Screen::Size()) == pixel;
      const Ref<Node> hit = inView ? Pointers::HitAt(pixel) : nullptr;
      if (hit && hit->IsWithin(node)) return pixel;
    }
  }
  return std::nullopt;
}

bool IsSwitchedOff(Ref<Node> node) {
  const Ref<Node> listener = Pointers::PressTargetOf(node);
  const Ref<UiControl> control = listener ? listener->Get<UiControl>() : nullptr;
  return !UiEventSystem::LetsTapsThrough() || (control && !control->IsInteractable());
}

std::string ShortPath(Ref<Node> node) {
  const std::vector<std::string> steps = Split(node->Path(), '/');
  return Join({steps.end() - static_cast<int>(std::min(steps.size(), kPathLevelsShown)), steps.end()}, "/");
}

// Some keys are words, such as "Fuel", so a key counts only when it is no text of the language.
bool IsUntranslatedKey(const std::string& text) {
  if (!Languages::Has(text)) return false;
  return std::ranges::none_of(Languages::Keys(),
                              [&](const std::string& key) { return Languages::Text(key) == text; });
}

// A dotted name such as "shop.pack.0", a key shown in place of its text, a gap such as "*", "{0}" or
// "$(count)", or a stand-in such as "New text".
bool LooksRaw(std::string_view text) {
  static const std::regex kDottedKey(R"(^[A-Za-z]\w*\.[A-Za-z]\w*(\.\w+)*$)");
  static const std::regex kGap(R"(\*|\{\d*\}|\$\(|^(new text|placeholder)$|^lorem ipsum)", std::regex::icase);
  const std::string trimmed(Trim(text));
  return IsUntranslatedKey(trimmed) || std::regex_search(trimmed, kDottedKey) ||
         std::regex_search(trimmed, kGap);
}

}  // namespace

std::vector<Ref<Node>> OnScreen::NodesAt(std::string_view path) {
  const std::vector<PathStep> steps = ParsePath(path);
  std::vector<Ref<Node>> nodes;
  for (const Ref<Node>& root : Node::Roots()) Collect(root, steps, nodes);
  return nodes;
}

Ref<Node> OnScreen::FindNode(std::string_view path) {
  const std::vector<Ref<Node>> nodes = NodesAt(path);
  RefuseSeveral(path, nodes);
  return nodes.empty() ? nullptr : nodes.front();
}

Ref<Node> OnScreen::NodeAt(std::string_view path) {
  const Ref<Node> node = FindNode(path);
  if (!node) throw Failure("there is no node \"{}\"", path);
  return node;
}

bool OnScreen::Exists(std::string_view target) {
  return !NodesAt(target).empty() || FindPanel(target) || AnyLabelSays(target);
}

int OnScreen::CountActive(std::string_view path) {
  return static_cast<int>(
      std::ranges::count_if(NodesAt(path), [](Ref<Node> node) { return node->IsActiveInScene(); }));
}

bool OnScreen::IsVisible(std::string_view target) {
  if (FindPanel(target)) return true;
  return std::ranges::any_of(
      Candidates(target), [](Ref<Node> node) { return !Canvas::RootOf(node) || karvoss::IsVisible(node); });
}

bool OnScreen::ShowsText(std::string_view words) {
  return std::ranges::any_of(AllTexts(),
                             [&](const std::string& text) { return Contains(Plain(text), Plain(words)); });
}

bool OnScreen::Overlap(std::string_view first, std::string_view second) {
  const auto shownArea = [](std::string_view target) {
    for (const Ref<Node>& node : Candidates(target)) {
      if (const std::optional<Rect> area = ShownAreaOf(node)) return *area;
    }
    throw Failure("\"{}\" is not on screen", target);
  };
  return !shownArea(first).Intersection(shownArea(second)).IsEmpty();
}

std::vector<std::string> OnScreen::ClippedTexts() {
  std::vector<std::string> clipped;
  for (const ShownText& shown : VisibleTexts()) {
    if (shown.overflows) clipped.push_back(fmt::format("{}: {}", ShortPath(shown.label->node), shown.text));
  }
  return clipped;
}

std::vector<std::string> OnScreen::RawTexts() {
  std::vector<std::string> raw;
  for (const ShownText& shown : VisibleTexts()) {
    if (LooksRaw(shown.text)) raw.push_back(fmt::format("{}: {}", ShortPath(shown.label->node), shown.text));
  }
  return raw;
}

std::optional<Vec2> OnScreen::TapPoint(Ref<Node> node) {
  if (IsSwitchedOff(node)) return std::nullopt;
  return Canvas::RootOf(node) ? FindTapPoint(node) : WorldTapPoint(node);
}

std::optional<Vec2> OnScreen::TapPoint(std::string_view target, bool anyWillDo) {
  if (const Panels::Shown* control = FindPanel(target); control && control->tappable)
    return control->area.Centre();
  std::vector<Ref<Node>> candidates = Candidates(target, anyWillDo);
  // A title may have the same words as the button below it.
  std::ranges::stable_partition(
      candidates, [](Ref<Node> node) { return static_cast<bool>(Pointers::PressTargetOf(node)); });
  for (const Ref<Node>& node : candidates) {
    if (const std::optional<Vec2> point = TapPoint(node)) return point;
  }
  return std::nullopt;
}

std::string OnScreen::WhyUnreachable(std::string_view target) {
  const std::vector<Ref<Node>> candidates = Candidates(target);
  if (candidates.empty()) return NodesAt(target).empty() ? "there is no such node or text" : "it is hidden";
  const Ref<Node> node = candidates.front();
  if (IsSwitchedOff(node)) return "it is switched off";
  const std::optional<Rect> area = ScreenRectOf(node);
  const Ref<Node> cover = Pointers::HitAt(area ? area->Centre() : Screen::Size() / 2.f);
  return cover && !cover->IsWithin(node) ? "it is covered by " + cover->Path()
                                         : "it is transparent, off the screen or takes no taps";
}

std::vector<Ref<Node>> OnScreen::Tappable() {
  std::vector<Ref<Node>> nodes =
      FindNodes([](const Node& node) { return static_cast<bool>(node.Get<PressHandler>()); });
  std::erase_if(nodes, [](Ref<Node> node) { return !TapPoint(node); });
  return nodes;
}

// Kinds of button such as toggles act by themselves or have events of their own, so only plain ones count.
std::vector<std::string> OnScreen::DeadButtons() {
  std::vector<std::string> dead;
  for (const Ref<Node>& node : Tappable()) {
    const Ref<UiButton> button = node->Get<UiButton>();
    if (!button) continue;
    const UiButton& plain = *button;
    if (typeid(plain) != typeid(UiButton)) continue;
    if (!button->onClick && button->calls.empty()) dead.push_back(ShortPath(node));
  }
  return dead;
}

std::string OnScreen::Describe() {
  std::vector<std::string> texts;
  for (const std::string& text : AllTexts()) texts.push_back(fmt::format("\"{}\"", Replace(text, "\n", " ")));
  std::vector<std::string> controls;
  std::ranges::transform(Tappable(), std::back_inserter(controls), ShortPath);
  return fmt::format("On screen at {:.1f} s (scenes: {}; time scale {:.3g})\n  texts: {}\n  tappable: {}\n",
                     Time::Real(), Join(Scenes::Loaded(), ", "), Time::Scale(), Join(texts, " "),
                     Join(controls, ", "));
}

}  // namespace karvoss
