#include "typingpanel.h"
#include "ui_typingpanel.h"

#include <QSignalBlocker>

#include <algorithm>

namespace
{
// The order of the combo boxes' entries.
const typedid::Form forms[] = {typedid::Form::Decimal, typedid::Form::Digits, typedid::Form::Hex,
                               typedid::Form::Shown};
const typedid::Suffix suffixes[] = {typedid::Suffix::Enter, typedid::Suffix::Tab,
                                    typedid::Suffix::Nothing};
} // namespace

TypingPanel::TypingPanel(QWidget *parent) : QWidget(parent), ui(new Ui::TypingPanel)
{
    ui->setupUi(this);
    connect(ui->checkBox_TypeIds, &QCheckBox::toggled, this, [this] { emit changed(true); });
    connect(ui->comboBox_TypeForm, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { emit changed(false); });
    connect(ui->comboBox_TypeSuffix, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { emit changed(false); });
}

TypingPanel::~TypingPanel()
{
    delete ui;
}

bool TypingPanel::isOn() const
{
    return ui->checkBox_TypeIds->isChecked();
}

typedid::Form TypingPanel::form() const
{
    return forms[qBound(0, ui->comboBox_TypeForm->currentIndex(), 3)];
}

typedid::Suffix TypingPanel::suffix() const
{
    return suffixes[qBound(0, ui->comboBox_TypeSuffix->currentIndex(), 2)];
}

void TypingPanel::showChoices(bool on, typedid::Form form, typedid::Suffix suffix)
{
    const QSignalBlocker a(ui->checkBox_TypeIds), b(ui->comboBox_TypeForm),
        c(ui->comboBox_TypeSuffix);
    ui->checkBox_TypeIds->setChecked(on);
    ui->comboBox_TypeForm->setCurrentIndex(
        int(std::find(std::begin(forms), std::end(forms), form) - std::begin(forms)));
    ui->comboBox_TypeSuffix->setCurrentIndex(
        int(std::find(std::begin(suffixes), std::end(suffixes), suffix) - std::begin(suffixes)));
}
