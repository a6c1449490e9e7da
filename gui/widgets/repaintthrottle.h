#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Lets a widget that changes in quick succession (rows arriving every few
// milliseconds) repaint at most once per interval: painting a table is far
// dearer than adding a row to it. The last change is always painted.
class RepaintThrottle : public QObject
{
    Q_OBJECT

public:
    // The throttle of widget, created on first use as its child.
    static RepaintThrottle *of(QWidget *widget, int intervalMs = 50);

    // Call before each change of the widget: a change made while updates are
    // held marks nothing dirty, and the release repaints it all at once.
    void beforeChange();

private:
    RepaintThrottle(QWidget *widget, int intervalMs);
    void release();

    QWidget *target;
    int interval;
    QElapsedTimer sincePaint;
    QTimer pending;
};
