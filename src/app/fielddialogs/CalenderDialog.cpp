/*
 * Builds the date field's editor on the shared named-field frame. It has a field page with the
 * default value and year range, a cookie page, and a design page whose controls edit the
 * document-wide calendar design next to a live web preview. showEvent fills the design controls
 * from the document through LoadDesign. Changes to the font, sizes, border type, colours, years or
 * tab call UpdatePreview, which turns DesignOfControls into a temporary HTML page and loads it
 * into the view. Each colour row pairs a hex edit with a swatch button recorded in colors_. On
 * accept, btOkClick copies the design into the document before the field checks, and the year
 * order is checked last.
 */
#include "CalenderDialog.h"

#include "CalendarPreview.h"
#include "NameFilter.h"
#include "Translator.h"
#include "document/FormDocument.h"
#include "fields/CalField.h"
#include "support/Folders.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

namespace {

// Range used for both year spin boxes.
constexpr int kFirstYear = 1903;
constexpr int kLastYear = 2050;
// Tab index whose activation refreshes the preview. It must match the position of TabSheet3 in
// PageControl1.
constexpr int kDesignPage = 2;

QSpinBox* MakeSpin(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    return spin;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items, bool editable) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    combo->addItems(items);
    return combo;
}

// The text of a design value shown in a spin edit; what is not a number is
// taken as the lowest value.
void SetSpinText(QSpinBox* spin, const std::string& text) {
    // Example: " 12 " gives 12, and "abc" gives the box's minimum, such as 1 for the font size.
    // setValue also clamps, so 150 becomes 99.
    bool ok = false;
    const int value = ToQt(text).trimmed().toInt(&ok);
    spin->setValue(ok ? value : spin->minimum());
}

}  // namespace

QColor SwatchColor(const QString& text) {
    // The pattern is anchored and static, so it is built once. Example: "FF8000" gives #FF8000,
    // while "#FF8000" or "FFF" paints black.
    static const QRegularExpression sixHexDigits("^[0-9A-Fa-f]{6}$");
    if (!sixHexDigits.match(text).hasMatch()) return Qt::black;
    return QColor("#" + text);
}

// The years start at the current year Y minus and plus five (Y-5 .. Y+5) until LoadFromObject
// overwrites them.
TfrmCalender::TfrmCalender(TDialogServices& services, TFormDocument& document, QWidget* parent)
    : TNamedFieldDialog(services, parent, 228), document_(document) {
    setObjectName("frmCalender");
    SetDocument(&document);
    BuildFieldPage();
    const int year = QDate::currentDate().year();
    edtStartYear->setValue(year - 5);
    edtEndYear->setValue(year + 5);
}

void TfrmCalender::BuildFieldPage() {
    QVBoxLayout* root = BuildFrame(230, true);

    QWidget* page1 = MakePage(PageControl1, "TabSheet1", 16);
    auto* page1Layout = new QVBoxLayout(page1);
    QFormLayout* fields = BuildFieldSettings(page1, page1Layout, true);
    QWidget* group = fields->parentWidget();
    edtVorgabewert = MakeEdit(group, "edtVorgabewert");
    AddRow(fields, 236, edtVorgabewert);
    chkVorgabeLoeschen = MakeCheckBox(group, "chkVorgabeLoeschen", 237);
    fields->addRow(chkVorgabeLoeschen);
    edtStartYear = MakeSpin(group, "edtStartYear", kFirstYear, kLastYear);
    AddRow(fields, 238, edtStartYear);
    edtEndYear = MakeSpin(group, "edtEndYear", kFirstYear, kLastYear);
    AddRow(fields, 239, edtEndYear);
    QFormLayout* checks = BuildCheckGroup(page1, page1Layout);
    AddMessageRows(checks);
    page1Layout->addStretch();

    QWidget* page2 = MakePage(PageControl1, "TabSheet2", 229);
    auto* page2Layout = new QVBoxLayout(page2);
    BuildCookie(page2, page2Layout);
    page2Layout->addStretch();

    BuildDesignPage(MakePage(PageControl1, "TabSheet3", 28));

    // valueChanged fires on each step or keystroke, and editingFinished fires when the box loses
    // focus. Both rewrite and reload the preview file.
    for (QSpinBox* year : {edtStartYear, edtEndYear}) {
        connect(year, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
        connect(year, &QSpinBox::editingFinished, this, [this] { UpdatePreview(); });
    }
    // The preview is refreshed only when the design tab becomes current. Switching to other pages
    // leaves the file alone.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == kDesignPage) UpdatePreview();
    });
    Finish(root, false);
    resize(sizeHint());
}

void TfrmCalender::BuildDesignPage(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    auto* controls = new QVBoxLayout;
    auto* grid = new QGridLayout;
    int row = 0;
    // The lambda advances the shared `row`, but AddColorRow does not, so colour rows pass `row++`
    // themselves. Both kinds of row must keep using the same counter or rows would overlap.
    auto addRow = [&](int labelTag, QWidget* field) {
        QLabel* label = MakeLabel(page, labelTag);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    // The combo is editable, so any CSS font-family list can be typed in besides these.
    cboFont = MakeCombo(page, "cboFont",
                        {"Arial,Helvetica,Geneva", "Verdana,Arial,Geneva", "Comic Sans MS,Sans Serif,Geneva",
                         "Times New Roman,Serif", "Trebuchet MS,Verdana,Geneva"},
                        true);
    addRow(109, cboFont);
    edtFontSize = MakeSpin(page, "edtFontSize", 1, 99);
    addRow(84, edtFontSize);
    edtTextColor = AddColorRow(page, grid, row++, 242, "edtTextColor", "shapeTextColor");
    edtBGColorDay = AddColorRow(page, grid, row++, 243, "edtBGColorDay", "shapeBGColorDay");
    edtBGColorHeader = AddColorRow(page, grid, row++, 241, "edtBGColorHeader", "shapeBGColorHeader");
    edtTextColorHeader = AddColorRow(page, grid, row++, 240, "edtTextColorHeader", "shapeTextColorHeader");
    edtBGColorCal = AddColorRow(page, grid, row++, 244, "edtBGColorCal", "shapeBGColorCal");
    edtBorderSize = MakeSpin(page, "edtBorderSize", 1, 99);
    addRow(245, edtBorderSize);
    edtBorderType = MakeCombo(page, "edtBorderType",
                              {"dotted", "dashed", "solid", "groove", "double", "ridge", "inset", "outset"}, true);
    addRow(191, edtBorderType);
    edtBorderColor = AddColorRow(page, grid, row++, 98, "edtBorderColor", "shapeBorderColor");
    // The combo is not editable, and its index rather than its text is stored as cboDateFormat.
    // The order of these five entries therefore defines what a saved number means.
    cboDateFormat = MakeCombo(page, "cboDateFormat",
                              {"04.12.2010 (dd.mm.yyyy)", "04-12-2010 (dd-mm-yyyy)", "12/04/2010 (mm/dd/yyyy)",
                               "04/12/2010 (dd/mm/yyyy)", "2010-12-04 (yyyy-mm-dd)"},
                              false);
    addRow(276, cboDateFormat);
    controls->addLayout(grid);
    controls->addWidget(MakeHelpLabel(page, 246));
    controls->addStretch();
    layout->addLayout(controls);

    CalPreview = new QWebEngineView(page);
    CalPreview->setObjectName("CalPreview");
    CalPreview->setMinimumSize(260, 240);
    CalPreview->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(CalPreview, 1);

    // Only these four controls refresh on every change. Colour edits refresh on editingFinished in
    // AddColorRow, and the date format combo is not connected to the preview.
    connect(cboFont, &QComboBox::currentTextChanged, this, [this] { UpdatePreview(); });
    connect(edtFontSize, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
    connect(edtBorderSize, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
    connect(edtBorderType, &QComboBox::currentTextChanged, this, [this] { UpdatePreview(); });
}

QLineEdit* TfrmCalender::AddColorRow(QWidget* parent, QGridLayout* grid, int row, int labelTag, const char* editName,
                                     const char* swatchName) {
    QLineEdit* edit = MakeEdit(parent, editName);
    // A maximum length of 6 matches the six hex digits that SwatchColor accepts.
    edit->setMinimumWidth(0);
    edit->setMaxLength(6);
    auto* swatch = new QToolButton(parent);
    swatch->setObjectName(swatchName);
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->setFixedSize(28, 22);
    auto* cell = new QHBoxLayout;
    cell->addWidget(edit);
    cell->addWidget(swatch);
    QLabel* label = MakeLabel(parent, labelTag);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addLayout(cell, row, 1);

    // The pair is copied into the lambdas by value. colors_ holds six entries, and this page adds
    // exactly six colour rows, so it has no room for another.
    const TColorControl color{edit, swatch};
    colors_[colorCount_++] = color;
    connect(edit, &QLineEdit::editingFinished, this, [this, color] {
        PaintSwatch(color);
        UpdatePreview();
    });
    connect(swatch, &QToolButton::clicked, this, [this, color] { shapeColorToEdit(color); });
    return edit;
}

void TfrmCalender::PaintSwatch(const TColorControl& color) {
    const QColor c = SwatchColor(color.edit->text());
    // The colour is kept as a property and shown through the style sheet. Invalid text is painted
    // black.
    color.swatch->setProperty("color", c);
    color.swatch->setStyleSheet(QString("QToolButton { background-color: %1; border: 1px solid palette(dark); }")
                                    .arg(c.name()));
}

void TfrmCalender::shapeColorToEdit(const TColorControl& color) {
    // The picker starts from the edit's colour, or black when the text is not six hex digits.
    const QColor chosen = QColorDialog::getColor(SwatchColor(color.edit->text()), this, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    if (chosen.isValid()) {
        // QColor::name() gives "#rrggbb". Dropping the '#' and upper-casing gives, for example,
        // "FF8000", the form the edit and SwatchColor expect.
        color.edit->setText(chosen.name().mid(1).toUpper());
        PaintSwatch(color);
    }
    // Runs whether or not a colour was chosen.
    UpdatePreview();
}

void TfrmCalender::LoadDesign() {
    const TCalendarDesign& d = document_.ExtSettings.CalendarDesign;
    // Blocking these signals keeps each assignment from rewriting the preview; showEvent refreshes
    // it once afterwards. The colour edits need no blocker because setText does not emit
    // editingFinished.
    const QSignalBlocker blockFont(cboFont), blockSize(edtFontSize), blockBorder(edtBorderSize),
        blockType(edtBorderType);
    cboFont->setCurrentText(ToQt(d.cboFont));
    SetSpinText(edtFontSize, d.edtFontSize);
    edtTextColor->setText(ToQt(d.edtTextColor));
    edtBGColorDay->setText(ToQt(d.edtBGColorDay));
    edtBGColorHeader->setText(ToQt(d.edtBGColorHeader));
    edtTextColorHeader->setText(ToQt(d.edtTextColorHeader));
    edtBGColorCal->setText(ToQt(d.edtBGColorCal));
    SetSpinText(edtBorderSize, d.edtBorderSize);
    edtBorderType->setCurrentText(ToQt(d.edtBorderType));
    edtBorderColor->setText(ToQt(d.edtBorderColor));
    // The stored index is unsigned. A value past the entries, for example 7 with five formats,
    // leaves the combo with no selection.
    const bool known = d.cboDateFormat < static_cast<unsigned>(cboDateFormat->count());
    cboDateFormat->setCurrentIndex(known ? static_cast<int>(d.cboDateFormat) : -1);
    // setText on the colour edits emits no editingFinished, so every recorded swatch is repainted
    // here.
    for (std::size_t i = 0; i < colorCount_; ++i) PaintSwatch(colors_[i]);
}

TCalendarDesign TfrmCalender::DesignOfControls() const {
    TCalendarDesign d;
    d.cboFont = FromQt(cboFont->currentText());
    d.edtFontSize = FromQt(edtFontSize->text());
    d.edtTextColor = FromQt(edtTextColor->text());
    d.edtBGColorDay = FromQt(edtBGColorDay->text());
    d.edtBGColorHeader = FromQt(edtBGColorHeader->text());
    d.edtTextColorHeader = FromQt(edtTextColorHeader->text());
    d.edtBGColorCal = FromQt(edtBGColorCal->text());
    d.edtBorderSize = FromQt(edtBorderSize->text());
    d.edtBorderType = FromQt(edtBorderType->currentText());
    d.edtBorderColor = FromQt(edtBorderColor->text());
    // No selection (-1) is stored as 0, the first format.
    d.cboDateFormat = static_cast<unsigned>(std::max(0, cboDateFormat->currentIndex()));
    return d;
}

void TfrmCalender::UpdatePreview() {
    const auto path = WriteCalendarPreview(GetApplicationFolder(), GetTempFolder(), services_.translator,
                                           DesignOfControls(), edtStartYear->value(), edtEndYear->value());
    // When building or writing fails, the view keeps the page it last showed.
    if (path) CalPreview->load(QUrl::fromLocalFile(ToQt(*path)));
}

void TfrmCalender::LoadFromObject(const TCalField& field) {
    LoadCommon(field);
    edtVorgabewert->setText(ToQt(field.Vorgabewert));
    chkVorgabeLoeschen->setChecked(field.VorgabeLoeschen);
    edtStartYear->setValue(field.StartYear);
    edtEndYear->setValue(field.EndYear);
}

void TfrmCalender::SaveToObject(TCalField& field) const {
    SaveCommon(field);
    field.Vorgabewert = FromQt(edtVorgabewert->text());
    // Groesse receives the same text as the default value.
    field.Groesse = field.Vorgabewert;
    field.VorgabeLoeschen = chkVorgabeLoeschen->isChecked();
    field.StartYear = edtStartYear->value();
    field.EndYear = edtEndYear->value();
}

// Runs before the checks in AcceptClose, so the document holds the controls' design even when
// AcceptClose then refuses to close.
void TfrmCalender::btOkClick() { document_.ExtSettings.CalendarDesign = DesignOfControls(); }

// The base checks run first, then the year order. Example: start 2030 and end 2020 shows the
// message, focuses the start year and keeps the dialog open.
bool TfrmCalender::AcceptClose() {
    btOkClick();
    bool accepted = TNamedFieldDialog::AcceptClose();
    if (edtEndYear->value() < edtStartYear->value()) {
        Inform("txtCalender2");
        edtStartYear->setFocus();
        accepted = false;
    }
    return accepted;
}

// The base showEvent runs first. The design is then re-read from the document on each showing, and
// the preview is rebuilt once.
void TfrmCalender::showEvent(QShowEvent* event) {
    TNamedFieldDialog::showEvent(event);
    LoadDesign();
    UpdatePreview();
}

}  // namespace valdrin::app
