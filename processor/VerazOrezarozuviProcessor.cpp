#include "VerazOrezarozuviProcessor.h"

#include "TavrikHostParameter.h"
#include "VerazOrezarozuviProcessorEditor.h"
#include "VerazOrezarozuviUtilities.h"

VerazOrezarozuviProcessor::VerazOrezarozuviProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    dspParameters.displayBandEdges[0] = 0;
    dspParameters.displayBandEdges[1] = 0;
    dspParameters.displayBandEdges[2] = 0;

    parameterSetA = std::make_unique<ABparameters>();
    parameterSetB = std::make_unique<ABparameters>();

    byPassParam            = std::make_unique<pluginParameter> ("ByPass",            0.0f, 0.0f,   1.0f,  0.0f, 0.0f, true,  true,  false);
    outputGainParam        = std::make_unique<pluginParameter> ("Output Gain",       1.0f, 1e-10f, 1.41f, 0.0f, 0.0f, false, true,  false);
    outputSwitchParam      = std::make_unique<pluginParameter> ("OutputSwitch",      2.0f, 1.0f,   3.0f,  0.0f, 0.0f, true,  false, false);
    outputMonitorModeParam = std::make_unique<pluginParameter> ("OutputMonitorMode", 3.0f, 1.0f,   3.0f,  0.0f, 0.0f, true,  false, false);
    linkParam              = std::make_unique<pluginParameter> ("Link",              0.0f, 0.0f,   1.0f,  0.0f, 0.0f, true,  false, false);
    noiseSmoothing = 0.9f;

    // Sizes describe 44100 Hz until the host prepares; no audio buffer exists yet.
    currentSampleRate = 44100.0;
    hopSize = 512;
    frameSize = 2048;
    zeroPadding = 0;
    fftSize = 2048;
    displayHighHz = 20000.0;
    updateDisplayBinRange();
    DenoiseDereverberationProcessor::logspace (displayLowHz, displayHighHz, displayFrequencyAxis.data(),
                                               numDisplayPoints);

    parameterCount = ABparameters::count;
    presetParamCount = parameterSetA->numPresetParams;
    hostParameterCount = 2;

    for (const auto& p : parameterSetA->params)
        if (p.isAutomatable)
            ++hostParameterCount;

    currentPresetPath = VerazOrezarozuviUtilities::UserPresetFolder().getChildFile ("Default.xml").getFullPathName();
    parameterSetA->presetName = currentPresetPath;
    parameterSetB->presetName = currentPresetPath;

    const ABparameters* sets[2] = { parameterSetA.get(), parameterSetB.get() };

    for (size_t s = 0; s < 2; ++s)
    {
        presetSnapshot[s].resize ((size_t) parameterCount);

        for (size_t i = 0; i < (size_t) parameterCount; ++i)
            presetSnapshot[s][i] = sets[s]->params[i];
    }

    // One host parameter object per host index, in index order.
    for (int i = 0; i < hostParameterCount; ++i)
        addParameter (new TavrikHostParameter (*this, i, getParameterName (i)));

    // The latency of this configuration is known now: a host may read it
    // before it prepares the plug-in (VST3 hosts between setup and activation).
    setLatencySamples (5 * hopSize);

    // The default preset goes into both sets; its band edges are converted
    // with the 44100 Hz display range set above.
    loadPresetFile (currentPresetPath, 0);
    loadPresetFile (currentPresetPath, 1);
    rememberConstructedBandEdges();
}

VerazOrezarozuviProcessor::~VerazOrezarozuviProcessor() = default;

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VerazOrezarozuviProcessor();
}

//==============================================================================
const juce::String VerazOrezarozuviProcessor::getName() const   { return "velmora TAVRIK"; }
void VerazOrezarozuviProcessor::releaseResources()               {}
double VerazOrezarozuviProcessor::getTailLengthSeconds() const   { return 0.0; }
bool VerazOrezarozuviProcessor::acceptsMidi() const              { return false; }
bool VerazOrezarozuviProcessor::producesMidi() const             { return false; }
bool VerazOrezarozuviProcessor::hasEditor() const                { return true; }

juce::AudioProcessorEditor* VerazOrezarozuviProcessor::createEditor()
{
    return new VerazOrezarozuviProcessorEditor (this);
}

// Settings live in the two sets and the preset files, not in programs: the
// two programs are placeholders and selecting one changes nothing. Their
// count stays at two because hosts may have stored what depends on it (the
// VST3 wrapper adds its program-change parameter only for more than one
// program; LV2 hosts know the presets by number). Hosts reject or show blank
// a program without a name, so each has a distinct one.
int VerazOrezarozuviProcessor::getNumPrograms()                              { return 2; }
int VerazOrezarozuviProcessor::getCurrentProgram()                           { return 0; }
void VerazOrezarozuviProcessor::setCurrentProgram (int)                      {}
void VerazOrezarozuviProcessor::changeProgramName (int, const juce::String&) {}

const juce::String VerazOrezarozuviProcessor::getProgramName (int index)
{
    if (! juce::isPositiveAndBelow (index, getNumPrograms()))
        return {};

    return "Program " + juce::String (index + 1);
}

// Mono in to mono out, or stereo in to stereo out; nothing else.
bool VerazOrezarozuviProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto in = layouts.getMainInputChannelSet();
    const auto out = layouts.getMainOutputChannelSet();

    if (in != out)
        return false;

    return in == juce::AudioChannelSet::mono() || in == juce::AudioChannelSet::stereo();
}

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
const juce::String VerazOrezarozuviProcessor::getInputChannelName (int channelIndex) const
{
    return juce::String (channelIndex + 1);
}

const juce::String VerazOrezarozuviProcessor::getOutputChannelName (int channelIndex) const
{
    return juce::String (channelIndex + 1);
}

bool VerazOrezarozuviProcessor::isInputChannelStereoPair (int) const    { return true; }
bool VerazOrezarozuviProcessor::isOutputChannelStereoPair (int) const   { return true; }
JUCE_END_IGNORE_WARNINGS_GCC_LIKE

ABparameters& VerazOrezarozuviProcessor::activeSet() noexcept
{
    return activeSlot() == 0 ? *parameterSetA : *parameterSetB;
}

const ABparameters& VerazOrezarozuviProcessor::activeSet() const noexcept
{
    return activeSlot() == 0 ? *parameterSetA : *parameterSetB;
}
