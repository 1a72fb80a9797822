// The plain image buttons of the editor, as the editor sets them up: a
// juce::ImageButton at its editor size with its normal, over and down images,
// not resized to the images, images scaled to the button keeping their
// proportions, full opacity, no visible overlay. Hover and down are the
// framework's own states, reached with the real mouse.

#include "PlainButtonRows.h"

#include "TavrikArtwork.h"

namespace tavrik::contactsheet
{
namespace
{
// One button's editor size and its image paths, which are relative to Resources.
struct PlainButton
{
    const char* name;
    int width, height;
    const char* normal;
    const char* over;  // nullptr: the editor gives no over image
    const char* down;
    // Only the display toggles and the Advanced button set this, to transparent white; all others
    // keep the transparent black default.
    juce::Colour overOverlay = juce::Colours::transparentBlack;
};

juce::Image image (const char* path)
{
    // A null path gives an empty juce::Image rather than a load attempt, so a button with no over
    // image gets an invalid image in that slot.
    return path == nullptr ? juce::Image() : TavrikArtwork::load (juce::String ("./Resources/") + path);
}

// The buttons side by side, each in its normal, hover and down state.
Row plainButtonRow (const char* title, std::initializer_list<PlainButton> buttons)
{
    using Button = juce::ImageButton;
    // The row starts with no cells; each button appends its three.
    Row r { title, {} };

    for (const auto& b : buttons)
    {
        // b is copied into the factory because it refers into the initializer_list, which is gone
        // once this function returns, while the factory lives on in the row's cells.
        const std::function<std::unique_ptr<Button>()> make = [b]
        {
            auto button = std::make_unique<Button>();
            button->setSize (b.width, b.height);
            // The flags keep the button's size, rescale the images to it and keep their
            // proportions. The normal and down images use a transparent black overlay; the over
            // image uses the button's own overlay.
            button->setImages (false, true, true,
                               image (b.normal), 1.0f, juce::Colours::transparentBlack,
                               image (b.over), 1.0f, b.overOverlay,
                               image (b.down), 1.0f, juce::Colours::transparentBlack);
            return button;
        };

        // A throwaway unnamed row is built only to borrow its three cells. Their labels are
        // prefixed by the button name, as in "DN hover".
        const auto name = juce::String (b.name);
        const auto cells = row<Button> ({}, make, {
            { name + " normal", asMade<Button> },
            { name + " hover", hover<Button> },
            { name + " down", press<Button> },
        }).cells;

        // Buttons appear left to right in list order: the signal path row gives 4 × 3 = 12 cells.
        r.cells.insert (r.cells.end(), cells.begin(), cells.end());
    }

    return r;
}
} // namespace

Row signalPathButtonsRow()
{
    // The DR button is one pixel wider than the other three, at 71 by 32.
    return plainButtonRow ("Signal path buttons", {
        { "DN", 70, 32, "signalPath/DN/dnBtnNormal.png", "signalPath/DN/dnBtnHover.png", "signalPath/DN/dnBtnActive.png" },
        { "DR", 71, 32, "signalPath/DR/derevBtnNormal.png", "signalPath/DR/derevBtnHover.png", "signalPath/DR/derevBtnActive.png" },
        { "CASCADE", 70, 32, "signalPath/CASCADE/cascadeBtnNormal.png", "signalPath/CASCADE/cascadeBtnHover.png",
          "signalPath/CASCADE/cascadeBtnActive.png" },
        { "PARALLEL", 70, 32, "signalPath/PARALLEL/parallelBtnNormal.png", "signalPath/PARALLEL/parallelBtnHover.png",
          "signalPath/PARALLEL/parallelBtnActive.png" },
    });
}

Row outputSelectorButtonsRow()
{
    // The middle selector is one pixel narrower than its neighbours, as in the monitor row.
    return plainButtonRow ("Output selectors", {
        { "IN", 39, 25, "output/inNormal.png", "output/inHover.png", "output/inActive.png" },
        { "OUT", 38, 25, "output/outNormal.png", "output/outHover.png", "output/outActive.png" },
        { "DIFF", 39, 25, "output/diffNormal.png", "output/diffHover.png", "output/diffActive.png" },
    });
}

Row monitorSelectorButtonsRow()
{
    return plainButtonRow ("Monitor selectors", {
        { "ST", 39, 25, "output/stereoNormal.png", "output/stereoHover.png", "output/stereoActive.png" },
        { "L", 38, 25, "output/leftNormal.png", "output/leftHover.png", "output/leftActive.png" },
        { "R", 39, 25, "output/rightNormal.png", "output/rightHover.png", "output/rightActive.png" },
    });
}

Row modeButtonsRow()
{
    // The high and low buttons are larger (54 by 27) and take their images from the artifact
    // control's folder rather than from the button folder.
    return plainButtonRow ("Mode and intensity buttons", {
        { "single", 52, 24, "buttons/singleNormal.png", "buttons/singleHover.png", "buttons/singleActive.png" },
        { "dual", 52, 24, "buttons/dualNormal.png", "buttons/dualHover.png", "buttons/dualActive.png" },
        { "high", 54, 27, "artifactControl/advanced/highNorm.png", "artifactControl/advanced/hignHover.png",
          "artifactControl/advanced/highAct.png" },
        { "low", 54, 27, "artifactControl/advanced/lowNorm.png", "artifactControl/advanced/lowHover.png",
          "artifactControl/advanced/lowAct.png" },
    });
}

Row displayToggleButtonsRow()
{
    // The editor gives the display toggles (and the Advanced button) a fully
    // transparent white over overlay, which changes nothing visible.
    const auto off = "indications/indicOff.png";
    const auto transparentWhite = juce::Colours::transparentWhite;

    // All five share the same off image as both normal and over, so their normal and hover cells
    // look alike; only down shows each toggle's own image.
    return plainButtonRow ("Display toggles", {
        { "Noise", 40, 14, off, off, "indications/noiseBut.png", transparentWhite },
        { "Reverb", 40, 14, off, off, "indications/reverbBut.png", transparentWhite },
        { "Fusion", 40, 14, off, off, "indications/fusionBut.png", transparentWhite },
        { "Dry", 40, 14, off, off, "indications/dryBut.png", transparentWhite },
        { "Wet", 40, 14, off, off, "indications/wetBut.png", transparentWhite },
    });
}

Row graphButtonsRow()
{
    // The close button passes its hover image as the down image too, so its hover and down cells
    // look alike.
    return plainButtonRow ("Link, Advanced and close", {
        { "Link", 58, 24, "buttons/linkNorm.png", "buttons/linkHov.png", "buttons/linkAct.png" },
        { "Advanced", 76, 26, "indications/advancedNrml.png", "indications/advancedHvr.png", "indications/advancedActv.png",
          juce::Colours::transparentWhite },
        { "close", 20, 29, "buttons/advanceNormal.png", "buttons/advancedHover.png", "buttons/advancedHover.png" },
    });
}

Row headerButtonsRow()
{
    // About and company pass one image for all three states. A/B has no over image, and its down
    // image shows the B side.
    return plainButtonRow ("Header buttons", {
        { "About", 120, 29, "header/tavrikBtn.png", "header/tavrikBtn.png", "header/tavrikBtn.png" },
        { "A/B", 69, 18, "ab/activeA.png", nullptr, "ab/activeB.png" },
        { "company", 92, 30, "header/compName.png", "header/compName.png", "header/compName.png" },
    });
}

Row stripButtonsAndClipLightsRow()
{
    // The clip light is 18 by 8, with clipOn as its down image.
    return plainButtonRow ("Strip buttons and clip lights", {
        { "logo", 115, 23, "qn/Logo.png", "qn/Logo.png", "qn/LogoClicked.png" },
        { "help", 25, 23, "qn/HelpIcon.png", "qn/HelpIcon.png", "qn/HelpIconClicked.png" },
        { "clip", 18, 8, "output/clip.png", nullptr, "output/clipOn.png" },
    });
}
} // namespace tavrik::contactsheet
