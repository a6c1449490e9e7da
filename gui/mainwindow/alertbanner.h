#pragma once

#include <QFrame>

class QLabel;

// The alert of the animal just scanned, across the top of the main window:
// not modal (nobody at a race can click OK), it stays until the next scan
// or until it is clicked.
class AlertBanner : public QFrame
{
    Q_OBJECT

public:
    explicit AlertBanner(QWidget *parent = nullptr);

    void showAlert(const QString &text);
    QString text() const;

signals:
    // The operator clicked it away.
    void dismissed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *label;
};
