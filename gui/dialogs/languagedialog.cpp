#include "languagedialog.h"

#include "textfit.h"
#include "ui_languagedialog.h"

#include "translations.h"

#include <QDialogButtonBox>

LanguageDialog::LanguageDialog(const QString &current, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::LanguageDialog>())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    ui->comboBox_Language->addItem(tr("System default"), QString());
    // Each language is named in itself, so it can be found by one who reads it.
    const QStringList languages = QStringList{QStringLiteral("en")} + Translations::languages();
    for (const QString &language : languages)
        ui->comboBox_Language->addItem(Translations::nativeName(language), language);
    const int index = ui->comboBox_Language->findData(current);
    ui->comboBox_Language->setCurrentIndex(index < 0 ? 0 : index);
    TextFit::fit(this);
}

LanguageDialog::~LanguageDialog() = default;

QString LanguageDialog::language() const
{
    return ui->comboBox_Language->currentData().toString();
}
