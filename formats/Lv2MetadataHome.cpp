// Start-up step of the build's LV2 metadata helper: before the helper loads
// the plug-in (which constructs its editor, and the editor fills the user's
// preset folder), HOME points to a folder inside the build tree, so a build
// never writes into the home of whoever builds.

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
[[maybe_unused]] const bool homeInsideTheBuildTree = []
{
    std::error_code ignored;
    std::filesystem::create_directories (TAVRIK_LV2_METADATA_HOME, ignored);
    setenv ("HOME", TAVRIK_LV2_METADATA_HOME, 1);
    return true;
}();
} // namespace
