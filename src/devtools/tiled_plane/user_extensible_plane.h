#pragma once

#include <memory>

#include "platform/maths/rect.h"
#include "platform/panels/panels.h"
#include "platform/scene/component.h"

namespace karvoss {

class Mesh;
class Texture;

// An area of the node's local x and z.
struct TileField {
  float x = 0;
  float y = 0;  // Along local z.
  float width = 1;
  float height = 1;

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  static TileField FromEdges(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }
  bool operator==(const TileField&) const = default;

  KV_RECORD(TileField, x, y, width, height);
};

// A flat mesh of square tiles that all show one tile of an atlas. Dragging an edge with the mouse grows or
// shrinks it in whole tiles; a small window picks the tile and switches a grey level per tile on or off.
class UserExtensiblePlane : public Component {
 public:
  Vec2 tileSize{1, 1};
  TileField fieldSize;
  float dragAreaSize = 1;  // The grab band outside each edge.
  int xTileCount = 16;     // The atlas's columns and rows.
  int yTileCount = 16;
  int tileIndex = 248;
  bool randomBrightness = true;

  // Each edge to the nearest multiple of the tile, halves to the even one.
  TileField ClampField(const TileField& field) const;
  // From the texture's bottom left.
  static Rect CalculateUV(int columns, int rows, int index);
  void UpdateMesh(const TileField& field);

  void OnStart() override;
  void OnFrame() override;

 private:
  void HandleDragging();
  void Grab(float px, float pz);
  void Drag(float px, float pz);
  void DrawControls();
  void DrawAtlas();

  bool m_DragX = false;  // The grabbed edges: x min, z min, x max, z max.
  bool m_DragY = false;
  bool m_DragXS = false;
  bool m_DragYS = false;
  bool m_Dragging = false;
  Vec2 m_RefPoint{0, 0};
  TileField m_OldFieldSize;
  TileField m_LastRect;
  std::shared_ptr<Mesh> m_Mesh;
  std::shared_ptr<const Texture> m_Texture;
  PanelRect m_Window{0, 40, 300, 300};
  bool m_ShowWindow = false;

  KV_FIELDS(UserExtensiblePlane, Component, tileSize, fieldSize, dragAreaSize, xTileCount, yTileCount,
            tileIndex, randomBrightness);
};

}  // namespace karvoss
