/*
 * Declares the multi-line field's editor: the default value and its clear box, height, width,
 * character limit and counter controls, which it copies between the dialog and a TMehrzField.
 */
#pragma once

#include "NamedFieldDialog.h"

namespace valdrin {
class TMehrzField;
}

namespace valdrin::app {

// The multi-line field's editor, with the character limit and its counter.
class TfrmMehrzField final : public TNamedFieldDialog {
public:
    TfrmMehrzField(TDialogServices& services, QWidget* parent);

    void ClearAll();
    void LoadFromObject(const TMehrzField& field);
    void SaveToObject(TMehrzField& field) const;

    QLineEdit* edtVorgabewert = nullptr;
    QCheckBox* chkVorgabeLoeschen = nullptr;
    QLineEdit* edtHoehe = nullptr;
    QLineEdit* edtBreite = nullptr;
    QLineEdit* edtMaxZeichen = nullptr;
    QCheckBox* chkZeichenUebrig = nullptr;
    QLineEdit* edtZeichenUebrig = nullptr;
};

}  // namespace valdrin::app
