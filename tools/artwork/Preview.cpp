/*
 * Builds review images of the plug-in window from a generated image set: two full-window pictures
 * showing different control states, and an atlas of every small image. A Sheet pairs the Graphics
 * being drawn with the path-to-image map and offers four ways to place an image: at native size,
 * stretched to a rectangle, as one frame of a vertical film strip, or inside a clipped, shifted
 * component area. The draw functions below each mimic one part of the window, placing images at
 * the rectangles from the layout namespace. composePreview paints the background first, then the
 * header, graph, signal path, knob sections, output and the advanced panel to the right of the
 * window, so later parts overlap earlier ones.
 */
#include "Preview.h"

#include "ArtStyle.h"
#include "ArtworkInventory.h"
#include "WindowLayout.h"

#include <cmath>
#include <vector>

namespace tavrik::artwork
{

namespace
{
    using namespace layout;

    // Holds references only, so a Sheet must not outlive the Graphics or the image set it is
    // given.
    struct Sheet
    {
        juce::Graphics& g;
        const ImageSet& images;

        const juce::Image& img (const std::string& path) const
        {
            // Returned for any path the set lacks, so lookups always yield a usable reference: a
            // null image rather than a dangling one.
            static const juce::Image none;
            auto it = images.find (path);
            return it == images.end() ? none : it->second;
        }

        // Runs the drawing inside a component's bounds, clipped like the
        // component would be.
        template <typename Fn>
        void inside (juce::Rectangle<int> bounds, float alpha, Fn&& fn) const
        {
            // Restores clip, origin and opacity when fn returns, so nested inside() calls combine
            // their clips and origins and then unwind in order.
            juce::Graphics::ScopedSaveState save (g);
            // The clip is reduced before the origin moves, so bounds are taken in the caller's
            // coordinates. Afterwards fn draws relative to the component's top-left corner, and
            // anything outside it is cut off.
            g.reduceClipRegion (bounds);
            g.setOrigin (bounds.getPosition());
            g.setOpacity (alpha);
            fn();
        }

        void natural (const std::string& path, int x, int y, float alpha = 1.0f) const
        {
            const auto& i = img (path);
            juce::Graphics::ScopedSaveState save (g);
            g.setOpacity (alpha);
            g.drawImageAt (i, x, y);
        }

        void stretched (const std::string& path, juce::Rectangle<int> r, float alpha = 1.0f) const
        {
            const auto& i = img (path);
            juce::Graphics::ScopedSaveState save (g);
            g.setOpacity (alpha);
            // The whole source image is scaled into r, so images drawn at r's own size are not
            // resampled.
            g.drawImage (i, r.getX(), r.getY(), r.getWidth(), r.getHeight(), 0, 0, i.getWidth(), i.getHeight());
        }

        void frame (const std::string& strip, juce::Rectangle<int> dest, float v, float alpha = 1.0f) const
        {
            const auto& s = img (strip);
            // Strips are square frames stacked vertically, so the frame count is height divided by
            // width; the jmax guards against dividing by zero for a missing image.
            const int count = s.getHeight() / juce::jmax (1, s.getWidth());
            const int side = count > 0 ? s.getHeight() / count : 0;
            // The value picks a frame by truncation and is clamped to the last one. With 128
            // frames, v = 0.6 gives index 76 (76.8 truncated) and v = 1 gives 128, clamped to 127.
            const int index = juce::jlimit (0, juce::jmax (0, count - 1), (int) ((double) count * v));
            juce::Graphics::ScopedSaveState save (g);
            g.setOpacity (alpha);
            g.drawImage (s, dest.getX(), dest.getY(), dest.getWidth(), dest.getHeight(), 0, index * side, s.getWidth(), side);
        }
    };

    // The advanced-panel bar look (101 x 17 component).
    void drawBar (const Sheet& s, juce::Rectangle<int> bounds, double v, float alpha)
    {
        const auto& base = s.img ("dereverb/advanced/sliderBase.png");
        const auto& led = s.img ("dereverb/advanced/sliderLed.png");
        s.inside (bounds, alpha, [&]
        {
            // The base is drawn 2 px down within the 101 x 17 component, leaving room for the
            // handle above it.
            s.g.drawImageAt (base, 0, 2);
            // The lit strip starts 4 px in and 4 px down, and its drawn width grows in proportion
            // to v.
            s.g.drawImage (led, 4, 4, (int) (v * led.getWidth()), led.getHeight(), 6, 0, led.getWidth(), led.getHeight());
            // The handle's left edge travels from 0 to the base width less 18 as v goes from 0 to
            // 1.
            s.g.drawImageAt (s.img ("dereverb/advanced/sliderKnob.png"), (int) (v * (base.getWidth() - 18)), 0);
        });
    }

    // The bipolar balance bar (102 x 26 component).
    void drawBalance (const Sheet& s, juce::Rectangle<int> bounds, double v)
    {
        const auto& base = s.img ("signalPath/PARALLEL/sliderBase.png");
        const auto& knob = s.img ("signalPath/PARALLEL/sliderKnob.png");
        const auto& led = s.img ("signalPath/PARALLEL/sliderLed.png");
        const auto& mid = s.img ("signalPath/PARALLEL/ledMiddle.png");
        const int w = bounds.getWidth(), h = bounds.getHeight();

        s.inside (bounds, 1.0f, [&]
        {
            s.g.drawImage (base, 0, 0, w, h, 0, 0, base.getWidth(), base.getHeight());
            // The lit strip sits a third of the way down the base, plus 2 px; the handle goes 4 px
            // higher.
            const int ledY = base.getHeight() / 3 + 2;

            // Up to 0.55 the lit strip runs from just right of the handle towards the centre, and
            // the middle LED ends at the centre line. With w = 102 and v = 0.3 (as in the
            // preview), the strip is 0.7 · 51 ≈ 35.7 px less the handle width.
            if (v <= 0.55)
            {
                s.g.drawImage (led, (int) (v * (base.getWidth() / 2) + knob.getWidth()), ledY,
                               (int) ((w / 2) * (1.0 - v) - knob.getWidth()), led.getHeight(),
                               0, 0, led.getWidth(), led.getHeight());
                s.g.drawImageAt (mid, w / 2 - mid.getWidth(), ledY);
            }
            else
            {
                // Above 0.55 the lit part starts at the centre line and grows with v; when the
                // computed width is not positive, nothing is drawn.
                const int lw = (int) (v * led.getWidth() - 32);

                if (lw > 0)
                    s.g.drawImage (led, w / 2, ledY, lw, led.getHeight(), led.getWidth() / 2, 0, led.getWidth(), led.getHeight());
            }

            // The handle's left edge moves across the component width less the handle's own width.
            s.g.drawImageAt (knob, (int) (v * (w - knob.getWidth())), base.getHeight() / 3 - 2);
        });
    }

    void drawFader (const Sheet& s, double v)
    {
        const auto& track = s.img ("output/volumeSlider.png");
        const auto& led = s.img ("output/volumeLed.png");
        const auto& start = s.img ("output/volumeLedStart.png");
        const auto& knob = s.img ("output/volumeKnob.png");

        s.inside (outputFader, 1.0f, [&]
        {
            s.g.drawImageAt (track, 0, 0);
            // v is measured from the top: the lit part begins v of the way down the LED image
            // (plus 9 px) and fills the rest. v = 0.344 leaves the top 34.4% unlit.
            s.g.drawImage (led, 0, (int) (9 + v * led.getHeight()), led.getWidth(), (int) ((1.0 - v) * led.getHeight()),
                           0, 0, led.getWidth(), led.getHeight());
            // The bottom LED is pinned 9 px above the track's bottom, whatever the value.
            s.g.drawImageAt (start, 0, track.getHeight() - 9 - start.getHeight());
            // The knob top follows the start of the lit part, 9 px above it, clamped to between -1
            // and 9 px below the LED's height.
            const double top = juce::jlimit (-1.0, (double) led.getHeight() + 9.0, v * led.getHeight() - 9.0);
            s.g.drawImageAt (knob, 0, (int) top);
        });
    }

    void drawMeter (const Sheet& s, int left, int right)
    {
        const auto& base = s.img ("output/base.png");
        const auto& lit = s.img ("output/l.png");
        const auto& start = s.img ("output/ledStart.png");

        s.inside (levelMeter, 1.0f, [&]
        {
            // The second channel sits 9 px right of the first column.
            const int xs[] = { 0, 9 + base.getWidth() };
            const int levels[] = { left, right };

            for (int c = 0; c < 2; ++c)
            {
                const int x = xs[c];
                const float level = (float) levels[c];
                s.g.drawImageAt (base, x, 0);

                // Above 3 dB the meter's law would ask for more than the column holds (3 dB
                // already gives 10² = 100 px against a 95 px column), so the whole lit column is
                // drawn.
                if (level > 3.0f)
                {
                    s.g.drawImage (lit, x, 0, lit.getWidth(), base.getHeight(), 0, 0, lit.getWidth(), base.getHeight());
                }
                else if (level > -50.0f)
                {
                    // The meter's law from level to lit height: -8 dB gives 10^(37/24) ≈ 35 px,
                    // -14 dB ≈ 20 px, -3 dB ≈ 56 px and 2 dB ≈ 91 px.
                    const float height = std::pow (10.0f, (level + 45.0f) / 24.0f);
                    // Both the source and the destination are shifted by the lit height, so the
                    // bottom part of the lit image lines up with the same rows of the base.
                    s.g.drawImage (lit, x, (int) (base.getHeight() - height), lit.getWidth(), base.getHeight(),
                                   0, (int) (lit.getHeight() - height), lit.getWidth(), base.getHeight());
                    // At -50 dB and below, neither this LED nor the lit part is drawn, leaving the
                    // unlit base only.
                    s.g.drawImageAt (start, x, base.getHeight() - start.getHeight());
                }
            }
        });
    }

    void drawBubble (const Sheet& s, juce::Rectangle<int> bounds, const juce::String& title, const juce::String& value)
    {
        s.stretched ("tooltip.png", bounds);
        const auto b = bounds.toFloat();
        // Title rows 7..16 and value rows 23..33 fall on either side of the separator that the
        // bubble image has at row 19.
        drawText (s.g, title, { b.getX(), b.getY() + 7.0f, b.getWidth(), 10.0f }, ArtFonts::bold (11.0f), juce::Colours::snow);
        drawText (s.g, value, { b.getX(), b.getY() + 23.0f, b.getWidth(), 11.0f }, ArtFonts::regular (11.0f), juce::Colours::snow);
    }

    // A made-up spectrum, drawn the way the display draws its curves.
    void drawCurve (const Sheet& s, juce::Colour colour, float level, float tilt, float seed)
    {
        s.inside (psdGraph, 1.0f, [&]
        {
            s.g.setColour (colour);
            auto row = [&] (int i)
            {
                // Column i of the 680 px wide graph maps to t from 0 to 1. The level minus a
                // linear tilt, plus three sine ripples shifted by the seed, gives a dB value.
                const float t = (float) i / 680.0f;
                const float db = level - tilt * t + 6.0f * std::sin (t * 23.0f + seed) + 3.0f * std::sin (t * 71.0f + seed * 2.0f)
                                 + 2.0f * std::sin (t * 173.0f + seed * 3.0f);
                // dB to row: 10 dB gives row 0 and -90 dB gives row 197. For example, -40 dB gives
                // 197 · 50 / 100 = 98.5, rounded to 99.
                return std::round (197.0f * (10.0f - db) / 100.0f);
            };

            // Stops at 679 so that row(i + 1) stays on the graph's last column.
            for (int i = 0; i < 679; ++i)
            {
                const float a = row (i), b = row (i + 1);
                s.g.fillRect (juce::Rectangle<float> ((float) i, a, 1.0f, 1.0f));
                // Each column also gets a vertical run to the next column's row, so steep slopes
                // stay a connected line instead of scattered dots.
                if (b > a) s.g.fillRect (juce::Rectangle<float> ((float) i, a, 1.0f, b - a));
                if (a > b) s.g.fillRect (juce::Rectangle<float> ((float) i, b, 1.0f, a - b));
            }
        });
    }

    void drawBandGraph (const Sheet& s, int variant)
    {
        s.natural ("spectrum/metrics.png", metricsImage.getX(), metricsImage.getY());

        // Variant 0 shows the dry and wet curves; variant 1 shows noise, reverb and difference.
        if (variant == 0)
        {
            drawCurve (s, palette::curveDry, -28.0f, 30.0f, 0.3f);
            drawCurve (s, palette::curveWet, -40.0f, 28.0f, 1.1f);
        }
        else
        {
            drawCurve (s, palette::curveNoise, -52.0f, 15.0f, 2.0f);
            drawCurve (s, palette::curveReverb, -47.0f, 25.0f, 3.1f);
            drawCurve (s, palette::curveDiff, -36.0f, 22.0f, 0.7f);
        }

        // Grip x positions in graph coordinates; the four band areas lie between them, and each
        // band has its own value.
        const float grips[] = { 150.0f, 330.0f, 480.0f };
        const double ranges[] = { 0.32, 0.55, 0.7, 0.25 };
        const auto& mask = s.img ("spectrum/hoverMask.png");
        const auto& badge = s.img ("spectrum/dbLabel.png");

        for (int band = 0; band < 4; ++band)
        {
            const int g1 = (int) grips[0], g2 = (int) grips[1], g3 = (int) grips[2];
            juce::Rectangle<int> r;

            switch (band)
            {
                // Each band starts 15 px past the grip before it. With grips at 150, 330 and 480,
                // the bands are x 0 w 161, x 165 w 172, x 345 w 142 and x 495 w 200.
                case 0: r = { 0, 20, g1 + 11, 180 }; break;
                case 1: r = { g1 + 15, 20, g2 - g1 - 8, 180 }; break;
                case 2: r = { g2 + 15, 20, g3 - g2 - 8, 180 }; break;
                default: r = { g3 + 15, 20, 680 - g3, 180 }; break;
            }

            const double v = ranges[band];
            const int w = r.getWidth(), h = r.getHeight();
            // The level line's row, from the bottom of the 180 px band: v = 0.32 gives 180 − 57.6
            // = 122.4, truncated to 122.
            const int lineY = (int) (h - v * h);

            s.inside (r + psdGraph.getPosition(), 1.0f, [&]
            {
                s.g.setColour (juce::Colours::white);
                s.g.fillRect (0, lineY, w, 1);
                const int mh = (int) (mask.getHeight() - (h - v * h));
                // The hover mask is drawn from the level line downwards, so the area under the
                // line is shaded.
                s.g.drawImage (mask, 0, lineY, w, mh, 0, lineY, badge.getWidth(), mh);

                // Only band 1 shows the dB badge, centred on the band width and vertically on the
                // level line.
                if (band == 1)
                {
                    const int bx = (int) (w * 0.5 - badge.getWidth() / 2);
                    const int by = (int) ((h - v * h) - badge.getHeight() / 2);
                    s.g.drawImageAt (badge, bx, by);
                    s.g.setColour (juce::Colours::snow);
                    s.g.setFont (ArtFonts::bold (12.0f));
                    s.g.drawText ("45%", juce::Rectangle<int> (bx, (int) ((h - v * h) - badge.getHeight() / 2 + 2), 35, 9),
                                  juce::Justification::bottomRight, true);
                }
            });
        }

        for (int k = 0; k < 3; ++k)
        {
            const auto grip = juce::Rectangle<int> ((int) grips[k], 0, 22, 198) + psdGraph.getPosition();
            s.inside (grip, 1.0f, [&]
            {
                // In variant 1 the middle grip is drawn light, as the one in use; the others are
                // grey.
                s.g.setColour (k == 1 && variant == 1 ? juce::Colour (0xfff5f5f5) : juce::Colour (0xff808080));
                s.g.drawLine (11.0f, 0.0f, 12.0f, 198.0f, 3.0f);
            });
        }

        for (int band = 0; band < 4; ++band)
        {
            // The first band's knob sits at x 7; the others sit 32 px past the grip before them
            // (182, 362, 512).
            const int x = band == 0 ? 7 : (int) (32 + grips[band - 1]);
            const auto knob = juce::Rectangle<int> (x, 0, 76, 22) + psdGraph.getPosition();
            const float values[] = { 0.5f, 0.8f, 0.35f, 1.0f };
            s.inside (knob, 1.0f, [&]
            {
                // The 26 px frame is drawn into a 22 px high component, so the clip cuts off its
                // bottom rows.
                s.frame ("spectrum/spectrumKnob.png", { 0, 0, 26, 26 }, values[band]);

                // Band 1 always shows its percentage; in variant 1 every band does. The value is
                // truncated to a whole percent.
                if (band == 1 || variant == 1)
                    drawText (s.g, juce::String ((int) (values[band] * 100)) + " %", { 26.0f, 5.0f, 50.0f, 20.0f },
                              ArtFonts::bold (12.0f), juce::Colours::white);
            });

            const int sx = band == 0 ? 10 : (int) (25 + grips[band - 1]);
            const auto solo = juce::Rectangle<int> (sx, 179, 20, 20) + metricsImage.getPosition();
            // Band 2's solo button is shown active and, in variant 1, band 3's is hovered.
            const char* soloImage = band == 2 ? "spectrum/active.png" : (band == 3 && variant == 1 ? "spectrum/hover.png" : "spectrum/normal.png");
            s.inside (solo, 1.0f, [&] { s.g.drawImageAt (s.img (soloImage), 5, 5); });
        }

        // Display toggles and their captions.
        const char* onImages[] = { "indications/noiseBut.png", "indications/reverbBut.png", "indications/fusionBut.png",
                                   "indications/dryBut.png", "indications/wetBut.png" };
        const char* labels[] = { "indications/noiseLabel.png", "indications/reverbLabel.png", "indications/fusionLabel.png",
                                 "indications/dryLabel.png", "indications/wetLabel.png" };
        // Variant 0 turns on dry and wet; variant 1 turns on noise, reverb and diff. Any toggle
        // that is off shares the one off image.
        const bool on0[] = { false, false, false, true, true };
        const bool on1[] = { true, true, true, false, false };

        for (int i = 0; i < 5; ++i)
        {
            const bool on = variant == 0 ? on0[i] : on1[i];
            s.stretched (on ? onImages[i] : "indications/indicOff.png", { indicatorX[i], indicatorY, 40, 14 });
            s.stretched (labels[i], indicatorLabels[i]);
        }

        s.stretched (variant == 0 ? "buttons/linkNorm.png" : "buttons/linkAct.png", linkButton);
        s.stretched (variant == 0 ? "indications/advancedActv.png" : "indications/advancedHvr.png", advancedButton);
    }

    void drawHeader (const Sheet& s, int variant)
    {
        s.stretched ("header/tavrikBtn.png", aboutButton);
        // The bypass image is drawn at its natural size, 1 px right and 3 px below the button's
        // corner.
        s.natural (variant == 0 ? "header/byPassNormal.png" : "header/byPassActive.png", bypassButton.getX() + 1, bypassButton.getY() + 3);
        s.stretched (variant == 0 ? "ab/activeA.png" : "ab/activeB.png", abButton);
        s.stretched (variant == 0 ? "combo box/normal.png" : "combo box/hover.png", presetButton);
        // The longest factory preset, modified, in the other states' picture.
        drawText (s.g, variant == 0 ? "Default" : "Field Recording Strong*", presetButton.toFloat(), ArtFonts::regular (14.0f),
                  juce::Colours::white);
        // Each header image is stretched to its layout rectangle; the variant picks between the
        // A/B, preset, logo and help states.
        s.stretched ("header/compName.png", companyButton);

        s.stretched ("qn/quenlor.png", strip);
        s.stretched (variant == 0 ? "qn/Logo.png" : "qn/LogoClicked.png", logoButton);
        s.stretched (variant == 0 ? "qn/HelpIcon.png" : "qn/HelpIconClicked.png", helpButton);
    }

    void drawSignalPath (const Sheet& s, int variant)
    {
        const char* normal[] = { "signalPath/DN/dnBtnNormal.png", "signalPath/DR/derevBtnNormal.png",
                                 "signalPath/CASCADE/cascadeBtnNormal.png", "signalPath/PARALLEL/parallelBtnNormal.png" };
        const char* hover[] = { "signalPath/DN/dnBtnHover.png", "signalPath/DR/derevBtnHover.png",
                                "signalPath/CASCADE/cascadeBtnHover.png", "signalPath/PARALLEL/parallelBtnHover.png" };
        const char* active[] = { "signalPath/DN/dnBtnActive.png", "signalPath/DR/derevBtnActive.png",
                                 "signalPath/CASCADE/cascadeBtnActive.png", "signalPath/PARALLEL/parallelBtnActive.png" };
        // Variant 0 selects the parallel path with cascade hovered; variant 1 selects denoise with
        // dereverb hovered. A selected button shows active even when it is also the hovered one.
        const int selected = variant == 0 ? 3 : 0;
        const int hovered = variant == 0 ? 2 : 1;

        for (int i = 0; i < 4; ++i)
            s.stretched (i == selected ? active[i] : (i == hovered ? hover[i] : normal[i]), pathButtons[i]);

        // Only the selected path shows its extra graphic: for parallel, its diagram, end labels
        // and balance bar at 0.3.
        if (variant == 0)
        {
            s.stretched ("signalPath/PARALLEL/parallelActive.png", parallelImage);
            s.stretched ("signalPath/PARALLEL/parallelLabel.png", parallelLabel);
            drawBalance (s, parallelSlider, 0.3);
        }
        else
        {
            s.stretched ("signalPath/DN/dnActive.png", denoiseImage);
        }
    }

    void drawKnobSection (const Sheet& s, int offset, float alpha, bool dual, bool hover, float v, float dualV, bool adapt, int variant)
    {
        // The single and dual buttons are chosen from their own layout entries, while every other
        // rectangle is shifted right by offset with at(); offset 0 is the denoise section.
        const auto singleButton = offset == 0 ? denoiseSingle : dereverbSingle;
        const auto dualButton = offset == 0 ? denoiseDual : dereverbDual;
        auto at = [offset] (juce::Rectangle<int> r) { return r.translated (offset, 0); };
        // Drawn in order: plate, then the dual ring, then the main knob, so the knob covers the
        // ring's transparent centre and the plate shows only where neither covers it.
        s.stretched ("knob/single knob base.png", at (knobBase), alpha);

        if (dual)
            s.inside (at (dualKnob), alpha, [&] { s.frame (hover ? "knob/dualKnobHover.png" : "knob/dualKnobNormal.png", { 2, 0, 160, 160 }, dualV); });

        s.frame (hover ? "knob/singleKnobHover.png" : "knob/singleKnobNormal.png", at (knob), v, alpha);

        s.stretched (dual ? "buttons/singleNormal.png" : "buttons/singleActive.png", singleButton, alpha);
        // With dual on, the dual button shows active and the single one normal; otherwise single
        // is active, and dual shows hovered in variant 1.
        s.stretched (dual ? "buttons/dualActive.png" : (variant == 1 ? "buttons/dualHover.png" : "buttons/dualNormal.png"), dualButton, alpha);

        if (adapt)
            s.natural (variant == 0 ? "denoise/adaptNrml.png" : "denoise/adaptActv.png", adaptButton.getX() + 1, adaptButton.getY() + 3, alpha);
    }

    void drawOutput (const Sheet& s, int variant)
    {
        drawFader (s, 0.344);
        s.stretched ("output/clip.png", clipLeft);
        // In variant 1 the right clip lamp is lit and the left one stays off.
        s.stretched (variant == 0 ? "output/clip.png" : "output/clipOn.png", clipRight);
        // Left and right meter levels in dB: -8 and -14 in variant 0, 2 and -3 in variant 1.
        drawMeter (s, variant == 0 ? -8 : 2, variant == 0 ? -14 : -3);

        const char* names[] = { "in", "out", "diff", "stereo", "left", "right" };
        // Two buttons are on in each picture, one per group: out and stereo in variant 0, in and
        // left in variant 1; diff is hovered in variant 1.
        const int selected[] = { variant == 0 ? 1 : 0, variant == 0 ? 3 : 4 };

        for (int i = 0; i < 6; ++i)
        {
            const bool on = i == selected[0] || i == selected[1];
            const bool hover = variant == 1 && i == 2;
            // File names are built from the button name and state, for example
            // "output/diffHover.png".
            s.stretched ("output/" + std::string (names[i]) + (on ? "Active.png" : (hover ? "Hover.png" : "Normal.png")), outputButtons[i]);
        }

        s.natural (variant == 0 ? "artifactControl/artifactOn.png" : "artifactControl/artifactOff.png",
                   artifactToggle.getX() + 2, artifactToggle.getY() + 2);
    }

    void drawAdvancedPanel (const Sheet& s, int variant)
    {
        const int W = windowWidth;
        // The panel image goes to the right of the window, at x = windowWidth; every panel element
        // below is shifted by W.
        s.natural ("bgAdvanced.png", W, 0);
        s.inside ({ W, 0, panelWidth, windowHeight }, 1.0f, [&]
        {
            // The outer inside() moves the origin to the panel, so closeButton is given in panel
            // coordinates; the inner call then clips to the button.
            s.inside (closeButton, 1.0f, [&] { s.g.drawImageAt (s.img (variant == 0 ? "buttons/advanceNormal.png" : "buttons/advancedHover.png"), 0, 0); });
        });

        auto label = [&] (const std::string& path, juce::Rectangle<int> block, int x, int y, float alpha)
        {
            const auto& i = s.img (path);
            // Places an image at its native size at an offset within a block. Only x is shifted by
            // W; block y values are used as they stand.
            s.stretched (path, { W + block.getX() + x, block.getY() + y, i.getWidth(), i.getHeight() }, alpha);
        };

        const float dnAlpha = 1.0f;
        // In variant 1 the dereverb and artifact blocks are drawn at 10% opacity.
        const float drAlpha = variant == 0 ? 1.0f : 0.1f;
        const float artAlpha = variant == 0 ? 1.0f : 0.1f;
        const bool procRow = variant == 1;

        label ("denoise/advanced/labelDenoise.png", denoiseBlock, 38, 14, dnAlpha);
        label ("denoise/advanced/labelNoise.png", denoiseBlock, 23, 46, dnAlpha);
        label ("denoise/advanced/fastNoise.png", denoiseBlock, 11, 69, dnAlpha);
        label ("denoise/advanced/slowNoise.png", denoiseBlock, 133, 69, dnAlpha);
        drawBar (s, { W + 32, 30 + 68, 101, 17 }, 0.99, dnAlpha);

        // Variant 1 shows the processing time constant row; variant 0 shows the Denoise Type
        // button in its place.
        if (procRow)
        {
            label ("denoise/advanced/labelProces.png", denoiseBlock, 10, 91, dnAlpha);
            label ("denoise/advanced/fastProc.png", denoiseBlock, 11, 113, dnAlpha);
            label ("denoise/advanced/slowProc.png", denoiseBlock, 133, 113, dnAlpha);
            drawBar (s, { W + 32, 30 + 112, 101, 17 }, 0.54, dnAlpha);
        }
        else
        {
            const auto button = denoiseTypeButton.translated (W, 0);
            const auto& face = s.img ("combo box/normal.png");
            // The face is stretched to the button's width but keeps the image's own height, with
            // the label drawn over the whole button.
            s.stretched ("combo box/normal.png", button.withHeight (face.getHeight()), dnAlpha);
            drawText (s.g, "Type A", button.toFloat(), ArtFonts::regular (14.0f), juce::Colours::white.withAlpha (dnAlpha));
        }

        label ("dereverb/advanced/labelDerev.png", dereverbBlock, 17, 22, drAlpha);
        label ("dereverb/advanced/label.png", dereverbBlock, 23, 57, drAlpha);
        label ("dereverb/advanced/labelLF.png", dereverbBlock, 72, 82, drAlpha);
        label ("dereverb/advanced/fastLF.png", dereverbBlock, 10, 94, drAlpha);
        label ("dereverb/advanced/slowLF.png", dereverbBlock, 132, 95, drAlpha);
        drawBar (s, { W + 30, 180 + 93, 101, 17 }, 0.94, drAlpha);
        label ("dereverb/advanced/labelHF.png", dereverbBlock, 71, 115, drAlpha);
        label ("dereverb/advanced/fastHF.png", dereverbBlock, 10, 131, drAlpha);
        label ("dereverb/advanced/slowHF.png", dereverbBlock, 132, 131, drAlpha);
        drawBar (s, { W + 30, 180 + 130, 101, 17 }, 0.61, drAlpha);

        label ("artifactControl/advanced/labelArtifact.png", artifactBlock, 18, 24, artAlpha);
        label ("artifactControl/advanced/mnr.png", artifactBlock, 18, 57, artAlpha);
        label ("artifactControl/advanced/min.png", artifactBlock, 14, 80, artAlpha);
        label ("artifactControl/advanced/max.png", artifactBlock, 132, 80, artAlpha);
        drawBar (s, { W + 30, 348 + 79, 101, 17 }, 0.3, artAlpha);
        label ("artifactControl/advanced/impuls.png", artifactBlock, 14, 109, artAlpha);
        s.natural (variant == 0 ? "artifactControl/advanced/offActive.png" : "artifactControl/advanced/onActive.png",
                   W + impulsiveToggle.getX() + 2, impulsiveToggle.getY() + 2, artAlpha);
        label ("artifactControl/advanced/procintens.png", artifactBlock, 27, 150, artAlpha);
        s.stretched ("artifactControl/advanced/highAct.png", intensityHigh.translated (W, 0), artAlpha);
        s.stretched (variant == 0 ? "artifactControl/advanced/lowNorm.png" : "artifactControl/advanced/lowHover.png",
                     intensityLow.translated (W, 0), artAlpha);

        // Only variant 0 shows a value bubble, placed over the dereverb LF bar.
        if (variant == 0)
            drawBubble (s, { W + 32, 233, 95, 39 }, "Time Const RevLF", "95%");
    }
}

// Every image that is not a background, side by side on a neutral ground,
// strips as their first, middle and last frames: all states at a glance.
juce::Image composeAtlas (const ImageSet& images)
{
    // The atlas is as wide as the window plus panel, with an 8 px gap around and between images.
    const int width = windowWidth + panelWidth, pad = 8;
    std::vector<std::pair<juce::Image, juce::Rectangle<int>>> placed;
    int x = pad, y = pad, rowHeight = 0;

    auto place = [&] (const juce::Image& image, juce::Rectangle<int> source)
    {
        // Simple shelf packing: an image that would cross the right margin starts a new row, below
        // the tallest image of the current row.
        if (x + source.getWidth() + pad > width)
        {
            x = pad;
            y += rowHeight + pad;
            rowHeight = 0;
        }

        placed.push_back ({ image.getClippedImage (source), { x, y, source.getWidth(), source.getHeight() } });
        x += source.getWidth() + pad;
        rowHeight = juce::jmax (rowHeight, source.getHeight());
    };

    for (const auto& e : artworkInventory)
    {
        // at() is used, so every inventory path must be in the image set.
        const auto& image = images.at (e.path);

        // Background-sized images are left out: anything 300 px or wider, and single images 300 px
        // or taller. Tall film strips stay.
        if (e.width >= 300 || (e.height >= 300 && e.frames == 1))
            continue;

        // A strip contributes its first, middle and last square frames; with 128 frames these are
        // 0, 64 and 127.
        if (e.frames > 1)
            for (int k : { 0, e.frames / 2, e.frames - 1 })
                place (image, { 0, k * e.width, e.width, e.width });
        else
            place (image, image.getBounds());
    }

    // The canvas height is known only after every image has been placed, which is why placements
    // are collected first and drawn afterwards.
    juce::Image out (juce::Image::RGB, width, y + rowHeight + pad, true);
    juce::Graphics g (out);
    g.fillAll (palette::panelLow);

    for (const auto& [image, r] : placed)
        g.drawImageAt (image, r.getX(), r.getY());

    return out;
}

juce::Image composePreview (const ImageSet& images, int variant)
{
    // Variant 2 is the atlas; variants 0 and 1 are the two window pictures.
    if (variant == 2)
        return composeAtlas (images);

    juce::Image out (juce::Image::RGB, windowWidth + panelWidth, windowHeight, true);
    juce::Graphics g (out);
    const Sheet s { g, images };

    // The background goes first; each later call draws over what came before.
    s.natural ("bg.png", 0, 0);
    drawHeader (s, variant);
    drawBandGraph (s, variant);
    drawSignalPath (s, variant);

    if (variant == 0)
    {
        // Variant 0: denoise single at 0.6 with the adapt button, dereverb dual at 0.35 with its
        // ring at 0.45, and the denoise value bubble.
        drawKnobSection (s, 0, 1.0f, false, false, 0.6f, 0.0f, true, variant);
        drawKnobSection (s, dereverbOffset, 1.0f, true, false, 0.35f, 0.45f, false, variant);
        drawBubble (s, denoiseBubble, "Denoise", "60%");
    }
    else
    {
        // Variant 1: denoise dual and hovered at 0.8 with the ring at 0.9, and the dereverb
        // section dimmed to 60% opacity.
        drawKnobSection (s, 0, 1.0f, true, true, 0.8f, 0.9f, true, variant);
        drawKnobSection (s, dereverbOffset, 0.6f, false, false, 0.6f, 0.0f, false, variant);
    }

    drawOutput (s, variant);
    // The advanced panel comes last; it lies wholly right of the window area.
    drawAdvancedPanel (s, variant);
    return out;
}

} // namespace tavrik::artwork
