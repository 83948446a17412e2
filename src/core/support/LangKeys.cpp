#include "LangKeys.h"

#include <initializer_list>

namespace valdrin {

namespace {

// Grouped by the part of the program that asks for them; a key may appear
// in several groups.
constexpr std::initializer_list<const char*> kDocumentKeys = {
    "txtMainFrmNoVDFile", "txtMainFrmSpamProt",
};

constexpr std::initializer_list<const char*> kFieldKeys = {
    "txtCalender3", "txtCalender4",
    "txtCheckbox0", "txtCheckbox1", "txtCheckbox2", "txtCheckbox3",
    "txtCheckboxList0", "txtCheckboxList1",
    "txtRadioButtons0", "txtDropDown0", "txtMultiline0",
    // field list type texts
    "39", "40", "41", "42", "43", "44", "45", "46", "47", "48",
};

// field templates, recent-files history, form-mailer list
constexpr std::initializer_list<const char*> kStoredListKeys = {
    "txtVorlagenDelete1", "txtVorlagenDelete2", "constFormMailPath", "txtSaveChanges", "MsgConfirmation",
    "MsgError", "txtFormMailerNoWebLink",
    // the form-mailer list window and its entry dialog
    "2900", "2901", "2902", "2903", "2904", "2905", "2906", "2907", "2908", "2909",
};

// Message box captions used all over the designer.
constexpr std::initializer_list<const char*> kCaptionKeys = {
    "MsgConfirmation", "MsgError", "MsgInformation", "MsgWarnung",
};

// Main window: menus, tool bar, tabs, Felder tab, templates window, about box.
constexpr std::initializer_list<const char*> kMainWindowKeys = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18",
    "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32", "33", "34",
    "35", "36", "37", "38", "49", "51", "52", "53", "54", "55", "56", "138", "139", "272",
    "txtMainFrmSave1", "txtMainFrmSave2", "txtMainFrmFileNotFound", "txtMainFrmExtUnknown",
    "txtMainFrmDelete", "txtMainFrmCopyToClipboard1", "txtMainFrmCopyToClipboard2",
    "txtMainFrmPHPHint1", "txtMainFrmPHPHint2", "txtAbout0",
};

// Settings tabs of the main window (Einstellungen, Design, CSS, FTP + Spamschutz, Mailtext).
constexpr std::initializer_list<const char*> kSettingsTabKeys = {
    "58", "59", "60", "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71", "72", "73",
    "74", "75", "76", "77", "80", "81", "82", "83", "84", "85", "86", "87", "88", "89", "90", "91",
    "92", "94", "96", "97", "98", "99", "100", "101", "102", "103", "104", "108", "109", "110",
    "111", "112", "113", "115", "117", "119", "121", "123", "125", "126", "127", "128", "129",
    "130", "132", "133", "136", "188", "273",
    "cboTabAusrichtung0", "cboTabAusrichtung1", "cboTabAusrichtung2", "txtMainFrmEmailField",
};

// Field editor dialogs and the calendar designer.
constexpr std::initializer_list<const char*> kFieldDialogKeys = {
    "155", "156", "191", "195", "196", "220", "228", "229", "230", "231", "232", "233", "234", "235",
    "236", "237", "238", "239", "240", "241", "242", "243", "244", "245", "246", "247", "248", "249",
    "250", "251", "252", "253", "254", "255", "256", "257", "258", "259", "260", "261", "262", "263",
    "264", "265", "266", "268", "274", "276",
    "cboCheckType0", "cboCheckType1", "cboCheckType2", "cboCheckType3",
    "txtCalender0", "txtCalender1", "txtCalender2",
    "2", "9", "16", "27", "28", "35", "39", "40", "41", "44", "45", "51", "52", "54", "55", "56", "84",
    "98", "109", "130", "2500", "2501",
    "txtCheckbox3", "txtMultiline0", "txtMainFrmDelete", "MsgInformation", "txtEinzField0",
};

// Extended settings, project properties and program settings dialogs.
constexpr std::initializer_list<const char*> kSettingsDialogKeys = {
    "140", "141", "142", "143", "144", "145", "146", "147", "148", "149", "150", "151", "152", "153",
    "190", "224", "225", "226", "227", "269", "270", "271",
};

// Preview window.
constexpr std::initializer_list<const char*> kPreviewKeys = {
    "txtPreviewEnabled", "txtPreviewDisabled",
};

// HTML text editor and its link dialogs.
constexpr std::initializer_list<const char*> kHtmlEditorKeys = {
    "192", "206", "cboType0", "cboType1", "txtHTMLEdit1", "txtHTMLEdit2",
    "155", "156", "190", "txtHTMLEdit3", "txtHTMLEdit4",
    "2800", "2801", "2802", "2803", "2804", "2805", "2806", "2807", "2808", "2809", "2810", "2811",
    "2812", "2813", "2814", "2815", "2817", "2818", "2819", "2820", "2821", "2830", "2831", "2832",
    "2840", "2841", "2842", "2843", "2844", "2845", "2846", "2847", "2848", "2849", "2850", "2851",
    "2852",
};

// Insertion into an existing page, FTP upload, FTP profiles, FTP browser.
constexpr std::initializer_list<const char*> kPublishKeys = {
    "txtHTMLExport0", "txtHTMLExport1", "txtHTMLExport2",
    "txtMainFrmFTP0", "txtMainFrmFTP1", "txtMainFrmFTP2", "txtMainFrmFTP3", "txtMainFrmFTP4",
    "txtMainFrmFTP5", "txtMainFrmFTP6", "txtMainFrmFTP7", "txtMainFrmFTP8", "txtMainFrmFTP9",
    "txtMainFrmFTP10", "txtMainFrmFTP11", "txtMainFrmFTP12", "txtMainFrmFTP13", "txtMainFrmFTP14",
    "txtMainFrmFTP15", "txtMainFrmPort21",
    "txtFTPEdit1", "txtFTPEdit2", "txtFTPEdit3", "txtFTPEdit4", "txtFTPProfile1", "txtFTPProfile2",
    "txtFTPBrowser1", "txtFTPBrowser2", "txtFTPBrowser3", "txtFTPBrowser4", "txtFTPBrowser5",
};

// Month and day names of the pop-up calendar (page script and designer preview).
constexpr std::initializer_list<const char*> kCalendarKeys = {
    "calJan", "calFeb", "calMar", "calApr", "calMay", "calJun", "calJul", "calAug", "calSep",
    "calOkt", "calNov", "calDez", "calMo", "calTu", "calWe", "calTh", "calFr", "calSa", "calSu",
};

// Messages of the generated PHP page after a post.
constexpr std::initializer_list<const char*> kPageKeys = {
    "txtPhpMailSent", "txtPhpMailFailed",
};

// Main window: the "Link testen" buttons and the page encoding warning.
constexpr std::initializer_list<const char*> kMainWindowExtraKeys = {
    "2000", "txtMainFrmEncodingLoss",
};

}  // namespace

const std::vector<std::string>& RequiredLangKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const auto& group : {kDocumentKeys, kFieldKeys, kStoredListKeys, kCaptionKeys, kMainWindowKeys,
                                  kSettingsTabKeys, kFieldDialogKeys, kSettingsDialogKeys, kPreviewKeys,
                                  kHtmlEditorKeys, kPublishKeys, kCalendarKeys, kPageKeys})
            for (const char* key : group) all.emplace_back(key);
        return all;
    }();
    return keys;
}

}  // namespace valdrin
