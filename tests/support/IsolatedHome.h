#pragma once

#include <string>

namespace tavrik_test
{
// The temporary folder that HOME points to for the whole test program (see
// IsolatedHome.cpp).
const std::string& isolatedHomeFolder();
} // namespace tavrik_test
