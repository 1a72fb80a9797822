// The spectrum display's row of the contact sheet: the display as the editor
// places it, inside the band graph's frame image, drawing the display
// spectra of a processor that has just played speech in a noisy room.

#include "ContactSheet.h"

#include "FedProcessor.h"
#include "PsdGraph.h"
#include "TavrikArtwork.h"

namespace tavrik::contactsheet
{
namespace
{
// The frame image with the display as its child, as the editor nests them:
// the display at (0, 1), 680 x 201, with 198 rows of graph.
class SpectrumPreview : public juce::Component
{
public:
    explicit SpectrumPreview (std::shared_ptr<VerazOrezarozuviProcessor> fed)
        : processor (std::move (fed)), graph (processor.get(), 198.0)
    {
        const auto frameImage = TavrikArtwork::load ("./Resources/spectrum/metrics.png");
        frame.setImage (frameImage);
        frame.setBounds (frameImage.getBounds());
        addAndMakeVisible (frame);

        frame.addAndMakeVisible (graph);
        graph.setBounds (0, 1, 680, 201);

        setSize (juce::jmax (frame.getWidth(), 680), juce::jmax (frame.getHeight(), 202));
    }

    // Switches the active set's display toggles as the indicators would, then
    // lets the display take its next refresh.
    void show (std::initializer_list<ABparameters::Index> curves)
    {
        auto& set = processor->activeSet();

        for (auto entry : { ABparameters::noise, ABparameters::reverb, ABparameters::diff, ABparameters::dry, ABparameters::wet })
            set.params[(size_t) entry].value = 0.0f;

        for (auto entry : curves)
            set.params[(size_t) entry].value = 1.0f;

        graph.timerCallback();
    }

private:
    std::shared_ptr<VerazOrezarozuviProcessor> processor;
    juce::ImageComponent frame;
    PsdGraph graph;
};
} // namespace

Row spectrumDisplayRow()
{
    // One processor plays once; every cell draws from it.
    std::shared_ptr<VerazOrezarozuviProcessor> fed = makeFedProcessor();
    const std::function<std::unique_ptr<SpectrumPreview>()> make = [fed] { return std::make_unique<SpectrumPreview> (fed); };

    return row<SpectrumPreview> ("Spectrum display", make, {
        { "speech in a noisy room, default settings: Dry, Wet, Diff",
          [] (SpectrumPreview& s, MouseStage&) { s.show ({ ABparameters::dry, ABparameters::wet, ABparameters::diff }); } },
        { "the same moment, all five curves",
          [] (SpectrumPreview& s, MouseStage&)
          {
              s.show ({ ABparameters::dry, ABparameters::wet, ABparameters::diff, ABparameters::noise, ABparameters::reverb });
          } },
    });
}
} // namespace tavrik::contactsheet
