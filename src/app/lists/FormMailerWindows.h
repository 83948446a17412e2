#pragma once

#include "document/FormMailerList.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QTreeWidget;

namespace valdrin {
namespace qt {
class TTranslator;
}
namespace app {

class TUserDialogs;

// Caption numbers of the two form-mailer windows.
namespace formmailer_tags {
inline constexpr int kListCaption = 2900;  // "FormMailer-Vorlagen"
inline constexpr int kFileMenu = 2901;     // "&Datei"
inline constexpr int kNew = 2902;          // "Neu"
inline constexpr int kEdit = 2903;         // "Bearbeiten"
inline constexpr int kDelete = 2904;       // "Löschen"
inline constexpr int kExit = 2905;         // "Verlassen"
inline constexpr int kLinkColumn = 2906;   // "Link zum Formmailer"
inline constexpr int kEditCaption = 2907;  // "Formmailer-Link bearbeiten"
inline constexpr int kLinkLabel = 2908;    // "Link:"
inline constexpr int kLinkTest = 2909;     // "Link testen" (the test button's hint)
}  // namespace formmailer_tags

// Opens the self-test page of a form-mailer address in the web browser;
// anything but an http or https address is refused with a message.
void CheckFormMailer(TUserDialogs& dialogs, const qt::TTranslator& translator, QWidget* parent,
                     const QString& address);

// "Formmailer-Link bearbeiten": one address, with a test button.
class TfrmFormMailLinkEdit final : public QDialog {
    Q_OBJECT
public:
    TfrmFormMailLinkEdit(qt::TTranslator& translator, TUserDialogs& dialogs, QWidget* parent);

    QString Link() const;
    void SetLink(const QString& link);

private:
    QLineEdit* edtFormmailLink_;
};

// "FormMailer-Vorlagen": the rows of the user's form-mailer list. The file is
// read when the window is made and written only when the user answers Yes
// to the question on closing.
class TfrmFormMailerTemplates final : public QDialog {
    Q_OBJECT
public:
    TfrmFormMailerTemplates(const TFormMailerList& list, qt::TTranslator& translator, TUserDialogs& dialogs,
                            QWidget* parent);
    ~TfrmFormMailerTemplates() override;

    QTreeWidget* Links() const { return lstLinks_; }
    QStringList Rows() const;

    void New();
    void Edit();
    void Delete();

    // The close question: Yes writes the list (the window stays open when
    // that fails), No closes, Cancel keeps the window.
    void reject() override;

private:
    // The entry dialog lives from one New to the next and ends after Edit.
    TfrmFormMailLinkEdit& LinkEdit();
    QAction* MakeAction(const char* name, int tag, const QString& german, const QKeySequence& key);
    void UpdateActions();

    const TFormMailerList& list_;
    qt::TTranslator& translator_;
    TUserDialogs& dialogs_;
    QTreeWidget* lstLinks_;
    QAction* actEdit_ = nullptr;
    QAction* actDelete_ = nullptr;
    std::unique_ptr<TfrmFormMailLinkEdit> linkEdit_;
};

}  // namespace app
}  // namespace valdrin
