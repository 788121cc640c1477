#pragma once
// An unbuffered channel: Send completes only when a receiver has taken the
// value. Both ends can give up on a stop token, and Close ends every wait.
// Safe for any number of senders and receivers on any threads.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace norvex {

template <class T>
class Channel {
 public:
  Channel() = default;
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Offers `value` and waits until a receiver takes it. False when the
  // channel is closed or `stop` is requested first; the value is then
  // withdrawn and nobody will see it.
  bool Send(T value, std::stop_token stop = {}) {
    std::unique_lock lock(mu_);
    // One value in flight at a time: wait for the slot.
    if (!cv_.wait(lock, stop, [&] { return closed_ || !slot_; }) || closed_) return false;
    slot_.emplace(std::move(value));
    const uint64_t ticket = ++offered_;
    cv_.notify_all();
    cv_.wait(lock, stop, [&] { return taken_ >= ticket || closed_; });
    if (taken_ >= ticket) return true;
    slot_.reset();  // not taken: the slot still holds our value
    cv_.notify_all();
    return false;
  }

  // Waits for a value. nullopt when the channel is closed (and nothing is on
  // offer) or `stop` is requested first.
  std::optional<T> Receive(std::stop_token stop = {}) {
    std::unique_lock lock(mu_);
    cv_.wait(lock, stop, [&] { return slot_.has_value() || closed_; });
    if (!slot_) return std::nullopt;
    std::optional<T> value = std::move(slot_);
    slot_.reset();
    ++taken_;
    cv_.notify_all();
    return value;
  }

  // Ends every current and later Send and Receive. Idempotent.
  void Close() {
    std::lock_guard lock(mu_);
    closed_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex mu_;
  std::condition_variable_any cv_;
  std::optional<T> slot_;
  uint64_t offered_ = 0;  // values put into the slot so far
  uint64_t taken_ = 0;    // values taken out by receivers so far
  bool closed_ = false;
};

}  // namespace norvex
