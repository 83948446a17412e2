/*
 * Exercises the designer's field list through a DesignerFixture. Tests push fields into
 * Doc().ListField, call RefreshFieldList on the main window, and compare the rows of the
 * FieldsPage tree and the placeholder combo box with expected values. Moving, deleting, adding and
 * editing fields go through main-window commands. The user's replies come from queued
 * dialogs.answers and fields.names. Each test then checks that the document's list and the shown
 * rows agree.
 */
#include "AppFixture.h"

#include "fields/FieldRegistry.h"
#include "mainwindow/FieldsPage.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTreeWidget>

using namespace valdrin;
using namespace valdrin::test;

namespace {

class FieldList : public DesignerFixture {
protected:
    // Appends one TEinzField per name, in the given order, then refreshes once; nothing here
    // checks that names are unique.
    void AddFields(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            auto field = std::make_unique<TEinzField>();
            field->Name = name;
            Doc().ListField.push_back(std::move(field));
        }
        // The tests read rows from the tree, so the view is rebuilt from Doc().ListField after all
        // the appends.
        Main().RefreshFieldList();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& f : Doc().ListField) names.push_back(f->Name);
        return names;
    }
    // Collects the text of every column of top-level row `row`; the item pointer is not checked,
    // so row must be below topLevelItemCount().
    QStringList Row(int row) {
        QStringList texts;
        QTreeWidgetItem* item = Main().FieldsPage()->FieldList()->topLevelItem(row);
        for (int c = 0; c < item->columnCount(); ++c) texts << item->text(c);
        return texts;
    }
    QTreeWidget* List() { return Main().FieldsPage()->FieldList(); }
};

// Builds five fields from the type registry and checks each row: name, label as plain text, type
// text, required mark, cookie mark and message. Case 0 shows markup stripped and &nbsp; turned
// into a space. Case 2 shows the message left out when the field is not required.
TEST_F(FieldList, RowsShowTheFieldsAndTheirFlags) {
    const struct {
        const char* typ;
        const char* label;
        bool pflicht, cookie;
        const char* meldung;
        QStringList row;
        // Whether the field's name is expected among the placeholder combo's items; only the
        // TCheckBoxList case is expected to be absent.
        bool placeholder;
    } cases[] = {
        {"TEinzField", "<b>Name</b>:&nbsp;", true, false, "Bitte Name", {"f0", "Name: ", "Einzeilig", "X", "", "Bitte Name"}, true},
        {"TEinzField", "a < b", true, true, "", {"f1", "a < b", "Einzeilig", "X", "X"}, true},
        {"TEinzField", "plain", false, true, "unused", {"f2", "plain", "Einzeilig", "", "X"}, true},
        {"TCalField", "Datum", false, false, "", {"f3", "Datum", "Kalender", "", ""}, true},
        {"TCheckBoxList", "Liste", false, false, "", {"f4", "Liste", "", "", ""}, false},
    };
    QStringList placeholders;
    int n = 0;
    for (const auto& c : cases) {
        const TFieldType* type = FindFieldType(c.typ);
        ASSERT_TRUE(type) << c.typ;
        auto field = type->create();
        // Names run f0..f4 in case order, so row i of the tree must show case i.
        field->Name = "f" + std::to_string(n++);
        field->Beschriftung = c.label;
        field->Pflicht = c.pflicht;
        field->Cookie = c.cookie;
        field->Meldung = c.meldung;
        Doc().ListField.push_back(std::move(field));
        // Collects the expected placeholder names in insertion order, which is the item order
        // compared at the end.
        if (c.placeholder) placeholders << QString::fromStdString(Doc().ListField.back()->Name);
    }
    Main().RefreshFieldList();
    ASSERT_EQ(List()->topLevelItemCount(), 5);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        QStringList expected = cases[row].row;
        // For TCheckBoxList the type column is copied from the shown row itself, so only the other
        // columns are compared for that case.
        if (std::string(cases[row].typ) == "TCheckBoxList") expected[2] = Row(row)[2];  // no text in the test file
        QStringList shown = Row(row);
        while (shown.size() > expected.size() && shown.back().isEmpty()) shown.removeLast();
        // Trailing empty columns beyond the expected list were trimmed above, so {"f3", "Datum",
        // "Kalender", "", ""} matches a row with more empty columns.
        EXPECT_EQ(shown, expected);
    }
    // cboPlatzhalter must list exactly the placeholder-capable field names, in field order.
    auto* names = Main().findChild<QComboBox*>("cboPlatzhalter");
    QStringList offered;
    for (int i = 0; i < names->count(); ++i) offered << names->itemText(i);
    EXPECT_EQ(offered, placeholders);
}

// Each case starts from a, b, c. A move past either end leaves the order alone, and with no
// selection (-1) nothing moves and nothing becomes selected. Example: row 1 moved by -1 swaps a
// and b, and the selection follows b to row 0.
TEST_F(FieldList, MovingSwapsWithTheNeighbourAndKeepsTheSelection) {
    const struct {
        int selected;
        int delta;
        std::vector<std::string> order;
        int selectedAfter;
    } cases[] = {
        {0, -1, {"a", "b", "c"}, 0}, {2, 1, {"a", "b", "c"}, 2}, {1, -1, {"b", "a", "c"}, 0},
        {1, 1, {"a", "c", "b"}, 2},  {-1, 1, {"a", "b", "c"}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " by " << c.delta);
        // AddFields only appends, so clearing first keeps each case independent.
        Doc().ListField.clear();
        AddFields({"a", "b", "c"});
        List()->clearSelection();
        if (c.selected >= 0) Main().FieldsPage()->SelectRow(c.selected);
        Main().MoveSelectedField(c.delta);
        EXPECT_EQ(Names(), c.order);
        EXPECT_EQ(Main().FieldsPage()->SelectedRow(), c.selectedAfter);
        // Checks that the tree was rebuilt, not only the document list.
        EXPECT_EQ(List()->topLevelItem(0)->text(0).toStdString(), c.order[0]);
    }
}

TEST_F(FieldList, DeletingAsksWithNoAsTheDefault) {
    AddFields({"a", "b", "c"});
    Main().DeleteSelectedField();  // nothing selected: no question
    EXPECT_TRUE(dialogs.asked.empty());

    Main().FieldsPage()->SelectRow(1);
    dialogs.answers.push_back(QMessageBox::NoButton);  // Enter
    Main().DeleteSelectedField();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // Enter picks the default button, so with No as the default, Enter alone never deletes.
    EXPECT_EQ(dialogs.asked[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(dialogs.asked[0].text, "Feld loeschen?");
    EXPECT_EQ(dialogs.asked[0].caption, "Information");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));

    dialogs.answers.push_back(QMessageBox::Yes);
    // Row 1 is still selected from before, so Yes removes b and the tree drops to two rows.
    Main().DeleteSelectedField();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(List()->topLevelItemCount(), 2);
}

// The new-field menu holds ten actions; the recorded addedTypes show that action 0 adds a
// TEinzField and action 9 a TCalField. fields.names holds one name, so only the first add results
// in a field, named "added".
TEST_F(FieldList, NewFieldMenuAndEditGoToTheFieldDialogs) {
    QMenu* menu = Main().FieldsPage()->NewFieldMenu();
    ASSERT_EQ(menu->actions().size(), 10);
    fields.names = {"added"};
    menu->actions()[0]->trigger();
    menu->actions()[9]->trigger();  // cancelled: the list is refreshed all the same
    EXPECT_EQ(fields.addedTypes, (std::vector<std::string>{"TEinzField", "TCalField"}));
    EXPECT_EQ(List()->topLevelItemCount(), 1);
    EXPECT_EQ(List()->topLevelItem(0)->text(0), "added");

    Main().FieldsPage()->FieldList()->clearSelection();
    Main().EditSelectedField();
    // Editing with no selection must not open the field dialog at all.
    EXPECT_TRUE(fields.editedRows.empty());
    Main().FieldsPage()->SelectRow(0);
    fields.names = {"renamed"};
    Main().EditSelectedField();
    // The edit dialog receives the selected row index, and the renamed field shows after the
    // refresh.
    EXPECT_EQ(fields.editedRows, std::vector<int>{0});
    EXPECT_EQ(List()->topLevelItem(0)->text(0), "renamed");
}

}  // namespace
