#pragma once

#include "ColorPair.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace valdrin::app {

class TUserDialogs;

// The five tabs that edit the form settings. Every setting's control bears
// the setting's key as its object name (see SettingsBinder.h).

// The settings with colour edits: their pairs are set from the edits after
// a project has been read.
class TColorPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    const std::vector<TColorPair*>& ColorPairs() const { return pairs_; }

protected:
    // A colour edit with its button (named `buttonName`) in one row widget.
    QWidget* MakeColorRow(const char* editName, const char* buttonName, const QString& initial);

private:
    std::vector<TColorPair*> pairs_;
};

// Recipients, mail format, page and form-mailer settings.
class TEinstellungenPage final : public QWidget {
    Q_OBJECT
public:
    // `hasEmailField` tells whether the form has a field named "email" (the
    // copy to the sender needs it).
    TEinstellungenPage(TUserDialogs& dialogs, std::function<bool()> hasEmailField,
                       std::function<QString(const char*)> text, QWidget* parent = nullptr);

signals:
    void extendedSettingsRequested();
    void formMailerHelpRequested();
    void checkFormMailerRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the copy to the sender may be switched on; says why not.
    bool MayCheckAbsender();

    TUserDialogs& dialogs_;
    std::function<bool()> hasEmailField_;
    std::function<QString(const char*)> text_;
    QCheckBox* chkAbsender_;
};

// Title, fonts, texts and colours of the page.
class TDesignPage final : public TColorPage {
    Q_OBJECT
public:
    explicit TDesignPage(QWidget* parent = nullptr);

signals:
    void htmlEditRequested(QPlainTextEdit* memo);
};

// The style of the buttons and the form fields, with their visibility rules.
class TCssPage final : public TColorPage {
    Q_OBJECT
public:
    explicit TCssPage(QWidget* parent = nullptr);

private:
    void UpdatePrintVisibility();

    QCheckBox* chkPrintButton_;
    QWidget* edtPrint_;
};

// FTP upload settings and spam protection.
class TFtpPage final : public QWidget {
    Q_OBJECT
public:
    explicit TFtpPage(QWidget* parent = nullptr);

signals:
    void ftpProfilesRequested();
    void ftpBrowseRequested();
};

// The extra mail text with its placeholders.
class TMailtextPage final : public QWidget {
    Q_OBJECT
public:
    explicit TMailtextPage(QWidget* parent = nullptr);

    // The names offered in the placeholder list (RefreshFieldList).
    void SetPlaceholders(const QStringList& names);
    // Puts "{#name#}" of the chosen placeholder over the mail text's selection.
    void InsertPlaceholder();

signals:
    void htmlEditRequested(QPlainTextEdit* memo);

private:
    QPlainTextEdit* memoMailtext_;
    QComboBox* cboPlatzhalter_;
};

}  // namespace valdrin::app
