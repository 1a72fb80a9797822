#include "TavrikBackdrop.h"

namespace
{
// Draws what lies behind `component` into g, which is in the component's
// coordinates and clipped to its bounds.
void paintBehind (juce::Graphics& g, juce::Component& component)
{
    auto* parent = component.getParentComponent();

    if (parent == nullptr)
        return;

    juce::Graphics::ScopedSaveState inParent (g);
    g.setOrigin (-component.getPosition());
    g.reduceClipRegion (parent->getLocalBounds());

    paintBehind (g, *parent);
    parent->paint (g);

    for (auto* sibling : parent->getChildren())
    {
        if (sibling == &component)
            break;

        if (! sibling->isVisible() || ! sibling->getBounds().intersects (component.getBounds()))
            continue;

        juce::Graphics::ScopedSaveState inSibling (g);
        g.setOrigin (sibling->getPosition());
        g.reduceClipRegion (sibling->getLocalBounds());
        sibling->paintEntireComponent (g, false);
    }
}
} // namespace

juce::Image TavrikBackdrop::render (juce::Component& component, float scale)
{
    const auto w = juce::roundToInt ((float) component.getWidth() * scale);
    const auto h = juce::roundToInt ((float) component.getHeight() * scale);

    if (component.getParentComponent() == nullptr || w <= 0 || h <= 0)
        return {};

    // Opaque, cleared to black: what an opaque window's drawing starts from.
    juce::Image image (juce::Image::RGB, w, h, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    g.reduceClipRegion (component.getLocalBounds());
    paintBehind (g, component);
    return image;
}
