// Teaches Resources the renderer's assets.
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/model/model.h"

namespace karvoss {
namespace {

std::shared_ptr<Texture> LoadTexture(const AssetSource& source) {
  if (source.inlineJson) throw Failure("a picture is the path of an SVG file");
  return Texture::FromSvg(source.Bytes());
}

Json ReadIncludedModel(const std::string& path) {
  // The path comes without its extension, so "props/crate" reads "props/crate.json".
  const std::optional<std::string> text = Resources::ReadText(path + ".json");
  if (!text) throw Failure("there is no such model");
  return Json::Parse(*text);
}

// Models and materials share their extension with other content, and are told by their members.
std::shared_ptr<Mesh> LoadMesh(const AssetSource& source) {
  const Json json = source.ParseJson();
  // A file that is not a model gives null instead of an error, as it may be other content. Inline
  // JSON skips this test and goes straight to BuildModel.
  if (!source.inlineJson && !IsModel(json)) return nullptr;
  return std::make_shared<Mesh>(BuildModel(json, ReadIncludedModel));
}

void ReadProperty(Material& material, const std::string& name, const Json& value) {
  if (value.IsBool()) {
    material.SetKeyword(name, value.AsBool());
  } else if (value.IsNumber()) {
    material.SetFloat(name, value.AsFloat());
  } else {
    // Anything that is neither a flag nor a number has to be readable as a colour.
    material.SetColor(name, Color::FromJson(value));
  }
}

std::shared_ptr<Material> LoadMaterial(const AssetSource& source) {
  Json json = source.ParseJson();
  // Take stands before the inlineJson test so that it also runs for inline materials. Swapped,
  // short-circuiting would skip it, and FromJson throws on members that the material does not
  // describe. "properties" is taken out ahead of FromJson for the same reason.
  if (!json.IsObject() || (json.Take("type") != Json("Material") && !source.inlineJson)) return nullptr;
  const Json properties = json.Take("properties");
  auto material = std::make_shared<Material>(FromJson<Material>(json));
  if (!properties.IsNull()) {
    for (const auto& [name, value] : properties.Members()) ReadProperty(*material, name, value);
  }
  return material;
}

}  // namespace

KV_ASSET(Texture, ".svg", &LoadTexture);
KV_ASSET(Mesh, ".json", &LoadMesh);
KV_ASSET(Material, ".json", &LoadMaterial);

}  // namespace karvoss
