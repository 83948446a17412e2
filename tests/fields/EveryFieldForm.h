/*
 * Builds one TFormDocument that holds fields of many kinds in a fixed order, so whole-form tests
 * can run over it. AddField creates a field of the given type and fills in the shared texts, with
 * Beschriftung containing kAwkward. It sets Pflicht and Cookie, moves the field into ListField,
 * and returns a reference for type-specific settings. EveryField then sets each field's own
 * members, turning cookies back off where it needs to.
 */
#pragma once

#include "document/FormDocument.h"
#include "fields/CalField.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxList.h"
#include "fields/DropDownField.h"
#include "fields/EinzField.h"
#include "fields/FileField.h"
#include "fields/MehrzField.h"
#include "fields/PassField.h"
#include "fields/RadioField.h"
#include "fields/ZwField.h"

#include <memory>
#include <string>

namespace valdrin::test {

// A form holding one field of every type (and a checkbox list with three
// items), all required and with cookies where the type has them.
// Texts that have tripped XML and line-break handling before.
inline const std::string kAwkward = "A & B <i>\"x\"</i> $y 'z' Größe";
// CRLF breaks including one empty line, so a blank line inside a value is covered.
inline const std::string kTwoLines = "erste Zeile\r\nzweite Zeile\r\n\r\nvierte";

// The returned reference stays valid after the unique_ptr moves into ListField, because the field
// object itself does not move; it dangles only if the element is removed from ListField.
template <typename T>
T& AddField(TFormDocument& doc, const std::string& name) {
    auto field = std::make_unique<T>();
    field->Name = name;
    field->Beschriftung = "Label " + name + " " + kAwkward;
    field->BeschriftungNach = "after " + name;
    field->Meldung = "Message " + name;
    field->Pflicht = true;
    field->Cookie = true;
    T& ref = *field;
    doc.ListField.push_back(std::move(field));
    return ref;
}

inline TFormDocument EveryField() {
    TFormDocument doc;
    auto& einz = AddField<TEinzField>(doc, "einz");
    einz.Vorgabewert = kAwkward;
    einz.Groesse = "20";
    einz.maxLaenge = "80";
    einz.VorgabeLoeschen = true;
    einz.PflichtFeldTyp = 3;
    einz.MinPflichtLaenge = 4;
    auto& pass = AddField<TPassField>(doc, "pass");
    pass.Vorgabewert = "geheim";
    pass.Groesse = "12";
    pass.maxLaenge = "30";
    pass.VorgabeLoeschen = true;
    auto& mehrz = AddField<TMehrzField>(doc, "mehrz");
    mehrz.Vorgabewert = kTwoLines;
    mehrz.Hoehe = "6";
    mehrz.Breite = "50";
    mehrz.maxLaenge = "500";
    mehrz.zeichenAnzeige = true;
    mehrz.zeichenAnzeigeText = "Zeichen übrig";
    // Added without AddField, so it keeps its default Name, Pflicht and Cookie; its Beschriftung
    // mixes HTML markup, a line break and kAwkward.
    auto zw = std::make_unique<TZwField>();
    zw->Beschriftung = "<h3>Abschnitt</h3>\r\n" + kAwkward;
    doc.ListField.push_back(std::move(zw));
    AddField<TCheckBoxField>(doc, "check").Vorgabewert = "ja";
    auto& drop = AddField<TDropDownField>(doc, "drop");
    drop.Vorgabewert = "stored";
    // Options with blanks around the placeholder, quotes inside option texts and a CRLF inside the
    // last option.
    drop.Felder = " Bitte wählen #eins#\"zwei#drei\"\r\nvier";
    drop.Groesse = "1";
    auto& radio = AddField<TRadioField>(doc, "radio");
    radio.Vorgabewert = "b";
    radio.Felder = "a#b#c";
    radio.singleline = true;
    auto& file = AddField<TFileField>(doc, "datei");
    // Cookie is set back to false after AddField turned it on.
    file.Cookie = false;
    file.Groesse = "25";
    auto& list = AddField<TCheckBoxList>(doc, "liste");
    list.Cookie = false;
    list.BeschriftungNach.clear();
    // Only "gruen" is required and only "blau" has its cookie off, so the list's output mixes
    // required and optional items.
    for (const std::string name : {"rot", "gruen", "blau"}) {
        TCheckBoxFieldSimple item;
        item.Name = name;
        item.Beschriftung = "Farbe " + name;
        item.BeschriftungNach = "nach " + name;
        item.Vorgabewert = name;
        item.Pflicht = name == "gruen";
        item.Meldung = name == "gruen" ? "Grün fehlt" : "";
        item.Cookie = name != "blau";
        list.ListCheckboxes.push_back(item);
    }
    auto& cal = AddField<TCalField>(doc, "datum");
    cal.Vorgabewert = "24.12.2026";
    // Groesse is given the same date text as Vorgabewert.
    cal.Groesse = "24.12.2026";
    cal.VorgabeLoeschen = true;
    cal.StartYear = 1990;
    cal.EndYear = 2040;
    return doc;
}

}  // namespace valdrin::test
