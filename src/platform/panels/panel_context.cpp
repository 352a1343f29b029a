/*
 * Runs a Dear ImGui frame inside an engine frame and turns its output into draw lists. The first
 * Open of a frame calls Begin, which feeds in time and input and opens a full-screen window.
 * Controls then record what they show, cover and draw with in building_. Finish moves that record
 * to last_ and renders, after which Triangles converts the result. Dear ImGui counts y downwards
 * and the engine's screen upwards, so positions are flipped where they cross over.
 */
#include "platform/panels/panel_context.h"

#include <cstring>
#include <limits>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/draw_queue.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/frames.h"
#include "platform/state/process_state.h"
#include "platform/time/time.h"

namespace karvoss {
namespace {

constexpr float kScaledFontPixels = 36;
constexpr float kShortestFrame = 1e-4f;  // The library refuses a frame without time.

std::unique_ptr<PanelContext> context;
KV_RESETS(context);

// Its own inverse: on a screen 720 high, y 100 becomes 620, and 620 becomes 100 again.
Vec2 Flipped(Vec2 pixel) { return {pixel.x, Screen::Size().y - pixel.y}; }

Rect ToScreen(Vec2 corner, Vec2 size) {
  // After the flip the lower edge has the smaller y, so the bottom left corner comes first. With
  // height 720, corner (10, 20) and size (100, 30) give (10, 670) to (110, 700).
  return {Flipped(corner + Vec2(0, size.y)), Flipped(corner + Vec2(size.x, 0))};
}

DrawVertex ToVertex(const ImDrawVert& vertex) {
  const auto channel = [&](int shift) { return static_cast<uint8_t>(vertex.col >> shift); };
  return {Vec3(Flipped(FromImGui(vertex.pos)), 0),
          FromImGui(vertex.uv),
          {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
           channel(IM_COL32_A_SHIFT)}};
}

void ChooseLook() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.FrameRounding = style.WindowRounding = 3;
  style.FrameBorderSize = 1;
  style.FramePadding = {8, 2};
  style.WindowMinSize = {1, 1};
  const auto grey = [](float level, float alpha) { return ImVec4(level, level, level, alpha); };
  style.Colors[ImGuiCol_WindowBg] = grey(0.08f, 0.85f);
  style.Colors[ImGuiCol_Button] = style.Colors[ImGuiCol_TitleBg] = grey(0.2f, 0.92f);
  style.Colors[ImGuiCol_ButtonHovered] = style.Colors[ImGuiCol_TitleBgActive] = grey(0.26f, 0.95f);
  style.Colors[ImGuiCol_ButtonActive] = {0.66f, 0.45f, 0.06f, 1};
}

void FinishFrame() {
  // The context is missing until a control has been asked for.
  if (context) context->Finish();
}

void Draw(DrawQueue& queue) {
  if (context) queue.AddOverlay(context->Triangles(), std::numeric_limits<int>::max());
}

KV_SYSTEM(Phase::Effects, &FinishFrame);
KV_DRAWS(&Draw);

}  // namespace

PanelContext::PanelContext() : imgui_(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  // Keeps the library from reading or writing a settings file of its own.
  io.IniFilename = nullptr;
  // Windows without a title bar are exempt from this, so a draggable plate can still be moved by
  // its body.
  io.ConfigWindowsMoveFromTitleBarOnly = true;
  ChooseLook();
  LoadFonts();
}

PanelContext::~PanelContext() { ImGui::DestroyContext(imgui_); }

void PanelContext::LoadFonts() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // One font has the default text size and is drawn unscaled. The other serves the remaining sizes
  // through PushFont.
  plainFont_ = atlas.AddFontFromFileTTF(KARVOSS_TEXT_FONT, PanelStyle().fontSize);
  scaledFont_ = atlas.AddFontFromFileTTF(KARVOSS_TEXT_FONT, kScaledFontPixels);

  unsigned char* bytes = nullptr;
  int width = 0, height = 0;
  // This builds the atlas, so both fonts must have been added before. The atlas owns the bytes,
  // which is why they are copied into the image.
  atlas.GetTexDataAsRGBA32(&bytes, &width, &height);
  // The rows keep their order, so the library's texture coordinates hold as they are.
  Image image(width, height);
  std::memcpy(image.Pixels().data(), bytes, image.Pixels().size_bytes());
  glyphs_ = std::make_shared<Texture>(std::move(image));
}

PanelContext& PanelContext::Open() {
  if (!context) context = std::make_unique<PanelContext>();
  // The exchange sets the flag and tells whether it was set before, so later controls in the same
  // frame skip Begin.
  if (!std::exchange(context->open_, true)) context->Begin();
  return *context;
}

const PanelContext::Frame& PanelContext::LastFrame() {
  // Static, so that the returned reference stays valid when there is no context.
  static const Frame nothing;
  return context ? context->last_ : nothing;
}

void PanelContext::Begin() {
  ImGuiIO& io = ImGui::GetIO();
  // Registered anew each frame, because Finish empties building_ and Triangles looks textures up
  // in that frame's list. The id must be set before any text is drawn.
  io.Fonts->SetTexID(Use(glyphs_));
  io.DisplaySize = ToImGui(Screen::Size());
  io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
  io.MousePos = ToImGui(Flipped(Input::PointerPosition()));
  io.MouseDown[ImGuiMouseButton_Left] = Input::PointerHeld();
  io.MouseWheel = Input::Wheel();
  ImGui::NewFrame();

  // Controls with a fixed place lie on one invisible window that fills the screen.
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("##screen", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse);
  // The false replaces the window's own clip area instead of intersecting with it, so controls may
  // reach the very edge of the screen.
  ImGui::PushClipRect({0, 0}, io.DisplaySize, false);
}

void PanelContext::Finish() {
  // Swapped before the early return, so a frame without panels clears what the previous one showed
  // and covered.
  last_ = std::exchange(building_, {});
  drawn_ = std::exchange(open_, false);
  if (!drawn_) return;
  // Undoes the clip area and the window from Begin in reverse order; Render needs both stacks
  // balanced.
  ImGui::PopClipRect();
  ImGui::End();
  ImGui::Render();
}

void PanelContext::Show(std::string text, Vec2 corner, Vec2 size, bool tappable) {
  building_.shown.push_back({std::move(text), ToScreen(corner, size), tappable});
  // What can be tapped also hides the scene behind it from the pointer. Plain text does not.
  if (tappable) Cover(corner, size);
}

void PanelContext::Cover(Vec2 corner, Vec2 size) { building_.covered.push_back(ToScreen(corner, size)); }

ImTextureID PanelContext::Use(std::shared_ptr<const Texture> texture) {
  // The id is the bare pointer. The shared pointer in the frame's list keeps the texture alive
  // until the draw data that names it has been converted.
  return const_cast<Texture*>(building_.textures.emplace_back(std::move(texture)).get());
}

void PanelContext::PushFont(float pixels) {
  // Set before the push, which derives the current size from it: 18 pixels give 18 / 36 = 0.5. The
  // lower bound of 1 keeps the scale above zero.
  scaledFont_->Scale = std::max(pixels, 1.f) / kScaledFontPixels;
  ImGui::PushFont(pixels == plainFont_->FontSize ? plainFont_ : scaledFont_);
}

void PanelContext::PlaceNextWindow(const std::string& name, Vec2 corner) {
  const auto known = windowCorners_.find(name);
  // The remembered corner is where the window stood last. A caller who hands that back leaves the
  // window to the player's dragging; another value moves it.
  if (known == windowCorners_.end() || known->second != corner) ImGui::SetNextWindowPos(ToImGui(corner));
}

Vec2 PanelContext::RememberWindow(const std::string& name) {
  return windowCorners_[name] = FromImGui(ImGui::GetWindowPos());
}

DrawList PanelContext::Triangles() const {
  DrawList triangles;
  // The library keeps old draw data until its next frame, so drawn_ stops a frame without panels
  // from showing the previous one again.
  const ImDrawData* data = drawn_ ? ImGui::GetDrawData() : nullptr;
  if (!data) return triangles;
  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      // Finish has already moved this frame's textures to last_. An id that is not among them is
      // drawn without a texture.
      const auto texture = std::ranges::find(last_.textures, command.TextureId,
                                             [](const auto& used) -> const void* { return used.get(); });
      const DrawStyle style{.texture = texture == last_.textures.end() ? nullptr : *texture};
      const ImVec4 clip = command.ClipRect;
      // The clip area holds two corners, (x, y) and (z, w), while ToScreen wants a corner and a
      // size.
      triangles.SetClip(ToScreen({clip.x, clip.y}, {clip.z - clip.x, clip.w - clip.y}));
      const auto corner = [&](unsigned index) {
        // A command's indices start at IdxOffset in the list's shared index buffer, and each one
        // selects a vertex.
        return ToVertex(list->VtxBuffer[list->IdxBuffer[static_cast<int>(command.IdxOffset + index)]]);
      };
      for (unsigned first = 0; first < command.ElemCount; first += 3)
        triangles.AddPolygon(style, std::array{corner(first), corner(first + 1), corner(first + 2)});
    }
  }
  return triangles;
}

}  // namespace karvoss
