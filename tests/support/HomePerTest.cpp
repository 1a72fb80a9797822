// Linked into a GoogleTest program beside IsolatedHome.cpp: each test gets a
// new empty home of its own, from before its fixture is made until after the
// fixture is gone.

#include "IsolatedHome.h"

#include <gtest/gtest.h>

namespace
{
class HomePerTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart (const ::testing::TestInfo&) override { tavrik_test::startTestHome(); }
    void OnTestEnd (const ::testing::TestInfo&) override { tavrik_test::endTestHome(); }
};

// Registered during static initialisation, before main and any test.
[[maybe_unused]] const bool registered = []
{
    ::testing::UnitTest::GetInstance()->listeners().Append (new HomePerTest());
    return true;
}();
} // namespace
