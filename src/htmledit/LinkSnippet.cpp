/*
 * Turns the values of the link dialogs into the HTML snippets the editor pastes. Address
 * percent-encodes quotes in each address, LinkContentHtml chooses between the text and an image
 * tag, and the two builders join the pieces in order.
 */
#include "LinkSnippet.h"

namespace valdrin::htmledit {

namespace {

QString Address(QString url) {
    // For example, a"b'c becomes a%22b%27c. The address can then sit both inside the double-quoted
    // attribute and inside the single-quoted script string.
    url.replace(QLatin1Char('"'), QLatin1String("%22"));
    url.replace(QLatin1Char('\''), QLatin1String("%27"));
    return url;
}

// Writes window.open feature flags as 1 or 0.
QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

QString LinkContentHtml(const TLinkContent& content) {
    if (!content.image) return content.text;
    return QStringLiteral("<img src=\"") + Address(content.text) + QStringLiteral("\" border=\"0\">");
}

QString BuildLinkSnippet(const TLink& link) {
    return QStringLiteral("<a href=\"") + Address(link.url) + QStringLiteral("\" target=\"") + link.target +
           QStringLiteral("\">") + LinkContentHtml(link.content) + QStringLiteral("</a>");
}

QString BuildPopUpSnippet(const TPopUpLink& link) {
    QString snippet = QStringLiteral("<a href=\"#\" onclick=\"javascript:window.open('") + Address(link.url) +
                      QStringLiteral("','POPUP','width=") + link.width + QStringLiteral(",height=") + link.height +
                      QStringLiteral(",hotkeys=") + Flag(link.hotkeys) + QStringLiteral(",menubar=") +
                      Flag(link.menuBar) + QStringLiteral(",locationbar=") + Flag(link.locationBar) +
                      QStringLiteral(",resizeable=") + Flag(link.resizable) + QStringLiteral(",status=") +
                      Flag(link.statusBar);
    // left and top are written only with an own position. Otherwise the feature string carries no
    // position at all.
    if (link.ownPosition) snippet += QStringLiteral(",left=") + link.left + QStringLiteral(",top=") + link.top;
    return snippet + QStringLiteral("');return false;\">") + LinkContentHtml(link.content) + QStringLiteral("</a>");
}

}  // namespace valdrin::htmledit
