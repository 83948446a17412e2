/*
 * Implements a tool button that drops down a grid of standard colour swatches plus an entry for
 * the colour dialog. Both ways of choosing end in Pick, which stores the colour, redraws the
 * button's swatch and emits colorPicked. SetColor only stores and redraws, so setting a colour
 * from code sends no signal.
 */
#include "ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace valdrin::qt {

namespace {

// Cell i sits at row i / 8 and column i % 8. The 24 standard colours make 3 rows, and colour 10
// lands at row 1, column 2.
constexpr int kColumns = 8;

QIcon Swatch(const QColor& color, const QSize& size, qreal dpr) {
    // The pixmap is sized in device pixels (size times dpr) while painting uses logical units, so
    // the swatch stays sharp on high-density screens.
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Half-pixel offsets put the one-pixel frame on pixel centres. A 16 by 16 swatch frames the
    // box from 0.5 to 15.5.
    const QRectF box(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    if (color.isValid()) {
        p.fillRect(box, color);
    } else {
        // An invalid colour gets a grey diagonal instead of a fill.
        p.setPen(Qt::gray);
        p.drawLine(box.topLeft(), box.bottomRight());
    }
    p.setPen(Qt::darkGray);
    p.drawRect(box);
    return QIcon(pixmap);
}

}  // namespace

const QList<QColor>& TColorButton::StandardColors() {
    // The list is built once, on the first call, and kept for the program's lifetime, so every
    // button shares it.
    static const QList<QColor> colors = [] {
        QList<QColor> list;
        for (const char* hex : {"#000000", "#808080", "#800000", "#808000", "#008000", "#008080", "#000080", "#800080",
                                "#FFFFFF", "#C0C0C0", "#FF0000", "#FFFF00", "#00FF00", "#00FFFF", "#0000FF", "#FF00FF",
                                "#404040", "#A0A0A4", "#FF8000", "#FFCC99", "#99CC00", "#CCFFFF", "#3366FF", "#CC99FF"})
            list << QColor(hex);
        return list;
    }();
    return colors;
}

TColorButton::TColorButton(QWidget* parent) : QToolButton(parent) {
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(QSize(28, 14));
    auto* menu = new QMenu(this);
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    const auto& colors = StandardColors();
    for (int i = 0; i < colors.size(); ++i) {
        auto* cell = new QToolButton(grid);
        cell->setAutoRaise(true);
        cell->setIconSize(QSize(16, 16));
        cell->setIcon(Swatch(colors[i], QSize(16, 16), devicePixelRatioF()));
        // The tooltip is the hex code without '#' in capitals, for example FF8000.
        cell->setToolTip(colors[i].name().mid(1).toUpper());
        const QColor color = colors[i];
        // A click on a widget inside the menu does not close the menu by itself, so the cell
        // closes it before picking.
        connect(cell, &QToolButton::clicked, this, [this, menu, color] {
            menu->close();
            Pick(color);
        });
        layout->addWidget(cell, i / kColumns, i % kColumns);
    }
    auto* gridAction = new QWidgetAction(menu);
    gridAction->setDefaultWidget(grid);
    menu->addAction(gridAction);
    menu->addSeparator();
    menu->addAction("&Other...", this, &TColorButton::PickOther);
    setMenu(menu);
    UpdateSwatch();
}

void TColorButton::SetColor(const QColor& color) {
    color_ = color;
    UpdateSwatch();
}

void TColorButton::Pick(const QColor& color) {
    SetColor(color);
    emit colorPicked(color);
}

void TColorButton::PickOther() {
    // The dialog starts at the current colour, or at white when none is set. Cancelling returns an
    // invalid colour, and nothing changes.
    const QColor chosen = QColorDialog::getColor(color_.isValid() ? color_ : Qt::white, this);
    if (chosen.isValid()) Pick(chosen);
}

void TColorButton::UpdateSwatch() { setIcon(Swatch(color_, iconSize(), devicePixelRatioF())); }

}  // namespace valdrin::qt
