// Build step of the controls tests: writes the synthetic artwork tree into
// the folder given on the command line (the test program's Resources folder).

#include "SyntheticArtwork.h"

#include <iostream>

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: tavrik_controls_test_artwork <Resources folder>\n";
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    if (! tavrik::synthetic::writeSyntheticArtwork (folder))
    {
        std::cerr << "cannot write the synthetic artwork into " << folder.getFullPathName() << "\n";
        return 1;
    }

    return 0;
}
