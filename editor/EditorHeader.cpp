/*
 * Builds the header controls and the bottom strip, then places them at fixed pixel positions. The
 * init functions create each control, add it to the window (the strip's two buttons to the strip),
 * give it its artwork and make the editor its listener. The layout functions only set bounds and
 * dereference the controls the init functions create, so each must run after its init. The About
 * and restore alerts are re-centred on every layout once they exist.
 */
#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "TavrikBuildRevision.h"

// The header bar along the top edge (About, bypass, A/B, the preset button
// and the maker's name) and the strip along the bottom edge (the
// distributor's logo and the help button). What their clicks do is the
// editor's button commands; the preset button's text and the bypass state
// follow the refresh.

using namespace EditorControls;

namespace
{
// The body text of the About alert, joining the plug-in version and the build revision.
juce::String aboutMessage()
{
    return juce::String ("\n Version: ") + JucePlugin_VersionString + " (rev: " + TAVRIK_BUILD_REVISION + ")";
}
} // namespace

void VerazOrezarozuviProcessorEditor::initHeader()
{
    presetButton = std::make_unique<juce::TextButton>();
    addAndMakeVisible (*presetButton);
    presetButton->setWantsKeyboardFocus (false);
    // Shows the selected preset's file name without folder or extension: a path ending in
    // "Vocals.xml" reads "Vocals".
    presetButton->setButtonText (juce::File (selectedPresetPath).getFileNameWithoutExtension());
    // Acts on the press rather than the release.
    presetButton->setTriggeredOnMouseDown (true);
    presetButton->addListener (this);
    // The editor hears its mouse events as well as its clicks.
    presetButton->addMouseListener (this, false);

    aboutButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*aboutButton);
    const auto about = image ("./Resources/header/tavrikBtn.png");
    // One image for all three states, so About never changes when hovered or pressed.
    setButtonImages (*aboutButton, about, about, about);
    aboutButton->setWantsKeyboardFocus (false);
    aboutButton->addListener (this);

    bypassButton = std::make_unique<TavrikImageButton>();
    addAndMakeVisible (*bypassButton);
    // Each click flips its state, which the listener then reads.
    bypassButton->setClickingTogglesState (true);
    setButtonImages (*bypassButton, image ("./Resources/header/byPassNormal.png"),
                     image ("./Resources/header/byPassHover.png"), image ("./Resources/header/byPassActive.png"));
    bypassButton->setMouseCursor (juce::MouseCursor::PointingHandCursor);
    bypassButton->addListener (this);
    bypassButton->addMouseListener (this, false);

    // A/B has no over image: it shows A while off, hovered or not, and B
    // while pressed or on.
    abButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*abButton);
    abButton->setClickingTogglesState (true);
    setButtonImages (*abButton, image ("./Resources/ab/activeA.png"), {}, image ("./Resources/ab/activeB.png"));
    abButton->setWantsKeyboardFocus (false);
    // Opens on the side abSelectCopy records, without notification, so building the window
    // switches nothing.
    abButton->setToggleState (abSelectCopy != 0, juce::dontSendNotification);
    abButton->addListener (this);
    abButton->addMouseListener (this, false);

    companyButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*companyButton);
    const auto company = image ("./Resources/header/compName.png");
    setButtonImages (*companyButton, company, company, company);
    companyButton->setWantsKeyboardFocus (false);
    companyButton->addListener (this);
}

TavrikAlertWindow* VerazOrezarozuviProcessorEditor::aboutAlert()
{
    return makeAlert (aboutWindow, "About TAVRIK (AAX/AU/VST2.4/VST3/RTAS)", aboutMessage(), {});
}

void VerazOrezarozuviProcessorEditor::initDistributorStrip()
{
    distributorStrip = std::make_unique<juce::ImageComponent>();
    addAndMakeVisible (*distributorStrip);
    distributorStrip->setImage (image ("./Resources/qn/quenlor.png"));

    // Strip buttons are children of the strip, so their bounds are relative to it. Each toggles
    // and shows its down image while on; the help button is switched back off after its menu.
    auto makeStripButton = [this] (const char* normal, const char* down)
    {
        auto button = std::make_unique<juce::ImageButton>();
        distributorStrip->addAndMakeVisible (*button);
        const auto normalImage = image (normal);
        setButtonImages (*button, normalImage, normalImage, image (down));
        button->setWantsKeyboardFocus (false);
        button->setClickingTogglesState (true);
        button->addListener (this);
        return button;
    };

    logoButton = makeStripButton ("./Resources/qn/Logo.png", "./Resources/qn/LogoClicked.png");
    helpButton = makeStripButton ("./Resources/qn/HelpIcon.png", "./Resources/qn/HelpIconClicked.png");
}

void VerazOrezarozuviProcessorEditor::layoutHeader()
{
    aboutButton->setBounds (0, 0, 120, 29);

    // Re-centred only once it exists.
    if (aboutWindow != nullptr)
        centreOnBackground (*aboutWindow);

    bypassButton->setBounds (177, 1, 88, 29);
    companyButton->setBounds (640, 0, 92, 30);
    abButton->setBounds (291, 4, 69, 18);
    presetButton->setBounds (381, 0, 171, 23);

    if (restoreWindow != nullptr)
        centreOnBackground (*restoreWindow);
}

void VerazOrezarozuviProcessorEditor::layoutDistributorStrip()
{
    // The strip's buttons are placed in its own coordinates, both at its full height.
    distributorStrip->setBounds (0, 557, backgroundWidth, stripHeight);
    logoButton->setBounds (0, 0, 115, stripHeight);
    helpButton->setBounds (705, 0, 25, stripHeight);
}
