/*
 * Declares the drop-down field's editor. It adds an options edit and a size edit to the shared
 * named-field controls and copies them to and from a TDropDownField.
 */
#pragma once

#include "NamedFieldDialog.h"

namespace valdrin {
class TDropDownField;
}

namespace valdrin::app {

// The drop-down / list box field's editor.
class TfrmListBox final : public TNamedFieldDialog {
public:
    TfrmListBox(TDialogServices& services, QWidget* parent);

    void ClearAll();
    void LoadFromObject(const TDropDownField& field);
    void SaveToObject(TDropDownField& field) const;

    QLineEdit* edtFelder = nullptr;
    QLineEdit* edtGroesse = nullptr;
};

}  // namespace valdrin::app
