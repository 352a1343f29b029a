#pragma once

#include <map>
#include <string>

namespace karvoss {

// A network that supplies rewarded videos, interstitials and an offer wall.
class AdNetwork {
 public:
  class Listener {
   public:
    // Comes before the video closes, and only when it was watched to its end.
    virtual void OnRewarded() = 0;
    virtual void OnRewardedClosed() = 0;
    virtual void OnRewardedShowFailed() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialLoadFailed() = 0;
    // The entries are "credits" and "totalCredits".
    virtual void OnCredited(const std::map<std::string, std::string>& credits) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~AdNetwork() = default;

  // A listener takes itself off again before it goes away.
  void SetListener(Listener* listener) { listener_ = listener; }

  virtual void Init(const std::string& key) = 0;
  virtual void SetConsent(bool given) = 0;
  virtual void SetAppPaused(bool paused) = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowOfferWall() = 0;
  virtual void RequestCredits() = 0;

 protected:
  Listener* listener_ = nullptr;
};

}  // namespace karvoss
