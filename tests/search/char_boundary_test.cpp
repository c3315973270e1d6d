// The trail-byte test without a byte map, against a map built from the start,
// with positions asked in rising, falling and random order.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "editor/text/trail_runs.h"
#include "search/char_boundary.h"

namespace tarn::vsearch {
namespace {

std::vector<bool> TrailMap(const std::vector<uint8_t>& t) {
  std::vector<bool> trail(t.size(), false);
  for (size_t i = 0; i < t.size();) {
    bool lead = (t[i] >= 0x81 && t[i] <= 0x9F) || (t[i] >= 0xE0 && t[i] <= 0xFC);
    if (lead && i + 1 < t.size()) {
      trail[i + 1] = true;
      i += 2;
    } else {
      i += 1;
    }
  }
  return trail;
}

TEST(CharBoundary, AgreesWithAMapInAnyOrder) {
  std::mt19937 rng(99);
  // Mostly lead-byte values, so that runs get long.
  const uint8_t bytes[] = {0x81, 0x82, 0x9F, 0xE0, 0xFC, 0x40, 0xA0, 'a', 0xDE, 0x00};
  std::uniform_int_distribution<int> pick(0, 9), bias(0, 9), size(0, 300), order(0, 2);
  for (int iter = 0; iter < 400; ++iter) {
    std::vector<uint8_t> text(static_cast<size_t>(size(rng)));
    for (auto& b : text) b = bias(rng) < 7 ? bytes[pick(rng) % 5] : bytes[pick(rng)];
    std::vector<bool> want = TrailMap(text);
    std::vector<size_t> positions(text.size() + 1);
    std::iota(positions.begin(), positions.end(), 0);
    int how = order(rng);
    if (how == 1) std::reverse(positions.begin(), positions.end());
    if (how == 2) std::shuffle(positions.begin(), positions.end(), rng);
    TCharBoundary bounds(text.data(), text.size());
    for (size_t q : positions) {
      bool expected = q < text.size() && want[q];
      ASSERT_EQ(bounds.IsTrail(q), expected)
          << "position " << q << " of " << text.size() << ", order " << how;
    }
  }
}

// The scanner itself, as the cell map uses it: another lead-byte set, and a
// floor (a byte known to start a character) other than the text's start.
TEST(TrailRuns, AgreesWithAMapFromTheFloorForAnyLeadSet) {
  std::mt19937 rng(7);
  auto lead = [](uint8_t b) { return b == 'x' || (b >= 0xA1 && b <= 0xA3); };
  const uint8_t bytes[] = {'x', 0xA1, 0xA3, 'y', 0x82, 0x00};
  std::uniform_int_distribution<int> pick(0, 5), size(1, 200);
  for (int iter = 0; iter < 400; ++iter) {
    std::vector<uint8_t> text(static_cast<size_t>(size(rng)));
    for (auto& b : text) b = bytes[pick(rng)];
    const size_t floor = std::uniform_int_distribution<size_t>(0, text.size() - 1)(rng);
    std::vector<bool> want(text.size(), false);
    for (size_t i = floor; i < text.size();) {
      if (lead(text[i]) && i + 1 < text.size()) {
        want[i + 1] = true;
        i += 2;
      } else {
        i += 1;
      }
    }
    std::vector<size_t> positions(text.size() - floor);
    std::iota(positions.begin(), positions.end(), floor);
    std::shuffle(positions.begin(), positions.end(), rng);
    TTrailRuns runs;
    for (size_t q : positions)
      ASSERT_EQ(runs.IsTrail(text.data(), q, floor, lead), static_cast<bool>(want[q]))
          << "position " << q << ", floor " << floor;
  }
}

}  // namespace
}  // namespace tarn::vsearch
