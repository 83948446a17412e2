/*
 * TEinstellungenPage builds three groups: mail, HTML page and form mailer. The profile,
 * extended-settings, form-mailer test and help buttons only emit signals for the owner to handle.
 * The thank-you page's "Link testen" opens the edit's text through the dialogs object. An event
 * filter guards "Kopie an Absender". A mouse click or Space that would turn it on is swallowed
 * with a notice unless hasEmailField reports an e-mail field.
 */
#include "SettingsPages.h"

#include "common/Controls.h"
#include "common/UserDialogs.h"

#include "Translator.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace valdrin::app {

namespace {

QLabel* Explanation(int tag, const QString& german) {
    // Word wrap and the disabled state make the hint render greyed and wrap under its control
    // instead of widening the column.
    auto* label = MakeLabel(tag, german);
    label->setWordWrap(true);
    label->setEnabled(false);
    return label;
}

// An edit with its "Link testen" button that opens the edit's text.
QWidget* WithLinkTest(QLineEdit* edit, TUserDialogs& dialogs) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    auto* test = MakeButton(kLinkTestTag, "Link testen");
    // The edit is the connection context, so the connection ends with the edit. `dialogs` is
    // captured by reference and must outlive it.
    QObject::connect(test, &QPushButton::clicked, edit, [edit, &dialogs] { dialogs.OpenUrl(edit->text()); });
    layout->addWidget(test);
    return row;
}

}  // namespace

TEinstellungenPage::TEinstellungenPage(TUserDialogs& dialogs, std::function<bool()> hasEmailField,
                                       std::function<QString(const char*)> text, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), hasEmailField_(std::move(hasEmailField)), text_(std::move(text)) {
    auto* page = new QVBoxLayout(this);

    auto* mail = MakeGroup(58, "E-Mail Einstellungen");
    auto* mailGrid = new QGridLayout(mail);
    int row = 0;
    // Grid and row are passed in, so the same lambda fills both the mail and the HTML grid.
    const auto addRow = [](QGridLayout* grid, int& r, int tag, const QString& german, QWidget* control) {
        grid->addWidget(MakeLabel(tag, german, control), r, 0);
        grid->addWidget(control, r++, 1);
    };
    addRow(mailGrid, row, 61, "Empfänger 1:", MakeEdit("edtEMail", "info@example.com"));
    addRow(mailGrid, row, 62, "Empfänger 2:", MakeEdit("edtEMail1"));
    addRow(mailGrid, row, 63, "Empfänger 3:", MakeEdit("edtEMail2"));
    // The hint goes in column 1 without a label, directly under the three recipient edits.
    mailGrid->addWidget(Explanation(66, "(an diese E-Mail-Adressen wird das Formular geschickt)"), row++, 1);
    addRow(mailGrid, row, 64, "Betreff der E-Mail:", MakeEdit("edtBetreff", "Kontaktformular"));
    addRow(mailGrid, row, 65, "E-Mail Format:", MakeCombo("cboMailFormat", false, {"html", "plain", "xml"}));
    mailGrid->addWidget(Explanation(67, "html = HTML Format / plain = Nur Text Format / xml = XML-Format"), row++, 1);
    chkAbsender_ = MakeCheck("chkAbsender", 76, "Kopie an Absender");
    // The page filters the box's own input events. This lets MayCheckAbsender veto a change before
    // the box toggles.
    chkAbsender_->installEventFilter(this);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkAbsender_);
    checks->addWidget(MakeCheck("cbCryptAddr", 75, "Adressen verschlüsseln"));
    checks->addStretch();
    auto* extended = MakeButton(77, "Erweiterte Einstellungen");
    // The click is forwarded signal to signal, so this page does not open the extended settings
    // itself.
    connect(extended, &QPushButton::clicked, this, &TEinstellungenPage::extendedSettingsRequested);
    checks->addWidget(extended);
    mailGrid->addLayout(checks, row++, 1);
    mailGrid->setColumnStretch(1, 1);
    page->addWidget(mail);

    auto* html = MakeGroup(59, "Einstellungen HTML Seite");
    auto* htmlGrid = new QGridLayout(html);
    row = 0;
    addRow(htmlGrid, row, 68, "Titel:", MakeEdit("edtTitel", "Kontaktformular"));
    auto* danke = MakeEdit("edtDanke", "https://www.example.com/danke.html");
    htmlGrid->addWidget(MakeLabel(69, "Danke Seite:", danke), row, 0);
    htmlGrid->addWidget(WithLinkTest(danke, dialogs_), row++, 1);
    auto* width = MakeEdit("edtTabWidth", "500px");
    htmlGrid->addWidget(MakeLabel(70, "Breite Tabelle:", width), row, 0);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(width);
    widthRow->addWidget(Explanation(73, "(z.B. 75 % oder 650px)"), 1);
    htmlGrid->addLayout(widthRow, row++, 1);
    auto* align = MakeCombo("cboTabAusrichtung", false, {"zentriert", "rechts", "links"});
    qt::SetLangTag(align, 275);
    addRow(htmlGrid, row, 71, "Ausrichtung Tabelle:", align);
    addRow(htmlGrid, row, 72, "Ziel", MakeCombo("cboTarget", true, {"_self", "_blank", "_top", "_parent"}));
    htmlGrid->setColumnStretch(1, 1);
    page->addWidget(html);

    auto* mailer = MakeGroup(60, "FormMailer Einstellungen");
    auto* mailerGrid = new QGridLayout(mailer);
    // The combo starts with no items and only an edit text. The items list stays empty until
    // something outside this page fills it.
    auto* formMailer = MakeCombo("cboFormMailer", true, {});
    formMailer->setEditText("https://www.example.com/cgi-bin/formmailer.php");
    // With this policy, a long URL or long items do not force the combo, and so the group, to grow
    // wider.
    formMailer->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mailerGrid->addWidget(MakeLabel(74, "Pfad zum FormMailer", formMailer), 0, 0);
    auto* mailerRow = new QHBoxLayout;
    mailerRow->addWidget(formMailer, 1);
    auto* checkMailer = MakeButton(kLinkTestTag, "Link testen");
    // Both "Link testen" buttons share one translation tag, so only this one gets an object name
    // of its own.
    checkMailer->setObjectName("btCheckFormmail");
    connect(checkMailer, &QPushButton::clicked, this, &TEinstellungenPage::checkFormMailerRequested);
    mailerRow->addWidget(checkMailer);
    auto* help = MakeButton(22, "Hilfe");
    connect(help, &QPushButton::clicked, this, &TEinstellungenPage::formMailerHelpRequested);
    mailerRow->addWidget(help);
    mailerGrid->addLayout(mailerRow, 0, 1);
    mailerGrid->setColumnStretch(1, 1);
    page->addWidget(mailer);
    // The stretch keeps the three groups at the top when the page is taller than they need.
    page->addStretch();
}

bool TEinstellungenPage::MayCheckAbsender() {
    // Passes when the box is already checked, so the input will uncheck it, or when the form has
    // an e-mail field. For example, unchecked with no e-mail field leads to the notice and false.
    if (chkAbsender_->isChecked() || hasEmailField_()) return true;
    dialogs_.Inform(this, text_("MsgInformation"), text_("txtMainFrmEmailField"));
    return false;
}

bool TEinstellungenPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chkAbsender_) {
        const bool mouse = event->type() == QEvent::MouseButtonPress &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool key = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        // Returning true consumes the press, so the check box never receives it and keeps its
        // state.
        if ((mouse || key) && !MayCheckAbsender()) return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace valdrin::app
