#pragma once

#include "NamedFieldDialog.h"

namespace valdrin {
class TCheckBoxField;
}

namespace valdrin::app {

// The checkbox field's editor; also edits the items of a checkbox list.
class TfrmCheckBox final : public TNamedFieldDialog {
public:
    TfrmCheckBox(TDialogServices& services, QWidget* parent);

    // True while the dialog edits an item of a checkbox list: the list dialog
    // checks item names itself. `feldNr` then holds the item's index.
    bool callFromCheckBoxList = false;

    void ClearAll();
    void LoadFromObject(const TCheckBoxField& field);
    void SaveToObject(TCheckBoxField& field) const;
    // Items show no text after the field: their dialog hides its controls.
    void ShowTextAfter(bool visible);

    QLineEdit* edtVorgabewert = nullptr;

protected:
    bool ChecksDocumentNames() const override { return !callFromCheckBoxList; }
};

}  // namespace valdrin::app
