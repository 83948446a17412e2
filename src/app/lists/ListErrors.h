#pragma once

#include <string>

class QWidget;

namespace valdrin {
namespace qt {
class TTranslator;
}
namespace app {

class TUserDialogs;

// Shows a stored list's failure in the standard error box; nothing for an
// empty text.
void ShowListError(TUserDialogs& dialogs, const qt::TTranslator& translator, QWidget* parent,
                   const std::string& error);

}  // namespace app
}  // namespace valdrin
