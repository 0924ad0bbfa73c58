// Configure runs this first: an installed GoogleTest built for another
// standard library, or for libstdc++ without its debug mode, links and then
// fails, or crashes when listing the tests.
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

}  // namespace
