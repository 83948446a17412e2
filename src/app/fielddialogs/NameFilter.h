#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace valdrin::app {

// The characters of `inserted` that a field name accepts, taken one at a time
// as if typed into an edit holding `current`: while the edit is empty only the
// letters A-Z, a-z and the underscore, once it holds text the digits 0-9 too.
QString FilterNameInput(const QString& current, const QString& inserted);

// Applies FilterNameInput to whatever reaches the edit by the keyboard,
// pasting or dropping. Texts set by the program are not filtered.
class TNameValidator final : public QValidator {
public:
    explicit TNameValidator(QLineEdit* edit);
    State validate(QString& input, int& pos) const override;

private:
    // The edit's text before the change being validated.
    QString lastText_;
};

// Installs the name filter on `edit`.
void InstallNameFilter(QLineEdit* edit);

}  // namespace valdrin::app
