// The sound card. Opening it and decoding files happen on a thread of its own, so neither the
// launch nor a frame waits for them. The mixer is loaded only once Begin is called: what is asked
// before then waits for it. Gains run from 0 to 1.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace mirelune {

class Speaker {
 public:
  // None when the system has no sound.
  static std::unique_ptr<Speaker> Open();
  ~Speaker();

  // Loads the mixer and opens the card, on the speaker's thread. Called again, it does nothing.
  void Begin();

  void PlayLoop(const std::string& file, float gain);
  void StopLoop();
  void PlayOnce(const std::string& file, float gain);
  // While held nothing sounds: the loop waits where it was, and effects are dropped.
  void Hold(bool held);

 private:
  class Mixer;
  using Order = std::function<void(Mixer&)>;

  Speaker();
  void Send(Order order);
  void Serve(const std::stop_token& stop);
  // False when the speaker is stopped before it begins.
  bool WaitToBegin(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any ordered;
  std::deque<Order> orders;
  bool begun = false;
  std::jthread thread;
};

}  // namespace mirelune
