#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

// A failure reported by a platform service.
struct ServiceFailure {
    int code = 0;
    std::string message;
};

// The state of one asynchronous service call. Shared, so a routine that
// waits on it with Until(...) and then goes away leaves nothing dangling.
template <class T>
class ServiceCall {
public:
    bool Done() const { return done_; }
    bool Succeeded() const { return done_ && value_.has_value(); }
    // Only meaningful once Succeeded().
    const T& Value() const { return *value_; }
    // Only meaningful once Done() and not Succeeded().
    const ServiceFailure& Failure() const { return failure_; }

    // The service's side; callers only see a const call.
    void Succeed(T value) {
        value_ = std::move(value);
        done_ = true;
    }
    void Fail(ServiceFailure failure) {
        failure_ = std::move(failure);
        done_ = true;
    }

private:
    bool done_ = false;
    std::optional<T> value_;
    ServiceFailure failure_;
};
