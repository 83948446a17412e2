/*
 * Checks the two link dialogs, TfrmLinkEdit and TfrmPopUpLink, through their named child widgets.
 * A typed fixture builds one dialog over a test language file, so the shared tests run once for
 * each dialog type, and two fixtures bound to a single type cover the controls only that dialog
 * has. Tests set widgets directly and then read the result back through Link() or Snippet()
 * without ever showing the dialog. Captions are compared against the translator's text for the
 * same key, not against fixed strings.
 */
#include "HtmlEditTestSupport.h"

#include "LinkEdit.h"
#include "PopUpLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace valdrin::htmledit {
namespace {

// Fixture for either dialog type; each test gets a fresh language file and a fresh dialog.
template <typename Dialog>
class LinkDialogTest : public ::testing::Test {
protected:
    // The dialog receives the translator at construction, so language_ has to be fully built
    // first.
    LinkDialogTest() : dialog_(language_.Translator()) {}

    template <typename T>
    T* Control(const char* name) {
        // The `template` keyword is required because dialog_ depends on the template parameter;
        // the control is looked up by its object name among the dialog's descendants.
        auto* control = dialog_.template findChild<T*>(QLatin1String(name));
        // A missing control is a non-fatal failure that carries the object name, and the null
        // result is still returned to the caller.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Declared before dialog_ so that it is initialised first; swapping the two members would hand
    // the dialog an unbuilt translator.
    test::TTestLanguage language_;
    Dialog dialog_;
};

using Dialogs = ::testing::Types<TfrmLinkEdit, TfrmPopUpLink>;
// Each TYPED_TEST below runs once for TfrmLinkEdit and once for TfrmPopUpLink.
TYPED_TEST_SUITE(LinkDialogTest, Dialogs);

TYPED_TEST(LinkDialogTest, StartsWithTextContentAndTheDefaultAddress) {
    EXPECT_EQ(this->template Control<QLineEdit>("edtURL")->text(), "http://");
    auto* type = this->template Control<QComboBox>("cboType");
    // ASSERT rather than EXPECT, so that the itemText calls below never index past a short list.
    ASSERT_EQ(type->count(), 2);
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_EQ(type->itemText(0), this->language_.Q("cboType0"));
    EXPECT_EQ(type->itemText(1), this->language_.Q("cboType1"));
    EXPECT_EQ(this->template Control<QLineEdit>("edtLinkText")->text(), QString());
    // Combo index 0 is text content, so the link starts out with its image flag false.
    EXPECT_FALSE(this->dialog_.Link().content.image);
}

TYPED_TEST(LinkDialogTest, TextLabelFollowsTheKindOfContent) {
    auto* type = this->template Control<QComboBox>("cboType");
    auto* label = this->template Control<QLabel>("lblText");
    EXPECT_EQ(label->text(), this->language_.Q("192"));
    type->setCurrentIndex(1);
    EXPECT_EQ(label->text(), this->language_.Q("206"));
    // Choosing index 1 switches the link's content to an image as well as changing the label.
    EXPECT_TRUE(this->dialog_.Link().content.image);
    // Another window registering translates this one again.
    QWidget other;
    this->language_.Translator().Register(&other);
    // The caption must still be key 206 after retranslation: it follows the current combo index
    // rather than falling back to the initial caption.
    EXPECT_EQ(label->text(), this->language_.Q("206"));
    type->setCurrentIndex(0);
    EXPECT_EQ(label->text(), this->language_.Q("192"));
}

TYPED_TEST(LinkDialogTest, CaptionsComeFromTheLanguageFile) {
    // The title key depends on the dialog: 2830 for the plain link, 2840 for the pop-up link.
    EXPECT_EQ(this->dialog_.windowTitle(), this->language_.Q(std::is_same_v<TypeParam, TfrmLinkEdit> ? "2830" : "2840"));
    EXPECT_EQ(this->template Control<QLabel>("lblURL")->text(), this->language_.Q("190"));
    EXPECT_EQ(this->template Control<QAbstractButton>("btOK")->text(), this->language_.Q("155"));
    EXPECT_EQ(this->template Control<QAbstractButton>("btCancel")->text(), this->language_.Q("156"));
}

using LinkEditTest = LinkDialogTest<TfrmLinkEdit>;

// The target combo offers four frame names and starts on "_self"; because it is editable, any
// typed name goes into the snippet as it stands.
TEST_F(LinkEditTest, TargetIsEditableWithTheFourFrames) {
    auto* target = Control<QComboBox>("cboTarget");
    ASSERT_EQ(target->count(), 4);
    EXPECT_EQ(target->itemText(0), "_self");
    EXPECT_EQ(target->itemText(1), "_blank");
    EXPECT_EQ(target->itemText(2), "_top");
    EXPECT_EQ(target->itemText(3), "_parent");
    EXPECT_EQ(target->currentText(), "_self");
    EXPECT_TRUE(target->isEditable());
    target->setEditText("rechts");
    Control<QLineEdit>("edtLinkText")->setText("Mehr");
    EXPECT_EQ(dialog_.Snippet().toStdString(), "<a href=\"http://\" target=\"rechts\">Mehr</a>");
}

using PopUpLinkTest = LinkDialogTest<TfrmPopUpLink>;

// Defaults give width 500, height 400 and every flag 0; the empty link text leaves the anchor
// empty. The position fields hold 100 but do not appear in the snippet while the own-position box
// is unchecked.
TEST_F(PopUpLinkTest, DefaultsGiveTheDefaultSnippet) {
    EXPECT_EQ(dialog_.Snippet().toStdString(),
              "<a href=\"#\" onclick=\"javascript:window.open('http://','POPUP','width=500,height=400,"
              "hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=0');return false;\"></a>");
    EXPECT_EQ(Control<QLineEdit>("edtTop")->text(), "100");
    EXPECT_EQ(Control<QLineEdit>("edtLeft")->text(), "100");
}

// Each case checks a single box and expects the full run of five flags, so that box's flag must be
// 1 and every other flag 0.
TEST_F(PopUpLinkTest, EachCheckboxSetsItsOwnFlag) {
    const struct {
        const char* checkbox;
        const char* flags;
    } cases[] = {
        {"chkTastaturBefehle", "hotkeys=1,menubar=0,locationbar=0,resizeable=0,status=0"},
        {"chkShowMenuBar", "hotkeys=0,menubar=1,locationbar=0,resizeable=0,status=0"},
        {"chkAdresszeile", "hotkeys=0,menubar=0,locationbar=1,resizeable=0,status=0"},
        {"chkFenstergroesse", "hotkeys=0,menubar=0,locationbar=0,resizeable=1,status=0"},
        {"chkStatusBar", "hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=1"},
    };
    for (const auto& c : cases) {
        auto* box = Control<QCheckBox>(c.checkbox);
        box->setChecked(true);
        EXPECT_TRUE(dialog_.Snippet().contains(QLatin1String(c.flags))) << c.checkbox << ": " << dialog_.Snippet().toStdString();
        // Unchecking before the next case keeps that case's other flags at 0.
        box->setChecked(false);
    }
}

// The position fields stay disabled until chkSetPosition is checked. Left is then written before
// top, so top 20 and left 40 give "left=40,top=20" at the end of the options.
TEST_F(PopUpLinkTest, OwnPositionAddsLeftThenTop) {
    auto* own = Control<QCheckBox>("chkSetPosition");
    auto* top = Control<QLineEdit>("edtTop");
    auto* left = Control<QLineEdit>("edtLeft");
    EXPECT_FALSE(top->isEnabled());
    own->setChecked(true);
    EXPECT_TRUE(top->isEnabled());
    top->setText("20");
    left->setText("40");
    EXPECT_TRUE(dialog_.Snippet().contains("status=0,left=40,top=20');return false;")) << dialog_.Snippet().toStdString();
}

}  // namespace
}  // namespace valdrin::htmledit
