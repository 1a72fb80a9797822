#include "TavrikAlertWindow.h"

namespace
{
// Marks a button whose click handler already records the answer.
const juce::Identifier recordsClickProperty { "tavrikRecordsClick" };
} // namespace

TavrikAlertWindow::TavrikAlertWindow (const juce::String& title, const juce::String& message,
                                      juce::MessageBoxIconType iconType, juce::Component* associatedComponent)
    : juce::AlertWindow (title, message, iconType, associatedComponent)
{
}

TavrikAlertWindow::~TavrikAlertWindow() = default;

void TavrikAlertWindow::childrenChanged()
{
    juce::AlertWindow::childrenChanged();

    // JUCE 7's alert window handles its buttons through their onClick (it
    // has no overridable buttonClicked): wrap that handler once per button.
    for (auto* child : getChildren())
    {
        auto* button = dynamic_cast<juce::TextButton*> (child);

        if (button == nullptr || button->getProperties().contains (recordsClickProperty))
            continue;

        button->getProperties().set (recordsClickProperty, true);

        button->onClick = [this, button, frameworkHandler = std::move (button->onClick)]
        {
            juce::Component::SafePointer<TavrikAlertWindow> self (this);
            recordClick (*button);

            // The framework's own handling: end the modal state with the
            // button's return value, if the window is modal.
            if (frameworkHandler != nullptr)
                frameworkHandler();

            if (self != nullptr)
                self->setVisible (false);
        };
    }
}

void TavrikAlertWindow::recordClick (juce::Button& button)
{
    clicked = true;
    // The return value given to addButton is the button's command id.
    result = button.getCommandID();
}
