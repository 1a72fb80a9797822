// The contact sheet's rows of the band controls on the spectrum display: the
// intensity knob with its percent label and the range control with its
// badge and typed-percent field, at the editor's sizes.

#include "ContactSheet.h"

#include "TavrikIntensity.h"
#include "TavrikRanges.h"

namespace tavrik::contactsheet
{
namespace
{
// A pose that sets the value first, without telling anyone, then poses.
template <typename Control>
Pose<Control> at (double v, const char* what, std::function<void (Control&, MouseStage&)> then)
{
    return { juce::String (what) + " " + juce::String (v, 2),
             [v, then] (Control& c, MouseStage& stage) { c.setValue (v, juce::dontSendNotification); then (c, stage); } };
}

// The user's way into a typed value: the mouse rests on the control, which
// is painted (its hover drawing prepares what the double-click opens), then
// a double-click.
template <typename Control>
void doubleClickAt (Control& c, MouseStage& stage, juce::Point<int> position)
{
    stage.moveMouseTo (c, position);
    c.createComponentSnapshot (c.getLocalBounds());
    stage.doubleClickAt (c, position);
}
} // namespace

Row intensityKnobRow()
{
    using Knob = TavrikIntensity;

    const std::function<std::unique_ptr<Knob>()> make = []
    {
        auto k = std::make_unique<Knob>();
        k->setSize (76, 22);
        return k;
    };

    // The value as a turn of the knob reports it to the label: "42 %".
    const auto turned = [] (Knob& k, MouseStage&) { k.label->sliderValueChanged (&k); };

    // Part-way through the editor's fade: the text colour's alpha lowered.
    const auto fading = [turned] (Knob& k, MouseStage& stage)
    {
        turned (k, stage);
        k.label->setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 96));
    };

    // On the face, not the label beside it.
    const auto hoverFace = [] (Knob& k, MouseStage& stage) { stage.moveMouseTo (k, { 12, 11 }); };
    const auto typing = [] (Knob& k, MouseStage& stage) { doubleClickAt (k, stage, { 12, 11 }); };

    return row<Knob> ("Band intensity knob", make, {
        at<Knob> (0.0, "v", asMade<Knob>),
        at<Knob> (0.29, "turned", turned),
        at<Knob> (0.5, "turned", turned),
        at<Knob> (1.0, "turned", turned),
        at<Knob> (0.5, "hover", hoverFace),
        at<Knob> (0.5, "fading", fading),
        at<Knob> (0.5, "typing", typing),
        at<Knob> (0.5, "highlighted", highlight<Knob>),
    });
}

Row rangeControlRow()
{
    using Range = TavrikRanges;

    const std::function<std::unique_ptr<Range>()> make = []
    {
        auto r = std::make_unique<Range>();
        r->setSize (150, 180);
        return r;
    };

    const auto typing = [] (Range& r, MouseStage& stage) { doubleClickAt (r, stage, r.getLocalBounds().getCentre()); };

    return row<Range> ("Band range control", make, {
        at<Range> (0.01, "v", asMade<Range>),
        at<Range> (0.32, "v", asMade<Range>),
        at<Range> (0.9, "v", asMade<Range>),
        at<Range> (0.9, "hover", hover<Range>),
        at<Range> (0.46, "hover", hover<Range>),
        at<Range> (0.01, "hover", hover<Range>),
        at<Range> (0.02, "hover", hover<Range>),
        at<Range> (0.03, "hover", hover<Range>),
        at<Range> (0.46, "typing", typing),
        at<Range> (0.32, "highlighted", highlight<Range>),
    });
}
} // namespace tavrik::contactsheet
