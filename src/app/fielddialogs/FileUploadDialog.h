#pragma once

#include "NamedFieldDialog.h"

namespace valdrin {
class TFileField;
}

namespace valdrin::app {

// The file-upload field's editor: no pages, no cookie option. A new field
// keeps the text after the field last shown here.
class TfrmFileUpload final : public TNamedFieldDialog {
public:
    TfrmFileUpload(TDialogServices& services, QWidget* parent);

    void ClearAll();
    void LoadFromObject(const TFileField& field);
    void SaveToObject(TFileField& field) const;

    QLineEdit* edtGroesse = nullptr;
};

}  // namespace valdrin::app
