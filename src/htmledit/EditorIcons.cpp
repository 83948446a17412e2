/*
 * Paints each tool bar icon with a QPainter on a transparent 32-pixel square pixmap and wraps the
 * result in a QIcon. EditorIcon makes a fresh pixmap and painter for each call. Paint sets a thin
 * ink pen, then one switch case draws the icon with small helpers for pages, letters, text lines,
 * list rows and the chain. Pen and brush changes inside a case last only for that icon's painter.
 */
#include "EditorIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace valdrin::htmledit {

namespace {

// All coordinates below assume this 32×32 canvas; the editor's tool bar sets a 24-pixel icon size,
// so the icons are scaled down.
constexpr int kSize = 32;
const QColor kInk(0x33, 0x33, 0x33);
const QColor kAccent(0x1e, 0x64, 0xc8);

// Draws the text centred on the whole canvas in the pen's colour, so callers depend on the pen set
// by Paint or by their own case.
void Letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline, int pixelSize = 22) {
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// Text lines aligned left, centred or right.
void Lines(QPainter& p, Qt::Alignment align) {
    const int widths[] = {24, 16, 24, 12, 20};
    for (int i = 0; i < 5; ++i) {
        const int w = widths[i];
        // Example with w = 16: left places the line at x 4, right at 28 - 16 = 12 so that it ends
        // at 28, and any other alignment, AlignHCenter included, at (32 - 16) / 2 = 8.
        const int x = align == Qt::AlignLeft ? 4 : align == Qt::AlignRight ? 28 - w : (kSize - w) / 2;
        p.fillRect(x, 5 + i * 5, w, 2, kInk);
    }
}

void ListLines(QPainter& p, bool numbered) {
    for (int i = 0; i < 3; ++i) {
        // Rows sit at y 6, 15 and 24. Each is marked by a digit 1-3 or an accent dot and has a bar
        // from x 12 to 29.
        const int y = 6 + i * 9;
        if (numbered) {
            QFont font;
            font.setPixelSize(9);
            font.setBold(true);
            p.setFont(font);
            p.drawText(QRect(2, y - 3, 8, 10), Qt::AlignCenter, QString::number(i + 1));
        } else {
            p.setBrush(kAccent);
            p.drawEllipse(QPointF(6, y + 1), 2.5, 2.5);
        }
        p.fillRect(12, y, 17, 2, kInk);
    }
}

// A white-filled rectangle outlined with the current pen; a later call paints over an earlier one,
// as in Copy.
void Page(QPainter& p, QRectF r) {
    p.setBrush(Qt::white);
    p.drawRect(r);
}

// Two rounded rectangles, from x 3 to 19 and from x 13 to 29, overlap by six pixels to form the
// links. The wide accent pen stays set after the call.
void Chain(QPainter& p) {
    p.setPen(QPen(kAccent, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 11, 16, 10), 5, 5);
    p.drawRoundedRect(QRectF(13, 11, 16, 10), 5, 5);
}

void Paint(QPainter& p, TEditorIcon icon) {
    p.setPen(QPen(kInk, 1.5));
    switch (icon) {
        case TEditorIcon::New:
            Page(p, QRectF(7, 3, 18, 26));
            break;
        case TEditorIcon::Cut:
            p.drawLine(QPointF(9, 4), QPointF(21, 22));
            p.drawLine(QPointF(23, 4), QPointF(11, 22));
            p.setPen(QPen(kAccent, 2));
            p.drawEllipse(QPointF(9, 25), 4, 4);
            p.drawEllipse(QPointF(23, 25), 4, 4);
            break;
        case TEditorIcon::Copy:
            Page(p, QRectF(4, 3, 16, 20));
            Page(p, QRectF(12, 9, 16, 20));
            break;
        case TEditorIcon::Paste:
            p.setBrush(QColor(0xc8, 0x96, 0x50));
            p.drawRect(QRectF(5, 5, 20, 24));
            p.setBrush(kInk);
            p.drawRect(QRectF(11, 3, 8, 5));
            Page(p, QRectF(13, 12, 14, 17));
            break;
        case TEditorIcon::Bold: Letter(p, QStringLiteral("B"), true, false, false); break;
        case TEditorIcon::Italic: Letter(p, QStringLiteral("I"), false, true, false); break;
        case TEditorIcon::Underline: Letter(p, QStringLiteral("U"), false, false, true); break;
        case TEditorIcon::AlignLeft: Lines(p, Qt::AlignLeft); break;
        case TEditorIcon::AlignCenter: Lines(p, Qt::AlignHCenter); break;
        case TEditorIcon::AlignRight: Lines(p, Qt::AlignRight); break;
        case TEditorIcon::Bullets: ListLines(p, false); break;
        case TEditorIcon::Numbering: ListLines(p, true); break;
        case TEditorIcon::Hyperlink: Chain(p); break;
        case TEditorIcon::PopUpLink:
            p.drawRect(QRectF(14, 3, 15, 12));
            p.fillRect(QRectF(14, 3, 15, 3), kInk);
            // Moving the painter down 8 places the chain, drawn for y 11 to 21, at y 19 to 29,
            // below the small window at the top right.
            p.translate(-1, 8);
            Chain(p);
            break;
        case TEditorIcon::Picture: {
            Page(p, QRectF(3, 6, 26, 20));
            QPainterPath hill;
            hill.moveTo(5, 24);
            hill.lineTo(13, 14);
            hill.lineTo(19, 20);
            hill.lineTo(23, 16);
            hill.lineTo(27, 24);
            hill.closeSubpath();
            p.fillPath(hill, QColor(0x3c, 0x96, 0x3c));
            p.setBrush(QColor(0xf0, 0xc8, 0x28));
            p.drawEllipse(QPointF(23, 11), 2.5, 2.5);
            break;
        }
        case TEditorIcon::FontUp:
            Letter(p, QStringLiteral("A"), true, false, false, 20);
            // Two accent bars make a plus beside the letter; FontDown draws only the horizontal
            // bar, a minus.
            p.fillRect(23, 8, 8, 2, kAccent);
            p.fillRect(26, 5, 2, 8, kAccent);
            break;
        case TEditorIcon::FontDown:
            Letter(p, QStringLiteral("A"), true, false, false, 14);
            p.fillRect(23, 8, 8, 2, kAccent);
            break;
        case TEditorIcon::FontColor:
            p.setPen(kInk);
            Letter(p, QStringLiteral("A"), true, false, false, 20);
            p.fillRect(5, 26, 22, 4, QColor(0xd0, 0x20, 0x20));
            break;
        case TEditorIcon::Exit:
            p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 3));
            p.drawLine(QPointF(8, 8), QPointF(24, 24));
            p.drawLine(QPointF(24, 8), QPointF(8, 24));
            break;
    }
}

}  // namespace

QIcon EditorIcon(TEditorIcon icon) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Paint(p, icon);
    // Painting is finished before the pixmap goes into the icon.
    p.end();
    return QIcon(pixmap);
}

}  // namespace valdrin::htmledit
