#pragma once

#include "mainwindow/FieldEditing.h"

#include "DialogParts.h"

#include <memory>

namespace valdrin::app {

class TfrmCheckBox;
class TfrmEinzField;
class TfrmFileUpload;
class TfrmListBox;
class TfrmMehrzField;
class TfrmPassField;
class TfrmRadioButtons;
class TfrmZwText;

// The field editor dialogs behind the main window's add and edit commands.
// The dialogs of the simple types are made once and reused; the checkbox
// list's and the date field's dialogs are made for each use.
class TFieldDialogs final : public TFieldEditing {
public:
    // Messages and questions go through `dialogs`.
    TFieldDialogs(qt::TTranslator& translator, TUserDialogs& dialogs);
    ~TFieldDialogs() override;

    bool AddField(const std::string& typ, TFormDocument& doc, QWidget* parent) override;
    bool EditField(int index, TFormDocument& doc, QWidget* parent) override;

    TfrmEinzField& EinzField() { return *frmEinzField_; }
    TfrmPassField& PassField() { return *frmPassField_; }
    TfrmMehrzField& MehrzField() { return *frmMehrzField_; }
    TfrmZwText& ZwText() { return *frmZwText_; }
    TfrmCheckBox& CheckBox() { return *frmCheckBox_; }
    TfrmRadioButtons& RadioButtons() { return *frmRadioButtons_; }
    TfrmListBox& ListBox() { return *frmListBox_; }
    TfrmFileUpload& FileUpload() { return *frmFileUpload_; }

private:
    TDialogServices services_;
    std::unique_ptr<TfrmEinzField> frmEinzField_;
    std::unique_ptr<TfrmMehrzField> frmMehrzField_;
    std::unique_ptr<TfrmListBox> frmListBox_;
    std::unique_ptr<TfrmCheckBox> frmCheckBox_;
    std::unique_ptr<TfrmZwText> frmZwText_;
    std::unique_ptr<TfrmRadioButtons> frmRadioButtons_;
    std::unique_ptr<TfrmPassField> frmPassField_;
    std::unique_ptr<TfrmFileUpload> frmFileUpload_;
};

}  // namespace valdrin::app
