// Text labels drawn as images: the advanced panel's titles and captions, the
// display-toggle captions under the graph, and the balance bar's end labels.
// All have transparent backgrounds so they sit on whatever panel is behind.

#include "ArtRegistry.h"
#include "ArtStyle.h"

namespace tavrik::artwork
{

namespace
{
    // A block title of the advanced panel: centred spaced capitals in the
    // section colour over a hairline that fades out to both sides.
    void paintBlockTitle (juce::Graphics& g, int w, int h, const juce::String& text, juce::Colour accent)
    {
        const float lineY = (float) h - 1.5f;
        const auto textArea = juce::Rectangle<float> (0.0f, 0.0f, (float) w, lineY - 1.0f);
        const auto font = fittedFont (text, (float) w - 4.0f, 11.0f, true, 0.18f);
        const auto colour = accent.interpolatedWith (palette::textBright, 0.25f);

        drawBlurred (g, textArea.toNearestInt(), 3.0f, 0.45f, [=] (juce::Graphics& lg)
        {
            drawText (lg, text, textArea, font, accent, juce::Justification::centred, 0.18f);
        });
        drawText (g, text, textArea, font, colour, juce::Justification::centred, 0.18f);

        const float mid = (float) w * 0.5f;
        g.setGradientFill (juce::ColourGradient (accent.withAlpha (0.6f), mid, lineY,
                                                 accent.withAlpha (0.0f), 0.0f, lineY, true));
        g.fillRect (juce::Rectangle<float> (2.0f, lineY, (float) w - 4.0f, 1.0f));
    }

    void paintCaption (juce::Graphics& g, int w, int h, const juce::String& text, juce::Colour colour,
                       juce::Justification just = juce::Justification::centred)
    {
        const auto font = fittedFont (text, (float) w - 1.0f, 9.5f, false, 0.06f);
        drawText (g, text, imageArea (w, h), font, colour, just, 0.06f);
    }

    // The small end marks next to a bar: "fast", "slow", "min", "max". They
    // use the whole image: "min" at the small-text height needs 16 of its 17
    // columns.
    void paintEndMark (juce::Graphics& g, int w, int h, const juce::String& text, juce::Justification just)
    {
        drawText (g, text, imageArea (w, h), ArtFonts::regular (smallTextHeight), palette::textSmall, just);
    }

    void paintTwoLines (juce::Graphics& g, int w, int h, const juce::String& first, const juce::String& second)
    {
        const float half = (float) h * 0.5f;
        const auto font = fittedFont (first.length() > second.length() ? first : second, (float) w - 1.0f, 9.0f, false, 0.06f);
        drawText (g, first, { 0.0f, 0.0f, (float) w, half }, font, palette::textMid, juce::Justification::centredLeft, 0.06f);
        drawText (g, second, { 0.0f, half, (float) w, half }, font, palette::textMid, juce::Justification::centredLeft, 0.06f);
    }

    // Regular rather than bold, so that "REVERB" reaches the small-text
    // height in its 42 px.
    void paintToggleCaption (juce::Graphics& g, int w, int h, const juce::String& text)
    {
        drawText (g, text, imageArea (w, h).withTrimmedLeft (3.0f), ArtFonts::regular (smallTextHeight), palette::textSmall,
                  juce::Justification::centredLeft, 0.06f);
    }

    // The balance bar's ends, outside the bar itself: denoise on the left,
    // dereverb on the right, each in its section's colour.
    void paintBalanceEnds (juce::Graphics& g, int w, int h)
    {
        const auto font = fittedFont ("DN", 14.0f, smallTextHeight, true);
        drawText (g, "DN", { 0.0f, 0.0f, 14.0f, (float) h }, font, palette::denoise, juce::Justification::centredLeft);
        drawText (g, "DR", { (float) w - 14.0f, 0.0f, 14.0f, (float) h }, font, palette::dereverb, juce::Justification::centredRight);
    }

    void addCaption (ArtRegistry& r, const char* path, const juce::String& text, juce::Colour colour = palette::textMid)
    {
        r.add (path, [text, colour] (juce::Graphics& g, int w, int h) { paintCaption (g, w, h, text, colour); });
    }

    void addEndMark (ArtRegistry& r, const char* path, const juce::String& text, juce::Justification just)
    {
        r.add (path, [text, just] (juce::Graphics& g, int w, int h) { paintEndMark (g, w, h, text, just); });
    }

    void addTitle (ArtRegistry& r, const char* path, const juce::String& text, juce::Colour accent)
    {
        r.add (path, [text, accent] (juce::Graphics& g, int w, int h) { paintBlockTitle (g, w, h, text, accent); });
    }

    void addToggleCaption (ArtRegistry& r, const char* path, const juce::String& text)
    {
        r.add (path, [text] (juce::Graphics& g, int w, int h) { paintToggleCaption (g, w, h, text); });
    }
}

void addLabelArt (ArtRegistry& r)
{
    const auto right = juce::Justification::centredRight;
    const auto left = juce::Justification::centredLeft;

    // Denoise block.
    addTitle (r, "denoise/advanced/labelDenoise.png", "DENOISE", palette::denoise);
    addCaption (r, "denoise/advanced/labelNoise.png", "NOISE TIME CONSTANT");
    addCaption (r, "denoise/advanced/labelProces.png", "PROCESSING TIME CONSTANT");
    addEndMark (r, "denoise/advanced/fastNoise.png", "fast", right);
    addEndMark (r, "denoise/advanced/fastProc.png", "fast", right);
    addEndMark (r, "denoise/advanced/slowNoise.png", "slow", left);
    addEndMark (r, "denoise/advanced/slowProc.png", "slow", left);

    // Dereverb block.
    addTitle (r, "dereverb/advanced/labelDerev.png", "DEREVERB", palette::dereverb);
    addCaption (r, "dereverb/advanced/label.png", "REVERB TIME CONSTANTS");
    addCaption (r, "dereverb/advanced/labelLF.png", "LF", palette::dereverb);
    addCaption (r, "dereverb/advanced/labelHF.png", "HF", palette::dereverb);
    addEndMark (r, "dereverb/advanced/fastLF.png", "fast", right);
    addEndMark (r, "dereverb/advanced/fastHF.png", "fast", right);
    addEndMark (r, "dereverb/advanced/slowLF.png", "slow", left);
    addEndMark (r, "dereverb/advanced/slowHF.png", "slow", left);

    // Artifact block.
    addTitle (r, "artifactControl/advanced/labelArtifact.png", "ARTIFACT CONTROL", palette::artifact);
    addCaption (r, "artifactControl/advanced/mnr.png", "MUSICAL NOISE REDUCTION");
    addCaption (r, "artifactControl/advanced/procintens.png", "PROCESS INTENSITY");
    addEndMark (r, "artifactControl/advanced/min.png", "min", right);
    addEndMark (r, "artifactControl/advanced/max.png", "max", left);
    r.add ("artifactControl/advanced/impuls.png", [] (juce::Graphics& g, int w, int h)
    {
        paintTwoLines (g, w, h, "IMPULSIVE", "SOUND");
    });

    // Captions of the display toggles under the graph.
    addToggleCaption (r, "indications/noiseLabel.png", "NOISE");
    addToggleCaption (r, "indications/reverbLabel.png", "REVERB");
    addToggleCaption (r, "indications/fusionLabel.png", "DIFF");
    addToggleCaption (r, "indications/dryLabel.png", "DRY");
    addToggleCaption (r, "indications/wetLabel.png", "WET");

    r.add ("signalPath/PARALLEL/parallelLabel.png", paintBalanceEnds);
}

} // namespace tavrik::artwork
