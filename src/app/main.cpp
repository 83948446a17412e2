/*
 * Starts the designer: sets up Qt, builds the application with a factory for the field editor
 * dialogs, and shows it with the first command-line argument, empty when absent.
 */
#include "DesignerApp.h"
#include "fielddialogs/FieldDialogs.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char* argv[]) {
    // The web engine's sandbox refuses to run as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine requires this attribute before the QApplication is constructed.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Valdrin");

    valdrin::app::TDesignerApp designer([](valdrin::qt::TTranslator& translator, valdrin::app::TUserDialogs& dialogs) {
        return std::make_unique<valdrin::app::TFieldDialogs>(translator, dialogs);
    });
    const QStringList args = QApplication::arguments();
    designer.Show(args.value(1), true);
    return app.exec();
}
