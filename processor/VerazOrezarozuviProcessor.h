#pragma once

#include "ABparameters.h"
#include "pluginParameter.h"

#include <DenoiseDereverberationProcessor.h>
#include <RelaxedAtomic.h>
#include <STFT_processing.h>
#include <circularBuffer.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

// The audio processor that the host drives: it owns the spectral engine, the
// four STFT channels (processed and unprocessed, left and right), the sample
// FIFOs, both parameter sets and every buffer of the audio road and the
// display.
//
// Threads: processBlock runs on the host's audio thread and takes no lock;
// parameters are plain floats written by the host and the editor on their own
// threads. The display arrays are read by the editor without a lock (a torn
// read only spoils one frame). The output peaks, which the audio thread
// writes for the window, and the display's band edges, which the window
// writes for the audio thread, are relaxed atomics.
class VerazOrezarozuviProcessor : public juce::AudioProcessor,
                                  public juce::ChangeBroadcaster
{
public:
    static constexpr int numDisplayPoints = 680;
    static constexpr int numDisplayCurves = 5; // dry, wet, diff, noise part, reverberation part
    using DisplayArray = std::array<double, numDisplayPoints>;

    // The processor-level parameters that the host sees after the set entries.
    static constexpr int byPassHostIndex = 30;
    static constexpr int outputGainHostIndex = 31;

    // Slots of setPresetName.
    static constexpr int presetSlotA = 44;
    static constexpr int presetSlotB = 45;

    VerazOrezarozuviProcessor();
    ~VerazOrezarozuviProcessor() override;

    //==============================================================================
    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int estimatedBlockSize) override;
    void releaseResources() override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    // The index-based host parameter interface. JUCE 7 marks these base-class
    // members deprecated; the host reaches them through one TavrikHostParameter
    // per index, which forwards here.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    const juce::String getInputChannelName (int channelIndex) const override;
    const juce::String getOutputChannelName (int channelIndex) const override;
    bool isInputChannelStereoPair (int index) const override;
    bool isOutputChannelStereoPair (int index) const override;

    int getNumParameters() override;
    const juce::String getParameterName (int index) override;
    float getParameter (int index) override;
    void setParameter (int index, float newValue) override;
    const juce::String getParameterText (int index) override;
    juce::String getParameterLabel (int index) const override;
    int getParameterNumSteps (int index) override;
    float getParameterDefaultValue (int index) override;
    bool isMetaParameter (int index) const override;
    using juce::AudioProcessor::getParameterName;
    using juce::AudioProcessor::getParameterText;
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    // Position of a band edge (ids 32, 33, 34 for "Band1" ... "Band3") as a
    // fraction of the displayed bin range, for the editor.
    float getNonAutomatableParamFloatValue (int id);
    // Slot 44: set A's preset path; slot 45: set B's; other slots: nothing.
    void setPresetName (int slot, juce::String path);

    // The preset path of set `slot` (0: A, any other: B), as a copy. A host
    // restores a state on a thread of its own while the window reads the
    // paths: a path is a string, and a string read while it is being
    // replaced is a crash, not a wrong value. So the paths are only read and
    // written under presetPathLock, taken briefly and never on the audio
    // thread.
    juce::String presetNameOf (int slot) const;

    // Counts the states restored: the window tells a restore from its own
    // changes by it.
    juce::uint32 stateRestoreCount() const noexcept { return restoredStates.load(); }

    // Copies the active set into the engine's parameter record (once per
    // block). With fewer than two input channels the engine runs the single
    // modes, whatever the set holds.
    void updateDspParam();

    // Preset files (slot 0: set A and its snapshot; any other slot: set B).
    // loadPresetFile reads the preset at an absolute path into the set (values
    // limited to their ranges, band edges from hertz and put in ascending
    // order, as a restored state's are) and then refreshes the set's
    // snapshot, also when the file cannot be read; it returns whether the
    // file was read (false: missing, not a preset-sized regular file, not
    // XML, truncated or unreadable, and the set's values are unchanged).
    // savePresetFile refreshes the active set's snapshot and writes the
    // active set to path, replacing an existing file only once the new one is
    // completely written; it returns whether the file was written.
    // setPresetParameter copies a set's values into its snapshot;
    // updatePresetParameters reads a preset into the snapshot alone and
    // returns whether it could (a file that cannot be read changes nothing).
    bool loadPresetFile (const juce::String& path, int slot);
    bool savePresetFile (const juce::String& path);
    void setPresetParameter (int slot);
    bool updatePresetParameters (const juce::String& path, int slot);

    // Band edges that construction loaded describe frequencies, not bins of
    // the configuration construction happens to use: until a state, a preset
    // or a grip gives a set edges of its own, each preparation places the
    // set's edges (and its snapshot's, where they agree) at those
    // frequencies for the prepared rate. keepBandEdges marks a set's edges as
    // given (slot 0: set A; any other slot: set B); from then on their bin
    // positions are kept as they are, whatever the rate.
    void keepBandEdges (int slot) noexcept;

    // No preset comes near this size; a larger file is not read.
    static constexpr juce::int64 maximumPresetFileBytes = 1 << 20;

    // The set that the host, the editor and the engine currently work with,
    // and its slot (0: set A, 1: set B): exactly 0 selects A, anything else B.
    ABparameters& activeSet() noexcept;
    const ABparameters& activeSet() const noexcept;
    int activeSlot() const noexcept { return abSelect == 0.0f ? 0 : 1; }

    //==============================================================================
    // Fields: configuration for the current sample rate.
    int hopSize = 512;
    int frameSize = 2048;
    int fftSize = 2048;
    int zeroPadding = 0;
    double currentSampleRate = 44100.0;
    int blockLength = 0;

    // Per-block and per-hop buffers, sized by prepareToPlay (n = N/2 + 1).
    std::vector<double> imagWetL, imagWetR, realWetL, realWetR;   // n
    std::vector<double> ioBufferL, ioBufferR;                     // 10 x hop
    std::vector<double> hopBufferL, hopBufferR;                   // hop
    std::vector<double> packedWetL, packedWetR;                   // N
    std::vector<double> hopOutWetL, hopOutWetR;                   // hop
    std::vector<double> packedDryL, packedDryR;                   // N
    std::vector<double> hopOutDryL, hopOutDryR;                   // hop
    std::vector<double> magDryMid, magDry, magWet, magDiff;       // n
    std::vector<double> noisePart, reverbPart;                    // N (n used)
    std::vector<double> hopOutDiffL, hopOutDiffR;                 // hop
    std::vector<double> realDryL, realDryR, imagDryL, imagDryR;   // n
    std::vector<double> levelScratch;                             // N
    std::vector<double> initialNoisePsd;                          // n
    double frameLevel = 0.0;
    std::vector<Ipp64fc> spectrumWetL, spectrumWetR, spectrumDryL, spectrumDryR; // N
    std::vector<Ipp64fc> spectrumDiff;                                           // N
    std::vector<Ipp64fc> maskComplex;                                            // n
    std::vector<Ipp64fc> drySum, dryMid, wetSum, wetMid, midDiff;                // n

    int parameterCount = ABparameters::count;
    int presetParamCount = 37;
    int hostParameterCount = 32;

    // Peak magnitudes of the last block, after the output gain, for the meter.
    RelaxedAtomic<float> outputPeakLeft { 0.0f };
    RelaxedAtomic<float> outputPeakRight { 0.0f };
    // The "Adapt" one-shot: set by a host write (possibly on the audio
    // thread), cleared by the read that reports it and by a state restore.
    std::atomic<bool> adaptTriggered { false };

    // Display: 680 points on a logarithmic axis from displayLowHz to displayHighHz.
    double displaySmoothing = 0.95;
    double displayLowHz = 40.0;
    double displayHighHz = 20000.0;
    double binLow = 1.8594104308390023;
    double binHigh = 929.7052154195011;
    double displayPointCount = 680.0;
    int numBins = 929;

    // The display arrays have a fixed size and live as long as the processor:
    // preparation only clears and refills them, so the editor may read them at
    // any time, even while a host prepares again on another thread.
    DisplayArray displayFrequencyAxis {};
    DisplayArray displaySoloMask {};
    std::array<DisplayArray, numDisplayCurves> displaySpectra {};
    std::array<DisplayArray, numDisplayCurves> previousDisplaySpectra {};
    DisplayArray displayScratch {};

    juce::String currentPresetPath;
    bool advancedWindowOpen = false;
    bool impulsiveSound = false;

    circularBuffer inputFifoL, inputFifoR, outputFifoL, outputFifoR;
    STFT_processing stftWetL, stftWetR, stftDryL, stftDryR;

    bool blockBypassed = false;
    float abSelect = 0.0f;   // exactly 0 selects set A, anything else set B

    DenoiseDereverberationProcessor engine;
    DenoiseDereverberationProcessor::userDspParameters dspParameters {};

    std::unique_ptr<ABparameters> parameterSetA, parameterSetB;
    std::unique_ptr<pluginParameter> byPassParam, outputGainParam, outputSwitchParam,
                                     outputMonitorModeParam, linkParam;
    float noiseSmoothing = 0.9f;

    // Values of each set as last loaded or saved (A, then B).
    std::array<std::vector<pluginParameter>, 2> presetSnapshot;

private:
    bool isPrepared() const noexcept { return ! ioBufferL.empty(); }

    // Sets binLow, binHigh, their whole bins and numBins from the display
    // limits, the FFT size and the sample rate.
    void updateDisplayBinRange();

    // The frequencies of the band edges that construction loaded, in whole
    // hertz, as a preset saved from the construction configuration would
    // hold them, and whether each set's edges are still those.
    void rememberConstructedBandEdges();
    void placeConstructedBandEdges();
    std::array<std::array<float, 3>, 2> constructedBandHertz {};
    std::array<std::atomic<bool>, 2> bandEdgesAsConstructed { { { true }, { true } } };

    // Stores the first presetParamCount attributes of a preset element into
    // the matching preset-stored records (a set or a snapshot).
    void applyPreset (const juce::XmlElement& preset, pluginParameter* records, size_t recordCount) const;

    // The record behind a host index (0 ... 37 of the active set, 30 and 31
    // the processor's own); null outside the table.
    pluginParameter* recordForHostIndex (int index);

    // The audio road for at most 8 hops of samples (see processBlock).
    void processSubBlock (juce::AudioBuffer<float>& buffer, int startSample, int numSamples,
                          bool bypassed, float& peakLeft, float& peakRight);
    void processHopMono (bool bypassed);
    void processHopStereo (bool bypassed);
    void estimateNoiseAndReverb (Ipp64fc* X);
    void applyCoherence();
    void smoothAndShapeGain (Ipp64fc* X);
    void applyBandSoloToDry (bool bypassed, Ipp64fc* spectrum);
    void updateDisplayCurve (int curve, double* magnitudes);
    void updateRemovedPartCurves (const double* unprocessedMagnitudes);
    void writeOutputHop (bool bypassed, bool stereo);

    std::array<std::vector<double>, 4> fifoStorage;   // storage of the four FIFOs

    // Guards the sets' preset paths and currentPresetPath (see presetNameOf).
    juce::CriticalSection presetPathLock;
    std::atomic<juce::uint32> restoredStates { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerazOrezarozuviProcessor)
};
