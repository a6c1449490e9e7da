#include "alertbanner.h"

#include "tagtablemodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

AlertBanner::AlertBanner(QWidget *parent) : QFrame(parent), label(new QLabel(this))
{
    setObjectName(QStringLiteral("alertBanner"));
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
    // The live table's alert colours, so the banner and the row read as one.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, TagTableModel::alertBackground());
    colours.setColor(QPalette::WindowText, TagTableModel::alertForeground());
    setPalette(colours);
    label->setObjectName(QStringLiteral("label_Alert"));
    label->setWordWrap(true);
    QFont big = label->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    label->setFont(big);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 4, 12, 4);
    layout->addWidget(label);
    setToolTip(tr("Click to close"));
    hide();
}

void AlertBanner::showAlert(const QString &text)
{
    label->setText(text);
    setAccessibleName(text);
    show();
    raise();
}

QString AlertBanner::text() const
{
    return isVisible() ? label->text() : QString();
}

void AlertBanner::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    hide();
    emit dismissed();
}
