#include "settings/scanner_setting_form.h"

scanner_setting_form::scanner_setting_form(QWidget *parent) : QDialog(parent) {}

void scanner_setting_form::UpdateDisplay() {}

void scanner_setting_form::LoadScannerParameter() {}
