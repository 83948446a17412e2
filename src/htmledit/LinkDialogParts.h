#pragma once

#include "LinkSnippet.h"

class QComboBox;
class QDialog;
class QFormLayout;
class QLabel;
class QLineEdit;
class QLayout;

namespace valdrin::qt {
class TTranslator;
}

namespace valdrin::htmledit {

// The rows both link dialogs share: the address, the kind of content
// ("Text" or "Bild") and the box for the link text or image address, whose
// label follows the kind.
class TLinkContentRows {
public:
    TLinkContentRows(QFormLayout* form, qt::TTranslator& translator);

    QString Url() const;
    TLinkContent Content() const;

private:
    void UpdateTextLabel();

    qt::TTranslator& translator_;
    QLineEdit* edtURL_;
    QComboBox* cboType_;
    QLabel* lblText_;
    QLineEdit* edtLinkText_;
};

// Appends the OK and Cancel buttons to a dialog's layout.
void AddDialogButtons(QDialog* dialog, QLayout* layout);

}  // namespace valdrin::htmledit
