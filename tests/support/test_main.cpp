// The test binaries' entry point: GoogleTest's, with every static reset around every test (fixtures
// and plain tests alike), so no test sees what another one left.
#include <gtest/gtest.h>

#include "tests/support/test_reset.h"

namespace {
class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetEveryStatic(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetEveryStatic(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
    return RUN_ALL_TESTS();
}
