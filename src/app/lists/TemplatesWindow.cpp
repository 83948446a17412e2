/*
 * Builds the templates dialog: a list of template names, a delete button and a default close
 * button. Deleting, from the button or the Delete shortcut, asks first and removes the list row
 * only after the store reports success, so rows stay in step with stored indices.
 */
#include "TemplatesWindow.h"

#include "ListErrors.h"
#include "common/UserDialogs.h"

#include "Translator.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace valdrin::app {

TfrmVorlagen::TfrmVorlagen(const TFieldTemplates& templates, qt::TTranslator& translator, TUserDialogs& dialogs,
                           QWidget* parent)
    : QDialog(parent), templates_(templates), translator_(translator), dialogs_(dialogs) {
    setObjectName("frmVorlagen");
    setWindowTitle("Vorlagen verwalten");
    qt::SetLangTag(this, 17);

    auto* group = new QGroupBox("Vorlagen");
    group->setObjectName("gbVorlagen");
    qt::SetLangTag(group, 36);
    lstVorlagen_ = new QListWidget;
    lstVorlagen_->setObjectName("lstVorlagen");
    auto* btDelete = new QPushButton("&Vorlage löschen");
    btDelete->setObjectName("btVorlageLoeschen");
    // Without this the delete button could become the default while focused, and Enter would start
    // a deletion question instead of closing.
    btDelete->setAutoDefault(false);
    qt::SetLangTag(btDelete, 139);
    auto* btClose = new QPushButton("&Schließen");
    btClose->setObjectName("btSchliessen");
    btClose->setDefault(true);
    qt::SetLangTag(btClose, 138);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(lstVorlagen_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btDelete);
    buttons->addStretch();
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    resize(380, 320);

    connect(btDelete, &QPushButton::clicked, this, &TfrmVorlagen::DeleteSelected);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* del = new QShortcut(QKeySequence::Delete, lstVorlagen_);
    connect(del, &QShortcut::activated, this, &TfrmVorlagen::DeleteSelected);

    translator_.Register(this);
}

void TfrmVorlagen::showEvent(QShowEvent* event) {
    // Loading before the base handler runs fills the list before the dialog becomes visible.
    LoadNames();
    QDialog::showEvent(event);
}

void TfrmVorlagen::LoadNames() {
    lstVorlagen_->clear();
    const auto names = templates_.LoadTemplateNames();
    for (const auto& name : names.names) lstVorlagen_->addItem(qt::ToQt(name));
    // Whatever names came back are listed first; an error text, if any, is shown afterwards.
    ShowListError(dialogs_, translator_, this, names.error);
}

void TfrmVorlagen::DeleteSelected() {
    const int row = lstVorlagen_->currentRow();
    // A current row can exist while its selection is cleared, so both a current row and its
    // selection are required.
    if (row < 0 || !lstVorlagen_->currentItem()->isSelected()) return;
    const auto answer = dialogs_.Ask(this, QMessageBox::Question, translator_.Q("txtVorlagenDelete2"),
                                     translator_.Q("txtVorlagenDelete1"), QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    // The row number is used as the stored index; this holds because the list is filled in the
    // store's order and a row is removed only together with its template.
    const auto deleted = templates_.DeleteTemplate(static_cast<std::size_t>(row));
    if (!deleted) {
        ShowListError(dialogs_, translator_, this, deleted.error);
        return;
    }
    delete lstVorlagen_->takeItem(row);
}

}  // namespace valdrin::app
