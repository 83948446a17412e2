#pragma once

#include "TestUtil.h"
#include "Translator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Lets a failed comparison show the text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace valdrin::test {

// One QApplication for the whole test program.
class TQtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        // Tests run without a display, and Qt WebEngine refuses its sandbox as root.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        static int argc = 1;
        static char name[] = "htmledit-test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

inline const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

// A language file with the editor's texts and a translator over it.
class TTestLanguage {
public:
    TTestLanguage()
        : settings_(dir_.File("appdata"), dir_.Path()), file_(dir_.Path(), sink_), translator_(file_, settings_) {
        dir_.Write("lang.ini",
                   "[Deutsch]\n"
                   "MsgConfirmation=Bestätigung\n"
                   "MsgError=Fehler\n"
                   "txtHTMLEdit1=Neuen Text beginnen?\n"
                   "txtHTMLEdit2=Text übernehmen?\n"
                   "txtHTMLEdit3=Adresse des Bildes:\n"
                   "txtHTMLEdit4=Der Text konnte nicht gelesen werden.\n"
                   "cboType0=Text\n"
                   "cboType1=Bild\n"
                   "155=&OK\n"
                   "156=&Abbrechen\n"
                   "190=URL:\n"
                   "192=Linktext:\n"
                   "206=Bild-URL:\n"
                   "2800=HTML-Editor\n"
                   "2830=Link einfügen\n"
                   "2840=PopUp-Link einfügen\n"
                   "[Englisch]\n"
                   "MsgConfirmation=Confirmation\n");
    }

    qt::TTranslator& Translator() { return translator_; }
    QString Q(const char* key) { return translator_.Q(key); }

private:
    TempDir dir_;
    TSilentSink sink_;
    TProgramSettings settings_;
    TLanguageFile file_;
    qt::TTranslator translator_;
};

// Runs the event loop until `done` holds or the time is up.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 20000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Acts on the next visible top-level window of type T as soon as it shows
// (a modal dialog runs its own event loop, so the test cannot wait for it).
template <typename T>
void WhenShown(std::function<void(T*)> action) {
    auto* timer = new QTimer(qApp);
    auto deadline = std::make_shared<QDeadlineTimer>(30000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, action] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<T*>(window); found && found->isVisible()) {
                timer->deleteLater();
                timer->stop();
                action(found);
                return;
            }
        }
        if (deadline->hasExpired()) timer->deleteLater();
    });
    timer->start(30);
}

// What a message box showed.
struct TBoxSeen {
    bool shown = false;
    QString title;
    QString text;
    bool question = false;
    bool noIsDefault = false;
};

// Answers the next message box with `answer` and records what it showed.
inline std::shared_ptr<TBoxSeen> AnswerNextBox(QMessageBox::StandardButton answer) {
    auto seen = std::make_shared<TBoxSeen>();
    WhenShown<QMessageBox>([seen, answer](QMessageBox* box) {
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->question = box->icon() == QMessageBox::Question;
        seen->noIsDefault = static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::No);
        box->button(answer)->click();
    });
    return seen;
}

}  // namespace valdrin::test
