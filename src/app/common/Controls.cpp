/*
 * Factory functions that create parentless Qt controls, each tagged with its caption number
 * through qt::SetLangTag and, where asked, given an object name; the caller owns each widget until
 * a layout or parent adopts it. Three shared, lazily built lists supply the items of the font,
 * unit and border-style combo boxes.
 */
#include "Controls.h"

#include "Translator.h"

#include <QFontDatabase>

namespace valdrin::app {

QLabel* MakeLabel(int tag, const QString& german, QWidget* buddy) {
    auto* label = new QLabel(german);
    qt::SetLangTag(label, tag);
    if (buddy) label->setBuddy(buddy);
    return label;
}

QPushButton* MakeButton(int tag, const QString& german) {
    auto* button = new QPushButton(german);
    qt::SetLangTag(button, tag);
    return button;
}

QGroupBox* MakeGroup(int tag, const QString& german) {
    auto* group = new QGroupBox(german);
    qt::SetLangTag(group, tag);
    return group;
}

QCheckBox* MakeCheck(const char* name, int tag, const QString& german, bool checked) {
    auto* check = new QCheckBox(german);
    check->setObjectName(name);
    // A tag of 0 leaves the check box untagged.
    if (tag) qt::SetLangTag(check, tag);
    check->setChecked(checked);
    return check;
}

QLineEdit* MakeEdit(const char* name, const QString& initial) {
    auto* edit = new QLineEdit(initial);
    edit->setObjectName(name);
    return edit;
}

QComboBox* MakeCombo(const char* name, bool editable, const QStringList& items, int selected) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(editable);
    // NoInsert keeps typed text from being added to the item list.
    if (editable) combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setCurrentIndex(selected);
    return combo;
}

QSpinBox* MakeSpin(const char* name, int initial) {
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    // The range is set before the value, so an initial value outside 1 to 99 is clamped: 150
    // becomes 99, 0 becomes 1.
    spin->setRange(1, 99);
    spin->setValue(initial);
    return spin;
}

QPlainTextEdit* MakeMemo(const char* name, const QString& initial) {
    auto* memo = new QPlainTextEdit(initial);
    memo->setObjectName(name);
    // Tab moves the focus on instead of typing a tab character.
    memo->setTabChangesFocus(true);
    return memo;
}

QPushButton* MakeEllipsisButton(const char* name) {
    auto* button = new QPushButton("...");
    button->setObjectName(name);
    // Wide enough for four dots plus 16 pixels of padding.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance("....") + 16);
    return button;
}

QLabel* MakeHeading(int tag, const QString& german) {
    auto* heading = MakeLabel(tag, german);
    QFont font = heading->font();
    font.setBold(true);
    // 1.2 times the label's font size: a 9-point font becomes 10.8 points.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    heading->setFont(font);
    heading->setFrameShape(QFrame::StyledPanel);
    heading->setAutoFillBackground(true);
    // With auto-fill on, the Base role paints the panel in the colour of input fields.
    heading->setBackgroundRole(QPalette::Base);
    heading->setContentsMargins(8, 6, 8, 6);
    return heading;
}

const QStringList& FontList() {
    // Built once on first call and shared by reference afterwards; each entry is a comma-separated
    // list of font families.
    static const QStringList fonts = {"Arial,Helvetica,Geneva", "Verdana,Arial,Geneva",
                                      "Comic Sans MS,Sans Serif,Geneva", "Times New Roman,Serif",
                                      "Trebuchet MS,Verdana,Geneva"};
    return fonts;
}

const QStringList& UnitList() {
    static const QStringList units = {"px", "pc", "in", "cm", "mm", "em", "ex"};
    return units;
}

const QStringList& BorderStyles() {
    static const QStringList styles = {"dotted", "dashed", "solid", "groove", "double", "ridge", "inset", "outset"};
    return styles;
}

}  // namespace valdrin::app
