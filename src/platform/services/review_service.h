#pragma once

#include <functional>
#include <string>

namespace karvoss {

// A store's own rating dialogue. Each answer's `error` is a code name, or empty on success.
class ReviewService {
 public:
  virtual ~ReviewService() = default;

  virtual void Request(std::function<void(const std::string& error, const std::string& ticket)> done) = 0;
  virtual void Launch(const std::string& ticket, std::function<void(const std::string& error)> done) = 0;
};

}  // namespace karvoss
