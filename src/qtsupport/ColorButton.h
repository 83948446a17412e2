#pragma once

#include <QColor>
#include <QToolButton>

namespace valdrin::qt {

// A drop-down colour picker: a swatch of the current colour, a menu of
// standard colours and "&Other..." for any colour in the colour dialog.
// colorPicked is emitted only when the user picks a colour.
class TColorButton : public QToolButton {
    Q_OBJECT
public:
    explicit TColorButton(QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    // An invalid colour shows an empty, crossed-out swatch.
    void SetColor(const QColor& color);

    // What choosing a colour in the menu does.
    void Pick(const QColor& color);

    // The colours of the menu, row by row.
    static const QList<QColor>& StandardColors();

signals:
    void colorPicked(const QColor& color);

private:
    void PickOther();
    void UpdateSwatch();

    QColor color_;
};

}  // namespace valdrin::qt
