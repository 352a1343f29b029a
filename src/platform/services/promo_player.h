#pragma once

#include <functional>
#include <string>

namespace karvoss {

// Shows videos of the maker's other games.
class PromoPlayer {
 public:
  virtual ~PromoPlayer() = default;

  // Either address may be empty.
  virtual void Init(const std::string& listAddress, const std::string& percentAddress) = 0;
  virtual void Load() = 0;
  // Whether the next show is an interstitial or a rewarded video.
  virtual void SetInterstitial(bool interstitial) = 0;
  virtual void Show() = 0;
  // How many adverts come from elsewhere between two of these.
  virtual int ShowRate() const = 0;
  virtual bool IsReady() const = 0;

  // A reward comes before the close.
  std::function<void()> onReward;
  std::function<void()> onClose;
};

}  // namespace karvoss
