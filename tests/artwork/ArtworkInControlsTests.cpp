// The bundle's artwork drawn by the real controls, where the look depends on
// the control's geometry and the artwork together: the balance bar's knob
// must hide the lit bar near the balanced middle, and the longest factory
// preset name must end before the chevron drawn in the preset box.
//
// The program's Resources folder is a copy of the bundle's, so the controls
// load the generated artwork just as in a plug-in.

#include "TavrikArtwork.h"
#include "VerazOrezarozuviLookAndFeel.h"
#include "VerazOrezarozuviSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <gtest/gtest.h>

namespace
{
juce::Image render (juce::Component& c)
{
    return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
}

// Columns of `area` in which the two images differ somewhere.
juce::Range<int> columnsThatDiffer (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int first = -1, last = -1;

    for (int x = area.getX(); x < area.getRight(); ++x)
        for (int y = area.getY(); y < area.getBottom(); ++y)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
            {
                first = first < 0 ? x : first;
                last = x;
                break;
            }

    return first < 0 ? juce::Range<int>() : juce::Range<int> (first, last + 1);
}

TEST (ArtworkInControls, BalanceKnobHidesTheLitBarBesideIt)
{
    // The editor's "Parallel Balance" bar: 102 x 26, steps of 0.001.
    VerazOrezarozuviSlider bar ("Parallel Balance");
    bar.setSliderStyle (juce::Slider::LinearBar);
    bar.setRange (0.0, 1.0, 0.001);
    bar.setSize (102, 26);

    const auto base = TavrikArtwork::load ("./Resources/signalPath/PARALLEL/sliderBase.png");
    const auto knob = TavrikArtwork::load ("./Resources/signalPath/PARALLEL/sliderKnob.png");
    ASSERT_TRUE (base.isValid() && knob.isValid());

    // The bar's own groove, stretched over the component as the bar draws it.
    juce::Image groove (juce::Image::ARGB, 102, 26, true);
    {
        juce::Graphics g (groove);
        g.drawImage (base, 0, 0, 102, 26, 0, 0, base.getWidth(), base.getHeight());
    }

    // Up to 0.55 the lit part runs from the knob towards the middle. Left of
    // the knob only the groove may show, at every step.
    for (int step = 0; step <= 550; ++step)
    {
        const double v = step / 1000.0;
        bar.setValue (v, juce::dontSendNotification);
        const auto image = render (bar);
        const int knobX = (int) (v * (102 - knob.getWidth()));

        const auto lit = columnsThatDiffer (image, groove, { 0, 0, knobX, 26 });
        ASSERT_TRUE (lit.isEmpty()) << "v = " << v << ": lit columns " << lit.getStart() << " ... " << lit.getEnd() - 1
                                    << " left of the knob at " << knobX;
    }

    // At the balanced middle (the default) nothing is lit at all: everything
    // outside the knob is the groove.
    bar.setValue (0.5, juce::dontSendNotification);
    const auto image = render (bar);
    const int knobX = (int) (0.5 * (102 - knob.getWidth()));
    EXPECT_TRUE (columnsThatDiffer (image, groove, { 0, 0, knobX, 26 }).isEmpty());
    EXPECT_TRUE (columnsThatDiffer (image, groove, { knobX + knob.getWidth(), 0, 102 - knobX - knob.getWidth(), 26 }).isEmpty());
}

TEST (ArtworkInControls, LongestPresetNameEndsBeforeTheChevron)
{
    // The preset button as the editor makes it (171 x 23), drawn by the
    // look-and-feel: its face image stretched over it, the name centred in the
    // default font without an ellipsis. "Field Recording Strong" is the
    // longest factory preset; "*" marks it modified.
    VerazOrezarozuviLookAndFeel lnf;
    juce::TextButton button;
    button.setLookAndFeel (&lnf);
    button.setSize (171, 23);

    const auto face = render (button);
    button.setButtonText ("Field Recording Strong*");
    const auto named = render (button);
    button.setLookAndFeel (nullptr);

    const auto name = columnsThatDiffer (named, face, face.getBounds());
    ASSERT_FALSE (name.isEmpty());

    // The chevron: columns inside the box whose pixels differ from the
    // middle column's in the same row (the box itself is uniform across).
    const auto faceImage = TavrikArtwork::load ("./Resources/combo box/normal.png");
    ASSERT_TRUE (faceImage.isValid());
    const int middle = faceImage.getWidth() / 2;
    int chevronStart = -1;

    for (int x = 5; x < faceImage.getWidth() - 5 && chevronStart < 0; ++x)
        for (int y = 5; y < faceImage.getHeight() - 5; ++y)
            if (faceImage.getPixelAt (x, y) != faceImage.getPixelAt (middle, y))
            {
                chevronStart = x;
                break;
            }

    ASSERT_GT (chevronStart, middle);
    RecordProperty ("nameEnd", name.getEnd() - 1);
    RecordProperty ("chevronStart", chevronStart);
    EXPECT_GE (chevronStart - name.getEnd(), 2) << "the name ends at x " << name.getEnd() - 1
                                                << ", the chevron starts at x " << chevronStart;
}
} // namespace
