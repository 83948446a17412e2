#pragma once

#include <QString>

#include <string>

namespace valdrin::app {

// A generated page (UTF-8, CR LF line ends) as the code views show it.
QString PageToView(const std::string& page);

// The text of a code view as the page is written: every line followed by
// CR LF, the last one included.
std::string ViewToPage(const QString& text);

}  // namespace valdrin::app
