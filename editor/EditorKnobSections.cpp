#include "VerazOrezarozuviProcessorEditor.h"

#include "ABparameters.h"
#include "EditorControls.h"

// The Denoise and Dereverb sections side by side in the lower middle of the
// window, and the small artefact-control group to their right.
//
// Each knob section has a main knob, a larger ring around it for the
// two-channel mode (shown only in that mode), the single/dual pair in a
// highlight box and one value bubble that follows both knobs; the Denoise
// section also has the Adapt button. Every value is read from the host
// parameters when the window opens; whether a ring is shown is settled at
// the end of construction by the input-channel rule, and from then on by the
// refresh and the mode buttons.

using namespace EditorControls;

namespace
{
// The controls of one knob section, as the editor holds them.
struct KnobSection
{
    std::unique_ptr<juce::Component>& group;
    std::unique_ptr<juce::ImageComponent>& knobBase;
    std::unique_ptr<VerazOrezarozuviSliderDual>& dualKnob;
    std::unique_ptr<VerazOrezarozuviSlider>& knob;
    std::unique_ptr<TavrikHighlightBox>& modeBox;
    std::unique_ptr<juce::ImageButton>& singleButton;
    std::unique_ptr<juce::ImageButton>& dualButton;
    std::unique_ptr<TavrikSliderTooltip>& tooltip;
};

KnobSection denoiseControls (VerazOrezarozuviProcessorEditor& e)
{
    return { e.denoiseGroup, e.denoiseKnobBase, e.denoiseDualKnob, e.denoiseKnob,
             e.denoiseModeBox, e.denoiseSingleButton, e.denoiseDualButton, e.denoiseTooltip };
}

KnobSection dereverbControls (VerazOrezarozuviProcessorEditor& e)
{
    return { e.dereverbGroup, e.dereverbKnobBase, e.dereverbDualKnob, e.dereverbKnob,
             e.dereverbModeBox, e.dereverbSingleButton, e.dereverbDualButton, e.dereverbTooltip };
}

// What tells the two knob sections apart.
struct KnobSettings
{
    const char* knobName;
    const char* dualName;
    int knobIndex, dualIndex, modeIndex;   // host parameters
    double knobInterval;
    double knobDefault, dualDefault;       // what a modifier-click restores (normalised)
    int knobFocusOrder;                    // 0: none
    int radioGroup;                        // of the single/dual pair
};

// The Denoise knob snaps to hundredths. The rings and the Dereverb knob step
// by 0.01 held in single precision, so they snap to multiples of
// 0.009999999776482582 (0.8 is held as 0.7999999821186066).
constexpr double hundredth = 0.01;
const double singlePrecisionHundredth = (double) 0.01f;

const KnobSettings denoiseSettings {
    "Denoise", "Denoise Dual",
    ABparameters::denoise, ABparameters::denoiseDual, ABparameters::denoiseMode,
    hundredth,
    0.8, 0.9,      // 1.6 of 0.00001 ... 2.0, and 1.36 of 0.1 ... 1.5
    1,
    56
};

const KnobSettings dereverbSettings {
    "Dereverb", "Dereverb Dual",
    ABparameters::dereverb, ABparameters::dereverbDual, ABparameters::dereverbMode,
    singlePrecisionHundredth,
    0.6, 0.8,      // about 18.66 through the logarithmic mapping, and 3.2 of 0 ... 4.0
    0,
    2
};

// A knob of the section: range 0 ... 1 on its step, dragged vertically, at
// the host parameter's value, reporting to the editor.
template <typename Knob>
void setUpKnob (VerazOrezarozuviProcessorEditor& editor, Knob& knob, double interval, int parameterIndex,
                double defaultValue)
{
    knob.setRange (0.0, 1.0, interval);
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setValue (editor.getParameter (parameterIndex), juce::dontSendNotification);
    knob.defaultValue = defaultValue;
    knob.addListener (&editor);
    knob.addMouseListener (&editor, false);
}

std::unique_ptr<juce::ImageButton> makeModeButton (VerazOrezarozuviProcessorEditor& editor, juce::Component& box,
                                                   int radioGroup, const juce::Image& normal,
                                                   const juce::Image& over, const juce::Image& down)
{
    auto button = std::make_unique<juce::ImageButton>();
    box.addAndMakeVisible (*button);
    button->setWantsKeyboardFocus (false);
    button->setClickingTogglesState (true);
    button->setRadioGroupId (radioGroup);
    setButtonImages (*button, normal, over, down);
    button->addListener (&editor);
    button->addMouseListener (&editor, false);
    return button;
}

// Group, knob base, ring (hidden until the mode asks for it), main knob and
// the single/dual pair switched to the stored mode.
void buildKnobsAndModes (VerazOrezarozuviProcessorEditor& editor, const KnobSection& section,
                         const KnobSettings& settings)
{
    section.group = std::make_unique<juce::Component>();
    editor.addAndMakeVisible (*section.group);
    auto& group = *section.group;

    section.knobBase = std::make_unique<juce::ImageComponent>();
    group.addAndMakeVisible (*section.knobBase);
    section.knobBase->setImage (image ("./Resources/knob/single knob base.png"));

    section.dualKnob = std::make_unique<VerazOrezarozuviSliderDual> (settings.dualName);
    group.addAndMakeVisible (*section.dualKnob);
    section.dualKnob->setVisible (false);
    setUpKnob (editor, *section.dualKnob, singlePrecisionHundredth, settings.dualIndex, settings.dualDefault);

    section.knob = std::make_unique<VerazOrezarozuviSlider> (settings.knobName);
    group.addAndMakeVisible (*section.knob);
    setUpKnob (editor, *section.knob, settings.knobInterval, settings.knobIndex, settings.knobDefault);

    if (settings.knobFocusOrder > 0)
        section.knob->setExplicitFocusOrder (settings.knobFocusOrder);

    section.modeBox = std::make_unique<TavrikHighlightBox>();
    group.addAndMakeVisible (*section.modeBox);

    section.singleButton = makeModeButton (editor, *section.modeBox, settings.radioGroup, editor.singleNormalImage,
                                           editor.singleHoverImage, editor.singleActiveImage);
    section.dualButton = makeModeButton (editor, *section.modeBox, settings.radioGroup, editor.dualNormalImage,
                                         editor.dualHoverImage, editor.dualActiveImage);

    // The stored mode counts as dual from one half up; the radio group
    // switches the other button off.
    auto& modeButton = editor.getParameter (settings.modeIndex) >= 0.5f ? *section.dualButton : *section.singleButton;
    modeButton.setToggleState (true, juce::dontSendNotification);
}

// The section's value bubble: hidden until a knob moves, typed values reach
// the editor, and it follows the main knob and the ring alike.
void addValueBubble (VerazOrezarozuviProcessorEditor& editor, const KnobSection& section)
{
    section.tooltip = std::make_unique<TavrikSliderTooltip>();
    section.group->addAndMakeVisible (*section.tooltip);
    section.tooltip->setVisible (false);
    section.tooltip->addListener (&editor);
    section.knob->addListener (section.tooltip.get());
    section.dualKnob->addListener (section.tooltip.get());
}

// Places a knob section's controls; the knobs and the pair sit alike in both
// sections, the group, the pair's box and the bubble are each section's own.
void layoutKnobSection (const KnobSection& section, juce::Rectangle<int> groupBounds,
                        juce::Rectangle<int> modeBoxBounds)
{
    section.group->setBounds (groupBounds);
    section.knobBase->setBounds (21, 38, 152, 153);
    section.dualKnob->setBounds (15, 33, 164, 162);
    section.knob->setBounds (43, 60, 108, 108);
    section.modeBox->setBounds (modeBoxBounds);
    section.singleButton->setBounds (2, 3, 52, 24);
    section.dualButton->setBounds (54, 3, 52, 24);
}
} // namespace

void VerazOrezarozuviProcessorEditor::initDenoiseSection()
{
    const auto section = denoiseControls (*this);

    buildKnobsAndModes (*this, section, denoiseSettings);

    // Adapt asks for a fresh noise estimate the moment it is pressed; it
    // opens switched off, whatever the host last requested.
    adaptButton = std::make_unique<TavrikImageButton>();
    denoiseGroup->addAndMakeVisible (*adaptButton);
    setButtonImages (*adaptButton, image ("./Resources/denoise/adaptNrml.png"), image ("./Resources/denoise/adaptHvr.png"),
                     image ("./Resources/denoise/adaptActv.png"));
    adaptButton->setClickingTogglesState (true);
    adaptButton->setTriggeredOnMouseDown (true);
    adaptButton->setToggleState (false, juce::dontSendNotification);
    adaptButton->addListener (this);
    adaptButton->addMouseListener (this, false);

    addValueBubble (*this, section);
}

void VerazOrezarozuviProcessorEditor::initDereverbSection()
{
    const auto section = dereverbControls (*this);

    buildKnobsAndModes (*this, section, dereverbSettings);
    addValueBubble (*this, section);
}

void VerazOrezarozuviProcessorEditor::initArtifactGroup()
{
    artifactGroup = std::make_unique<juce::Component>();
    addAndMakeVisible (*artifactGroup);

    const auto on = image ("./Resources/artifactControl/artifactOn.png");
    artifactToggle = std::make_unique<TavrikToggleButton> (image ("./Resources/artifactControl/artifactOff.png"), on, on, false);
    artifactGroup->addAndMakeVisible (*artifactToggle);
    artifactToggle->setClickingTogglesState (true);

    // Any stored mode other than off switches it on.
    artifactToggle->setToggleState (getParameter (ABparameters::artifactControl) != 0.0f, juce::dontSendNotification);
    artifactToggle->addListener (this);
    artifactToggle->addMouseListener (this, false);
}

void VerazOrezarozuviProcessorEditor::layoutKnobSections()
{
    layoutKnobSection (denoiseControls (*this), { 187, 293, 193, 252 }, { 9, 208, 108, 29 });
    adaptButton->setBounds (119, 208, 64, 29);
    denoiseTooltip->setBounds (47, 201, 95, 39);

    layoutKnobSection (dereverbControls (*this), { 380, 293, 193, 252 }, { 44, 208, 108, 29 });
    dereverbTooltip->setBounds (51, 201, 95, 39);

    artifactGroup->setBounds (574, 476, 152, 69);
    artifactToggle->setBounds (40, 36, 72, 24);
}
