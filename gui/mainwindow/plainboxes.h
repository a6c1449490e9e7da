#pragma once

#include <QMessageBox>
#include <QStringList>

// The program's plain boxes: no parent, title or icon of their own, one OK
// button; one per text, the same box shown again for the next, each waiting
// for the operator.
inline void showPlainBoxes(const QStringList &texts)
{
    QMessageBox box;
    for (const QString &text : texts) {
        box.setText(text);
        box.exec();
    }
}
