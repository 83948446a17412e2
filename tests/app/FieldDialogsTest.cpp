/*
 * Tests the field dialogs on their own, without the main window: typing filters, the attributes
 * each dialog stores, the checks done when OK is pressed, and the checkbox-list and calendar
 * dialogs. Dialogs run modally inside TFieldDialogs::AddField or EditField, so TOnShow watches for
 * the named dialog and runs a scripted step once it is shown; prompts are only recorded. The
 * fields are compared through their project-file XML, so every stored attribute counts.
 */
#include "TestUtil.h"

#include "Translator.h"
#include "document/FormDocument.h"
#include "fielddialogs/CalenderDialog.h"
#include "fielddialogs/CheckBoxDialog.h"
#include "fielddialogs/CheckBoxListDialog.h"
#include "fielddialogs/EinzFieldDialog.h"
#include "fielddialogs/FieldDialogs.h"
#include "fielddialogs/NameFilter.h"
#include "fields/CalField.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxList.h"
#include "fields/DropDownField.h"
#include "fields/EinzField.h"
#include "fields/FileField.h"
#include "fields/MehrzField.h"
#include "fields/PassField.h"
#include "fields/RadioField.h"
#include "fields/ZwField.h"
#include "generate/PageExport.h"
#include "support/ProgramSettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <sstream>

using namespace valdrin;
using namespace valdrin::app;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;

namespace {

// The texts the dialogs show, told apart by the tests.
constexpr const char* kLangIni =
    "[Deutsch]\n"
    "txtCalender0=NAME MISSING\n"
    "txtCalender1=NAME TAKEN\n"
    "txtCalender2=YEARS REVERSED\n"
    "txtCheckbox3=ja\n"
    "txtMultiline0=Zeichen übrig\n"
    "txtEinzField0=MINIMUM LENGTH MISSING\n"
    "txtMainFrmDelete=DELETE?\n"
    "MsgInformation=Information\n"
    "calJan=Jänner\n"
    "calMo=Mo\n"
    "[Englisch]\n"
    "txtCalender0=Name missing\n";

// A QApplication and an application folder of the tests' own for the whole run.
class TAppEnvironment final : public ::testing::Environment {
public:
    // Runs once before any fixture is built; every FieldDialogsTest member that calls AppDir
    // depends on the environment variable set here.
    void SetUp() override {
        appDir_ = std::make_unique<TempDir>();
        std::filesystem::copy(VALDRIN_SOURCE_DIR "/data", appDir_->Path(), std::filesystem::copy_options::recursive);
        // The shipped lang.ini is replaced by kLangIni, whose distinct texts let tests tell which
        // message a dialog showed.
        std::filesystem::remove(appDir_->File("lang.ini"));
        appDir_->Write("lang.ini", kLangIni);
        ::setenv("VALDRIN_APPDIR", appDir_->Path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", appDir_->File("config").c_str(), 1);
        // The web engine of the calendar preview refuses its sandbox as root.
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // QApplication keeps references to argc and argv, so they must outlive it.
        static int argc = 1;
        static char name[] = "FieldDialogsTest";
        static char* argv[] = {name, nullptr};
        QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    // The application goes before its folder, so nothing still open refers to the deleted files.
    void TearDown() override {
        app_.reset();
        appDir_.reset();
    }
    // Reads back the variable set in SetUp, so it is only valid after the environment has started.
    static std::string AppDir() { return ::getenv("VALDRIN_APPDIR"); }

private:
    std::unique_ptr<TempDir> appDir_;
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new TAppEnvironment);

// Records the messages and questions of the dialogs; answers questions with `answer`.
class TRecordingPrompts final : public TUserDialogs {
public:
    // A prompt offering only Ok counts as a message. Any other prompt is a question, answered Yes
    // or No according to `answer`.
    QMessageBox::StandardButton Ask(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override {
        if (buttons == QMessageBox::Ok) {
            messages.push_back(text.toStdString());
            return QMessageBox::Ok;
        }
        questions.push_back(text.toStdString());
        return answer ? QMessageBox::Yes : QMessageBox::No;
    }
    QString OpenFileName(QWidget*, const QString&) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&, bool) override { return {}; }
    void OpenUrl(const QString&) override {}

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answer = true;
};

// Runs one step each time a dialog of the given object name shows, once it is
// up; a showing without a step left is cancelled and fails the test.
class TOnShow final : public QObject {
public:
    using Step = std::function<void(QDialog&)>;
    // The filter on the application sees the events of every object, including dialogs created
    // later inside AddField.
    TOnShow(QString dialogName, std::vector<Step> steps) : name_(std::move(dialogName)), steps_(std::move(steps)) {
        qApp->installEventFilter(this);
    }
    // Uninstalls the filter and fails the test if any scripted step never ran.
    ~TOnShow() override {
        qApp->removeEventFilter(this);
        EXPECT_EQ(next_, steps_.size()) << "steps left for " << name_.toStdString();
    }

protected:
    // Acts on Show events of a QDialog with the given object name. The step is posted with a
    // zero-delay timer so it runs once the dialog is shown and its event loop is running.
    // Returning false lets the show go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show || dialog->objectName() != name_) return false;
        if (next_ < steps_.size()) {
            // The step is copied into the lambda and next_ advances at once, so a dialog shown
            // again while a step runs gets the following step.
            QTimer::singleShot(0, this, [this, dialog, step = steps_[next_++]] { step(*dialog); });
        } else {
            ADD_FAILURE() << name_.toStdString() << " shown once more than expected";
            // An unscripted showing is rejected so the modal loop ends instead of hanging the
            // test.
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }

private:
    QString name_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

// Looks a control up by object name and reports a missing one as a test failure, naming the
// control and the dialog.
template <typename W>
W* Child(QWidget& parent, const char* name) {
    W* child = parent.findChild<W*>(name);
    if (!child) ADD_FAILURE() << "no control " << name << " in " << parent.objectName().toStdString();
    return child;
}

void SetText(QWidget& d, const char* name, const QString& text) { Child<QLineEdit>(d, name)->setText(text); }
void SetChecked(QWidget& d, const char* name, bool on) { Child<QCheckBox>(d, name)->setChecked(on); }
QString TextOf(QWidget& d, const char* name) { return Child<QLineEdit>(d, name)->text(); }

// The field as the project file stores it: every attribute, in one text.
std::string XmlOf(const TFormField& field) {
    pugi::xml_document xml;
    field.SetXMLNode(xml.append_child("item"));
    std::ostringstream out;
    xml.save(out);
    return out.str();
}

// Types the values that WithCommon puts into the expected field, so a filled dialog and its
// expected field agree on the common attributes.
void FillCommon(QDialog& d, const char* name, bool withCookie) {
    SetText(d, "edtName", name);
    SetText(d, "edtBeschriftung", "Label <b>\"1\"</b>");
    SetText(d, "edtTextNach", "after $x");
    SetChecked(d, "chkPflicht", true);
    SetText(d, "edtMeldung", "Please fill 'it'");
    if (withCookie) SetChecked(d, "chkCookie", true);
}

template <typename F>
std::unique_ptr<F> WithCommon(const char* name, bool cookie) {
    auto f = std::make_unique<F>();
    f->Name = name;
    f->Beschriftung = "Label <b>\"1\"</b>";
    f->BeschriftungNach = "after $x";
    f->Pflicht = true;
    f->Meldung = "Please fill 'it'";
    f->Cookie = cookie;
    return f;
}

class FieldDialogsTest : public ::testing::Test {
protected:
    TSilentSink sink;
    TLanguageFile file{TAppEnvironment::AppDir(), sink};
    TProgramSettings settings{GetAppDataFolderForTests(), TAppEnvironment::AppDir()};
    qt::TTranslator translator{file, settings};
    TRecordingPrompts prompts;
    QWidget mainWindow;
    TFieldDialogs dialogs{translator, prompts};
    TFormDocument doc;

    static std::string GetAppDataFolderForTests() { return TAppEnvironment::AppDir() + "/config/Valdrin"; }

    // Adds a field of `typ` through its dialog, running `fill` and OK.
    bool Add(const std::string& typ, const char* dialogName, TOnShow::Step fill) {
        TOnShow script(dialogName, {[fill](QDialog& d) {
                           fill(d);
                           d.accept();
                           if (d.isVisible()) d.reject();
                       }});
        return dialogs.AddField(typ, doc, &mainWindow);
    }
    // Edits field `index` through its dialog, running `change` and OK.
    bool Edit(int index, const char* dialogName, TOnShow::Step change) {
        TOnShow script(dialogName, {[change](QDialog& d) {
                           change(d);
                           d.accept();
                           if (d.isVisible()) d.reject();
                       }});
        return dialogs.EditField(index, doc, &mainWindow);
    }
};

// --- The name filter -------------------------------------------------------

TEST(NameFilterTest, KeepsLettersAndUnderscoreFirstAndDigitsOnceTheEditHoldsText) {
    const struct {
        const char* current;
        const char* inserted;
        const char* kept;
    } cases[] = {
        {"", "a", "a"},           {"", "_", "_"},         {"", "7", ""},
        {"a", "7", "7"},          {"", "7a1", "a1"},      {"", "x-y z", "xyz"},
        {"", "äöüß€", ""},        {"name", "1_2", "1_2"}, {"", "  ", ""},
        {"", "Zz09", "Zz09"},     {"", "\t\n", ""},       {"a", ".$'\"", ""},
    };
    // Each case shows the text before typing and what was typed, so a failure points at its case.
    for (const auto& c : cases)
        EXPECT_EQ(FilterNameInput(c.current, QString::fromUtf8(c.inserted)).toStdString(), c.kept)
            << "typing \"" << c.inserted << "\" into \"" << c.current << "\"";
}

// The same filter applies to pasting: "3rd-place name!" loses the leading 3, the hyphen, the space
// and the "!".
TEST_F(FieldDialogsTest, NameFilterAppliesToTypingAndPasting) {
    auto& d = dialogs.EinzField();
    d.ClearAll();
    d.show();
    QLineEdit* name = d.edtName;
    name->setFocus();
    QTest::keyClicks(name, "1ab 2");
    EXPECT_EQ(name->text(), "ab2");
    // A digit is taken even at the start once the edit holds text.
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClicks(name, "9");
    EXPECT_EQ(name->text(), "9ab2");

    name->clear();
    QApplication::clipboard()->setText("3rd-place name!");
    name->paste();
    EXPECT_EQ(name->text(), "rdplacename");
    QTest::keyClick(name, Qt::Key_End);
    // Pasted at the end of a non-empty edit, "_4 ü" keeps only the underscore and the 4.
    QApplication::clipboard()->setText("_4 ü");
    name->paste();
    EXPECT_EQ(name->text(), "rdplacename_4");
    d.reject();
}

// --- New fields ------------------------------------------------------------

TEST_F(FieldDialogsTest, NewFieldsGetExactlyTheTypedAttributes) {
    struct Case {
        const char* typ;
        const char* dialog;
        TOnShow::Step fill;
        std::function<std::unique_ptr<TFormField>()> expected;
    };
    const Case cases[] = {
        {"TEinzField", "frmEinzField",
         [](QDialog& d) {
             FillCommon(d, "email", true);
             SetText(d, "edtVorgabewert", "you@example.org");
             SetText(d, "edtGroesse", "30");
             SetText(d, "edtLaenge", "80");
             SetChecked(d, "chkVorgabeLoeschen", true);
             Child<QComboBox>(d, "cboCheckType")->setCurrentIndex(3);
             SetText(d, "edtMindestLaenge", "12");
         },
         [] {
             auto f = WithCommon<TEinzField>("email", true);
             f->Vorgabewert = "you@example.org";
             f->Groesse = "30";
             f->maxLaenge = "80";
             f->VorgabeLoeschen = true;
             f->PflichtFeldTyp = 3;
             f->MinPflichtLaenge = 12;
             return f;
         }},
        {"TPassField", "frmPassField",
         [](QDialog& d) {
             // The password and upload dialogs are filled without the cookie checkbox, so their
             // fields expect no cookie.
             FillCommon(d, "secret", false);
             SetText(d, "edtVorgabewert", "pw");
             SetText(d, "edtLaenge", "20");
         },
         [] {
             auto f = WithCommon<TPassField>("secret", false);
             f->Vorgabewert = "pw";
             // "15" is the dialog's own size default, since the step sets no size.
             f->Groesse = "15";
             f->maxLaenge = "20";
             return f;
         }},
        {"TMehrzField", "frmMehrzField",
         [](QDialog& d) {
             FillCommon(d, "message", true);
             SetText(d, "edtVorgabewert", "Hello");
             SetText(d, "edtHoehe", "8");
             SetText(d, "edtBreite", "60");
             SetText(d, "edtMaxZeichen", "500");
             SetChecked(d, "chkZeichenUebrig", true);
             SetChecked(d, "chkVorgabeLoeschen", true);
         },
         [] {
             auto f = WithCommon<TMehrzField>("message", true);
             f->Vorgabewert = "Hello";
             f->Hoehe = "8";
             f->Breite = "60";
             f->maxLaenge = "500";
             f->zeichenAnzeige = true;
             // Taken from txtMultiline0 in the test language file.
             f->zeichenAnzeigeText = "Zeichen übrig";
             f->VorgabeLoeschen = true;
             return f;
         }},
        {"TZwField", "frmZwText",
         [](QDialog& d) { Child<QPlainTextEdit>(d, "edtZwischentext")->setPlainText("<h2>Contact</h2>\nline two"); },
         [] {
             auto f = std::make_unique<TZwField>();
             // The intermediate text is stored with CRLF although the step typed LF.
             f->Beschriftung = "<h2>Contact</h2>\r\nline two";
             return f;
         }},
        {"TCheckBoxField", "frmCheckBox", [](QDialog& d) { FillCommon(d, "consent", true); },
         [] {
             auto f = WithCommon<TCheckBoxField>("consent", true);
             // Taken from txtCheckbox3 in the test language file.
             f->Vorgabewert = "ja";
             return f;
         }},
        {"TRadioField", "frmRadioButtons",
         [](QDialog& d) {
             FillCommon(d, "salutation", true);
             SetText(d, "edtFelder", "Mr#Ms#\"Dr, Prof\"");
             SetChecked(d, "chkSingleLine", true);
         },
         [] {
             auto f = WithCommon<TRadioField>("salutation", true);
             f->Felder = "Mr#Ms#\"Dr, Prof\"";
             f->singleline = true;
             return f;
         }},
        {"TDropDownField", "frmListBox",
         [](QDialog& d) {
             FillCommon(d, "country", true);
             SetText(d, "edtFelder", "DE#AT#CH");
             SetText(d, "edtGroesse", "1");
         },
         [] {
             auto f = WithCommon<TDropDownField>("country", true);
             f->Felder = "DE#AT#CH";
             f->Groesse = "1";
             return f;
         }},
        {"TFileField", "frmFileUpload",
         [](QDialog& d) {
             FillCommon(d, "attachment", false);
             SetText(d, "edtGroesse", "40");
         },
         [] {
             auto f = WithCommon<TFileField>("attachment", false);
             f->Groesse = "40";
             return f;
         }},
        {"TCalField", "frmCalender",
         [](QDialog& d) {
             FillCommon(d, "arrival", true);
             SetText(d, "edtVorgabewert", "01.02.2030");
             SetChecked(d, "chkVorgabeLoeschen", true);
             Child<QSpinBox>(d, "edtStartYear")->setValue(2020);
             Child<QSpinBox>(d, "edtEndYear")->setValue(2031);
         },
         [] {
             auto f = WithCommon<TCalField>("arrival", true);
             f->Vorgabewert = "01.02.2030";
             // The date field stores the default value in Groesse too.
             f->Groesse = "01.02.2030";
             f->VorgabeLoeschen = true;
             f->StartYear = 2020;
             f->EndYear = 2031;
             return f;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typ);
        // Fields are added one after another to the same document, so each case must use a name
        // not used before.
        ASSERT_TRUE(Add(c.typ, c.dialog, c.fill));
        ASSERT_FALSE(doc.ListField.empty());
        EXPECT_EQ(XmlOf(*doc.ListField.back()), XmlOf(*c.expected()));
    }
    // No refusal message was shown for any case.
    EXPECT_TRUE(prompts.messages.empty());
}

// Each click on sbNew opens the item dialog once, so the two steps of `items` fill the first and
// second item. The item dialog is the shared checkbox dialog, shown here without its text-after
// field.
TEST_F(FieldDialogsTest, NewCheckBoxListTakesItsItemsFromTheItemDialog) {
    TOnShow items("frmCheckBox", {[](QDialog& d) {
                                      EXPECT_FALSE(Child<QLineEdit>(d, "edtTextNach")->isVisibleTo(&d));
                                      EXPECT_EQ(TextOf(d, "edtVorgabewert"), "");
                                      SetText(d, "edtName", "news");
                                      SetText(d, "edtBeschriftung", "Newsletter");
                                      SetText(d, "edtVorgabewert", "yes");
                                      SetChecked(d, "chkCookie", true);
                                      d.accept();
                                  },
                                  [](QDialog& d) {
                                      // The second item opens empty, with no label or default
                                      // value left over from the first.
                                      SetText(d, "edtName", "offers");
                                      SetChecked(d, "chkPflicht", true);
                                      SetText(d, "edtMeldung", "Pick offers");
                                      d.accept();
                                  }});
    ASSERT_TRUE(Add("TCheckBoxList", "frmCheckBoxList", [](QDialog& d) {
        SetText(d, "edtName", "topics");
        SetText(d, "edtBeschriftung", "Topics");
        // The list's chkCheck and edtErrorMessage become Pflicht and Meldung of the list field.
        SetChecked(d, "chkCheck", true);
        SetText(d, "edtErrorMessage", "Choose one");
        Child<QToolButton>(d, "sbNew")->click();
        Child<QToolButton>(d, "sbNew")->click();
    }));
    TCheckBoxList expected;
    expected.Name = "topics";
    expected.Beschriftung = "Topics";
    expected.Pflicht = true;
    expected.Meldung = "Choose one";
    TCheckBoxFieldSimple news;
    news.Name = "news";
    news.Beschriftung = "Newsletter";
    news.Vorgabewert = "yes";
    news.Cookie = true;
    TCheckBoxFieldSimple offers;
    offers.Name = "offers";
    offers.Pflicht = true;
    offers.Meldung = "Pick offers";
    expected.ListCheckboxes = {news, offers};
    ASSERT_EQ(doc.ListField.size(), 1u);
    EXPECT_EQ(XmlOf(*doc.ListField[0]), XmlOf(expected));
    // The checkbox dialog of the main window is itself again.
    EXPECT_TRUE(dialogs.CheckBox().edtTextNach->isVisibleTo(&dialogs.CheckBox()));
}

// --- Editing ---------------------------------------------------------------

TEST_F(FieldDialogsTest, EditingWithoutChangesLeavesEveryFieldUnchanged) {
    // Values the dialogs would not produce themselves, such as Groesse "abc", an empty maxLaenge
    // or check kind -1, must still come back unchanged from an OK without edits.
    auto einz = WithCommon<TEinzField>("a_einz", true);
    einz->Vorgabewert = "v";
    einz->Groesse = "abc";
    einz->maxLaenge = "";
    einz->VorgabeLoeschen = true;
    einz->PflichtFeldTyp = 2;
    einz->MinPflichtLaenge = 7;
    auto kindless = WithCommon<TEinzField>("b_kindless", false);
    kindless->PflichtFeldTyp = -1;
    auto pass = WithCommon<TPassField>("c_pass", true);  // the cookie flag survives a dialog without it
    pass->Vorgabewert = "x";
    pass->Groesse = "9";
    pass->maxLaenge = "12";
    auto mehrz = WithCommon<TMehrzField>("d_mehrz", true);
    mehrz->Vorgabewert = "first line\r\nsecond line";
    mehrz->Hoehe = "3";
    mehrz->Breite = "33";
    mehrz->maxLaenge = "";
    mehrz->zeichenAnzeige = true;
    mehrz->zeichenAnzeigeText = "left";
    auto zw = std::make_unique<TZwField>();
    zw->Beschriftung = "<p>one</p>\r\n<p>two</p>";
    auto check = WithCommon<TCheckBoxField>("e_check", true);
    check->Vorgabewert = "";
    auto radio = WithCommon<TRadioField>("f_radio", true);
    radio->Felder = "a#b";
    radio->singleline = true;
    auto drop = WithCommon<TDropDownField>("g_drop", false);
    drop->Felder = "x#y";
    drop->Groesse = "0";
    auto upload = WithCommon<TFileField>("h_file", false);
    upload->Groesse = "20";
    auto cal = WithCommon<TCalField>("i_cal", true);
    cal->Vorgabewert = "d";
    cal->Groesse = "d";
    // 1903 and 2050 are the bounds of the year spin boxes, as CalenderTest shows.
    cal->StartYear = 1903;
    cal->EndYear = 2050;
    auto list = WithCommon<TCheckBoxList>("j_list", false);
    list->BeschriftungNach.clear();
    TCheckBoxFieldSimple item;
    item.Name = "j_item";
    item.Vorgabewert = "on";
    item.Pflicht = true;
    list->ListCheckboxes = {item};

    // One dialog name per field above, in the same order, because the loop pairs them by index.
    const char* dialogNames[] = {"frmEinzField",    "frmEinzField", "frmPassField",  "frmMehrzField",
                                 "frmZwText",       "frmCheckBox",  "frmRadioButtons", "frmListBox",
                                 "frmFileUpload",   "frmCalender",  "frmCheckBoxList"};
    // Ownership passes from the unique_ptrs to the document's list.
    for (auto* f : std::initializer_list<TFormField*>{einz.release(), kindless.release(), pass.release(),
                                                      mehrz.release(), zw.release(), check.release(),
                                                      radio.release(), drop.release(), upload.release(),
                                                      cal.release(), list.release()})
        doc.ListField.emplace_back(f);

    for (std::size_t i = 0; i < doc.ListField.size(); ++i) {
        SCOPED_TRACE(dialogNames[i]);
        const std::string before = XmlOf(*doc.ListField[i]);
        ASSERT_TRUE(Edit(static_cast<int>(i), dialogNames[i], [](QDialog&) {}));
        EXPECT_EQ(XmlOf(*doc.ListField[i]), before);
    }
    EXPECT_TRUE(prompts.messages.empty());
}

// --- Closing checks --------------------------------------------------------

TEST_F(FieldDialogsTest, OkIsRefusedForMissingOrTakenNames) {
    // Field 0 is "email" and field 1 is a list whose only item is "opt_a"; the cases reuse both
    // names.
    doc.ListField.push_back(WithCommon<TEinzField>("email", false));
    auto list = WithCommon<TCheckBoxList>("choices", false);
    TCheckBoxFieldSimple a;
    a.Name = "opt_a";
    list->ListCheckboxes = {a};
    doc.ListField.push_back(std::move(list));

    // A null type means edit field `index`; otherwise a new field of that type is added. An empty
    // message list means OK must succeed.
    const struct {
        const char* what;
        const char* typ;  // nullptr: edit field `index`
        int index;
        const char* dialog;
        const char* name;
        std::vector<std::string> messages;
    } cases[] = {
        {"new field named like a field", "TEinzField", -1, "frmEinzField", "email", {"NAME TAKEN"}},
        {"new field named like a list item", "TRadioField", -1, "frmRadioButtons", "opt_a", {"NAME TAKEN"}},
        {"new date field named like the first field", "TCalField", -1, "frmCalender", "email", {"NAME TAKEN"}},
        {"new list named like a field", "TCheckBoxList", -1, "frmCheckBoxList", "email", {"NAME TAKEN"}},
        {"new field without a name", "TPassField", -1, "frmPassField", "", {"NAME MISSING"}},
        {"names differ in letter case", "TCheckBoxField", -1, "frmCheckBox", "Email", {}},
        {"edited field keeps its name", nullptr, 0, "frmEinzField", "email", {}},
        {"edited field takes an item's name", nullptr, 0, "frmEinzField", "opt_a", {"NAME TAKEN"}},
        {"list takes the name of its own item", nullptr, 1, "frmCheckBoxList", "opt_a", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.messages.clear();
        const auto before = doc.ListField.size();
        // A copy captured by reference in the step, so it outlives the loop's case object while
        // the dialog runs.
        const std::string name = c.name;
        bool stayedOpen = false;
        // The step types one name and presses OK. A refused OK leaves the dialog visible with the
        // typed values still there, and the step then rejects it.
        TOnShow script(c.dialog, {[&](QDialog& d) {
                           SetText(d, "edtName", QString::fromStdString(name));
                           d.accept();
                           stayedOpen = d.isVisible();
                           if (stayedOpen) {
                               // The values stay as typed.
                               EXPECT_EQ(TextOf(d, "edtName").toStdString(), name);
                               d.reject();
                           }
                       }});
        // Names are compared case-sensitively ("Email" passes). An edited field may keep its own
        // name, and a list may take the name of one of its own items.
        const bool ok = c.typ ? dialogs.AddField(c.typ, doc, &mainWindow) : dialogs.EditField(c.index, doc, &mainWindow);
        EXPECT_EQ(prompts.messages, c.messages);
        EXPECT_EQ(ok, c.messages.empty());
        EXPECT_EQ(stayedOpen, !c.messages.empty());
        // Removing each accepted new field keeps the document at two fields for the next case.
        if (c.typ && ok) doc.ListField.pop_back();
        EXPECT_EQ(doc.ListField.size(), before);
    }
    // The last case renamed the list itself to "opt_a".
    EXPECT_EQ(doc.ListField[1]->Name, "opt_a");
}

TEST_F(FieldDialogsTest, GeneratedPagesFollowWhatTheDialogsStore) {
    // Generates a whole page from the document as it is now, using the test application folder and
    // translator.
    auto page = [this](TPageKind kind) {
        return GeneratePage(doc, kind, TGenEnvironment{TAppEnvironment::AppDir(), translator});
    };
    ASSERT_TRUE(Add("TEinzField", "frmEinzField", [](QDialog& d) {
        SetText(d, "edtName", "visitor_mail");
        SetChecked(d, "chkPflicht", true);
        Child<QComboBox>(d, "cboCheckType")->setCurrentIndex(1);
    }));
    ASSERT_TRUE(Add("TCalField", "frmCalender", [](QDialog& d) {
        SetText(d, "edtName", "arrival");
        Child<QSpinBox>(d, "edtStartYear")->setValue(2020);
        Child<QSpinBox>(d, "edtEndYear")->setValue(2031);
    }));
    std::string html = page(TPageKind::Html);
    EXPECT_NE(html.find("name=\"visitor_mail\""), std::string::npos);
    // The calendar script carries the dialog's start and end years as arguments.
    EXPECT_NE(html.find("arrival_Cal = new DynCal('arrival_Cal', 'arrival_Callback',2020,2031);"), std::string::npos);

    // After the rename the old name must be gone from both the HTML and the PHP page.
    ASSERT_TRUE(Edit(0, "frmEinzField", [](QDialog& d) { SetText(d, "edtName", "reply_to"); }));
    html = page(TPageKind::Html);
    EXPECT_NE(html.find("name=\"reply_to\""), std::string::npos);
    EXPECT_EQ(html.find("visitor_mail"), std::string::npos);
    const std::string php = page(TPageKind::Php);
    EXPECT_NE(php.find("$_POST[\"reply_to\"]"), std::string::npos);
    EXPECT_EQ(php.find("visitor_mail"), std::string::npos);
}

// --- The single-line dialog ------------------------------------------------

TEST_F(FieldDialogsTest, SingleLineCheckKindCarriesOverAndShowsTheMinimumLength) {
    // The first field of a run is saved without a check kind.
    ASSERT_TRUE(Add("TEinzField", "frmEinzField", [](QDialog& d) { SetText(d, "edtName", "first"); }));
    // -1 means no check kind.
    EXPECT_EQ(static_cast<TEinzField&>(*doc.ListField[0]).PflichtFeldTyp, -1);

    auto number = WithCommon<TEinzField>("number", false);
    number->PflichtFeldTyp = 2;
    doc.ListField.push_back(std::move(number));
    // Opening field 1 and pressing OK makes the dialog keep its kind 2, which the next new field
    // inherits.
    ASSERT_TRUE(Edit(1, "frmEinzField", [](QDialog&) {}));
    ASSERT_TRUE(Add("TEinzField", "frmEinzField", [](QDialog& d) { SetText(d, "edtName", "next"); }));
    EXPECT_EQ(static_cast<TEinzField&>(*doc.ListField[2]).PflichtFeldTyp, 2);

    auto& d = dialogs.EinzField();
    const struct {
        int kind;
        bool shown;
    } kinds[] = {{3, true}, {1, false}, {-1, false}, {7, false}, {0, false}};
    for (const auto& k : kinds) {
        TEinzField field;
        field.PflichtFeldTyp = k.kind;
        field.MinPflichtLaenge = 5;
        d.LoadFromObject(field);
        EXPECT_EQ(d.edtMindestLaenge->isVisibleTo(&d), k.shown) << "kind " << k.kind;
        EXPECT_EQ(d.lblMindestLaenge->isVisibleTo(&d), k.shown) << "kind " << k.kind;
    }
    // Choosing the kind shows the edit; an emptied edit that gets hidden holds 0 again.
    d.cboCheckType->setCurrentIndex(3);
    EXPECT_TRUE(d.edtMindestLaenge->isVisibleTo(&d));
    d.edtMindestLaenge->clear();
    // Hiding the edit after it was emptied puts "0" back into it, so it never holds an empty
    // number.
    d.cboCheckType->setCurrentIndex(1);
    EXPECT_FALSE(d.edtMindestLaenge->isVisibleTo(&d));
    EXPECT_EQ(d.edtMindestLaenge->text(), "0");
}

// The empty minimum length is refused with a message. The dialog stays open with the other edits
// as typed, and the second OK in the same step succeeds.
TEST_F(FieldDialogsTest, SingleLineRefusesAnEmptyMinimumLengthAndKeepsTheValues) {
    auto field = WithCommon<TEinzField>("code", false);
    field->PflichtFeldTyp = 3;
    field->MinPflichtLaenge = 4;
    doc.ListField.push_back(std::move(field));
    TOnShow script("frmEinzField", {[&](QDialog& d) {
                       SetText(d, "edtBeschriftung", "Code");
                       SetText(d, "edtMindestLaenge", "");
                       d.accept();
                       EXPECT_TRUE(d.isVisible());
                       EXPECT_EQ(TextOf(d, "edtBeschriftung"), "Code");
                       SetText(d, "edtMindestLaenge", "6");
                       d.accept();
                   }});
    ASSERT_TRUE(dialogs.EditField(0, doc, &mainWindow));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"MINIMUM LENGTH MISSING"});
    const auto& saved = static_cast<TEinzField&>(*doc.ListField[0]);
    EXPECT_EQ(saved.Beschriftung, "Code");
    EXPECT_EQ(saved.MinPflichtLaenge, 6);
}

TEST_F(FieldDialogsTest, NewFieldDefaultsFollowTheDialogRules) {
    // A new upload field starts with size "15".
    ASSERT_TRUE(Add("TFileField", "frmFileUpload", [](QDialog& d) {
        EXPECT_EQ(TextOf(d, "edtGroesse"), "15");
        SetText(d, "edtName", "cv");
        SetText(d, "edtTextNach", "PDF only");
    }));
    // A new upload field keeps the text after the field of the last one.
    ASSERT_TRUE(Add("TFileField", "frmFileUpload", [](QDialog& d) {
        EXPECT_EQ(TextOf(d, "edtTextNach"), "PDF only");
        EXPECT_EQ(TextOf(d, "edtName"), "");
        SetText(d, "edtName", "photo");
    }));
    // The character-count text comes from the language file; height and width start at 5 and 40.
    ASSERT_TRUE(Add("TMehrzField", "frmMehrzField", [](QDialog& d) {
        EXPECT_EQ(TextOf(d, "edtZeichenUebrig"), "Zeichen übrig");
        EXPECT_EQ(TextOf(d, "edtHoehe"), "5");
        EXPECT_EQ(TextOf(d, "edtBreite"), "40");
        SetText(d, "edtName", "text");
    }));
    ASSERT_TRUE(Add("TDropDownField", "frmListBox", [](QDialog& d) {
        EXPECT_EQ(TextOf(d, "edtGroesse"), "5");
        SetText(d, "edtName", "list");
    }));
    ASSERT_TRUE(Add("TZwField", "frmZwText", [](QDialog&) {}));
    // An intermediate text accepted empty is stored as an empty string.
    EXPECT_EQ(doc.ListField.back()->Beschriftung, "");
}

// --- The checkbox list -----------------------------------------------------

class CheckBoxListTest : public FieldDialogsTest {
protected:
    // Field 0 is a plain field and field 2 is the list under test. The list at field 1 owns "x1",
    // so names from other lists are taken too.
    void SetUp() override {
        doc.ListField.push_back(WithCommon<TEinzField>("email", false));
        auto other = std::make_unique<TCheckBoxList>();
        other->Name = "other";
        other->ListCheckboxes = {Item("x1")};
        doc.ListField.push_back(std::move(other));
        auto mine = std::make_unique<TCheckBoxList>();
        mine->Name = "mylist";
        mine->ListCheckboxes = {Item("mine1"), Item("mine2"), Item("mine3")};
        doc.ListField.push_back(std::move(mine));
    }
    static TCheckBoxFieldSimple Item(const char* name) {
        TCheckBoxFieldSimple item;
        item.Name = name;
        item.Beschriftung = std::string("Label of ") + name;
        return item;
    }
    TCheckBoxList& Mine() { return static_cast<TCheckBoxList&>(*doc.ListField[2]); }
    // Builds the list dialog directly, with the shared checkbox dialog for items, so tests call
    // its button handlers without a modal loop. feldNr marks field 2 as the one being edited.
    std::unique_ptr<TfrmCheckBoxList> OpenMine() {
        auto d = std::make_unique<TfrmCheckBoxList>(services, dialogs.CheckBox(), &mainWindow);
        d->SetDocument(&doc);
        d->feldNr = 2;
        d->LoadFromObject(Mine());
        return d;
    }
    // Item names in the order the tree shows them, for comparing against the working copies.
    static std::vector<std::string> Names(const TfrmCheckBoxList& d) {
        std::vector<std::string> names;
        for (int i = 0; i < d.ListItems->topLevelItemCount(); ++i)
            names.push_back(d.ListItems->topLevelItem(i)->text(0).toStdString());
        return names;
    }
    TDialogServices services{translator, prompts};
};

// `except` skips the working item at that index: "mine1" counts 1, but 0 with item 0 skipped.
// "mylist" counts 2 and "Mine1" counts 0. The name typed into edtName counts as well.
TEST_F(CheckBoxListTest, CountsEveryUseOfAnItemName) {
    auto d = OpenMine();
    const struct {
        const char* name;
        int except;
        int uses;
    } cases[] = {
        {"email", -1, 1},  {"x1", -1, 1},    {"mine1", -1, 1}, {"mine1", 0, 0},
        {"mine2", 0, 1},   {"mylist", -1, 2}, {"free", -1, 0}, {"Mine1", -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d->CountNameUses(c.name, c.except), c.uses) << c.name << " except " << c.except;
    d->edtName->setText("typed");
    EXPECT_EQ(d->CountNameUses("typed", -1), 1);
}

TEST_F(CheckBoxListTest, ItemNamesAreCheckedByTheListAndKeptWhenEdited) {
    auto d = OpenMine();
    d->edtName->setText("typed_list");
    // The list checks each name after the item dialog closes and reopens it when the name is
    // taken, so one new item takes four showings. Three are refused: the list's own typed name, an
    // item of this list and an item of another list. The fourth still holds "x1".
    TOnShow script("frmCheckBox", {// new item: its own list's name, another item's, then a free one
                                   [](QDialog& i) { SetText(i, "edtName", "typed_list"), i.accept(); },
                                   [](QDialog& i) { SetText(i, "edtName", "mine2"), i.accept(); },
                                   [](QDialog& i) { SetText(i, "edtName", "x1"), i.accept(); },
                                   [](QDialog& i) {
                                       EXPECT_EQ(TextOf(i, "edtName"), "x1");
                                       SetText(i, "edtName", "mine4");
                                       i.accept();
                                   },
                                   // editing the second item and keeping its name
                                   [](QDialog& i) {
                                       EXPECT_EQ(TextOf(i, "edtName"), "mine2");
                                       SetText(i, "edtBeschriftung", "changed");
                                       i.accept();
                                   },
                                   // editing it into the first item's name, then cancelling
                                   [](QDialog& i) { SetText(i, "edtName", "mine1"), i.accept(); },
                                   [](QDialog& i) { i.reject(); }});
    d->sbNewClick();
    d->ListItems->setCurrentItem(d->ListItems->topLevelItem(1));
    // The first edit keeps the item's name and is accepted. The second tries the first item's
    // name, is refused, and is then cancelled, so four refusals in all.
    d->sbEditFieldClick();
    d->sbEditFieldClick();
    EXPECT_EQ(prompts.messages, (std::vector<std::string>(4, "NAME TAKEN")));
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"mine1", "mine2", "mine3", "mine4"}));
    EXPECT_EQ(d->ListField[1].Beschriftung, "changed");
    EXPECT_EQ(d->ListItems->topLevelItem(1)->text(1), "changed");
    // The shared checkbox dialog shows its text-after field again and no longer counts as called
    // from a list.
    EXPECT_TRUE(dialogs.CheckBox().edtTextNach->isVisibleTo(&dialogs.CheckBox()));
    EXPECT_FALSE(dialogs.CheckBox().callFromCheckBoxList);
}

TEST_F(CheckBoxListTest, DeleteAndMoveWorkOnTheWorkingCopies) {
    auto d = OpenMine();
    auto select = [&](int row) {
        d->ListItems->clearSelection();
        d->ListItems->topLevelItem(row)->setSelected(true);
    };
    select(0);
    // Up on the first row and down on the last change nothing.
    d->sbUpClick();
    select(2);
    d->sbDownClick();
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"mine1", "mine2", "mine3"}));
    select(0);
    d->sbDownClick();
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"mine2", "mine1", "mine3"}));
    // The selection follows the moved item.
    EXPECT_EQ(d->ListItems->selectedItems().value(0)->text(0), "mine1");
    d->sbUpClick();
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"mine1", "mine2", "mine3"}));

    // With `answer` false the delete question gets No and the row stays.
    prompts.answer = false;
    select(1);
    d->sbDelFieldClick();
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"mine1", "mine2", "mine3"}));
    prompts.answer = true;
    select(1);
    d->sbDelFieldClick();
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"mine1", "mine3"}));
    EXPECT_EQ(prompts.questions, (std::vector<std::string>(2, "DELETE?")));
    // Nothing is selected after the rebuild: nothing more happens.
    d->sbDelFieldClick();
    d->sbUpClick();
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"mine1", "mine3"}));
    // The document's list is untouched until OK.
    EXPECT_EQ(Mine().ListCheckboxes.size(), 3u);
}

TEST_F(CheckBoxListTest, ItemsReplaceTheListsOnlyOnOk) {
    // Shared step: selects the first row and deletes it, answering the question Yes.
    auto deleteFirst = [this](QDialog& d) {
        prompts.answer = true;
        auto* view = Child<QTreeWidget>(d, "ListItems");
        view->topLevelItem(0)->setSelected(true);
        Child<QToolButton>(d, "sbDelField")->click();
    };
    {
        TOnShow script("frmCheckBoxList", {[&](QDialog& d) {
                           deleteFirst(d);
                           d.reject();
                       }});
        // Cancelled: the deletion stays in the dialog's working copies and the call returns false.
        EXPECT_FALSE(dialogs.EditField(2, doc, &mainWindow));
    }
    EXPECT_EQ(Mine().ListCheckboxes.size(), 3u);
    // The same deletion with OK replaces the document's items, so "mine2" moves to the front.
    ASSERT_TRUE(Edit(2, "frmCheckBoxList", deleteFirst));
    ASSERT_EQ(Mine().ListCheckboxes.size(), 2u);
    EXPECT_EQ(Mine().ListCheckboxes[0].Name, "mine2");
    EXPECT_EQ(Mine().ListCheckboxes[0].Beschriftung, "Label of mine2");
}

// --- The date field and the calendar design --------------------------------

class CalenderTest : public FieldDialogsTest {
protected:
    TDialogServices services{translator, prompts};
};

TEST_F(CalenderTest, ProposesYearsAroundTodayAndRefusesAnEndBeforeTheStart) {
    TfrmCalender d(services, doc, &mainWindow);
    const int year = QDate::currentDate().year();
    // Without a field loaded, the years offered are five before and five after the current year.
    EXPECT_EQ(d.edtStartYear->value(), year - 5);
    EXPECT_EQ(d.edtEndYear->value(), year + 5);

    const struct {
        int start;
        int end;
        bool accepted;
    } cases[] = {{2030, 2029, false}, {2030, 2030, true}, {1903, 2050, true}, {1800, 1902, true}, {2051, 2040, false}};
    for (const auto& c : cases) {
        prompts.messages.clear();
        d.show();
        d.edtName->setText("arrival");
        d.edtStartYear->setValue(c.start);
        d.edtEndYear->setValue(c.end);
        d.accept();
        EXPECT_EQ(d.isVisible(), !c.accepted) << c.start << "-" << c.end;
        EXPECT_EQ(prompts.messages, c.accepted ? std::vector<std::string>{}
                                               : std::vector<std::string>{"YEARS REVERSED"});
        TCalField field;
        d.SaveToObject(field);
        // SaveToObject stores the clamped values even when OK was refused.
        EXPECT_EQ(field.StartYear, std::clamp(c.start, 1903, 2050));
        EXPECT_EQ(field.EndYear, std::clamp(c.end, 1903, 2050));
        d.reject();
    }
}

// The calendar design is written to the document when OK is pressed, before the name check refuses
// the close, so it stays after the cancel.
TEST_F(CalenderTest, DesignGoesToTheDocumentOnOkEvenWhenTheCloseIsRefused) {
    doc.ExtSettings.CalendarDesign.edtBGColorDay = "123456";
    TOnShow script("frmCalender", {[](QDialog& d) {
                       EXPECT_EQ(TextOf(d, "edtBGColorDay"), "123456");
                       SetText(d, "edtBGColorDay", "ABCDEF");
                       SetText(d, "edtTextColor", "12");
                       Child<QComboBox>(d, "cboFont")->setCurrentText("Verdana,Arial,Geneva");
                       Child<QSpinBox>(d, "edtBorderSize")->setValue(3);
                       Child<QComboBox>(d, "edtBorderType")->setCurrentText("dashed");
                       Child<QComboBox>(d, "cboDateFormat")->setCurrentIndex(4);
                       // Refused for the missing name; the reject then ends the modal call.
                       d.accept();  // refused: no name
                       d.reject();
                   }});
    EXPECT_FALSE(dialogs.AddField("TCalField", doc, &mainWindow));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"NAME MISSING"});
    EXPECT_TRUE(doc.ListField.empty());
    TCalendarDesign expected;
    expected.edtBGColorDay = "ABCDEF";
    expected.edtTextColor = "12";
    expected.cboFont = "Verdana,Arial,Geneva";
    expected.edtBorderSize = "3";
    expected.edtBorderType = "dashed";
    expected.cboDateFormat = 4;
    EXPECT_EQ(doc.ExtSettings.CalendarDesign, expected);
}

TEST_F(CalenderTest, PreviewPageShowsTheCurrentDesignAndYears) {
    // TMPDIR points at a private folder so the preview page lands where this test reads it.
    TempDir temp;
    ::setenv("TMPDIR", temp.Path().c_str(), 1);
    TfrmCalender d(services, doc, &mainWindow);
    d.LoadDesign();
    d.edtBGColorHeader->setText("FEDCBA");
    d.edtBorderType->setCurrentText("groove");
    d.edtStartYear->setValue(2040);
    d.edtEndYear->setValue(2030);
    d.UpdatePreview();
    const std::string page = ReadFile(temp.File("cal_preview.html"));
    ::unsetenv("TMPDIR");
    EXPECT_NE(page.find("background-color:#FEDCBA"), std::string::npos);
    EXPECT_NE(page.find("px groove #"), std::string::npos);
    EXPECT_NE(page.find("Jänner"), std::string::npos);
    EXPECT_EQ(page.find("{#"), std::string::npos) << "a placeholder is left";
    EXPECT_EQ(page.find("<!-- CALCSS -->"), std::string::npos);
    // An end before the start shows the five years up to the end.
    EXPECT_NE(page.find("2025"), std::string::npos);
    EXPECT_EQ(page.find("2040"), std::string::npos);
}

// Only six hex digits, in either case, give their colour, named in lower case. Everything else,
// including "12", "GG0000" and "#12345", gives black.
TEST_F(CalenderTest, SwatchesShowValidColoursAndBlackOtherwise) {
    const struct {
        const char* text;
        const char* colour;
    } cases[] = {{"FF0000", "#ff0000"}, {"00ff7f", "#00ff7f"}, {"12", "#000000"},
                 {"GG0000", "#000000"}, {"", "#000000"},        {"#12345", "#000000"}};
    for (const auto& c : cases) EXPECT_EQ(SwatchColor(c.text).name().toStdString(), c.colour) << c.text;

    TfrmCalender d(services, doc, &mainWindow);
    d.show();
    d.edtTextColor->setFocus();
    d.edtTextColor->setText("ABC");
    // Emitting editingFinished updates the swatch as leaving the edit would. The invalid text
    // stays in the edit and in the design, and only the swatch falls back to black.
    emit d.edtTextColor->editingFinished();
    EXPECT_EQ(Child<QToolButton>(d, "shapeTextColor")->property("color").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(d.edtTextColor->text(), "ABC");
    EXPECT_EQ(d.DesignOfControls().edtTextColor, "ABC");
    d.reject();
}

}  // namespace
