/*
 * Edits the descriptive project data (title, author, company, URL and comment) in a modal form.
 * The constructor copies the given TProjectSettings into the edits once, so the dialog works on
 * its own snapshot. SaveTo writes all five texts back into whatever settings object it receives,
 * and nothing reaches the project before it is called. The "Link testen" button passes the URL
 * edit's current text to TUserDialogs::OpenUrl, so a URL can be tried before it is saved.
 */
#include "ProjectSettingsDialog.h"

#include "common/Controls.h"
#include "common/UserDialogs.h"

#include "Translator.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace valdrin::app {

TfrmProjectSettings::TfrmProjectSettings(const TProjectSettings& project, qt::TTranslator& translator,
                                         TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmProjectSettings");
    setWindowTitle("Formulareigenschaften");
    qt::SetLangTag(this, 224);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    edtTitle_ = MakeEdit("edtTitle", qt::ToQt(project.title));
    edtAuthor_ = MakeEdit("edtAuthor", qt::ToQt(project.author));
    edtCompany_ = MakeEdit("edtCompany", qt::ToQt(project.company));
    edtURL_ = MakeEdit("edtURL", qt::ToQt(project.url));
    edtComment_ = MakeMemo("edtComment", qt::ToQt(project.comment));
    grid->addWidget(MakeLabel(68, "Titel:", edtTitle_), 0, 0);
    grid->addWidget(edtTitle_, 0, 1, 1, 2);
    grid->addWidget(MakeLabel(225, "Autor:", edtAuthor_), 1, 0);
    grid->addWidget(edtAuthor_, 1, 1, 1, 2);
    grid->addWidget(MakeLabel(226, "Firma:", edtCompany_), 2, 0);
    grid->addWidget(edtCompany_, 2, 1, 1, 2);
    grid->addWidget(MakeLabel(190, "URL:", edtURL_), 3, 0);
    // Unlike the other rows, the URL edit spans only column 1, which leaves column 2 free for the
    // test button.
    grid->addWidget(edtURL_, 3, 1);
    auto* test = MakeButton(kLinkTestTag, "Link testen");
    // The lambda holds `dialogs` by reference, so that TUserDialogs object must outlive this
    // dialog for as long as the button can be clicked.
    connect(test, &QPushButton::clicked, this, [this, &dialogs] { dialogs.OpenUrl(edtURL_->text()); });
    grid->addWidget(test, 3, 2);
    // Top alignment keeps the label level with the first line of the multi-line comment memo.
    grid->addWidget(MakeLabel(227, "Kommentar:", edtComment_), 4, 0, Qt::AlignTop);
    grid->addWidget(edtComment_, 4, 1, 1, 2);
    // Column 1 takes all extra width and is at least 280 pixels wide, so the edits grow while the
    // label and button columns stay narrow.
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 280);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox;
    auto* ok = MakeButton(155, "OK");
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(MakeButton(156, "Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Called after every labelled control exists. The dialog is translated once here rather than
    // registered with the translator.
    translator.TranslateWindow(this);
}

void TfrmProjectSettings::SaveTo(TProjectSettings& project) const {
    project.title = qt::FromQt(edtTitle_->text());
    project.author = qt::FromQt(edtAuthor_->text());
    project.company = qt::FromQt(edtCompany_->text());
    project.url = qt::FromQt(edtURL_->text());
    // The memo's plain text is used, so line breaks in the comment are kept.
    project.comment = qt::FromQt(edtComment_->toPlainText());
}

}  // namespace valdrin::app
