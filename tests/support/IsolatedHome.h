#pragma once

#include <string>

namespace tavrik_test
{
// The temporary folder that HOME points to for the running test (outside a
// test, the test program's own; see IsolatedHome.cpp).
const std::string& isolatedHomeFolder();
} // namespace tavrik_test
