/*
 * Plain data for a form project. TFormSettings holds the values edited in the main window, and
 * TExtSettings groups the extended ones together with nested structs for project details, error
 * pages, error messages and calendar design. The member initialisers are the values each member
 * holds before a file is read. Every struct defaults operator==, so whole settings can be compared
 * by value, member by member.
 */
#pragma once

#include <string>

namespace valdrin {

// The form settings: one member per key of the project file, named like the
// main window's control that edits it. Members of the extended settings live
// in TExtSettings. Defaults are those a file without the key reads.
struct TFormSettings {
    std::string edtFormTitel;
    std::string cboFontHeader;
    std::string edtSizeHeader;
    std::string cboFontForm;
    std::string edtSizeForm;
    std::string memoEinleitung;
    std::string memoTextEnde;
    std::string edtBGPicture;
    std::string edtHGColor;
    std::string edtHeaderColor;
    std::string edtTextColor;
    std::string edtTabColor;
    // Colours are kept as six hex digits with no leading "#", as all the colour defaults in this
    // header show.
    std::string edtErrorColor = "FF0000";
    std::string edtEMail;
    std::string edtEMail1;
    std::string edtEMail2;
    bool cbCryptAddr = false;
    std::string cboMailFormat = "html";  // "html", "plain" or "xml"
    std::string edtBetreff;
    std::string edtTitel;
    std::string edtDanke;
    std::string edtTabWidth;
    int cboTabAusrichtung = 0;  // 0 centred, 1 right, 2 left
    bool chkAbsender = false;
    std::string cboTarget = "_self";
    std::string edtFtpServer;
    std::string edtPort;
    std::string edtUsername;
    // Code that writes this member to the file must protect it, and code that reads it back must
    // unprotect it; the struct itself keeps the text as it is.
    std::string edtPasswort;  // in the clear while the program runs; protected in the file
    std::string edtFolder;
    std::string edtDateiname;
    bool chkPassiv = false;
    int cboUploadFormat = 0;  // 0 HTML, 1 PHP
    bool chkCaptcha = false;
    std::string edtCaptchaText1;
    std::string memoMailtext;
    std::string cboFormMailer;
    bool cboStandardButton = true;
    std::string edtHintergrundButton;
    std::string edtFarbeButton;
    std::string cboRahmenButton;
    std::string edtStaerkeButton;
    std::string cboStaerkeRahmen;
    std::string edtSendenButton;
    std::string edtCancelButton;
    std::string edtPrint;
    bool chkPrintButton = false;
    bool chkResetButton = true;
    bool cboStandardFeld = true;
    std::string edtHGFormField;
    std::string edtColorFormField;
    std::string edtRahmenFormField;
    std::string edtStaerkeFormField;
    std::string cboRahmenFormField;
    std::string cboFontFormField;
    std::string edtSizeFormField;
    std::string cboSchriftFormEinheit;
    std::string edtFontColorFormField = "000000";

    // The defaulted comparison covers every member in declaration order, so a member added later
    // takes part without further change.
    bool operator==(const TFormSettings&) const = default;
};

struct TProjectSettings {
    std::string author;
    std::string comment;
    std::string title;
    std::string company;
    // A new project starts with the scheme already in the address field.
    std::string url = "http://";
    bool operator==(const TProjectSettings&) const = default;
};

struct TErrorPages {
    std::string IPErrorPage;
    std::string FileErrorPage;
    std::string CaptchaErrorPage;
    bool operator==(const TErrorPages&) const = default;
};

struct TErrorMessages {
    std::string CaptchaError;
    bool operator==(const TErrorMessages&) const = default;
};

struct TCalendarDesign {
    std::string cboFont = "Arial,Helvetica,Geneva";
    std::string edtFontSize = "10";
    std::string edtTextColor = "000000";
    std::string edtBGColorDay = "B6CDE9";
    std::string edtBGColorHeader = "CCCCCC";
    std::string edtTextColorHeader = "000000";
    std::string edtBGColorCal = "EEEEEE";
    std::string edtBorderSize = "1";
    std::string edtBorderType = "solid";
    std::string edtBorderColor = "000000";
    // This is the only unsigned member, which is why TSettingRef has to hold an unsigned pointer
    // as well as string, bool and int pointers.
    unsigned cboDateFormat = 0;
    bool operator==(const TCalendarDesign&) const = default;
};

struct TExtSettings {
    bool kopie_absender = false;
    bool ip_informationen = false;
    std::string HTMLExportFileName;
    bool hide_empty_fields = false;
    std::string encoding = "iso-8859-1";
    TProjectSettings ProjectSettings;
    TErrorPages ErrorPages;
    TErrorMessages ErrorMessages;
    TCalendarDesign CalendarDesign;
    // Comparing TExtSettings also compares each nested struct, and that needs the operator== each
    // nested struct defaults.
    bool operator==(const TExtSettings&) const = default;
};

}  // namespace valdrin
