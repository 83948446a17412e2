/*
 * Edits a checkbox list: its name, caption, a required check with its error message, and an
 * ordered set of items shown in a five-column tree. The items are held as copies in ListField.
 * LoadFromObject fills it, the buttons add, edit, delete or move its entries, RefreshItemList
 * rebuilds the tree from it after each change, and SaveToObject replaces the list's items with it
 * wholesale. Adding and editing reuse one shared TfrmCheckBox, switched into list mode for the
 * duration. RunItemDialog reopens it until the typed name is used nowhere else in the document,
 * among the other items or as this list's own name.
 */
#include "CheckBoxListDialog.h"

#include "CheckBoxDialog.h"
#include "NameFilter.h"
#include "Translator.h"
#include "document/FormDocument.h"
#include "fields/CheckBoxList.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

namespace {

// Copies the attributes an item carries between the list and the dialog.
void CopyItem(const TCheckBoxFieldSimple& from, TCheckBoxFieldSimple& to) {
    to.Name = from.Name;
    to.Beschriftung = from.Beschriftung;
    to.Vorgabewert = from.Vorgabewert;
    to.Pflicht = from.Pflicht;
    to.Meldung = from.Meldung;
    to.Cookie = from.Cookie;
}

// "x" marks a set flag in the required and cookie columns, and unset flags show an empty cell.
QString Mark(bool set) { return set ? QStringLiteral("x") : QString(); }

}  // namespace

TfrmCheckBoxList::TfrmCheckBoxList(TDialogServices& services, TfrmCheckBox& itemDialog, QWidget* parent)
    : TNamedFieldDialog(services, parent, 250), itemDialog_(itemDialog) {
    setObjectName("frmCheckBoxList");
    QVBoxLayout* root = BuildFrame(250, false);

    auto* names = new QFormLayout;
    edtName = MakeEdit(this, "edtName");
    AddRow(names, 220, edtName);
    edtBeschriftung = MakeEdit(this, "edtBeschriftung");
    AddRow(names, 130, WithHtmlButton(edtBeschriftung, "btOpenBeschriftung", services.translator));
    root->addLayout(names);
    InstallNameFilter(edtName);

    QGroupBox* items = MakeGroup(this, "GroupBoxFelder", 27);
    auto* itemsLayout = new QVBoxLayout(items);
    auto* buttons = new QHBoxLayout;
    QToolButton* sbNew = MakeItemButton(items, "sbNew", 2, QStyle::SP_FileIcon);
    QToolButton* sbEditField = MakeItemButton(items, "sbEditField", 9, QStyle::SP_FileDialogDetailedView);
    QToolButton* sbDelField = MakeItemButton(items, "sbDelField", 35, QStyle::SP_TrashIcon);
    QToolButton* sbUp = MakeItemButton(items, "sbUp", 2500, QStyle::SP_ArrowUp);
    QToolButton* sbDown = MakeItemButton(items, "sbDown", 2501, QStyle::SP_ArrowDown);
    sbUp->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sbDown->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QToolButton* b : {sbNew, sbEditField, sbDelField, sbUp, sbDown}) buttons->addWidget(b);
    buttons->addStretch();
    itemsLayout->addLayout(buttons);
    ListItems = new QTreeWidget(items);
    ListItems->setObjectName("ListItems");
    ListItems->setRootIsDecorated(false);
    ListItems->setAllColumnsShowFocus(true);
    ListItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListItems->setColumnCount(5);
    ListItems->setMinimumSize(520, 180);
    ListItems->setStyleSheet("QTreeView::item { border-right: 1px solid palette(mid); border-bottom: 1px solid palette(mid); }");
    // The five column tags must stay in the same order as the setText columns in RefreshItemList.
    qt::SetColumnLangTags(ListItems, {51, 52, 251, 54, 55});
    itemsLayout->addWidget(ListItems);
    root->addWidget(items);

    QGroupBox* checks = MakeGroup(this, "GroupBoxUeberpruefung", 232);
    auto* checkForm = new QFormLayout(checks);
    chkCheck = MakeCheckBox(checks, "chkCheck", 252);
    checkForm->addRow(chkCheck);
    edtErrorMessage = MakeEdit(checks, "edtErrorMessage");
    AddRow(checkForm, 56, edtErrorMessage);
    checkForm->addRow(MakeHelpLabel(checks, 253));
    root->addWidget(checks);

    root->addLayout(MakeOkCancel(this, "btOK", "btCancel"));
    FixDialogSize(this);
    services.translator.Register(this);

    connect(sbNew, &QToolButton::clicked, this, [this] { sbNewClick(); });
    connect(sbEditField, &QToolButton::clicked, this, [this] { sbEditFieldClick(); });
    connect(sbDelField, &QToolButton::clicked, this, [this] { sbDelFieldClick(); });
    connect(sbUp, &QToolButton::clicked, this, [this] { sbUpClick(); });
    connect(sbDown, &QToolButton::clicked, this, [this] { sbDownClick(); });
    connect(ListItems, &QTreeWidget::itemDoubleClicked, this, [this] { sbEditFieldClick(); });
}

TfrmCheckBoxList::~TfrmCheckBoxList() = default;

QToolButton* TfrmCheckBoxList::MakeItemButton(QWidget* parent, const char* name, int tag, int icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    qt::SetLangTag(button, tag);
    // `icon` is cast back to QStyle::StandardPixmap, so callers must pass one of its values.
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

void TfrmCheckBoxList::LoadFromObject(const TCheckBoxList& list) {
    edtName->setText(ToQt(list.Name));
    edtBeschriftung->setText(ToQt(list.Beschriftung));
    chkCheck->setChecked(list.Pflicht);
    edtErrorMessage->setText(ToQt(list.Meldung));
    // Items are appended to ListField rather than replacing its contents.
    for (const auto& item : list.ListCheckboxes) {
        TCheckBoxFieldSimple copy;
        CopyItem(item, copy);
        ListField.push_back(std::move(copy));
    }
    RefreshItemList();
}

void TfrmCheckBoxList::SaveToObject(TCheckBoxList& list) const {
    list.Name = FromQt(edtName->text());
    list.Beschriftung = FromQt(edtBeschriftung->text());
    list.Pflicht = chkCheck->isChecked();
    list.Meldung = FromQt(edtErrorMessage->text());
    list.ListCheckboxes.clear();
    for (const auto& item : ListField) {
        TCheckBoxFieldSimple copy;
        CopyItem(item, copy);
        list.ListCheckboxes.push_back(std::move(copy));
    }
}

void TfrmCheckBoxList::RefreshItemList() {
    ListItems->clear();
    for (const auto& item : ListField) {
        auto* row = new QTreeWidgetItem(ListItems);
        row->setText(0, ToQt(item.Name));
        row->setText(1, ToQt(item.Beschriftung));
        row->setText(2, ToQt(item.Vorgabewert));
        row->setText(3, Mark(item.Pflicht));
        row->setText(4, Mark(item.Cookie));
    }
}

// Counts every use of `name`. In the document it checks each field's own name, and the items of
// other checkbox lists. In ListField it checks every entry except index `except`. Finally it
// checks the name typed for this list. Zero means the name is free.
int TfrmCheckBoxList::CountNameUses(const std::string& name, int except) const {
    int uses = 0;
    if (const TFormDocument* doc = Document()) {
        for (std::size_t i = 0; i < doc->ListField.size(); ++i) {
            const TFormField& field = *doc->ListField[i];
            if (field.Name == name) ++uses;
            // This check follows the name test on purpose. The list at feldNr is still counted by
            // its stored name, but its stored items are skipped because ListField holds their
            // current copies.
            if (static_cast<int>(i) == feldNr) continue;
            if (const auto* other = dynamic_cast<const TCheckBoxList*>(&field))
                for (const auto& item : other->ListCheckboxes)
                    if (item.Name == name) ++uses;
        }
    }
    for (std::size_t i = 0; i < ListField.size(); ++i)
        if (static_cast<int>(i) != except && ListField[i].Name == name) ++uses;
    if (FromQt(edtName->text()) == name) ++uses;
    return uses;
}

// Centres the item dialog over this one. Each OK reads the typed values into a fresh item and
// accepts them only when their name is unused, copying them into `item`. Otherwise it informs the
// user and shows the dialog again with the rejected input still in its controls. Cancel returns
// false and leaves `item` unchanged.
bool TfrmCheckBoxList::RunItemDialog(TCheckBoxFieldSimple& item, int except) {
    itemDialog_.adjustSize();
    itemDialog_.move(frameGeometry().center() - itemDialog_.rect().center());
    while (itemDialog_.exec() == QDialog::Accepted) {
        TCheckBoxFieldSimple typed;
        itemDialog_.SaveToObject(typed);
        if (CountNameUses(typed.Name, except) == 0) {
            CopyItem(typed, item);
            return true;
        }
        app::Inform(services_, &itemDialog_, Text("txtCalender1"));
    }
    return false;
}

void TfrmCheckBoxList::sbNewClick() {
    // ClearAll clears callFromCheckBoxList, so list mode is switched on after it.
    itemDialog_.ClearAll();
    itemDialog_.callFromCheckBoxList = true;
    itemDialog_.ShowTextAfter(false);
    TCheckBoxFieldSimple item;
    // Loading the default-constructed item replaces the default value that ClearAll filled in.
    itemDialog_.LoadFromObject(item);
    // -1 skips no entry of ListField, since the new item is not in it yet.
    if (RunItemDialog(item, -1)) {
        ListField.push_back(std::move(item));
        RefreshItemList();
        SelectItem(static_cast<int>(ListField.size()) - 1);
    }
    // Standalone mode is restored whether the item was added or not.
    itemDialog_.ShowTextAfter(true);
    itemDialog_.callFromCheckBoxList = false;
}

void TfrmCheckBoxList::sbEditFieldClick() {
    const int index = SelectedIndex();
    if (index < 0) return;
    itemDialog_.callFromCheckBoxList = true;
    itemDialog_.ShowTextAfter(false);
    // feldNr tells the item dialog which list entry it is editing.
    itemDialog_.feldNr = index;
    itemDialog_.LoadFromObject(ListField[index]);
    // The entry is overwritten only on success, through CopyItem in RunItemDialog.
    if (RunItemDialog(ListField[index], index)) {
        RefreshItemList();
        SelectItem(index);
    }
    itemDialog_.ShowTextAfter(true);
    itemDialog_.callFromCheckBoxList = false;
}

void TfrmCheckBoxList::sbDelFieldClick() {
    const int index = SelectedIndex();
    if (index < 0) return;
    // The item is removed only when confirmed. The tree is rebuilt either way, which also clears
    // the selection.
    if (Confirm(services_, this, Text("txtMainFrmDelete"), Text("MsgInformation")))
        ListField.erase(ListField.begin() + index);
    RefreshItemList();
}

void TfrmCheckBoxList::sbUpClick() {
    const int index = SelectedIndex();
    // Index 0 and no selection (-1) both do nothing.
    if (index > 0) Exchange(index, index - 1);
}

void TfrmCheckBoxList::sbDownClick() {
    const int index = SelectedIndex();
    if (index >= 0 && index + 1 < static_cast<int>(ListField.size())) Exchange(index, index + 1);
}

void TfrmCheckBoxList::Exchange(int from, int to) {
    // Reselecting the target row lets repeated clicks keep moving the same item.
    std::swap(ListField[from], ListField[to]);
    RefreshItemList();
    SelectItem(to);
}

int TfrmCheckBoxList::SelectedIndex() const {
    const auto selected = ListItems->selectedItems();
    if (selected.isEmpty()) return -1;
    // Only the first selected row is used.
    return ListItems->indexOfTopLevelItem(selected.first());
}

void TfrmCheckBoxList::SelectItem(int index) {
    QTreeWidgetItem* item = ListItems->topLevelItem(index);
    ListItems->setCurrentItem(item);
    // Callers pass only indexes of rows that exist after the latest RefreshItemList.
    item->setSelected(true);
}

}  // namespace valdrin::app
