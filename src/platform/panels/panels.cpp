/*
 * Offers immediate-mode controls, called again in each frame in which they should appear. Each
 * control opens the frame through PanelContext, draws with Dear ImGui and records its area, from
 * which Visible and Cover answer about the last finished frame. Controls with a PanelRect are
 * placed by the caller, while the others follow the layout of the container around them. Window,
 * Plate and Column share Contain; buttons, toggles and selections share Press.
 */
#include "platform/panels/panels.h"

#include <fmt/format.h>

#include "platform/panels/panel_context.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

constexpr ImGuiWindowFlags kPlainWindow = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

ImU32 Packed(Color color) { return ImGui::GetColorU32({color.r, color.g, color.b, color.a}); }

// The library's stacks must stay balanced, also when a container's content throws.
template <void (*Close)()>
struct Closing {
  ~Closing() { Close(); }
};

// Controls at a fixed place are told apart by that place, so captions may change or repeat.
std::string NameOf(const PanelRect& place) { return fmt::format("###{},{}", place.x, place.y); }

void ShowLastItem(const std::string& text, bool tappable) {
  // Reads the library's most recent item, so this must come right after the control it reports.
  const Rect item{FromImGui(ImGui::GetItemRectMin()), FromImGui(ImGui::GetItemRectMax())};
  const ImDrawList& window = *ImGui::GetWindowDrawList();
  // Cut to the visible part: a row half scrolled out of view is reported by its visible half, and
  // one wholly outside not at all.
  const Rect seen =
      item.Intersection({FromImGui(window.GetClipRectMin()), FromImGui(window.GetClipRectMax())});
  if (!seen.IsEmpty()) PanelContext::Open().Show(text, seen.min, seen.Size(), tappable);
}

bool Press(const std::string& caption, const std::string& name, Vec2 size, bool lit = false) {
  if (lit) {
    const ImU32 light = ImGui::GetColorU32(ImGuiCol_ButtonActive);
    ImGui::PushStyleColor(ImGuiCol_Button, light);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, light);
  }
  // The library hides what follows "##", and with "###" it builds the identity from that part
  // alone. "Start###10,20" shows "Start" and stays the same button when the caption changes. With
  // an empty name the caption is the identity.
  const bool pressed = ImGui::Button((caption + name).c_str(), ToImGui(size));
  // Matches the two colours pushed above, and must run under the same condition.
  if (lit) ImGui::PopStyleColor(2);
  ShowLastItem(caption, true);
  return pressed;
}

bool Flip(const std::string& caption, const std::string& name, Vec2 size, bool& on) {
  // The state goes in before it is flipped, so the new highlight appears in the next frame.
  const bool pressed = Press(caption, name, size, on);
  if (pressed) on = !on;
  return pressed;
}

void Contain(const std::string& name, PanelRect& place, ImGuiWindowFlags flags, FunctionRef<void()> content) {
  PanelContext& context = PanelContext::Open();
  // Place and size apply to the next window, so they must be set before Begin.
  context.PlaceNextWindow(name, place.Corner());
  // A window that fits its content chooses its own size, which place receives below.
  if (!(flags & ImGuiWindowFlags_AlwaysAutoResize)) ImGui::SetNextWindowSize(ToImGui(place.Size()));
  ImGui::Begin(name.c_str(), nullptr, flags | kPlainWindow);
  // End is due whatever Begin returned. Declared right after Begin, this runs it on each way out,
  // an exception from content included.
  const Closing<&ImGui::End> closing;
  const Vec2 corner = context.RememberWindow(name);
  // Hands the real place back to the caller. Passed in again next frame, it equals the remembered
  // corner, so a drag by the player is kept.
  place = {corner.x, corner.y, ImGui::GetWindowWidth(), ImGui::GetWindowHeight()};
  // Without a background the gaps between controls stay open to the scene; tappable controls
  // inside still cover their own areas.
  if (!(flags & ImGuiWindowFlags_NoBackground)) context.Cover(corner, place.Size());
  content();
}

}  // namespace

bool Panels::Button(const PanelRect& place, const std::string& caption, const PanelStyle& style) {
  PanelContext::Open().PushFont(style.fontSize);
  ImGui::PushStyleColor(ImGuiCol_Text, Packed(style.color));
  ImGui::SetCursorScreenPos(ToImGui(place.Corner()));
  // Pressed while the font and the text colour are in force; both are popped afterwards in reverse
  // order.
  const bool pressed = Press(caption, NameOf(place), place.Size());
  ImGui::PopStyleColor();
  ImGui::PopFont();
  return pressed;
}

bool Panels::Toggle(const PanelRect& place, const std::string& caption, bool& on) {
  PanelContext::Open();
  ImGui::SetCursorScreenPos(ToImGui(place.Corner()));
  return Flip(caption, NameOf(place), place.Size(), on);
}

void Panels::Label(const PanelRect& place, const std::string& text, const PanelStyle& style) {
  PanelContext& context = PanelContext::Open();
  context.PushFont(style.fontSize);
  const std::vector<std::string> lines = Split(text, '\n');
  Vec2 pen = place.Corner();
  // Centres the block of lines: two lines of 20 in a height of 100 start (100 - 40) / 2 = 30 below
  // the top.
  if (style.centred) pen.y += (place.height - ImGui::GetFontSize() * static_cast<float>(lines.size())) / 2;
  for (const std::string& line : lines) {
    // Measured with the same wrap width as the drawing below, so that a wrapped line moves the pen
    // down by its full height.
    const Vec2 extent = FromImGui(ImGui::CalcTextSize(line.c_str(), nullptr, false, place.width));
    const Vec2 start = pen + Vec2(style.centred ? (place.width - extent.x) / 2 : 0, 0);
    // A shadow keeps it readable on any scene.
    for (const auto& [offset, color] : {std::pair(1.f, kBlack), std::pair(0.f, style.color)}) {
      // The black copy comes first, one pixel right and down, and the coloured text goes over it.
      // A null font and size 0 mean the current font, pushed above.
      ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToImGui(start + offset), Packed(color), line.c_str(),
                                          nullptr, place.width);
    }
    pen.y += extent.y;
  }
  ImGui::PopFont();
  context.Show(text, place.Corner(), place.Size(), false);
}

void Panels::Box(const PanelRect& place) {
  // A box takes the pointer from the scene behind it, though it holds no control.
  PanelContext::Open().Cover(place.Corner(), place.Size());
  ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(place.Corner()), ToImGui(place.Corner() + place.Size()),
                                            ImGui::GetColorU32(ImGuiCol_WindowBg),
                                            ImGui::GetStyle().WindowRounding);
}

void Panels::Picture(const PanelRect& place, std::shared_ptr<const Texture> picture, const Rect& uv) {
  const ImTextureID texture = PanelContext::Open().Use(std::move(picture));
  const ImVec2 from = ToImGui(place.Corner());
  const ImVec2 to = ToImGui(place.Corner() + place.Size());
  // The foreground list lies above all windows. Black goes first and shows through where the
  // picture is transparent.
  ImGui::GetForegroundDrawList()->AddRectFilled(from, to, Packed(kBlack));
  // The top left corner takes the largest v, because the picture's v runs upwards and the
  // library's y downwards.
  ImGui::GetForegroundDrawList()->AddImage(texture, from, to, {uv.min.x, uv.max.y}, {uv.max.x, uv.min.y});
}

void Panels::Window(const std::string& title, PanelRect& place, FunctionRef<void()> content) {
  Contain(title, place, ImGuiWindowFlags_AlwaysAutoResize, content);
}

void Panels::Plate(const std::string& name, PanelRect& place, bool draggable, FunctionRef<void()> content) {
  Contain(name, place, ImGuiWindowFlags_NoDecoration | (draggable ? 0 : ImGuiWindowFlags_NoMove), content);
}

void Panels::Column(const PanelRect& place, FunctionRef<void()> content) {
  // Contain writes the window's place back, so it gets a copy and the caller's rectangle stays as
  // it was.
  PanelRect fixed = place;
  Contain(NameOf(place), fixed,
          ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove, content);
}

void Panels::ScrollView(Vec2& scroll, Vec2 size, FunctionRef<void()> content) {
  PanelContext::Open();
  ImGui::BeginChild("scroll", ToImGui(size), false, ImGuiWindowFlags_HorizontalScrollbar);
  const Closing<&ImGui::EndChild> closing;
  // Where this view was left last frame tells a caller's wish from the player's scrolling. The library moves
  // to a wish only in the next frame.
  ImGuiStorage& storage = *ImGui::GetStateStorage();
  const ImGuiID leftX = ImGui::GetID("leftX");
  const ImGuiID leftY = ImGui::GetID("leftY");
  // If the view was left at y 40 and the caller now passes 0, that is a wish and is applied. If 40
  // comes back unchanged, the player's current scroll is read instead. Storage starts at zero, so
  // a first value other than zero counts as a wish too.
  if (scroll != Vec2{storage.GetFloat(leftX), storage.GetFloat(leftY)}) {
    ImGui::SetScrollX(scroll.x);
    ImGui::SetScrollY(scroll.y);
  } else {
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  }
  // Stores a wish as well. Next frame the same value compares equal, and the position that the
  // library really reached is read.
  storage.SetFloat(leftX, scroll.x);
  storage.SetFloat(leftY, scroll.y);
  content();
}

bool Panels::Button(const std::string& caption, Vec2 size) {
  PanelContext::Open();
  // The caption is the identity here, so two such buttons in one container need different
  // captions.
  return Press(caption, "", size);
}

bool Panels::Toggle(const std::string& caption, bool& on) {
  PanelContext::Open();
  // The empty size lets the button fit its caption.
  return Flip(caption, "", {}, on);
}

void Panels::Label(const std::string& text) {
  PanelContext::Open();
  ImGui::TextUnformatted(text.c_str());
  ShowLastItem(text, false);
}

void Panels::TextArea(const std::string& text, Vec2 size) {
  PanelContext::Open();
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImGui::GetColorU32(ImGuiCol_WindowBg));
  ImGui::BeginChild("text", ToImGui(size), true);
  // The colour is used by BeginChild, so it is popped before the content.
  ImGui::PopStyleColor();
  // Asked before the text is added, against the extent known so far. New lines then keep a view at
  // its end scrolled down, while one that the player has scrolled up stays put.
  const bool showsTheEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
  ImGui::PushTextWrapPos();
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
  if (showsTheEnd) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
  // After EndChild the last item is the child window itself, so the whole area is reported and not
  // the text inside it.
  ShowLastItem(text, false);
}

void Panels::Selection(std::span<const std::string> names, float rowHeight, int& selected) {
  PanelContext::Open();
  // Without spacing the rows touch, and no tap falls between them.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
  const Vec2 size{ImGui::GetContentRegionAvail().x, rowHeight};
  for (int row = 0; row < std::ssize(names); ++row) {
    // The row number is the identity, so names may repeat. A tap on row 1 while row 3 is selected
    // changes selected at once: row 3 is no longer lit in this frame, and row 1 lights up in the
    // next.
    if (Press(names[row], fmt::format("###{}", row), size, row == selected)) selected = row;
  }
  ImGui::PopStyleVar();
}

std::optional<Panels::Pointing> Panels::PickFrom(std::shared_ptr<const Texture> picture, Vec2 size) {
  const ImTextureID texture = PanelContext::Open().Use(std::move(picture));
  // The invisible button reserves the space and takes the pointer; the picture is then drawn over
  // its rectangle.
  ImGui::InvisibleButton("picture", ToImGui(size));
  ImGui::GetWindowDrawList()->AddImage(texture, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), {0, 1},
                                       {1, 0});
  // Outside the picture there is no answer, even while a press that began inside is still held.
  if (!ImGui::IsItemHovered()) return std::nullopt;
  const Vec2 pixel = FromImGui(ImGui::GetMousePos());
  // The first value is a fraction from the top left corner, with y downwards: 50 pixels into a
  // width of 200 is 0.25. The pixel is in the library's coordinates as well, not flipped.
  return Pointing{(pixel - FromImGui(ImGui::GetItemRectMin())) / size, pixel, ImGui::IsItemActive()};
}

// The span points into the last frame's record, which the next Finish replaces, so it must not be
// kept.
std::span<const Panels::Shown> Panels::Visible() { return PanelContext::LastFrame().shown; }

bool Panels::Cover(Vec2 pixel) {
  // Asks the finished frame, since this frame's controls may not have been called yet. The areas
  // were flipped by ToScreen, so pixel must count y upwards.
  return std::ranges::any_of(PanelContext::LastFrame().covered,
                             [pixel](const Rect& area) { return area.Contains(pixel); });
}

}  // namespace karvoss
