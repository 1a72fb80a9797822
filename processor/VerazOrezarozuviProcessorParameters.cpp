#include "VerazOrezarozuviProcessor.h"

#include <climits>
#include <cmath>

// The host parameter interface (32 indexes: the first 30 entries of the active
// set, then "ByPass" and "Output Gain") and the copy of the active set into the
// engine's record. Values cross the host boundary normalised to 0 ... 1; no
// mapping limits what it stores.

namespace
{
bool isSwitchIndex (int index)
{
    switch (index)
    {
        case ABparameters::denoiseMode:
        case ABparameters::dereverbMode:
        case ABparameters::processIntensity:
        case ABparameters::soloBand1:
        case ABparameters::soloBand2:
        case ABparameters::soloBand3:
        case ABparameters::soloBand4:
        case VerazOrezarozuviProcessor::byPassHostIndex:
            return true;
        default:
            return false;
    }
}

bool isRangeBandIndex (int index)
{
    return index >= ABparameters::rangeBand1 && index <= ABparameters::rangeBand4;
}

// A switch reads as on from 0.5 up (an undefined value counts as on).
float switchValue (float v)
{
    return (v >= 0.5f || std::isnan (v)) ? 1.0f : 0.0f;
}

// Whole-number conversions for the engine's selectors. An undefined value
// becomes 0 and a huge one the largest int, both of which every selector
// treats as "none of the choices".
int toInt (double x)
{
    if (std::isnan (x))
        return 0;

    if (x >= (double) INT_MAX)
        return INT_MAX;

    if (x <= (double) INT_MIN)
        return INT_MIN;

    return (int) x;
}
} // namespace

pluginParameter* VerazOrezarozuviProcessor::recordForHostIndex (int index)
{
    if (index == byPassHostIndex)
        return byPassParam.get();

    if (index == outputGainHostIndex)
        return outputGainParam.get();

    if (index >= 0 && index < ABparameters::count)
        return &activeSet().params[(size_t) index];

    return nullptr;
}

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

int VerazOrezarozuviProcessor::getNumParameters()
{
    return hostParameterCount;
}

const juce::String VerazOrezarozuviProcessor::getParameterName (int index)
{
    if (const auto* record = recordForHostIndex (index))
        return record->name;

    return {};
}

float VerazOrezarozuviProcessor::getParameter (int index)
{
    const auto* record = recordForHostIndex (index);

    if (record == nullptr)
        return 0.0f;

    const float v = record->value;

    if (isSwitchIndex (index))
        return switchValue (v);

    if (index == ABparameters::dereverb)
        return std::log10 (1.0f / (v + record->mapOffset) + 1.0f) / std::log10 (record->mapBase);

    if (isRangeBandIndex (index))
        return v;

    if (index == ABparameters::adapt)
    {
        // A one-shot: the first read after a request reports it and clears it.
        return adaptTriggered.exchange (false) ? 1.0f : 0.0f;
    }

    if (index == outputGainHostIndex)
    {
        const float decibels = 20.0f * std::log10 (v);
        return (float) std::pow (10.0, ((double) decibels - 3.3389) / 18.2358);
    }

    return (v - record->minValue) / record->range;
}

void VerazOrezarozuviProcessor::setParameter (int index, float newValue)
{
    auto* record = recordForHostIndex (index);

    if (record == nullptr)
        return;

    const float x = newValue;

    if (index == ABparameters::dereverb)
    {
        const float stepped = std::pow (record->mapBase, x) - 1.0f;
        record->value = (float) (1.0 / ((double) stepped + 1e-24) - (double) record->mapOffset);
    }
    else if (isRangeBandIndex (index))
    {
        record->value = x;
    }
    else if (index == ABparameters::adapt)
    {
        // A command: it restarts the noise estimate and never changes the value.
        if (x > 0.0f)
        {
            dspParameters.resetNoise = true;
            adaptTriggered = true;
        }
    }
    else if (index == outputGainHostIndex)
    {
        const float logX = std::log10 (x);
        record->value = (float) std::pow (10.0, (18.2358 * (double) logX + 3.3389) / 20.0);
    }
    else
    {
        record->value = x * record->range + record->minValue;
    }
}

const juce::String VerazOrezarozuviProcessor::getParameterText (int index)
{
    return juce::String ((double) getParameter (index), 2);
}

juce::String VerazOrezarozuviProcessor::getParameterLabel (int) const
{
    return {};
}

int VerazOrezarozuviProcessor::getParameterNumSteps (int index)
{
    switch (index)
    {
        case ABparameters::denoiseMode:
        case ABparameters::dereverbMode:
        case ABparameters::soloBand1:
        case ABparameters::soloBand2:
        case ABparameters::soloBand3:
        case ABparameters::soloBand4:
        case ABparameters::adapt:
        case byPassHostIndex:
            return 2;
        default:
            return juce::jmin (juce::AudioProcessor::getDefaultNumParameterSteps(), 256);
    }
}

// The current value, not the table default.
float VerazOrezarozuviProcessor::getParameterDefaultValue (int index)
{
    return getParameter (index);
}

bool VerazOrezarozuviProcessor::isMetaParameter (int index) const
{
    return index < ABparameters::count;
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

float VerazOrezarozuviProcessor::getNonAutomatableParamFloatValue (int id)
{
    const int entry = id - 2;

    if (entry < 0 || entry >= ABparameters::count)
        return 0.0f;

    const auto& record = activeSet().params[(size_t) entry];
    float x = (record.value - record.minValue) / record.range;

    const auto low = (float) binLow;
    const auto high = (float) binHigh;

    if (x < low)
        x = low;
    else if (x > high)
        x = high;

    return (float) (((double) x - binLow) / (double) (float) (binHigh - binLow));
}

void VerazOrezarozuviProcessor::setPresetName (int slot, juce::String path)
{
    auto* set = slot == presetSlotA ? parameterSetA.get() : slot == presetSlotB ? parameterSetB.get() : nullptr;

    if (set != nullptr)
    {
        const juce::ScopedLock lock (presetPathLock);
        currentPresetPath = path;
        set->presetName = path;
    }
}

juce::String VerazOrezarozuviProcessor::presetNameOf (int slot) const
{
    const juce::ScopedLock lock (presetPathLock);
    return (slot == 0 ? parameterSetA : parameterSetB)->presetName;
}

void VerazOrezarozuviProcessor::updateDspParam()
{
    const auto& p = activeSet().params;
    auto& rec = dspParameters;
    auto value = [&p] (int index) { return p[(size_t) index].value; };

    // The two-channel modes compare the channels; a mono input has nothing to
    // compare, and the window shows it in the single modes. The set keeps its
    // modes, so that a stereo session gets them back.
    const bool twoChannels = getTotalNumInputChannels() >= 2;

    rec.signalPath = toInt (std::round ((double) value (ABparameters::signalPath)));
    rec.parallelBalance = value (ABparameters::parallelBalance);
    rec.denoiseDualMode = twoChannels && value (ABparameters::denoiseMode) != 0.0f;
    rec.denoise = value (ABparameters::denoise);
    rec.denoiseDual = value (ABparameters::denoiseDual);
    rec.timeConstNoise = value (ABparameters::timeConstNoise);
    rec.noiseSmoothing = noiseSmoothing;
    rec.timeConstProc = value (ABparameters::timeConstProc);
    rec.denoiseType = toInt (std::trunc ((double) value (ABparameters::denoiseType)));
    rec.dereverbDualMode = twoChannels && value (ABparameters::dereverbMode) != 0.0f;
    rec.dereverb = value (ABparameters::dereverb);
    rec.timeConstRevLF = value (ABparameters::timeConstRevLF);
    rec.timeConstRevHF = value (ABparameters::timeConstRevHF);
    rec.dereverbDual = value (ABparameters::dereverbDual);
    rec.artifactControl = toInt (std::trunc ((double) value (ABparameters::artifactControl)));
    rec.artControlNorm = value (ABparameters::artControlNorm);
    rec.artControlImp = value (ABparameters::artControlImp);
    rec.processIntensity = value (ABparameters::processIntensity) != 0.0f;

    for (int i = 0; i < 3; ++i)
        rec.bandEdges[i] = value (ABparameters::band1 + i);

    bool anySolo = false;

    for (int i = 0; i < 4; ++i)
    {
        rec.intensityBand[i] = value (ABparameters::intensityBand1 + i);
        rec.rangeBand[i] = value (ABparameters::rangeBand1 + i);
        rec.soloBand[i] = value (ABparameters::soloBand1 + i);
        anySolo = anySolo || value (ABparameters::soloBand1 + i) != 0.0f;
    }

    // No band soloed means every band plays.
    if (! anySolo)
        for (auto& solo : rec.soloBand)
            solo = 1.0;
}
