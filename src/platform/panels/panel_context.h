// Private to this folder: it exposes Dear ImGui.
#pragma once

#include <imgui.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/panels/panels.h"

namespace karvoss {

class DrawList;

// Ties Dear ImGui to the engine's frames, input and draw lists. It is made by the first control that is asked
// for, so a game without panels pays nothing.
class PanelContext {
 public:
  struct Frame {
    std::vector<Panels::Shown> shown;
    std::vector<Rect> covered;
    std::vector<std::shared_ptr<const Texture>> textures;
  };

  PanelContext();
  ~PanelContext();

  // Begins this frame's panels, unless that has happened.
  static PanelContext& Open();
  static const Frame& LastFrame();

  void Show(std::string text, Vec2 corner, Vec2 size, bool tappable);
  void Cover(Vec2 corner, Vec2 size);
  ImTextureID Use(std::shared_ptr<const Texture> texture);
  // To be undone with ImGui::PopFont.
  void PushFont(float pixels);
  // Moves the next window when its owner, and not the player, has changed its place.
  void PlaceNextWindow(const std::string& name, Vec2 corner);
  Vec2 RememberWindow(const std::string& name);

  void Finish();
  DrawList Triangles() const;

 private:
  void LoadFonts();
  void Begin();

  ImGuiContext* imgui_;
  ImFont* plainFont_ = nullptr;
  ImFont* scaledFont_ = nullptr;
  std::shared_ptr<const Texture> glyphs_;
  std::map<std::string, Vec2> windowCorners_;
  Frame building_;
  Frame last_;
  bool open_ = false;
  bool drawn_ = false;
};

inline ImVec2 ToImGui(Vec2 point) { return {point.x, point.y}; }
inline Vec2 FromImGui(ImVec2 point) { return {point.x, point.y}; }

}  // namespace karvoss
