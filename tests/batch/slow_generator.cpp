// Thousands of generated puzzles, each checked for every promise of the generator.
#include <gtest/gtest.h>

#include "batch/generator_checks.h"

namespace {

class ManyGeneratedPuzzles : public ::testing::TestWithParam<bool> {};

TEST_P(ManyGeneratedPuzzles, KeepEveryPromise) {
  for (std::uint64_t seed = 1000; seed < 3500; ++seed) {
    generatortest::checkSeed(seed, GetParam());
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Symmetry, ManyGeneratedPuzzles, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mirrors" : "HalfTurn"; });

}  // namespace
