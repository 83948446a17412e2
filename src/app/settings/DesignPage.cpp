/*
 * TDesignPage builds a grid of title, font, background picture and two text memos, with a "Farben"
 * group of five colour rows beside it. Each memo has a "..." button that emits htmlEditRequested
 * with that memo, so the receiver knows which text to edit. The colour rows come from the
 * inherited MakeColorRow.
 */
#include "SettingsPages.h"

#include "common/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace valdrin::app {

namespace {

// A multi-line edit with its "..." button for the HTML editor beside it.
QWidget* MemoWithEditor(QPlainTextEdit* memo, const char* buttonName, TDesignPage* page) {
    // The button is parented to the row, not to the memo, so the memo keeps the full stretch.
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo, 1);
    auto* button = MakeEllipsisButton(buttonName);
    // Aligned to the top, so the button stays beside the first line of the taller memo.
    layout->addWidget(button, 0, Qt::AlignTop);
    // The memo pointer travels with the signal, so one receiver can serve both memos.
    QObject::connect(button, &QPushButton::clicked, page, [page, memo] { emit page->htmlEditRequested(memo); });
    // Four line heights give the memo room for a few lines even when the grid is tight.
    memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * 4);
    return box;
}

}  // namespace

TDesignPage::TDesignPage(QWidget* parent) : TColorPage(parent) {
    auto* page = new QVBoxLayout(this);
    page->addWidget(MakeHeading(94, "Design Einstellungen"));

    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    int row = 0;
    // The control spans columns 1 to 3, so single-control rows line up with the font rows, which
    // use all four columns.
    const auto addRow = [&](int tag, const QString& german, QWidget* control) {
        grid->addWidget(MakeLabel(tag, german, control), row, 0);
        grid->addWidget(control, row++, 1, 1, 3);
    };
    addRow(80, "Formularüberschrift", MakeEdit("edtFormTitel", "Kontaktformular"));
    const auto addFontRow = [&](const char* comboName, int tag, const QString& german, const char* spinName,
                                int size) {
        auto* combo = MakeCombo(comboName, true, FontList());
        grid->addWidget(MakeLabel(tag, german, combo), row, 0);
        grid->addWidget(combo, row, 1);
        auto* spin = MakeSpin(spinName, size);
        grid->addWidget(MakeLabel(84, "Größe", spin), row, 2);
        grid->addWidget(spin, row++, 3);
    };
    // Header size starts at 14 and form size at 10.
    addFontRow("cboFontHeader", 81, "Schriftart Überschrift", "edtSizeHeader", 14);
    addFontRow("cboFontForm", 82, "Schriftart Formular", "edtSizeForm", 10);
    addRow(83, "Hintergrundbild", MakeEdit("edtBGPicture"));
    auto* intro = MakeMemo("memoEinleitung", "Mit diesem Formular können Sie mit uns Kontakt \naufnehmen.");
    // Top-aligned so the label stays level with the first line of the multi-line memo.
    grid->addWidget(MakeLabel(85, "Einleitungstext", intro), row, 0, Qt::AlignTop);
    grid->addWidget(MemoWithEditor(intro, "btEinleitung", this), row++, 1, 1, 3);
    auto* end = MakeMemo("memoTextEnde");
    grid->addWidget(MakeLabel(86, "Text Formular Ende", end), row, 0, Qt::AlignTop);
    grid->addWidget(MemoWithEditor(end, "btTextEnde", this), row++, 1, 1, 3);
    // Only column 1 stretches, so the extra width goes to the edits and font combos.
    grid->setColumnStretch(1, 1);
    body->addLayout(grid, 1);

    auto* colors = MakeGroup(87, "Farben");
    auto* colorGrid = new QGridLayout(colors);
    // Each entry gives the edit name, button name, translation tag, German caption and initial
    // RRGGBB value of one colour row.
    const struct {
        const char* edit;
        const char* button;
        int tag;
        const char* german;
        const char* initial;
    } rows[] = {
        {"edtHGColor", "cboBGColor", 88, "Hintergrund", "FFFFFF"},
        {"edtHeaderColor", "cboHeadingColor", 89, "Farbe Überschrift", "000000"},
        {"edtTextColor", "cboTextColor", 90, "Farbe Text", "000080"},
        {"edtTabColor", "cboTabColor", 91, "Tabellen Hintergrund", "C0C0C0"},
        {"edtErrorColor", "cboColorError", 92, "Fehlermeldungen", "FF0000"},
    };
    int colorRow = 0;
    for (const auto& r : rows) {
        // fromUtf8 is needed because captions such as "Farbe Überschrift" hold non-ASCII
        // characters.
        colorGrid->addWidget(MakeLabel(r.tag, QString::fromUtf8(r.german)), colorRow, 0);
        colorGrid->addWidget(MakeColorRow(r.edit, r.button, r.initial), colorRow++, 1);
    }
    // The stretch goes in the row after the last one, row 5, and pushes the five colour rows to
    // the top of the group.
    colorGrid->setRowStretch(colorRow, 1);
    // Stretch 0 and top alignment keep the colour group at its natural size beside the stretching
    // grid.
    body->addWidget(colors, 0, Qt::AlignTop);
    page->addLayout(body, 1);
}

}  // namespace valdrin::app
