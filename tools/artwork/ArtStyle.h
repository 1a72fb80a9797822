#pragma once

// The visual language every painter of the generator shares: the palette,
// the two DejaVu faces, and the few recurring shapes (panels, wells, button
// faces, LED bars, glows) that make the controls look like one product.

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace tavrik::artwork
{

namespace palette
{
    // Greys, darkest first.
    inline const juce::Colour shadow      { 0xff050607 };
    inline const juce::Colour well        { 0xff0b0c0e };
    inline const juce::Colour windowLow   { 0xff111316 };
    inline const juce::Colour windowHigh  { 0xff191c20 };
    inline const juce::Colour panelLow    { 0xff1a1d21 };
    inline const juce::Colour panelHigh   { 0xff22262b };
    // The header bar: flat, and about the colour the advanced panel has
    // round the Denoise Type button, because the text-button face (opaque,
    // shared by the preset button and that button) carries it round its box.
    inline const juce::Colour headerBar   { 0xff1d2024 };
    inline const juce::Colour faceLow     { 0xff1f2226 };
    inline const juce::Colour faceHigh    { 0xff2e3238 };
    inline const juce::Colour textDim     { 0xff6f7680 };
    inline const juce::Colour textMid     { 0xffa2a9b3 };
    inline const juce::Colour text        { 0xffc6ccd4 };
    inline const juce::Colour textBright  { 0xfff1f4f8 };

    // The smallest texts (scale numbers, end marks, axis labels): at least
    // 6:1 against every panel and well colour, since anti-aliasing at 10 px
    // takes a good part of the contrast away. textDim (3.3 to 4:1) is left
    // to hairlines and ticks.
    inline const juce::Colour textSmall = textMid;

    // One accent per section, of similar brightness so none dominates.
    inline const juce::Colour spectrum    { 0xff5bb8ff }; // band graph
    inline const juce::Colour denoise     { 0xffb584f2 }; // relates to the noise curve
    inline const juce::Colour dereverb    { 0xffa5d64e }; // relates to the reverb curve
    inline const juce::Colour signalPath  { 0xff2fd3be };
    inline const juce::Colour output      { 0xffffb23e };
    inline const juce::Colour artifact    { 0xffff7463 };
    inline const juce::Colour value       { 0xffcde3fb }; // shared controls: knobs, modes, advanced bars
    inline const juce::Colour bypass      { 0xffff4d4d };

    // Spectrum curve colours drawn by the display.
    inline const juce::Colour curveDry    { 0xffffff00 };
    inline const juce::Colour curveWet    { 0xffffc0cb };
    inline const juce::Colour curveDiff   { 0xffffa500 };
    inline const juce::Colour curveNoise  { 0xffaa55aa };
    inline const juce::Colour curveReverb { 0xff9acd32 };

    // Meter zones.
    inline const juce::Colour meterLow    { 0xff52d273 };
    inline const juce::Colour meterHigh   { 0xffffb23e };
    inline const juce::Colour meterOver   { 0xffff4d4d };
}

// The two faces of DejaVu Sans, loaded from their files so that the output
// does not depend on which font fontconfig would pick on this machine.
class ArtFonts
{
public:
    // Loads DejaVuSans.ttf and DejaVuSans-Bold.ttf from the folder. Returns an
    // error message, empty on success.
    static juce::String load (const juce::File& folder);
    static void release();

    static juce::Font regular (float height);
    static juce::Font bold (float height);
};

// The height of the smallest texts: scale numbers, end marks, axis labels.
inline constexpr float smallTextHeight = 10.0f;

enum class ButtonState { normal, hover, active };

// The whole of an image of the given size, as the painters draw into it.
inline juce::Rectangle<float> imageArea (int width, int height) { return { 0.0f, 0.0f, (float) width, (float) height }; }

// A section panel of the window: raised slab, dark outline, light top edge.
void drawPanel (juce::Graphics& g, juce::Rectangle<float> r, float radius = 5.0f);

// A section title: small accent pill, spaced capitals, hairline underneath.
void drawSectionTitle (juce::Graphics& g, juce::Rectangle<float> row, const juce::String& title,
                       juce::Colour accent, bool hairline = true);

// A recessed area (meter surround, diagram screen, plot).
void drawWell (juce::Graphics& g, juce::Rectangle<float> r, float radius = 3.0f);

// A push-button face in one of its three states, and the LED bar on it that
// says "on" in the section's accent: `width` wide, centred, 3 px above the
// face's bottom edge.
void drawButtonFace (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour accent,
                     ButtonState state, float radius = 3.0f);
void drawButtonLed (juce::Graphics& g, juce::Rectangle<float> r, float width, juce::Colour accent, ButtonState state);
juce::Colour labelColour (juce::Colour accent, ButtonState state);

// A complete labelled push button: face, LED bar along the bottom, label.
void drawLabelledButton (juce::Graphics& g, juce::Rectangle<float> r, const juce::String& label,
                         juce::Colour accent, ButtonState state, float fontHeight = 10.0f);

// Text with optional extra letter spacing (as a fraction of the height).
void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
               const juce::Font& font, juce::Colour colour,
               juce::Justification just = juce::Justification::centred, float tracking = 0.0f);

// Largest font of the given face whose text fits the width.
juce::Font fittedFont (const juce::String& text, float width, float maxHeight, bool bold, float tracking = 0.0f);

// A soft glow or shadow: the shape is painted into a scratch layer, blurred,
// and composited at the given opacity.
void drawBlurred (juce::Graphics& g, juce::Rectangle<int> area, float radius, float opacity,
                  const std::function<void (juce::Graphics&)>& paintShape);

// A small angled-arrow head pointing along (dx, dy) with its tip at (x, y).
juce::Path arrowHead (float x, float y, float dx, float dy, float length, float halfWidth);

} // namespace tavrik::artwork
