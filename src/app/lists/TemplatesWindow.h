#pragma once

#include "document/FieldTemplates.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace valdrin {
namespace qt {
class TTranslator;
}
namespace app {

class TUserDialogs;

// "Vorlagen verwalten": lists the field templates and deletes them. The list
// is read anew each time the window is shown.
class TfrmVorlagen final : public QDialog {
    Q_OBJECT
public:
    TfrmVorlagen(const TFieldTemplates& templates, qt::TTranslator& translator, TUserDialogs& dialogs,
                 QWidget* parent);

    QListWidget* List() const { return lstVorlagen_; }
    // "&Vorlage löschen": asks, then removes the selected template.
    void DeleteSelected();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadNames();

    const TFieldTemplates& templates_;
    qt::TTranslator& translator_;
    TUserDialogs& dialogs_;
    QListWidget* lstVorlagen_;
};

}  // namespace app
}  // namespace valdrin
