/*
 * TFtpPage builds an FTP group of labelled rows, some with a "..." button, and a spam-protection
 * group. The two "..." buttons only emit ftpProfilesRequested and ftpBrowseRequested, so profiles
 * and folder browsing are handled by whoever connects to them.
 */
#include "SettingsPages.h"

#include "common/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace valdrin::app {

TFtpPage::TFtpPage(QWidget* parent) : QWidget(parent) {
    auto* page = new QVBoxLayout(this);

    auto* ftp = MakeGroup(112, "FTP-Einstellungen");
    auto* grid = new QGridLayout(ftp);
    int row = 0;
    // `extra`, when given, goes into column 2 of the same row. The row counter advances in either
    // case.
    const auto addRow = [&](int tag, const QString& german, QWidget* control, QWidget* extra = nullptr) {
        grid->addWidget(MakeLabel(tag, german, control), row, 0);
        grid->addWidget(control, row, 1);
        if (extra) grid->addWidget(extra, row, 2);
        ++row;
    };
    auto* profiles = MakeEllipsisButton("btFtpProfiles");
    connect(profiles, &QPushButton::clicked, this, &TFtpPage::ftpProfilesRequested);
    addRow(115, "Server", MakeEdit("edtFtpServer"), profiles);
    auto* port = MakeEdit("edtPort", "21");
    // The width fits about six digits plus padding, which is enough for any port number up to
    // 65535.
    port->setMaximumWidth(port->fontMetrics().horizontalAdvance("000000") + 16);
    addRow(117, "Port", port);
    addRow(119, "Username", MakeEdit("edtUsername"));
    auto* password = MakeEdit("edtPasswort");
    // Password echo mode masks the typed characters in the edit.
    password->setEchoMode(QLineEdit::Password);
    addRow(121, "Passwort", password);
    auto* browse = MakeEllipsisButton("btFtpBrowse");
    connect(browse, &QPushButton::clicked, this, &TFtpPage::ftpBrowseRequested);
    addRow(123, "Verzeichnis", MakeEdit("edtFolder"), browse);
    addRow(125, "Dateiname", MakeEdit("edtDateiname"));
    // The passive-mode check sits in column 1 with no label, under the other inputs.
    grid->addWidget(MakeCheck("chkPassiv", 113, "Passiv Modus?"), row++, 1);
    addRow(126, "Upload-Dateiformat", MakeCombo("cboUploadFormat", false, {"HTML", "PHP"}));
    // Two description labels get empty German text and span all three columns with word wrap, so
    // long texts break instead of widening the grid.
    for (const int tag : {127, 136}) {
        auto* description = MakeLabel(tag, QString());
        description->setWordWrap(true);
        grid->addWidget(description, row++, 0, 1, 3);
    }
    grid->setColumnStretch(1, 1);
    page->addWidget(ftp);

    auto* spam = MakeGroup(128, "Spamschutz");
    auto* spamGrid = new QGridLayout(spam);
    // The captcha check spans both columns because it has no separate label.
    spamGrid->addWidget(MakeCheck("chkCaptcha", 129, "Captcha-Spamschutz aktivieren"), 0, 0, 1, 2);
    auto* caption = MakeEdit("edtCaptchaText1", "Spam-Schutz");
    spamGrid->addWidget(MakeLabel(130, "Beschriftung:", caption), 1, 0);
    spamGrid->addWidget(caption, 1, 1);
    spamGrid->setColumnStretch(1, 1);
    page->addWidget(spam);
    page->addStretch();
}

}  // namespace valdrin::app
