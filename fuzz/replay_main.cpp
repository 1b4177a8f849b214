// Runs a fuzz target without libFuzzer: each seed file as it stands, then a stream of mutations of
// them drawn from a fixed seed, so that a failure comes back on every run with the same arguments.
//
//   fuzz-NAME [--runs N] [--seed S] [--longest BYTES] FILE_OR_FOLDER...
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace {

using Input = std::vector<std::uint8_t>;

// Gathers the inputs in an order that later choices depend on. A folder gives its regular files
// but is not searched deeper, any other path is taken as a file, and one that cannot be opened
// gives an empty input.
std::vector<Input> ReadSeeds(const std::vector<std::filesystem::path>& places) {
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& place : places) {
    if (!std::filesystem::is_directory(place)) {
      files.push_back(place);
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(place)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  // A folder is listed in no promised order, while mutations pick seeds by index. Without the sort
  // the same arguments could give other inputs.
  std::ranges::sort(files);
  std::vector<Input> seeds;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return seeds;
}

// Small, blind edits of the kinds that break readers: flipped bits, bytes that mean something to a
// format, insertions, cuts, repeats and splices of two inputs.
class Mutator {
 public:
  Mutator(std::uint64_t seed, std::size_t longest) : random(seed), longest(longest) {}

  // Works on its own copy, so the seeds stay whole for later runs.
  Input Mutate(Input input, const std::vector<Input>& seeds) {
    for (int edits = Below(5) + 1; edits > 0; --edits) Edit(input, seeds);
    // Cut once after all the edits, so an input may pass the limit in between. Seeds run as they
    // stand are not cut.
    if (input.size() > longest) input.resize(longest);
    return input;
  }

 private:
  static constexpr std::array<std::uint8_t, 16> Telling = {
      0, 1, 0x7f, 0x80, 0xff, '"', '\\', '{', '}', '[', ']', ',', ':', '=', '&', '%'};

  // Gives 0 up to bound - 1. A bound of zero gives zero, as otherwise bound - 1 would wrap round
  // to the largest size.
  std::size_t Below(std::size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  }
  std::uint8_t AnyByte() { return static_cast<std::uint8_t>(Below(256)); }

  void Edit(Input& input, const std::vector<Input>& seeds) {
    // May equal the size: insertions then append, while flips and overwrites do nothing.
    const std::size_t at = Below(input.size() + 1);
    switch (Below(7)) {
      case 0:
        if (at < input.size()) input[at] ^= static_cast<std::uint8_t>(1u << Below(8));
        break;
      case 1:
        if (at < input.size()) input[at] = Telling[Below(Telling.size())];
        break;
      case 2:
        // The iterator is made anew each time, since an insertion can move the buffer.
        for (std::size_t n = Below(8) + 1; n > 0; --n) {
          input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), AnyByte());
        }
        break;
      case 3:
        // The end is held to the input's size: of 10 bytes, with a start of 8 and a draw of 5, the
        // range is 8 to 10 and two bytes go.
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                    input.begin() +
                        static_cast<std::ptrdiff_t>(std::min(input.size(), at + Below(16) + 1)));
        break;
      case 4: {
        // An empty input gives a start and a length of zero, so the repeat adds nothing.
        const std::size_t from = Below(input.size());
        const std::size_t length = std::min(input.size() - from, Below(32) + 1);
        // Copied out first, because a vector may not insert a range of its own elements.
        const Input piece(input.begin() + static_cast<std::ptrdiff_t>(from),
                          input.begin() + static_cast<std::ptrdiff_t>(from + length));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(Below(input.size() + 1)),
                     piece.begin(), piece.end());
        break;
      }
      case 5:
        input.resize(at);
        break;
      default: {
        // Needs at least one seed, which main sees to.
        const Input& other = seeds[Below(seeds.size())];
        const std::size_t from = Below(other.size() + 1);
        input.resize(at);
        input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
      }
    }
  }

  std::mt19937_64 random;
  std::size_t longest;
};

void Run(const Input& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

}  // namespace

int main(int argc, char** argv) {
  long runs = 10'000;
  std::uint64_t seed = 1;
  std::size_t longest = 1 << 16;
  std::vector<std::filesystem::path> places;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--runs" && i + 1 < argc) {
      runs = std::stol(argv[++i]);
    } else if (argument == "--seed" && i + 1 < argc) {
      seed = std::stoull(argv[++i]);
    } else if (argument == "--longest" && i + 1 < argc) {
      longest = std::stoull(argv[++i]);
    } else {
      places.emplace_back(argument);
    }
  }
  std::vector<Input> seeds = ReadSeeds(places);
  // One empty input stands in when there are no seeds, so that the remainder below never divides
  // by zero.
  if (seeds.empty()) seeds.emplace_back();
  for (const Input& input : seeds) Run(input);
  Mutator mutator(seed, longest);
  // Seeds are picked by a generator apart from the mutator's, started elsewhere: seed 1 gives
  // 0x5eec here.
  std::mt19937_64 pick(seed ^ 0x5eed);
  for (long run = 0; run < runs; ++run) {
    // Each mutation starts from a seed as it was read, not from the mutation before.
    Run(mutator.Mutate(seeds[pick() % seeds.size()], seeds));
  }
  // Reached only when no input stopped the process.
  std::printf("%zu seeds and %ld mutations, from seed %llu: no finding\n", seeds.size(), runs,
              static_cast<unsigned long long>(seed));
  return 0;
}
