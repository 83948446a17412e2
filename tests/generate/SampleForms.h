/*
 * Builds the data the page tests share: a language table with the texts the generated pages show,
 * and one contact form document with a field of each type, carrying the messages the tests search
 * for. Add creates a field of the given type, sets its name, label and required flag, hands
 * ownership to the document and returns a reference for further setup. MissingFieldTypes compares
 * the registered field types with those in a document, so a test can tell when a type is left
 * uncovered.
 */
#pragma once

// Documents for the page tests: one holding every field type, with the texts
// the tests look for.
#include "document/FormDocument.h"
#include "fields/CalField.h"
#include "fields/CheckBoxList.h"
#include "fields/DropDownField.h"
#include "fields/FieldRegistry.h"
#include "fields/FileField.h"
#include "fields/MehrzField.h"
#include "fields/PassField.h"
#include "fields/RadioField.h"
#include "fields/ZwField.h"
#include "support/Language.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace valdrin::test {

// Holds the calendar names, the fragments of the field messages and the mail sent and failed texts
// that PhpPageTest searches for.
inline TTableLangTexts SampleLanguage() {
    return TTableLangTexts({
        {"txtCalender3", "Please fill in the field"},
        {"txtCalender4", "."},
        {"txtDropDown0", "Please choose in"},
        {"txtCheckboxList0", "Please tick at least one box in"},
        {"txtCheckbox0", "Please tick"},
        {"txtRadioButtons0", "Please choose in"},
        {"txtMultiline0", "characters left"},
        {"calJan", "January"}, {"calFeb", "February"}, {"calMar", "March"}, {"calApr", "April"},
        {"calMay", "May"}, {"calJun", "June"}, {"calJul", "July"}, {"calAug", "August"},
        {"calSep", "September"}, {"calOkt", "October"}, {"calNov", "November"}, {"calDez", "December"},
        {"calMo", "Mo"}, {"calTu", "Tu"}, {"calWe", "We"}, {"calTh", "Th"}, {"calFr", "Fr"}, {"calSa", "Sa"},
        {"calSu", "Su"},
        {"txtPhpMailSent", "Thank you, your message has been sent."},
        {"txtPhpMailFailed", "The message could not be sent."},
    });
}

template <typename T>
T& Add(TFormDocument& doc, const std::string& name, const std::string& label, bool required) {
    auto field = std::make_unique<T>();
    field->Name = name;
    field->Beschriftung = label;
    field->Pflicht = required;
    // Taken before the move, since field is empty afterwards.
    T& ref = *field;
    doc.ListField.push_back(std::move(field));
    return ref;
}

// A contact form with every field type; required fields carry the message
// "<label> missing".
inline TFormDocument EveryFieldTypeDocument() {
    TFormDocument doc;
    TFormSettings& s = doc.FormSettings;
    s.edtTitel = "Contact";
    s.edtFormTitel = "Write to us";
    s.memoEinleitung = "Please fill in the form.";
    s.memoTextEnde = "Thank you.";
    // edtEMail and edtEMail1 are the two recipients PhpPageTest expects in the To header, and
    // memoMailtext's {#name#} is filled from the name field.
    s.edtEMail = "office@example.org";
    s.edtEMail1 = "sales@example.org";
    s.edtBetreff = "Web form";
    s.edtSendenButton = "Send";
    s.edtCancelButton = "Clear";
    s.edtTabWidth = "600";
    s.cboFormMailer = "http://127.0.0.1/formmail.php";
    s.memoMailtext = "New message from {#name#}\r\nPlease answer.";
    s.edtHGColor = "FFFFFF";
    s.edtTabColor = "EEEEEE";
    s.cboFontForm = "Arial";
    s.edtSizeForm = "10";
    // CaptchaError is the text the captcha test searches for.
    doc.ExtSettings.ErrorMessages.CaptchaError = "Wrong security code";

    auto& name = Add<TEinzField>(doc, "name", "Name", true);
    name.Meldung = "Name missing";
    name.Cookie = true;
    name.Groesse = "30";
    auto& email = Add<TEinzField>(doc, "email", "E-Mail", true);
    email.Meldung = "E-Mail missing";
    email.PflichtFeldTyp = 1;
    email.Cookie = true;
    auto& age = Add<TEinzField>(doc, "age", "Age", true);
    age.Meldung = "Age missing";
    age.PflichtFeldTyp = 2;
    auto& password = Add<TPassField>(doc, "secret", "Password", true);
    password.Meldung = "Password missing";
    auto& message = Add<TMehrzField>(doc, "message", "Message", true);
    message.Meldung = "Message missing";
    message.Hoehe = "5";
    message.Breite = "40";
    message.maxLaenge = "200";
    message.zeichenAnzeige = true;
    message.zeichenAnzeigeText = "characters left";
    // Not required and without a message, so it has no entry in kRequiredMessages.
    Add<TZwField>(doc, "between", "<b>About you</b>", false);
    auto& terms = Add<TCheckBoxField>(doc, "terms", "Terms", true);
    terms.Meldung = "Terms missing";
    // FilledForm posts this same value 'yes' for the box.
    terms.Vorgabewert = "yes";
    auto& topics = Add<TCheckBoxList>(doc, "topics", "Topics", true);
    topics.Meldung = "Topics missing";
    // Two boxes, 'news' and 'offers', each posting 'on'; FilledForm ticks only 'news'.
    for (const char* topic : {"news", "offers"}) {
        TCheckBoxFieldSimple item;
        item.Name = topic;
        item.Beschriftung = topic;
        item.Vorgabewert = "on";
        item.Cookie = true;
        topics.ListCheckboxes.push_back(item);
    }
    auto& colour = Add<TRadioField>(doc, "colour", "Colour", true);
    colour.Meldung = "Colour missing";
    // Options are separated by '#'.
    colour.Felder = "red#green#blue";
    colour.Cookie = true;
    auto& country = Add<TDropDownField>(doc, "country", "Country", true);
    country.Meldung = "Country missing";
    // The first option is what UntouchedForm posts, and it must count as no choice.
    country.Felder = "Please choose#Austria#Germany";
    country.Groesse = "1";
    country.Cookie = true;
    // The upload is optional and gets no message; Groesse is set straight on the returned
    // reference.
    Add<TFileField>(doc, "upload", "Attachment", false).Groesse = "15";
    auto& date = Add<TCalField>(doc, "date", "Date", true);
    date.Meldung = "Date missing";
    date.StartYear = 2020;
    date.EndYear = 2030;
    return doc;
}

// The registered types that the document above does not hold.
inline std::set<std::string> MissingFieldTypes(const TFormDocument& doc) {
    std::set<std::string> missing;
    // Starting from every registered type and erasing the ones found makes duplicates harmless; an
    // empty document returns all types.
    for (const auto& type : FieldTypes()) missing.insert(type.typ);
    for (const auto& f : doc.ListField) missing.erase(f->TypeName());
    return missing;
}

}  // namespace valdrin::test
