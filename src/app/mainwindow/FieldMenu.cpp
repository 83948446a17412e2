/*
 * Supplies the ten field types of the new-field menu and a drawn icon for each. FieldTypeIcon
 * wraps a TFieldIconEngine that keeps the type text and draws on a 16 by 16 grid scaled to the
 * requested rectangle, so one drawing serves every size. A type without a drawing branch gives a
 * blank, transparent icon.
 */
#include "FieldMenu.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>


namespace valdrin::app {

namespace {

// Paints the picture of one field type at whatever size is asked.
class TFieldIconEngine final : public QIconEngine {
public:
    explicit TFieldIconEngine(std::string typ) : typ_(std::move(typ)) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(rect.topLeft());
        // Scaling maps the 16-unit grid onto the rectangle; a 32 by 32 request gives a factor of
        // 2, so the line at x = 3 lands at 6.
        p->scale(rect.width() / 16.0, rect.height() / 16.0);
        // Disabled icons get their own ink and accent colours; the icon's on/off state is ignored.
        const QColor ink = mode == QIcon::Disabled ? QColor("#A0A0A0") : QColor("#1A3366");
        const QColor accent = mode == QIcon::Disabled ? QColor("#C8C8C8") : QColor("#3399FF");
        QPen pen(ink, 1.0);
        p->setPen(pen);
        p->setBrush(Qt::white);
        // The half-unit offset puts the one-unit pen on whole pixels at the native 16-pixel size,
        // so box(0, 4, 15, 7) spans 0.5 to 15.5 across.
        const auto box = [&](qreal x, qreal y, qreal w, qreal h) { p->drawRect(QRectF(x + 0.5, y + 0.5, w, h)); };
        const std::string& t = typ_;
        if (t == "TEinzField") {
            box(0, 4, 15, 7);
            p->drawLine(QPointF(3, 6), QPointF(3, 10));
        } else if (t == "TPassField") {
            box(0, 4, 15, 7);
            // The brush switches to ink so the four dots are filled solid.
            p->setBrush(ink);
            for (int i = 0; i < 4; ++i) p->drawEllipse(QPointF(3.5 + i * 3, 8), 1, 1);
        } else if (t == "TMehrzField") {
            box(0, 1, 15, 13);
            for (int y : {4, 7, 10}) p->drawLine(QPointF(3, y + 0.5), QPointF(12, y + 0.5));
        } else if (t == "TDropDownField") {
            box(0, 4, 15, 7);
            p->setBrush(accent);
            p->drawRect(QRectF(10.5, 4.5, 5, 7));
            p->setBrush(ink);
            p->drawPolygon(QPolygonF({QPointF(11.5, 7), QPointF(14.5, 7), QPointF(13, 9)}));
        } else if (t == "TCheckBoxField") {
            box(2, 2, 11, 11);
            p->setPen(QPen(accent, 2));
            p->drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)}));
        } else if (t == "TZwField") {
            QFont font = p->font();
            font.setPixelSize(14);
            font.setBold(true);
            p->setFont(font);
            p->drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, "T");
        } else if (t == "TRadioField") {
            p->drawEllipse(QPointF(8, 8), 6, 6);
            p->setBrush(accent);
            p->drawEllipse(QPointF(8, 8), 3, 3);
        } else if (t == "TFileField") {
            QPainterPath folder;
            folder.moveTo(1, 4);
            folder.lineTo(6, 4);
            folder.lineTo(7, 5.5);
            folder.lineTo(15, 5.5);
            folder.lineTo(15, 14);
            folder.lineTo(1, 14);
            folder.closeSubpath();
            p->setBrush(QColor("#FFD966"));
            p->drawPath(folder);
            p->setPen(QPen(ink, 1.5));
            p->drawLine(QPointF(8, 12.5), QPointF(8, 7.5));
            p->drawLine(QPointF(6, 9.5), QPointF(8, 7.5));
            p->drawLine(QPointF(10, 9.5), QPointF(8, 7.5));
        } else if (t == "TCheckBoxList") {
            for (int row = 0; row < 3; ++row) {
                box(1, 1 + row * 5, 4, 4);
                p->drawLine(QPointF(8, 3.5 + row * 5), QPointF(15, 3.5 + row * 5));
            }
        } else if (t == "TCalField") {
            box(1, 2, 14, 13);
            p->setBrush(accent);
            p->drawRect(QRectF(1.5, 2.5, 14, 3));
            p->setBrush(ink);
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 4; ++col) p->drawRect(QRectF(3.5 + col * 3, 7.5 + row * 2.5, 1, 1));
        }
        // Restoring undoes the transform, pen, brush and font changes, leaving the caller's
        // painter as it was given.
        p->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The pixmap starts transparent so only the strokes show; the painter ends when p leaves
        // scope, before the pixmap is returned.
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    // clone passes the type text to a new engine, so a copied icon draws the same picture.
    QIconEngine* clone() const override { return new TFieldIconEngine(typ_); }

private:
    std::string typ_;
};

}  // namespace

const std::vector<TNewFieldEntry>& NewFieldEntries() {
    // A function-local static is built on the first call and shared, so the returned reference
    // stays valid for the program's whole run; the order here is the menu order.
    static const std::vector<TNewFieldEntry> entries = {
        {"TEinzField", 39, "Einzeiliges Textfeld"},   {"TPassField", 40, "Password Textfeld"},
        {"TMehrzField", 41, "Mehrzeiliges Textfeld"}, {"TDropDownField", 42, "Liste/Dropdown Feld"},
        {"TCheckBoxField", 43, "CheckBox"},           {"TZwField", 44, "Zwischentext"},
        {"TRadioField", 45, "RadioButtons"},          {"TFileField", 46, "Datei-Upload Feld"},
        {"TCheckBoxList", 47, "Checkbox-Liste"},      {"TCalField", 48, "Kalender-Feld"},
    };
    return entries;
}

// QIcon takes ownership of the engine, and the character pointer is copied into the engine's
// std::string.
QIcon FieldTypeIcon(const char* typ) { return QIcon(new TFieldIconEngine(typ)); }

}  // namespace valdrin::app
