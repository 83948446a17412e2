/*
 * Lets the user keep a list of form mailer links. TfrmFormMailerTemplates reads the list once when
 * built, shows it in a one-column tree and offers New, Edit and Delete through the menu, the
 * toolbar and shortcuts. New and Edit go through a TfrmFormMailLinkEdit that is created on first
 * use. Its test button passes the typed link to CheckFormMailer, which either reports a non-web
 * address or opens the checked URL. Nothing is written until the window closes: reject asks
 * whether to save, writes the rows in their shown order, and stays open on Cancel or on a failed
 * write.
 */
#include "FormMailerWindows.h"

#include "ListErrors.h"
#include "common/UserDialogs.h"

#include "Translator.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace valdrin::app {

namespace tags = formmailer_tags;

void CheckFormMailer(TUserDialogs& dialogs, const qt::TTranslator& translator, QWidget* parent,
                     const QString& address) {
    const std::string text = qt::FromQt(address);
    // An address that is not a web link is reported with its text appended and is never opened.
    if (!IsWebAddress(text)) {
        ShowListError(dialogs, translator, parent, translator.Text("txtFormMailerNoWebLink") + "\n\n" + text);
        return;
    }
    dialogs.OpenUrl(qt::ToQt(CheckUrl(text)));
}

TfrmFormMailLinkEdit::TfrmFormMailLinkEdit(qt::TTranslator& translator, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmFormMailLinkEdit");
    setWindowTitle("Formmailer-Link bearbeiten");
    // The German texts are only initial labels; the language tags let the translator replace them
    // once Register runs.
    qt::SetLangTag(this, tags::kEditCaption);

    auto* group = new QGroupBox("Formmailer-Link bearbeiten");
    qt::SetLangTag(group, tags::kEditCaption);
    edtFormmailLink_ = new QLineEdit("http://");
    edtFormmailLink_->setObjectName("edtFormmailLink");
    edtFormmailLink_->setMinimumWidth(360);
    auto* label = new QLabel("Link:");
    label->setBuddy(edtFormmailLink_);
    qt::SetLangTag(label, tags::kLinkLabel);
    auto* btCheckFormmail = new QToolButton;
    btCheckFormmail->setObjectName("btCheckFormmail");
    btCheckFormmail->setAutoRaise(true);
    btCheckFormmail->setToolButtonStyle(Qt::ToolButtonIconOnly);
    btCheckFormmail->setIcon(QIcon::fromTheme("internet-web-browser", style()->standardIcon(QStyle::SP_DriveNetIcon)));
    btCheckFormmail->setText("Link testen");
    btCheckFormmail->setToolTip("Link testen");
    qt::SetLangTag(btCheckFormmail, tags::kLinkTest);

    auto* row = new QHBoxLayout(group);
    row->addWidget(label);
    row->addWidget(edtFormmailLink_, 1);
    row->addWidget(btCheckFormmail);

    auto* buttons = new QDialogButtonBox;
    auto* cancel = buttons->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    cancel->setObjectName("btAbbrechen");
    qt::SetLangTag(cancel, 156);
    auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("btOK");
    ok->setDefault(true);
    qt::SetLangTag(ok, 155);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btCheckFormmail, &QToolButton::clicked, this,
            [this, &dialogs, &translator] { CheckFormMailer(dialogs, translator, this, Link()); });

    translator.Register(this);
}

QString TfrmFormMailLinkEdit::Link() const { return edtFormmailLink_->text(); }

void TfrmFormMailLinkEdit::SetLink(const QString& link) { edtFormmailLink_->setText(link); }

TfrmFormMailerTemplates::TfrmFormMailerTemplates(const TFormMailerList& list, qt::TTranslator& translator,
                                                 TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), list_(list), translator_(translator), dialogs_(dialogs) {
    setObjectName("frmFormMailerTemplates");
    setWindowTitle("FormMailer-Vorlagen");
    qt::SetLangTag(this, tags::kListCaption);

    const QStyle* s = style();
    QAction* actNew = MakeAction("actNew", tags::kNew, "Neu", QKeySequence::New);
    actNew->setIcon(QIcon::fromTheme("document-new", s->standardIcon(QStyle::SP_FileIcon)));
    actEdit_ = MakeAction("actEdit", tags::kEdit, "Bearbeiten", QKeySequence(Qt::Key_F2));
    actEdit_->setIcon(QIcon::fromTheme("document-edit", s->standardIcon(QStyle::SP_FileDialogDetailedView)));
    actDelete_ = MakeAction("actDelete", tags::kDelete, "Löschen", QKeySequence::Delete);
    actDelete_->setIcon(QIcon::fromTheme("edit-delete", s->standardIcon(QStyle::SP_TrashIcon)));
    QAction* actExit = MakeAction("actExit", tags::kExit, "Verlassen", QKeySequence::Close);
    actExit->setIcon(QIcon::fromTheme("application-exit", s->standardIcon(QStyle::SP_DialogCloseButton)));

    auto* menuBar = new QMenuBar;
    QMenu* file = menuBar->addMenu("&Datei");
    file->setObjectName("mnuDatei");
    qt::SetLangTag(file->menuAction(), tags::kFileMenu);
    file->addActions({actNew, actEdit_, actDelete_});
    file->addSeparator();
    file->addAction(actExit);

    auto* toolBar = new QToolBar;
    toolBar->setObjectName("tbFormMailer");
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->addActions({actNew, actEdit_, actDelete_});
    toolBar->addSeparator();
    toolBar->addAction(actExit);

    lstLinks_ = new QTreeWidget;
    lstLinks_->setObjectName("lstLinks");
    lstLinks_->setColumnCount(1);
    lstLinks_->setHeaderLabels({"Link zum Formmailer"});
    qt::SetColumnLangTags(lstLinks_, {tags::kLinkColumn});
    lstLinks_->setColumnWidth(0, 500);
    lstLinks_->setRootIsDecorated(false);
    lstLinks_->setUniformRowHeights(true);
    lstLinks_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstLinks_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstLinks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Grid lines between the rows; a style sheet on items needs the selection colours spelled out.
    lstLinks_->setStyleSheet(
        "QTreeWidget::item { border-bottom: 1px solid palette(mid); }"
        "QTreeWidget::item:selected { background: palette(highlight); color: palette(highlighted-text); }");

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(toolBar);
    layout->addWidget(lstLinks_);
    resize(540, 360);

    connect(actNew, &QAction::triggered, this, &TfrmFormMailerTemplates::New);
    connect(actEdit_, &QAction::triggered, this, &TfrmFormMailerTemplates::Edit);
    connect(actDelete_, &QAction::triggered, this, &TfrmFormMailerTemplates::Delete);
    connect(actExit, &QAction::triggered, this, &QDialog::close);
    // A double-click also leads to Edit; Qt drops the item and column arguments that the slot does
    // not take.
    connect(lstLinks_, &QTreeWidget::itemDoubleClicked, this, &TfrmFormMailerTemplates::Edit);
    connect(lstLinks_, &QTreeWidget::itemSelectionChanged, this, &TfrmFormMailerTemplates::UpdateActions);

    translator_.Register(this);

    // A file that cannot be read is said at once: saving keeps it as a copy.
    const auto read = list_.Read();
    // Rows are added in the order read, which is also the order written back on save.
    for (const auto& address : read.addresses) new QTreeWidgetItem(lstLinks_, {qt::ToQt(address)});
    ShowListError(dialogs_, translator_, this, read.error);
    // Sets Edit and Delete to match the selection before the user acts.
    UpdateActions();
}

TfrmFormMailerTemplates::~TfrmFormMailerTemplates() = default;

QAction* TfrmFormMailerTemplates::MakeAction(const char* name, int tag, const QString& german,
                                             const QKeySequence& key) {
    auto* action = new QAction(german, this);
    action->setObjectName(name);
    action->setShortcut(key);
    // The action is attached to the dialog with a widget-with-children context, so its shortcut
    // works while focus is anywhere in this dialog.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    qt::SetLangTag(action, tag);
    addAction(action);
    return action;
}

void TfrmFormMailerTemplates::UpdateActions() {
    const bool selected = !lstLinks_->selectedItems().isEmpty();
    actEdit_->setEnabled(selected);
    actDelete_->setEnabled(selected);
}

QStringList TfrmFormMailerTemplates::Rows() const {
    QStringList rows;
    for (int i = 0; i < lstLinks_->topLevelItemCount(); ++i) rows << lstLinks_->topLevelItem(i)->text(0);
    return rows;
}

TfrmFormMailLinkEdit& TfrmFormMailerTemplates::LinkEdit() {
    if (!linkEdit_) linkEdit_ = std::make_unique<TfrmFormMailLinkEdit>(translator_, dialogs_, this);
    return *linkEdit_;
}

void TfrmFormMailerTemplates::New() {
    TfrmFormMailLinkEdit& dialog = LinkEdit();
    // The editor is not reset here, so a second New in a row opens with the link typed last. An
    // accepted link is appended and made current without any check of its text.
    if (dialog.exec() != QDialog::Accepted) return;
    auto* item = new QTreeWidgetItem(lstLinks_, {dialog.Link()});
    lstLinks_->setCurrentItem(item);
}

void TfrmFormMailerTemplates::Edit() {
    QTreeWidgetItem* item = lstLinks_->currentItem();
    // A current item can exist without being selected. Only a selected one is edited, which
    // matches the enabled state of the actions.
    if (!item || !item->isSelected()) return;
    TfrmFormMailLinkEdit& dialog = LinkEdit();
    dialog.SetLink(item->text(0));
    if (dialog.exec() == QDialog::Accepted) item->setText(0, dialog.Link());
    linkEdit_.reset();
}

void TfrmFormMailerTemplates::Delete() {
    QTreeWidgetItem* item = lstLinks_->currentItem();
    if (!item || !item->isSelected()) return;
    // Deleting the item removes it from the tree; the change reaches the file only if it is saved
    // on close.
    delete item;
}

// Escape, the window's close button and Exit all arrive here, so each of them asks about saving.
void TfrmFormMailerTemplates::reject() {
    const auto answer = dialogs_.Ask(this, QMessageBox::Question, translator_.Q("MsgConfirmation"),
                                     translator_.Q("txtSaveChanges"),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Cancel keeps the window open with its rows unchanged, and No closes without writing.
    if (answer == QMessageBox::Cancel) return;
    if (answer == QMessageBox::Yes) {
        std::vector<std::string> rows;
        for (const QString& row : Rows()) rows.push_back(qt::FromQt(row));
        const std::string error = list_.Write(rows);
        // A failed write is shown and the window stays open, so the user can try again or choose
        // No.
        if (!error.empty()) {
            ShowListError(dialogs_, translator_, this, error);
            return;
        }
    }
    // The dialog always reports Rejected, so callers cannot tell a save from a discard by the
    // result.
    QDialog::reject();
}

}  // namespace valdrin::app
