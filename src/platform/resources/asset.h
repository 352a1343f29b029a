#pragma once

#include "platform/resources/resources.h"

namespace karvoss {

// The part of Asset<T> that does not depend on T. Copies share it, so a template's asset loads once.
class AssetSlot {
 public:
  explicit AssetSlot(std::shared_ptr<void> made) : asset_(std::move(made)), tried_(true) {}
  AssetSlot(AssetKey kind, Json source) : kind_(kind), source_(std::move(source)) {}

  // Throws when a path names no file.
  static std::shared_ptr<AssetSlot> FromJson(AssetKey kind, const Json& json);

  const std::shared_ptr<void>& Get() {
    if (!tried_) Load();
    return asset_;
  }
  const Json& Source() const { return source_; }

  [[noreturn]] static void ThrowEmpty();

 private:
  void Load();

  AssetKey kind_ = nullptr;
  Json source_;
  std::shared_ptr<void> asset_;
  bool tried_ = false;
};

// A field that names an asset. In content it is a path, or for JSON assets the description itself; "" is
// none. It loads on first use, so T need only be declared.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  // One that was made in code.
  Asset(std::shared_ptr<T> made) : slot_(std::make_shared<AssetSlot>(std::move(made))) {}
  // Empty when there is no such file.
  explicit Asset(std::string_view path)
      : slot_(std::make_shared<AssetSlot>(&kAssetKeyOf<T>, std::string(path))) {}

  static Asset FromJson(const Json& json) {
    Asset asset;
    asset.slot_ = AssetSlot::FromJson(&kAssetKeyOf<T>, json);
    return asset;
  }
  Json ToJson() const { return slot_ ? slot_->Source() : Json(); }

  T* Get() const { return slot_ ? static_cast<T*>(slot_->Get().get()) : nullptr; }
  std::shared_ptr<T> Share() const { return slot_ ? std::static_pointer_cast<T>(slot_->Get()) : nullptr; }
  // Empty for an inline asset or one made in code.
  std::string Path() const { return slot_ && slot_->Source().IsString() ? slot_->Source().AsString() : ""; }

  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    if (!Get()) AssetSlot::ThrowEmpty();
    return Get();
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Asset& other) const { return Get() == other.Get(); }

 private:
  std::shared_ptr<AssetSlot> slot_;
};

}  // namespace karvoss
