#pragma once

#include "NamedFieldDialog.h"

namespace valdrin {
class TPassField;
}

namespace valdrin::app {

// The password field's editor: one page, no check kind and no cookie option.
class TfrmPassField final : public TNamedFieldDialog {
public:
    TfrmPassField(TDialogServices& services, QWidget* parent);

    void ClearAll();
    void LoadFromObject(const TPassField& field);
    void SaveToObject(TPassField& field) const;

    QLineEdit* edtVorgabewert = nullptr;
    QLineEdit* edtGroesse = nullptr;
    QLineEdit* edtLaenge = nullptr;
    QCheckBox* chkVorgabeLoeschen = nullptr;
};

}  // namespace valdrin::app
