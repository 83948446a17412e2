#pragma once

#include "DialogParts.h"

#include <QDialog>

class QPlainTextEdit;

namespace valdrin {
class TZwField;
}

namespace valdrin::app {

// The intermediate text row's editor: one multi-line text, no name, no checks.
class TfrmZwText final : public QDialog {
public:
    TfrmZwText(TDialogServices& services, QWidget* parent);

    void ClearAll();
    void LoadFromObject(const TZwField& field);
    void SaveToObject(TZwField& field) const;

    QPlainTextEdit* edtZwischentext = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace valdrin::app
