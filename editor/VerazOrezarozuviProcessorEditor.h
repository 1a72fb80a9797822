#pragma once

#include "EditorParameterRoute.h"
#include "TavrikPressFocus.h"
#include "VerazOrezarozuviLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class VerazOrezarozuviProcessor;
class TavrikAlertWindow;
class TavrikImageButton;
class TavrikSoloButton;
class TavrikHighlightBox;
class TavrikToggleButton;
class VerazOrezarozuviSlider;
class VerazOrezarozuviSliderDual;
class VerazOrezarozuviTextButton;
class VerazOrezarozuviImageComponent;
class VerazOrezarozuviVolumeBar;
class TavrikSliderTooltip;
class TavrikAdvancedToolTip;
class TavrikParallelToolTip;
class TavrikRanges;
class TavrikIntensity;
class PsdGraph;
class TavrikEmbeddedSize;

// The plug-in window. The processor's createEditor makes one and the host
// deletes it when the window closes; the processor outlives it.
//
// The window is built from sections, each in a file of its own: the header
// bar and bottom strip, the denoise and dereverb knob sections with the
// artefact switch, the signal path, the output section, the band graph over
// the live spectrum and the advanced side panel. This class holds their
// controls, so that each section can reach the others' (dimming, the Link,
// the refresh), and the order of the members below is the order in which
// they are destroyed, backwards: the look-and-feel comes first so that it
// outlives every control that draws with it.
//
// Everything runs on the message thread. The editor never holds a pointer
// into storage that the processor re-allocates: it reads the processor's
// fixed display arrays, records and parameters in place.
class VerazOrezarozuviProcessorEditor : public juce::AudioProcessorEditor,
                                        public juce::Slider::Listener,
                                        public juce::Button::Listener,
                                        public juce::Label::Listener,
                                        public juce::Timer
{
public:
    explicit VerazOrezarozuviProcessorEditor (VerazOrezarozuviProcessor* processor);
    ~VerazOrezarozuviProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // Mouse: band-edge grips, the modifier-click reset, the exclusive solo,
    // the value editors opened by double-click, and the Link of the wheel.
    // The gesture brackets of clicks on parameter buttons begin and end here.
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    // The host's automation highlight, and which host parameter a control shows.
    void setControlHighlight (ParameterControlHighlightInfo) override;
    int getControlParameterIndex (juce::Component&) override;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void buttonStateChanged (juce::Button*) override;
    void labelTextChanged (juce::Label*) override;
    void timerCallback() override;

    // Brings every control in line with the processor (the 100 ms refresh;
    // also called after actions that change many values at once).
    void updateUI();

    // Lays the four range controls between the grips.
    void updateBoundsOfLines();

    // Moves band-edge grip `edge` (0 ... 2) towards `wantedX` on the graph,
    // as far as its limits allow, with the band controls that follow it, and
    // stores the band edge it then marks in the displayed set (the host is
    // not told: band edges are not host parameters).
    void dragBandEdgeGrip (int edge, float wantedX);

    // The Link of the band controls: how a change of band `band` (0 ... 3)
    // moves the four controls of its kind. x is the drag's start value, the
    // wheel's step, or unused for a typed value.
    enum LinkMode { linkDrag = 0, linkWheel = 1, linkTyped = 2 };
    void changeRangeValue (int band, double x, LinkMode mode);
    void changeIntensityValue (int band, double x, LinkMode mode);

    // The Link's share of the mouse and slider callbacks: a drag or a wheel
    // step reaching the editor from `source` (any component), the value
    // change of a band control (which decides what reaches the host, with
    // Link on or off), and the snapshots taken at every slider drag start
    // and end.
    void linkDragged (const juce::Component* source);
    void linkWheelMoved (const juce::Component* source);
    void bandControlValueChanged (juce::Slider* control);
    void recordLinkSnapshots();

    // The host values of the band controls, written from the controls as
    // they stand: one band's, or all four of a kind in band order.
    void writeRangeParameter (int band);
    void writeIntensityParameter (int band);
    void writeRangeParameters();
    void writeIntensityParameters();

    // All four of a kind (first host index 17 or 21), their gestures held
    // open together round the writes (a linked wheel step or typed value,
    // outside any drag).
    void writeLinkedGroup (int firstHostIndex);

    // Records the Link's anchors afresh: after Link is switched on or off,
    // after a presets-menu choice, after the A/B switch.
    enum class LinkAnchor { linkSwitchedOff, presetChosen, setsSwitched, linkSwitchedOn };
    void reanchorLink (LinkAnchor form);

    // The gestures of all four parameters of a kind (first host index 17 for
    // the intensity knobs, 21 for the range controls), held open round the
    // Link's writes to them: from a linked drag's first move to its
    // release, and round a linked wheel step's writes.
    void holdLinkGestures (int firstHostIndex);
    void releaseLinkGestures();

    // Begins the host gesture of a press on parameter button `source`, once
    // per press; its release ends it.
    void beginPressGesture (const juce::Component* source);

    // The presets menu of the preset button, and what its choices do.
    void showPresetsMenu();

    // What a presets-menu result does (0: the menu was dismissed), and what a
    // file picked in the Load or the Save As chooser does (an empty File: the
    // chooser was cancelled). The menu and the choosers call these from their
    // asynchronous callbacks.
    void presetMenuChosen (int itemId);
    void loadChosenPreset (const juce::File& chosen);
    void saveChosenPresetAs (const juce::File& chosen);

    // A warning alert ("Warning", the message, "OK"), shown without a modal
    // loop in this window's style.
    void showWarning (const juce::String& message);

    // The menus of the Denoise Type button and of the help button, the About
    // box, the web pages and the manual (EditorHelpMenu.cpp). Every menu is
    // asynchronous: what a choice does happens in the menu's callback.
    enum class WebPage { makerHome, distributorHome, productInfo, downloadUpdates };
    void showDenoiseTypeMenu();
    void showHelpMenu();
    void showAboutBox();
    void openWebPage (WebPage page);
    void openManual();

    // As the window closes: ends every drag, press and gesture still open,
    // while every control and member is alive, so that the host hears an end
    // for each begin; then stops every control from calling the window back.
    void endOpenEdits();
    void detachFromControls();

    // Closes every menu and alert of this window that is still open. Called
    // as the window closes, so that nothing drawn with its look-and-feel
    // outlives it and no menu answers into a window that is gone.
    void dismissMenusAndAlerts();

    // Section builders, in the order the constructor calls them.
    void initSignalPath();
    void initOutput();
    void initGraph();
    void initAdvancedWindow();

    // Brings the signal path buttons, the path illustration, the balance bar
    // and the dimming of the sections in line with "Signal Path".
    void updateSignalPath();

    // Brings the artefact block of the advanced panel in line with the main
    // artefact switch and the impulsive toggle, and writes "Artifact Control".
    void updateArtifactAdvancedWindow();

    // The advanced panel's denoise block for the single- or two-channel
    // mode: the processing time-constant row in the two-channel mode, the
    // Denoise Type selector in its place in the single-channel mode.
    void showDenoiseModeInPanel (bool twoChannel);

    // A band edge (a fraction of the displayed bin range) as the x of its
    // grip on the 680-pixel graph, into linePositions[index].
    void binsToPixels (int index, float fraction);

    // The About box and the Restore Factory Bank confirmation, made (hidden,
    // centred on the background) the first time they are asked for.
    TavrikAlertWindow* aboutAlert();
    TavrikAlertWindow* restoreAlert();

    // Presets: the menu (which also lists every preset it finds into
    // presetPaths) and the copies of the factory bank into the user folder.
    juce::PopupMenu getPresetsPopUpMenu();
    void copyAllFactoryPresets();
    void copyFactoryPreset (juce::String name);

    // Reads the snapshot that set `slot` (0 A, 1 B) is compared against from
    // the set's preset file, as knownPresetNames gives it.
    void readPresetSnapshot (int slot);

    // Brings the A/B button, the preset button, the path that Save uses and
    // the sets' snapshots in line with the processor's active set and the
    // sets' preset paths, when these have changed without the window (a
    // restored state). Part of the refresh tick, and the first step of every
    // action on the active set.
    void followProcessorSets();

    // The host parameters, by host index, the way the host sees them.
    float getParameter (int index) const                    { return parameterRoute.getParameter (index); }
    void setParameterNotifyingHost (int index, float value) { parameterRoute.setParameterNotifyingHost (index, value); }
    void beginParameterChangeGesture (int index)            { parameterRoute.beginParameterChangeGesture (index); }
    void endParameterChangeGesture (int index)              { parameterRoute.endParameterChangeGesture (index); }
    void tellHostStateChanged()                             { parameterRoute.tellHostStateChanged(); }

    // The window's width for the advanced panel's state: wide while it is
    // open. The height is always the background's.
    int windowWidthForPanel (bool advancedOpen) const noexcept { return advancedOpen ? widenedWidth : backgroundWidth; }

    //==============================================================================
    // Members, in declaration order (destroyed in reverse).
    VerazOrezarozuviLookAndFeel lookAndFeel;

    // Header bar.
    std::unique_ptr<juce::ImageButton> aboutButton;
    std::unique_ptr<TavrikAlertWindow> aboutWindow;
    std::unique_ptr<TavrikImageButton> bypassButton;
    std::unique_ptr<juce::ImageButton> companyButton;
    std::unique_ptr<juce::ImageButton> abButton;
    std::unique_ptr<juce::TextButton> presetButton;
    std::unique_ptr<TavrikAlertWindow> restoreWindow;
    std::unique_ptr<TavrikAlertWindow> warningWindow;  // the warning on show, if any

    // Bottom strip.
    std::unique_ptr<juce::ImageComponent> distributorStrip;
    std::unique_ptr<juce::ImageButton> logoButton, helpButton;

    // Signal path section.
    std::unique_ptr<TavrikHighlightBox> signalPathBox;
    std::unique_ptr<juce::ImageButton> denoisePathButton, dereverbPathButton, cascadePathButton, parallelPathButton;
    std::unique_ptr<VerazOrezarozuviSlider> parallelBalanceSlider;
    std::unique_ptr<juce::ImageComponent> parallelBalanceLabel;
    std::unique_ptr<juce::ImageComponent> denoisePathImage, dereverbPathImage, cascadePathImage, parallelPathImage;
    std::unique_ptr<TavrikParallelToolTip> parallelTooltip;

    // Denoise section.
    std::unique_ptr<juce::Component> denoiseGroup;
    std::unique_ptr<juce::ImageComponent> denoiseKnobBase;
    std::unique_ptr<VerazOrezarozuviSlider> denoiseKnob;
    std::unique_ptr<TavrikSliderTooltip> denoiseTooltip;
    std::unique_ptr<VerazOrezarozuviSliderDual> denoiseDualKnob;
    std::unique_ptr<TavrikHighlightBox> denoiseModeBox;
    std::unique_ptr<juce::ImageButton> denoiseSingleButton, denoiseDualButton;

    // Dereverb section.
    std::unique_ptr<juce::Component> dereverbGroup;
    std::unique_ptr<juce::ImageComponent> dereverbKnobBase;
    std::unique_ptr<VerazOrezarozuviSlider> dereverbKnob;
    std::unique_ptr<VerazOrezarozuviSliderDual> dereverbDualKnob;
    std::unique_ptr<TavrikSliderTooltip> dereverbTooltip;
    std::unique_ptr<TavrikHighlightBox> dereverbModeBox;
    std::unique_ptr<juce::ImageButton> dereverbSingleButton, dereverbDualButton;

    // Artefact-control switch.
    std::unique_ptr<juce::Component> artifactGroup;
    std::unique_ptr<TavrikToggleButton> artifactToggle;

    // Output section.
    std::unique_ptr<VerazOrezarozuviSlider> outputFader;
    std::unique_ptr<juce::ImageButton> clipLedLeft, clipLedRight;
    std::unique_ptr<VerazOrezarozuviVolumeBar> levelMeter;
    std::unique_ptr<juce::ImageButton> inButton, outButton, diffButton, stereoButton, leftButton, rightButton;

    // Band graph: display toggles, the spectrum display and its frame, Link
    // and the Advanced button.
    std::unique_ptr<juce::ImageButton> noiseIndicator, reverbIndicator, fusionIndicator, dryIndicator, wetIndicator;
    std::unique_ptr<PsdGraph> psdGraph;
    std::array<std::unique_ptr<juce::ImageComponent>, 5> indicatorLabelImages; // Noise, Reverb, Fusion, Dry, Wet
    std::unique_ptr<juce::ImageComponent> metricsImage;
    std::unique_ptr<juce::ImageButton> linkButton, advancedButton;

    // The advanced panel's close button.
    std::unique_ptr<juce::ImageButton> advancedCloseButton;

    // Band controls: grip k separates band k from band k + 1; band k has a
    // range control, an intensity knob and a solo switch.
    std::array<std::unique_ptr<VerazOrezarozuviImageComponent>, 3> bandEdgeGrips;
    std::array<std::unique_ptr<TavrikSoloButton>, 4> soloButtons;
    juce::OwnedArray<TavrikRanges> rangeControls;
    juce::OwnedArray<TavrikIntensity> intensityKnobs;

    // Advanced panel (the Adapt button belongs to the denoise section).
    std::unique_ptr<juce::ImageComponent> advancedPanel;
    std::unique_ptr<juce::Component> denoiseAdvancedGroup;
    juce::OwnedArray<juce::ImageComponent> denoiseAdvancedLabels;
    juce::ImageComponent* processLabelImage = nullptr;   // in denoiseAdvancedLabels: the two-channel row
    juce::ImageComponent* fastProcImage = nullptr;
    juce::ImageComponent* slowProcImage = nullptr;
    std::unique_ptr<TavrikImageButton> adaptButton;
    std::unique_ptr<VerazOrezarozuviSlider> timeConstNoiseSlider;
    std::unique_ptr<TavrikAdvancedToolTip> timeConstNoiseTip;
    std::unique_ptr<VerazOrezarozuviSlider> timeConstProcSlider;
    std::unique_ptr<TavrikAdvancedToolTip> timeConstProcTip;
    std::unique_ptr<VerazOrezarozuviTextButton> denoiseTypeButton;
    std::unique_ptr<juce::Component> dereverbAdvancedGroup;
    juce::OwnedArray<juce::ImageComponent> dereverbAdvancedLabels;
    std::unique_ptr<VerazOrezarozuviSlider> timeConstRevLFSlider, timeConstRevHFSlider;
    std::unique_ptr<TavrikAdvancedToolTip> timeConstRevLFTip, timeConstRevHFTip;
    std::unique_ptr<juce::Component> artifactAdvancedGroup;
    juce::OwnedArray<juce::ImageComponent> artifactAdvancedLabels;
    std::unique_ptr<VerazOrezarozuviSlider> artControlNormSlider, artControlImpSlider;
    std::unique_ptr<TavrikAdvancedToolTip> artControlTip;
    std::unique_ptr<TavrikToggleButton> impulsiveToggle;
    std::unique_ptr<TavrikHighlightBox> processIntensityBox;
    std::unique_ptr<juce::ImageButton> intensityHighButton, intensityLowButton;

    // Artwork the editor draws or shares between controls.
    juce::Image backgroundImage;
    juce::Image soloNormalImage, soloHoverImage, soloActiveImage;
    juce::Image singleActiveImage, singleNormalImage, singleHoverImage;
    juce::Image dualActiveImage, dualNormalImage, dualHoverImage;

    VerazOrezarozuviProcessor* ownerProcessor = nullptr; // not owned; outlives the editor
    EditorParameterRoute parameterRoute;

    // Band graph geometry.
    std::array<float, 3> linePositions {};  // x of the three grips on the graph
    float pixelsPerDecade = 0.0f;           // logarithmic x mapping of bins
    float pixelOffset = 0.0f;

    // Window.
    int backgroundWidth = 0;                // of bg.png (the fallback size when it cannot be read)
    int backgroundHeight = 0;
    int widenedWidth = 0;                   // backgroundWidth plus the advanced panel
    int stripHeight = 23;                   // the bottom strip

    const int rangeTop = 20, rangeHeight = 180;
    const int gripLimitMargin = 18, gripHeight = 198, gripHalfWidth = 11;
    const int minBandWidth = 75, gripLimitBase = 612, minGripX = 8;
    const int soloOffsetX = 25, soloY = 179, intensityOffsetX = 32;
    const int graphWidth = 680;

    float displayBinLow = 0.0f, displayBinHigh = 0.0f; // the processor's bin range when the editor opened

    // Range controls show 0.01 ... 0.9; the host's range parameters run
    // 0.01 ... 1.0: host value = control value x rangeScale + rangeOffset.
    const double rangeHostSpan = 0.99;
    double rangeScale = 1.0, rangeOffset = 0.0;

    int inputChannelCount = 0;
    int presetIndexA = 0, presetIndexB = 0;  // of each set's preset in presetPaths
    int abSelectCopy = 0;                    // the active set as last seen: 0 A, 1 B
    float signalPathScale = 3.0f;            // path number = normalised x 3 + 1
    float denoiseTypeScale = 2.0f;           // type number = normalised x 2 + 1

    // Presets.
    juce::File userPresetFolder;
    juce::File factoryPresetFolder;
    juce::File defaultPresetFile, noProcessingPresetFile;
    juce::StringArray presetPaths;           // a presets-menu item id is an index here
    int presetMenuChoice = 0;
    juce::String selectedPresetPath;         // the preset of the active set
    std::array<juce::String, 2> knownPresetNames; // the sets' preset paths as the window last saw or set them
    juce::uint32 restoresSeen = 0;           // the processor's count of restored states, as last seen
    juce::StringArray presetPathsChosenHere; // picked in this window's choosers: Save may write there
    std::unique_ptr<juce::FileChooser> presetChooser;    // the Load or Save As chooser last opened
    std::unique_ptr<TavrikAlertWindow> replacePresetWindow; // Save As: "replace the existing file?"

    juce::AudioProcessor::WrapperType hostWrapperType = juce::AudioProcessor::wrapperType_Undefined;

    std::array<double, 4> linkHeadroomUp {}, linkHeadroomDown {};

    // The host gesture that a press on a parameter button began, and the
    // button; its release ends it, even when the button has been disabled in
    // between (-1: none).
    int pressedButtonGesture = -1;
    const juce::Component* pressedButton = nullptr; // compared only, never used

    // A grip drag moved a band edge: the host hears of it once, at the release.
    bool bandEdgeMovedByDrag = false;

    // The sliders whose drag has begun and not yet ended (compared and
    // ended only while the window lives).
    juce::Array<juce::Slider*> slidersInDrag;

    // The first host index of the four gestures the Link holds open (-1: none).
    int linkGesturesHeld = -1;

    // Hands the keyboard back to the host after every press in the window
    // that leaves no field, menu or alert open.
    TavrikPressFocus pressFocus { *this };

    // Tells an LV2 host the window's one size whenever it changes. Last, so
    // that it is gone first.
    std::unique_ptr<TavrikEmbeddedSize> embeddedSize;

    // The window's size when bg.png cannot be read, so that a damaged
    // installation still gives a usable window.
    static constexpr int fallbackBackgroundWidth = 732;
    static constexpr int fallbackBackgroundHeight = 580;

private:
    // Steps of the constructor and of the layout that belong to one section.
    void initPresetFolder();
    void initPresetBookkeeping();
    void initHeader();
    void initDistributorStrip();
    void initDenoiseSection();
    void initDereverbSection();
    void initArtifactGroup();
    void applyMonoInputRule();

    void layoutHeader();
    void layoutSignalPath();
    void layoutKnobSections();
    void layoutOutput();
    void layoutGraph();
    void layoutAdvancedPanel();
    void layoutDistributorStrip();

    // Centres an alert on the background, keeping its size.
    void centreOnBackground (juce::Component& alert) const;

    TavrikAlertWindow* makeAlert (std::unique_ptr<TavrikAlertWindow>& alert, const juce::String& title,
                                  const juce::String& message, const juce::String& secondButton);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerazOrezarozuviProcessorEditor)
};
