#pragma once

#include "NamedFieldDialog.h"

#include <string>
#include <vector>

class QTreeWidget;
class QToolButton;

namespace valdrin {
class TCheckBoxFieldSimple;
class TCheckBoxList;
}  // namespace valdrin

namespace valdrin::app {

class TfrmCheckBox;

// The checkbox list's editor. Items are edited on working copies, through
// the checkbox dialog; the copies replace the list's items only on OK.
// Created afresh for each use.
class TfrmCheckBoxList final : public TNamedFieldDialog {
public:
    TfrmCheckBoxList(TDialogServices& services, TfrmCheckBox& itemDialog, QWidget* parent);
    ~TfrmCheckBoxList() override;

    void LoadFromObject(const TCheckBoxList& list);
    void SaveToObject(TCheckBoxList& list) const;

    // The working copies of the items.
    std::vector<TCheckBoxFieldSimple> ListField;

    // Rebuilds the item view from the working copies.
    void RefreshItemList();
    // How often `name` is taken already by a document field, an item of
    // another checkbox list, a working item other than the one at `except`,
    // or this list's name as typed; the name is free only at 0.
    int CountNameUses(const std::string& name, int except) const;

    void sbNewClick();
    void sbEditFieldClick();
    void sbDelFieldClick();
    void sbUpClick();
    void sbDownClick();

    QTreeWidget* ListItems = nullptr;
    QCheckBox* chkCheck = nullptr;
    QLineEdit* edtErrorMessage = nullptr;

private:
    int SelectedIndex() const;
    void SelectItem(int index);
    void Exchange(int from, int to);
    // Shows the item dialog until it is cancelled or holds a free name;
    // returns whether the user took it.
    bool RunItemDialog(TCheckBoxFieldSimple& item, int except);
    QToolButton* MakeItemButton(QWidget* parent, const char* name, int tag, int icon);

    TfrmCheckBox& itemDialog_;
};

}  // namespace valdrin::app
