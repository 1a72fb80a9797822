// The contact sheet's rows for the value bubbles and the level meter. The
// bubbles are posed through their own operations, as the editor drives them:
// revealed on hover, opened by a double-click (with a typed value), and part
// way through their fade.

#include "ContactSheet.h"

#include "TavrikAdvancedToolTip.h"
#include "TavrikParallelToolTip.h"
#include "TavrikSliderTooltip.h"
#include "VerazOrezarozuviVolumeBar.h"

namespace tavrik::contactsheet
{
namespace
{
// A slider as the bubble's slider: its name, range 0 ... maximum, a value.
struct BubbleSlider
{
    const char* name;
    double maximum;
    double value;
};

template <typename Bubble>
void openWith (Bubble& b, BubbleSlider s, const char* typed)
{
    juce::Slider slider (s.name);
    slider.setRange (0.0, s.maximum, 0.0);
    slider.setValue (s.value, juce::dontSendNotification);
    b.sliderDoubleClicked (&slider);

    // Typing replaces the selected value text, as the field opens with it.
    if (typed != nullptr)
        if (auto* field = b.getCurrentTextEditor())
            field->insertTextAtCaret (typed);
}

// A bubble's row: revealed for each slider, with its text field open (as
// opened, and with a value typed), and faded by a number of refresh ticks.
template <typename Bubble>
Row bubbleRow (const char* title, std::function<std::unique_ptr<Bubble>()> make,
               std::function<void (Bubble&, juce::uint8, BubbleSlider)> reveal,
               std::vector<BubbleSlider> sliders, const char* typed, int fadeTicks)
{
    std::vector<Pose<Bubble>> poses;

    for (auto s : sliders)
        poses.push_back ({ juce::String (s.name) + " " + juce::String (s.value, 2),
                           [reveal, s] (Bubble& b, MouseStage&) { reveal (b, 255, s); } });

    const auto first = sliders.front();
    poses.push_back ({ "text field open", [first] (Bubble& b, MouseStage&) { openWith (b, first, nullptr); } });
    poses.push_back ({ juce::String ("typed ") + typed, [first, typed] (Bubble& b, MouseStage&) { openWith (b, first, typed); } });
    poses.push_back ({ "fading, " + juce::String (fadeTicks) + " ticks", [reveal, first, fadeTicks] (Bubble& b, MouseStage&)
    {
        reveal (b, 255, first);

        for (int i = 0; i < fadeTicks; ++i)
            b.updateOpacity();
    } });

    return row<Bubble> (title, make, poses);
}

template <typename Bubble>
std::unique_ptr<Bubble> sizedBubble (std::unique_ptr<Bubble> b)
{
    b->setSize (95, 39);
    return b;
}
} // namespace

Row sliderBubbleRow()
{
    using Bubble = TavrikSliderTooltip;
    return bubbleRow<Bubble> ("Value bubble (knobs)", [] { return sizedBubble (std::make_unique<Bubble>()); },
                              [] (Bubble& b, juce::uint8 o, BubbleSlider s) { b.resetOpacity (o, s.name, s.value); },
                              { { "Denoise", 1.0, 0.573 }, { "Dereverb Dual", 1.0, 0.005 }, { "Denoise", 1.0, 1.0 } },
                              "85", 11);
}

Row advancedBubbleRow()
{
    using Bubble = TavrikAdvancedToolTip;
    return bubbleRow<Bubble> ("Value bubble (advanced)", [] { return sizedBubble (std::make_unique<Bubble> (0.95, 0.99)); },
                              [] (Bubble& b, juce::uint8 o, BubbleSlider s) { b.resetOpacity (o, s.name, s.value, s.maximum); },
                              { { "Time Const Noise", 0.99, 0.99 }, { "Time Const RevLF", 0.99, 0.5 },
                                { "Time Const RevHF", 0.99, 0.25 }, { "Art Control Norm", 1.0, 0.0 } },
                              "100", 40);
}

Row parallelBubbleRow()
{
    using Bubble = TavrikParallelToolTip;
    return bubbleRow<Bubble> ("Value bubble (balance)", [] { return sizedBubble (std::make_unique<Bubble>()); },
                              [] (Bubble& b, juce::uint8 o, BubbleSlider s) { b.resetOpacity (o, s.name, s.value); },
                              { { "Parallel Balance", 1.0, 0.0 }, { "Parallel Balance", 1.0, 0.5 }, { "Parallel Balance", 1.0, 1.0 } },
                              "-100", 40);
}

Row levelMeterRow()
{
    using Meter = VerazOrezarozuviVolumeBar;
    const std::function<std::unique_ptr<Meter>()> make = []
    {
        auto m = std::make_unique<Meter>();
        m->setSize (41, 95);
        return m;
    };

    const auto levels = [] (juce::int32 left, juce::int32 right)
    {
        return [left, right] (Meter& m, MouseStage&) { m.levelLeft = left; m.levelRight = right; };
    };

    return row<Meter> ("Level meter", make, {
        { "silence", levels (Meter::silenceLevel, Meter::silenceLevel) },
        { "-60 dB", levels (-60, -60) },
        { "-20 dB", levels (-20, -20) },
        { "0 dB", levels (0, 0) },
        { "+3 dB", levels (3, 3) },
        { "+4 dB", levels (4, 4) },
        { "L -6, R -30", levels (-6, -30) },
    });
}
} // namespace tavrik::contactsheet
