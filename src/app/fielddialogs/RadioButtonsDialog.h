/*
 * Declares the radio-button group's editor, which adds an options edit and a single-line box to
 * the shared named-field controls for a TRadioField.
 */
#pragma once

#include "NamedFieldDialog.h"

namespace valdrin {
class TRadioField;
}

namespace valdrin::app {

// The radio-button group's editor.
class TfrmRadioButtons final : public TNamedFieldDialog {
public:
    TfrmRadioButtons(TDialogServices& services, QWidget* parent);

    void ClearAll();
    void LoadFromObject(const TRadioField& field);
    void SaveToObject(TRadioField& field) const;

    QLineEdit* edtFelder = nullptr;
    QCheckBox* chkSingleLine = nullptr;
};

}  // namespace valdrin::app
