// A configure probe, not a test: configure builds and runs it, and keeps
// the installed GoogleTest only when it exits with status 0. One built for
// another standard library, or for libstdc++ without its debug mode, links
// and then fails, or crashes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Verification : public testing::TestWithParam<std::string> {};

TEST_P(Verification, Chaine) {
    const std::vector<std::string> mots = {GetParam(), "b"};
    EXPECT_EQ(mots.front() + mots.back(), GetParam() + "b");
}

INSTANTIATE_TEST_SUITE_P(Cas, Verification,
                         testing::Values(std::string("a"), std::string("c")));

// A GoogleTest that registered no test would exit 0 as well: both must
// have run and passed.
class DeuxTests : public testing::Environment {
  public:
    void TearDown() override {
        EXPECT_EQ(testing::UnitTest::GetInstance()->successful_test_count(), 2);
    }
};

testing::Environment* const kDeuxTests =
    testing::AddGlobalTestEnvironment(new DeuxTests);

}  // namespace
