/*
 * Builds one row of several checkboxes by asking each item in ListCheckboxes for its own markup,
 * script check, PHP check, form variables and cookie statements. The list adds its own "at least
 * one checked" check only when Pflicht is set. Each item's own check is added only when that
 * item's Pflicht is set, whatever the list's flags. Message supplies the shared error text for
 * both the script alert and the PHP error span. SetXMLNode writes the list's children and then an
 * "ItemList" element, which GetXMLNode reads back into a temporary vector before replacing the
 * items.
 */
#include "CheckBoxList.h"

#include "FieldText.h"
#include "FieldXml.h"

namespace valdrin {

std::string TCheckBoxList::Message(const TGenContext& ctx, std::string (*escape)(const std::string&)) const {
    // A non-empty Meldung replaces the whole default text and is escaped as one piece.
    if (!Meldung.empty()) return escape(Meldung);
    // The default joins language text 0, the label in quotes and language text 1. For the label
    // Hobbys this gives txt0 \"Hobbys\" txt1, and the backslash-quote reads as a quote inside both
    // a script literal and a PHP literal.
    return escape(ctx.Lang("txtCheckboxList0")) + " \\\"" + escape(Beschriftung) + "\\\" " +
           escape(ctx.Lang("txtCheckboxList1"));
}

std::string TCheckBoxList::GenCode(bool bCSS, const TGenContext& ctx) const {
    std::string row = RowOpening();
    // Items supply all the markup, and the list adds only the row's opening and closing.
    for (const auto& item : ListCheckboxes) row += item.GenCode(bCSS, ctx);
    return row + RowClosing();
}

std::string TCheckBoxList::GenCodePHP(bool bCSS, const TGenContext& ctx) const {
    std::string row = RowOpening();
    for (const auto& item : ListCheckboxes) row += item.GenCodePHP(bCSS, ctx);
    // The list's error output follows all items and is echoed only when Pflicht is set.
    // GenErrorVarPHP declares the variable.
    if (Pflicht) row += "<?php echo $err" + Name + ";?>";
    return row + RowClosing();
}

std::string TCheckBoxList::GenScript(const TGenContext& ctx) const {
    std::string script;
    if (Pflicht) {
        // The block sets $check to true as soon as any item's checked property is true.
        script = std::string("{") + CRLF + TAB + "  $check = false;" + CRLF;
        for (const auto& item : ListCheckboxes)
            script += std::string(TAB) + "if (document.QARLEN." + item.Name + ".checked) $check = true;" + CRLF;
        // When no item is checked, the block shows the alert and returns false from the enclosing
        // generated check function.
        script += std::string(TAB) + "if ($check==false)" + CRLF + TAB + "{" + CRLF + TAB + TAB + "alert(\"" +
                  Message(ctx, JsStringEscape) + "\");" + CRLF + TAB + TAB + "return false;" + CRLF + TAB + "}" + CRLF +
                  "}" + CRLF + CRLF;
    }
    // Item checks follow the list's own check and depend only on each item's Pflicht.
    for (const auto& item : ListCheckboxes)
        if (item.Pflicht) script += item.GenScript(ctx);
    return script;
}

std::string TCheckBoxList::GenFormCheckPHP(const TGenContext& ctx) const {
    std::string check;
    if (Pflicht) {
        // An unchecked checkbox is not posted, so isset on its $_POST entry tells whether it was
        // checked.
        check = std::string("{") + CRLF + TAB + "  $check = false;" + CRLF;
        for (const auto& item : ListCheckboxes)
            check += "  if (isset($_POST[\"" + item.Name + "\"])) $check = true;" + CRLF;
        // On failure the list's error variable gets a span coloured with ErrorColor, and $bFormOK
        // is cleared.
        check += std::string("    if ($check == false)") + CRLF + "    {" + CRLF + TAB + "    $err" + Name +
                 " = \"<span style=\\\"color:#" + PhpStringEscape(ctx.ErrorColor) + ";\\\">" +
                 Message(ctx, PhpStringEscape) + "</span>\";" + CRLF + TAB + TAB + "  $bFormOK = false;" + CRLF + TAB +
                 "  }" + CRLF + "}" + CRLF;
    }
    for (const auto& item : ListCheckboxes)
        if (item.Pflicht) check += item.GenFormCheckPHP(ctx);
    return check;
}

std::string TCheckBoxList::GenFormVarPHP() const {
    std::string vars;
    // Every item contributes its variables, whatever its flags.
    for (const auto& item : ListCheckboxes) vars += item.GenFormVarPHP();
    return vars;
}

std::string TCheckBoxList::GenSetCookie() const {
    std::string statements;
    // Only the items' Cookie flags count here; the list itself has no cookie.
    for (const auto& item : ListCheckboxes)
        if (item.Cookie) statements += item.GenSetCookie();
    return statements;
}

std::string TCheckBoxList::GenSetCookieValues() const {
    std::string statements;
    for (const auto& item : ListCheckboxes)
        if (item.Cookie) statements += item.GenSetCookieValues();
    return statements;
}

std::string TCheckBoxList::GenErrorVarPHP(bool bCSS) const {
    // A CRLF goes in only between non-empty parts, so an empty base result gets no leading line
    // break.
    std::string declarations = TFormField::GenErrorVarPHP(bCSS);
    for (const auto& item : ListCheckboxes) {
        if (!item.Pflicht) continue;
        if (!declarations.empty()) declarations += CRLF;
        declarations += item.GenErrorVarPHP(bCSS);
    }
    return declarations;
}

// Only item names are compared, not the list's own Name.
bool TCheckBoxList::ContainsName(const std::string& name) const {
    for (const auto& item : ListCheckboxes)
        if (item.Name == name) return true;
    return false;
}

void TCheckBoxList::SetXMLNode(pugi::xml_node itemNode) const {
    TFieldXmlWriter(itemNode)
        .Text("typ", TypeName())
        .Text("beschriftung", Beschriftung)
        .Bool("pflicht", Pflicht)
        .Text("meldung", Meldung)
        .Text("name", Name);
    // One "forms" element per item, in list order, which GetXMLNode reads back in the same order.
    auto items = itemNode.append_child("ItemList");
    for (const auto& item : ListCheckboxes) item.SetXMLNode(items.append_child("forms"));
}

void TCheckBoxList::GetXMLNode(const pugi::xml_node& itemNode) {
    const TFieldXmlReader r(itemNode);
    Beschriftung = r.Text("beschriftung");
    // "pflicht", "meldung" and "name" came into the format together: when
    // one is missing or unreadable, it and those after it keep their defaults.
    Pflicht = false;
    Meldung.clear();
    Name.clear();
    // A missing "pflicht" reads as an empty text, which ParseStoredBool rejects, so all three keep
    // their defaults.
    if (const auto required = ParseStoredBool(r.OptText("pflicht"))) {
        Pflicht = *required;
        if (r.Has("meldung")) {
            Meldung = r.OptText("meldung");
            Name = r.OptText("name");
        }
    }
    const auto items = r.Child("ItemList");
    // A missing ItemList throws, while an empty one yields an empty list.
    if (!items) throw TFieldReadError("the checkbox list lacks \"ItemList\"");
    std::vector<TCheckBoxFieldSimple> read;
    for (const auto& element : items.children()) {
        // Text and comment nodes are skipped, so only elements count as items.
        if (element.type() != pugi::node_element) continue;
        // The position counts only the elements read so far, plus one. The third element is named
        // "checkbox 3 of the list".
        const std::string where = "checkbox " + std::to_string(read.size() + 1) + " of the list";
        const std::string typ = element.child("typ").text().get();
        if (typ != "TCheckBoxField") throw TFieldReadError(where + " has the unknown type \"" + typ + "\"");
        try {
            // The item is default-constructed in place and reads itself. Its error is rethrown
            // with the position prefixed.
            read.emplace_back().GetXMLNode(element);
        } catch (const TFieldReadError& err) {
            throw TFieldReadError(where + ": " + err.what());
        }
    }
    // Items are replaced only after every element has been read. Labels and flags set above stay
    // changed even when a later item fails.
    ListCheckboxes = std::move(read);
}

}  // namespace valdrin
