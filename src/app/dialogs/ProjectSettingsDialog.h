#pragma once

#include "document/FormSettings.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace valdrin {
namespace qt {
class TTranslator;
}

namespace app {

class TUserDialogs;

// "Formulareigenschaften": author, title, company, URL and comment of the
// project; kept in the project file only.
class TfrmProjectSettings final : public QDialog {
    Q_OBJECT
public:
    TfrmProjectSettings(const TProjectSettings& project, qt::TTranslator& translator, TUserDialogs& dialogs,
                        QWidget* parent = nullptr);

    void SaveTo(TProjectSettings& project) const;

private:
    QLineEdit* edtTitle_;
    QLineEdit* edtAuthor_;
    QLineEdit* edtCompany_;
    QLineEdit* edtURL_;
    QPlainTextEdit* edtComment_;
};

}  // namespace app
}  // namespace valdrin
