// Renders every control of the plug-in, from the bundle's real artwork, in
// each of its states into one PNG, with small captions:
//
//   tavrik_contact_sheet <output.png> [--scale N]
//
// The artwork is the build's: the program's folder holds a copy of the
// bundle's Resources folder, where the controls look for it. Hover and press
// states are real mouse states, so the program needs a display (run it with
// xvfb-run where there is none). Exits non-zero when the sheet cannot be
// written or when the artwork is missing.

#include "ContactSheet.h"
#include "PictureFiles.h"
#include "TavrikBareDisplay.h"

#include "VerazOrezarozuviLookAndFeel.h"
#include "VerazOrezarozuviUtilities.h"

#include <iostream>

namespace
{
using namespace tavrik::contactsheet;

const juce::Colour sheetBackground { 0xff18191c };
const juce::Colour cellBackground { 0xff2a2c31 };
const juce::Colour captionColour { 0xffc8ccd4 };
const juce::Colour titleColour { 0xffffffff };

constexpr int margin = 16, titleWidth = 150, cellGap = 14, captionHeight = 16, rowGap = 18, minCellWidth = 96;

struct RenderedRow
{
    juce::String title;
    std::vector<std::pair<juce::String, juce::Image>> cells;

    int height() const
    {
        int h = 0;
        for (const auto& c : cells)
            h = juce::jmax (h, c.second.getHeight());
        return h + captionHeight + 8;
    }

    int width() const
    {
        int w = titleWidth;
        for (const auto& c : cells)
            w += juce::jmax (c.second.getWidth() + 8, minCellWidth) + cellGap;
        return w;
    }
};

juce::Image composeSheet (const std::vector<RenderedRow>& rows)
{
    int width = 0, height = margin;

    for (const auto& r : rows)
    {
        width = juce::jmax (width, r.width());
        height += r.height() + rowGap;
    }

    juce::Image sheet (juce::Image::ARGB, width + 2 * margin, height + margin, true);
    juce::Graphics g (sheet);
    g.fillAll (sheetBackground);

    int y = margin;

    for (const auto& r : rows)
    {
        g.setColour (titleColour);
        g.setFont (juce::Font (13.0f, juce::Font::bold));
        g.drawFittedText (r.title, margin, y, titleWidth - 8, 34, juce::Justification::topLeft, 2, 1.0f);

        int x = margin + titleWidth;

        for (const auto& [caption, image] : r.cells)
        {
            const int cellW = juce::jmax (image.getWidth() + 8, minCellWidth);
            const int cellH = r.height() - captionHeight;

            g.setColour (cellBackground);
            g.fillRect (x, y, cellW, cellH);
            g.drawImageAt (image, x + (cellW - image.getWidth()) / 2, y + 4);

            g.setColour (captionColour);
            g.setFont (juce::Font (11.0f));
            g.drawText (caption, x - cellGap / 2, y + cellH + 2, cellW + cellGap, captionHeight - 2,
                        juce::Justification::centredTop, true);

            x += cellW + cellGap;
        }

        y += r.height() + rowGap;
    }

    return sheet;
}

int run (const juce::File& output, int scale)
{
    if (! VerazOrezarozuviUtilities::GetResourceFile ("./Resources/bg.png").existsAsFile())
    {
        std::cerr << "the artwork is missing: no "
                  << VerazOrezarozuviUtilities::GetResourceFile ("./Resources/bg.png").getFullPathName() << "\n";
        return 1;
    }

    // The sheet's own cells sit on the stage one at a time; the look-and-feel
    // outlives every one of them.
    VerazOrezarozuviLookAndFeel lnf;
    std::vector<RenderedRow> rendered;

    {
        MouseStage stage ({ 40, 40, 900, 700 });

        for (auto& row : allRows (lnf))
        {
            RenderedRow r { row.title, {} };

            for (auto& cell : row.cells)
                r.cells.emplace_back (cell.caption, cell.render (stage, lnf));

            rendered.push_back (std::move (r));
        }
    }

    const auto sheet = tavrik::pictures::magnified (composeSheet (rendered), scale);

    if (! tavrik::pictures::writePng (sheet, output))
        return 1;

    std::cout << "wrote " << output.getFullPathName() << " (" << sheet.getWidth() << " x " << sheet.getHeight() << ")\n";
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc < 2)
    {
        std::cerr << "usage: tavrik_contact_sheet <output.png> [--scale N]\n";
        return 2;
    }

    const int scale = tavrik::pictures::scaleOption (argc, argv, 2);

    tavrik::testing::prepareBareDisplay();
    juce::ScopedJuceInitialiser_GUI juce;
    return run (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]), scale);
}
