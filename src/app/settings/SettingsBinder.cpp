/*
 * Copies each setting between the document and the widget below `root` whose object name is the
 * setting's key. ForEachBoundControl walks the key table, finds the widget and passes it, with a
 * pointer to the bound member, to ShowValue (document to widget) or to CollectValue (widget to
 * document). Keys without a widget are skipped. A spin box remembers, through two dynamic
 * properties, the text it was shown, so that an untouched spin hands back that exact text.
 */
#include "SettingsBinder.h"

#include "document/SettingKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <string>

namespace valdrin::app {

namespace {

// Dynamic property names that ShowValue sets on a spin box and CollectValue reads back.
constexpr const char* kShownText = "settingText";
constexpr const char* kShownValue = "settingValue";

// Multi-line edits hold lines; the document keeps them joined by CR LF.
QString ToView(const std::string& text) {
    // Example: the stored "a\r\nb" is shown as "a\nb", and FromView turns "a\nb" back into
    // "a\r\nb".
    return QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

std::string FromView(const QString& text) {
    return QString(text).replace('\n', QLatin1String("\r\n")).toStdString();
}

// The control's value as text, number or flag; each control kind knows one.
void ShowValue(QWidget* control, const TSettingRef& ref) {
    const auto text = [&]() -> QString {
        if (auto* s = std::get_if<std::string*>(&ref)) return QString::fromStdString(**s);
        if (auto* b = std::get_if<bool*>(&ref)) return **b ? "1" : "0";
        if (auto* i = std::get_if<int*>(&ref)) return QString::number(**i);
        // When none of the other three alternatives matches, the member is unsigned.
        return QString::number(*std::get<unsigned*>(ref));
    };
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        if (auto* b = std::get_if<bool*>(&ref)) check->setChecked(**b);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        if (auto* s = std::get_if<std::string*>(&ref)) memo->setPlainText(ToView(**s));
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // A text the spin cannot show (empty, out of range) is kept as long
        // as the user leaves the spin alone.
        spin->setValue(text().toInt());
        spin->setProperty(kShownText, text());
        // setValue clamps to the spin's range, so the value can differ from the text: "250" in a 0
        // to 99 spin shows 99, and both "250" and 99 are kept for CollectValue.
        spin->setProperty(kShownValue, spin->value());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) {
            combo->setEditText(text());
        } else if (auto* i = std::get_if<int*>(&ref)) {
            // An index outside the list, such as -1 or count(), leaves the list without a
            // selection.
            combo->setCurrentIndex(**i >= 0 && **i < combo->count() ? **i : -1);
        } else {
            // findText gives -1 when no item equals the text exactly and case-sensitively, which
            // clears the selection.
            combo->setCurrentIndex(combo->findText(text(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
        }
    }
}

void CollectValue(QWidget* control, const TSettingRef& ref) {
    QString text;
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        if (auto* b = std::get_if<bool*>(&ref)) **b = check->isChecked();
        return;
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        text = edit->text();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        if (auto* s = std::get_if<std::string*>(&ref)) **s = FromView(memo->toPlainText());
        return;
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        const QVariant shown = spin->property(kShownValue);
        // A spin still showing the value that ShowValue set hands back the remembered text, so
        // "250" or an empty text survives; any other value is written as its number.
        text = shown.isValid() && shown.toInt() == spin->value() ? spin->property(kShownText).toString()
                                                                 : QString::number(spin->value());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A drop-down list without a selection keeps the document's value.
        if (!combo->isEditable() && combo->currentIndex() < 0) return;
        if (auto* i = std::get_if<int*>(&ref)) {
            **i = combo->currentIndex();
            return;
        }
        text = combo->currentText();
    } else {
        return;
    }
    // The gathered text is written only to string members.
    if (auto* s = std::get_if<std::string*>(&ref)) **s = text.toStdString();
}

template <typename Apply>
void ForEachBoundControl(QWidget* root, TFormDocument& doc, Apply apply) {
    for (const TSettingKey& key : SettingKeys()) {
        // findChild searches all descendants, not only direct children.
        auto* control = root->findChild<QWidget*>(QString::fromLatin1(key.key));
        if (control) apply(control, key.member(doc.FormSettings, doc.ExtSettings));
    }
}

}  // namespace

void ShowSettings(QWidget* root, TFormDocument& doc) { ForEachBoundControl(root, doc, ShowValue); }

void CollectSettings(QWidget* root, TFormDocument& doc) { ForEachBoundControl(root, doc, CollectValue); }

}  // namespace valdrin::app
