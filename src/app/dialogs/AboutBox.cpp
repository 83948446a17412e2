#include "AboutBox.h"

#include "common/Controls.h"

#include "Translator.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace valdrin::app {

namespace {

constexpr const char* kProductName = "Valdrin";
constexpr const char* kHomepage = "https://www.example.com/valdrin/";
constexpr const char* kContact = "valdrin@example.com";

QLabel* Link(const QString& href, const QString& text) {
    // The link text is HTML-escaped; the href is inserted unchanged.
    auto* label = new QLabel(QString("<a href=\"%1\">%2</a>").arg(href, text.toHtmlEscaped()));
    // Clicks go straight to the desktop's default handler for web and mail links.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

}  // namespace

QString ShownVersion() {
    QString version = VALDRIN_FILE_VERSION;
    const int lastDot = version.lastIndexOf('.');
    return lastDot > 0 ? version.left(lastDot) : version;
}

QString Copyright() { return QString::fromUtf8("Copyright © 2026 The Valdrin developers"); }

QPixmap ProductPicture(int size) {
    QPixmap pixmap(size, size);
    // Transparent fill keeps the corners outside the rounded square see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size, size);
    gradient.setColorAt(0, QColor("#3366CC"));
    gradient.setColorAt(1, QColor("#1A3366"));
    p.setBrush(gradient);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
    // A form: three rows of label and field.
    p.setBrush(Qt::white);
    // All shapes are in eighths of the picture, so it scales with size: at 96, unit is 12, the
    // label bars are 19.2 by 6 pixels at x 12, and the rows start at y 18, 39.6 and 61.2.
    const qreal unit = size / 8.0;
    for (int row = 0; row < 3; ++row) {
        // Rows step by 1.8 units, starting 1.5 units from the top.
        const qreal y = unit * (1.5 + row * 1.8);
        p.drawRect(QRectF(unit, y, unit * 1.6, unit * 0.5));
        // The field box starts 0.2 units above the label bar and is taller, so the bar sits inside
        // its height.
        p.drawRoundedRect(QRectF(unit * 3, y - unit * 0.2, unit * 4, unit * 0.9), 2, 2);
    }
    p.setBrush(QColor("#FFCC33"));
    // The yellow box lies in the lower right: at size 96 it is 28.8 by 9.6 pixels at (55.2, 79.2).
    p.drawRoundedRect(QRectF(unit * 4.6, unit * 6.6, unit * 2.4, unit * 0.8), 3, 3);
    return pixmap;
}

// The translator is kept because Execute fetches text from it later.
TfrmAbout::TfrmAbout(qt::TTranslator& translator, QWidget* parent) : QDialog(parent), translator_(translator) {
    setObjectName("frmAbout");
    setWindowTitle(QString("Info - %1").arg(kProductName));
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel;
    picture->setPixmap(ProductPicture(96));
    layout->addWidget(picture, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    auto* product = new QLabel(QString("<b>%1</b>").arg(kProductName));
    text->addWidget(product);
    text->addWidget(new QLabel("Version " + ShownVersion()));
    text->addWidget(new QLabel(Copyright()));
    comment_ = new QLabel;
    comment_->setWordWrap(true);
    text->addWidget(comment_);
    auto* links = new QGridLayout;
    links->addWidget(new QLabel("Homepage:"), 0, 0);
    links->addWidget(Link(kHomepage, kHomepage), 0, 1);
    links->addWidget(new QLabel("E-Mail:"), 1, 0);
    links->addWidget(Link(QString("mailto:") + kContact, kContact), 1, 1);
    text->addLayout(links);
    auto* buttons = new QDialogButtonBox;
    // Caption number 155 is the same OK caption as in the other dialogs.
    auto* ok = MakeButton(155, "OK");
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    text->addWidget(buttons);
    layout->addLayout(text, 1);
    // Registered once the tagged OK button exists.
    translator_.Register(this);
}

void TfrmAbout::Execute() {
    // Set on every call rather than in the constructor, so a language chosen since the last call
    // is shown.
    comment_->setText(translator_.Q("txtAbout0"));
    exec();
}

// SplashScreen and FramelessWindowHint give a window with no title bar or border of its own.
TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmSplash");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel;
    picture->setPixmap(ProductPicture(128));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto* name = new QLabel(QString("<h2>%1</h2>").arg(kProductName));
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    auto* version = new QLabel("Version " + ShownVersion());
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    auto* copyright = new QLabel(Copyright());
    copyright->setAlignment(Qt::AlignCenter);
    layout->addWidget(copyright);
    // Palette roles make the drawn border and background follow the current colour scheme.
    setStyleSheet("QDialog { border: 1px solid palette(mid); background: palette(base); }");
    // Accepting after kShowTime milliseconds ends the caller's exec.
    QTimer::singleShot(kShowTime, this, &QDialog::accept);
}

}  // namespace valdrin::app
