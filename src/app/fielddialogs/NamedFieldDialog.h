#pragma once

#include "DialogParts.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;

namespace valdrin {
class TFormDocument;
class TFormField;
}  // namespace valdrin

namespace valdrin::app {

// The common part of the dialogs that edit a named field: the name, label,
// text-after, required, message and cookie controls each dialog chooses to
// show, and the checks made before closing with OK.
class TNamedFieldDialog : public QDialog {
public:
    // Index of the edited field in the document's field list; -1 for a new one.
    int feldNr = -1;

    // The document whose names a new or changed name must not repeat.
    void SetDocument(const TFormDocument* document) { document_ = document; }
    const TFormDocument* Document() const { return document_; }

    QLineEdit* edtName = nullptr;
    QLineEdit* edtBeschriftung = nullptr;
    QLineEdit* edtTextNach = nullptr;
    QCheckBox* chkPflicht = nullptr;
    QLineEdit* edtMeldung = nullptr;
    QCheckBox* chkCookie = nullptr;
    QTabWidget* PageControl1 = nullptr;

protected:
    TNamedFieldDialog(TDialogServices& services, QWidget* parent, int titleTag);

    // The header panel and, when `withPages`, the page control; returns the
    // layout to which the dialog adds the rest of its first level.
    QVBoxLayout* BuildFrame(int headerTag, bool withPages);
    // The group "Feldeinstellungen" with name, label (with "...") and, when
    // `withTextAfter`, the text after the field (with "..."); returns its form.
    QFormLayout* BuildFieldSettings(QWidget* page, QVBoxLayout* pageLayout, bool withTextAfter);
    // The group "Überprüfung" with the required box and the message; returns
    // its form, to which the dialog may add more checks before the message.
    QFormLayout* BuildCheckGroup(QWidget* page, QVBoxLayout* pageLayout);
    void AddMessageRows(QFormLayout* checkForm);
    // The cookie box with its explanation, on `page`.
    void BuildCookie(QWidget* page, QVBoxLayout* pageLayout);
    // OK and Cancel; translates the dialog and registers it.
    void Finish(QVBoxLayout* root, bool fixedSize);

    // The common attributes the dialog shows, between field and controls.
    void LoadCommon(const TFormField& field);
    void SaveCommon(TFormField& field) const;
    void ClearCommon();

    // The closing checks of OK; each refusal has told the user why.
    virtual bool AcceptClose();
    // Steps of the name check; return whether the name passed.
    bool CheckNameGiven();
    bool CheckNameFree();
    // Whether the document-wide name lookup applies (an item of a checkbox
    // list is checked by the list dialog instead).
    virtual bool ChecksDocumentNames() const { return true; }

    void Inform(const char* key);
    QString Text(const char* key) const;

    void done(int result) override;
    void showEvent(QShowEvent* event) override;

    TDialogServices& services_;

private:
    const TFormDocument* document_ = nullptr;
};

}  // namespace valdrin::app
