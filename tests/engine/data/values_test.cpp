/*
 * Pins down the answers of the number, digest and random helpers at their edges: values out of
 * range, malformed text, padding and the bounds of a draw.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "engine/data/digest.h"
#include "engine/data/numbers.h"
#include "engine/data/random.h"

namespace mirelune {
namespace {

TEST(Numbers, EveryInputHasADefinedAnswer) {
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
  EXPECT_EQ(ParseInt("+12"), 12);
  // The last text is INT_MAX plus one: parsing refuses it, where ToInt would clamp.
  for (const char* text : {"", "+-1", "1x", " 1", "1.0", "2147483648"}) {
    EXPECT_FALSE(ParseInt(text)) << text;
  }
}

TEST(Digest, MatchesKnownValues) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF\xFF\xFE", "Zm9v///+"}}) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // Padding may stand only at the end.
  EXPECT_FALSE(Base64Decode("Z=g="));
}

TEST(Random, ReachesEveryOutcomeAndNoOther) {
  Random random(1);
  std::set<int> numbers;
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) {
    numbers.insert(random.Range(-1, 2));
    std::vector order{1, 2, 3};
    random.Shuffle(order);
    orders.insert(order);
  }
  // The upper bound is left out, so 2 is never drawn; three items have 3 * 2 * 1 = 6 orders.
  EXPECT_EQ(numbers, (std::set{-1, 0, 1}));
  EXPECT_EQ(orders.size(), 6u);
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace mirelune
