#include "tablefilechooser.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace tablefile
{

QString filters()
{
    return QCoreApplication::translate("TableFile", "CSV (*.csv)") + QStringLiteral(";;") +
           QCoreApplication::translate("TableFile", "Excel workbook (*.xlsx)");
}

QString withSuffix(const QString &name, const QString &filter)
{
    if (name.isEmpty() || name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
        name.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return name;
    return name + (filter.contains(QLatin1String("*.xlsx")) ? QStringLiteral(".xlsx")
                                                            : QStringLiteral(".csv"));
}

QString chooseSave(QWidget *parent, const QString &title, const QString &start)
{
    QString chosen;
    const QString name = QFileDialog::getSaveFileName(parent, title, start, filters(), &chosen);
    return withSuffix(name, chosen);
}

} // namespace tablefile
