// The floor as a program of its own in a real window, so that its launch, memory and processor
// time can be read from outside as the game's are:
//
//   benchmark-floor WIDTH HEIGHT CONTENT
//
// It tells its first drawn frame on standard error, then draws 60 frames a second until closed.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "floor.h"

int main(int argc, char** argv) {
  using namespace mirelune;
  if (argc != 4) {
    std::fputs("usage: benchmark-floor WIDTH HEIGHT CONTENT\n", stderr);
    return 2;
  }
  const std::optional<Floor::Pictures> pictures = Floor::Load(argv[3]);
  if (!pictures) {
    std::fprintf(stderr, "benchmark-floor: no baked content in %s\n", argv[3]);
    return 1;
  }
  Floor floor(Vec2(std::stoi(argv[1]), std::stoi(argv[2])), true, *pictures);
  floor.Draw();
  std::fputs("The floor is drawn.\n", stderr);
  const auto frame = std::chrono::microseconds(1000000 / 60);
  for (auto next = std::chrono::steady_clock::now(); !floor.Closed();) {
    floor.Draw();
    next += frame;
    std::this_thread::sleep_until(next);
  }
  return 0;
}
