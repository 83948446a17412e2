#pragma once

#include "NamedFieldDialog.h"

#include <QColor>

#include <array>

class QComboBox;
class QGridLayout;
class QSpinBox;
class QToolButton;
class QWebEngineView;

namespace valdrin {
class TCalField;
struct TCalendarDesign;
}  // namespace valdrin

namespace valdrin::app {

// A colour text paints its swatch only when it is exactly six hexadecimal
// digits RRGGBB; any other text paints it black.
QColor SwatchColor(const QString& text);

// The date field's editor with, on its own page, the document-wide calendar
// design and a live preview. Created afresh for each use.
class TfrmCalender final : public TNamedFieldDialog {
public:
    TfrmCalender(TDialogServices& services, TFormDocument& document, QWidget* parent);

    void LoadFromObject(const TCalField& field);
    void SaveToObject(TCalField& field) const;

    // Shows the document's calendar design in the design controls.
    void LoadDesign();
    // The design as the controls hold it.
    TCalendarDesign DesignOfControls() const;
    // Writes the sample page with the current design and shows it; a failure
    // leaves the preview as it was.
    void UpdatePreview();

    QLineEdit* edtVorgabewert = nullptr;
    QCheckBox* chkVorgabeLoeschen = nullptr;
    QSpinBox* edtStartYear = nullptr;
    QSpinBox* edtEndYear = nullptr;

    QComboBox* cboFont = nullptr;
    QSpinBox* edtFontSize = nullptr;
    QLineEdit* edtTextColor = nullptr;
    QLineEdit* edtBGColorDay = nullptr;
    QLineEdit* edtBGColorHeader = nullptr;
    QLineEdit* edtTextColorHeader = nullptr;
    QLineEdit* edtBGColorCal = nullptr;
    QSpinBox* edtBorderSize = nullptr;
    QComboBox* edtBorderType = nullptr;
    QLineEdit* edtBorderColor = nullptr;
    QComboBox* cboDateFormat = nullptr;
    QWebEngineView* CalPreview = nullptr;

protected:
    bool AcceptClose() override;
    void showEvent(QShowEvent* event) override;

private:
    struct TColorControl {
        QLineEdit* edit;
        QToolButton* swatch;
    };

    void BuildFieldPage();
    void BuildDesignPage(QWidget* page);
    QLineEdit* AddColorRow(QWidget* parent, QGridLayout* grid, int row, int labelTag, const char* editName,
                           const char* swatchName);
    void PaintSwatch(const TColorControl& color);
    void shapeColorToEdit(const TColorControl& color);
    // Copies the design controls into the document (OK, before the checks).
    void btOkClick();

    TFormDocument& document_;
    std::array<TColorControl, 6> colors_{};
    std::size_t colorCount_ = 0;
};

}  // namespace valdrin::app
