#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui
{
class LanguageDialog;
}

// File, "Language…": the language of the window, the desktop's unless one
// is chosen here. The choice is read at start, so it shows from the next one.
class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    // current: the stored choice, a locale name ("de", "pt_BR") or empty
    // for the desktop's language.
    explicit LanguageDialog(const QString &current, QWidget *parent = nullptr);
    ~LanguageDialog() override;

    // The choice made: a locale name, or empty for the desktop's language.
    QString language() const;

private:
    std::unique_ptr<Ui::LanguageDialog> ui;
};
