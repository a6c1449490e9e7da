#pragma once

class QWidget;

// The forms place their widgets at fixed positions, sized for the English
// texts. Longer words (German and French run a third longer) would be cut
// off there: fit() widens each text widget that needs it, pushes the
// widgets to its right along by as much as keeps them apart, and grows the
// containers, up to the window, to hold what grew. Nothing shrinks, so a
// form whose texts fit keeps its geometry.
class TextFit
{
public:
    // Fits every widget below top that has no layout of its own to manage it.
    static void fit(QWidget *top);

    // The width a label, button or group box needs to show its whole text
    // (a push button's text and margins, not the style's minimum width).
    static int neededWidth(const QWidget *w);
};
