// The test binaries' entry point: GoogleTest's, with every static reset around every test (fixtures
// and plain tests alike), so no test sees what another one left.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/test_reset.h"

namespace {
class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetEveryStatic(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetEveryStatic(); }
};
}  // namespace

int main(int argc, char** argv) {
    // Tests never open a real window or sound device, run from ctest or on their own alike.
    setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
    return RUN_ALL_TESTS();
}
