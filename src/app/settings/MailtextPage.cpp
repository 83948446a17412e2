/*
 * TMailtextPage builds a non-wrapping mail text memo with a "..." button that emits
 * htmlEditRequested with the memo. Below it sit a placeholder combo and an insert button.
 * SetPlaceholders fills the combo from outside. InsertPlaceholder writes the chosen name into the
 * memo at the cursor, wrapped in {# #}.
 */
#include "SettingsPages.h"

#include "common/Controls.h"

#include <QHBoxLayout>
#include <QTextCursor>
#include <QVBoxLayout>

namespace valdrin::app {

TMailtextPage::TMailtextPage(QWidget* parent) : QWidget(parent) {
    auto* page = new QVBoxLayout(this);
    page->addWidget(MakeHeading(132, "Mailtext"));
    auto* description = MakeLabel(273, QString());
    description->setWordWrap(true);
    page->addWidget(description);

    auto* textRow = new QHBoxLayout;
    memoMailtext_ = MakeMemo("memoMailtext");
    // With no wrapping, each line stays as typed. The always-on scroll bars let long lines be
    // reached.
    memoMailtext_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoMailtext_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoMailtext_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textRow->addWidget(memoMailtext_, 1);
    auto* editor = MakeEllipsisButton("btMailtext");
    // The memo is sent with the signal, so the receiver edits this very text.
    connect(editor, &QPushButton::clicked, this, [this] { emit htmlEditRequested(memoMailtext_); });
    textRow->addWidget(editor, 0, Qt::AlignTop);
    page->addLayout(textRow, 1);

    auto* placeholderRow = new QHBoxLayout;
    cboPlatzhalter_ = MakeCombo("cboPlatzhalter", false, {});
    // Twenty characters keep the combo usable while it is still empty.
    cboPlatzhalter_->setMinimumContentsLength(20);
    placeholderRow->addWidget(MakeLabel(133, "Platzhalter", cboPlatzhalter_));
    placeholderRow->addWidget(cboPlatzhalter_);
    auto* insert = MakeButton(37, "Einfügen");
    insert->setObjectName("btPlatzhalterEinfuegen");
    connect(insert, &QPushButton::clicked, this, &TMailtextPage::InsertPlaceholder);
    placeholderRow->addWidget(insert);
    placeholderRow->addStretch();
    page->addLayout(placeholderRow);
}

void TMailtextPage::SetPlaceholders(const QStringList& names) {
    cboPlatzhalter_->clear();
    cboPlatzhalter_->addItems(names);
    // Index -1 leaves nothing selected, so InsertPlaceholder does nothing until the user picks a
    // name.
    cboPlatzhalter_->setCurrentIndex(-1);
}

void TMailtextPage::InsertPlaceholder() {
    if (cboPlatzhalter_->currentIndex() < 0) return;
    QTextCursor cursor = memoMailtext_->textCursor();
    // For example, "Name" is inserted as "{#Name#}". Any selected text in the memo is replaced.
    cursor.insertText("{#" + cboPlatzhalter_->currentText() + "#}");
    // Setting the cursor back places the caret after the inserted text. The focus return lets
    // typing continue there.
    memoMailtext_->setTextCursor(cursor);
    memoMailtext_->setFocus();
}

}  // namespace valdrin::app

