#include "TavrikPressFocus.h"

#include "TavrikFieldFocus.h"
#include "TavrikHostFocus.h"

TavrikPressFocus::TavrikPressFocus (juce::Component& w) : window (w)
{
    if (! juce::JUCEApplicationBase::isStandaloneApp())
        window.addMouseListener (this, true);
}

TavrikPressFocus::~TavrikPressFocus()
{
    window.removeMouseListener (this);
    cancelPendingUpdate();
}

// The press itself and its release each ask: a release that never reaches
// this window (its component went while the button was held) still leaves
// the press's question, which is answered once the button is up.
void TavrikPressFocus::mouseDown (const juce::MouseEvent&) { triggerAsyncUpdate(); }
void TavrikPressFocus::mouseUp (const juce::MouseEvent&) { triggerAsyncUpdate(); }

void TavrikPressFocus::handleAsyncUpdate()
{
    // A drag goes on: its release asks again. A field, a menu or an alert
    // wants the keys.
    if (juce::ModifierKeys::getCurrentModifiers().isAnyMouseButtonDown() || TavrikFieldFocus::isOpenIn (window)
        || juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0)
        return;

    if (const auto own = TavrikHostFocus::windowOf (window); own != 0)
        TavrikHostFocus::giveBack (own, 0);
}
