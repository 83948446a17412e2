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
};

}  // namespace

const std::vector<std::string>& RequiredLangKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const auto& group : {kDocumentKeys, kFieldKeys, kStoredListKeys})
            for (const char* key : group) all.emplace_back(key);
        return all;
    }();
    return keys;
}

}  // namespace valdrin
