/*
 * Converts between generated pages with CR LF line ends and the LF-only text of the code views.
 */
#include "PageText.h"

namespace valdrin::app {

QString PageToView(const std::string& page) {
    QString text = QString::fromStdString(page);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

std::string ViewToPage(const QString& text) {
    if (text.isEmpty()) return {};
    QString page = text;
    // CR LF is reduced to LF first so the later replace cannot produce CR CR LF: "a\r\nb" becomes
    // "a\nb\n", then "a\r\nb\r\n".
    page.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!page.endsWith('\n')) page += '\n';
    page.replace('\n', QLatin1String("\r\n"));
    return page.toStdString();
}

}  // namespace valdrin::app
