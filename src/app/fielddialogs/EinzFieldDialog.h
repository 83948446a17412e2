#pragma once

#include "NamedFieldDialog.h"

class QComboBox;
class QLabel;

namespace valdrin {
class TEinzField;
}

namespace valdrin::app {

// The single-line field's editor. The check kind and the minimum length stay
// from one use to the next, so a new field starts with the kind last shown.
class TfrmEinzField final : public TNamedFieldDialog {
public:
    TfrmEinzField(TDialogServices& services, QWidget* parent);

    void ClearAll();
    void LoadFromObject(const TEinzField& field);
    void SaveToObject(TEinzField& field) const;

    QLineEdit* edtVorgabewert = nullptr;
    QLineEdit* edtGroesse = nullptr;
    QLineEdit* edtLaenge = nullptr;
    QCheckBox* chkVorgabeLoeschen = nullptr;
    QComboBox* cboCheckType = nullptr;
    QLabel* lblMindestLaenge = nullptr;
    QLineEdit* edtMindestLaenge = nullptr;

protected:
    bool AcceptClose() override;

private:
    // The minimum-length edit and its label show only for "Mindestlänge".
    void cboCheckTypeSelect();
};

}  // namespace valdrin::app
