#pragma once

#include <string>

namespace tavrik_test
{
// The temporary folder that HOME points to for the running test (outside a
// test, the test program's own; see IsolatedHome.cpp).
const std::string& isolatedHomeFolder();

// A new empty home for the test about to start, which HOME then points to;
// removed again at its end, when HOME goes back to the program's own.
void startTestHome();
void endTestHome();
} // namespace tavrik_test
