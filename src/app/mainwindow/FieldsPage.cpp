/*
 * Builds the Felder tab and turns its buttons, menus, double-clicks and keys into signals; it
 * changes no document itself. The button row holds the new, edit, delete and move buttons plus the
 * templates combo and its insert button, with the field list taking the remaining height below.
 * The owner reads the list and combo through the accessors and restores a selection with SelectRow
 * after rebuilding the rows.
 */
#include "FieldsPage.h"

#include "FieldMenu.h"
#include "common/Controls.h"

#include "Translator.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace valdrin::app {

TFieldsPage::TFieldsPage(QWidget* parent) : QWidget(parent) {
    auto* page = new QVBoxLayout(this);
    page->addWidget(MakeHeading(38, "Formularfelder"));

    auto* buttons = new QHBoxLayout;
    auto* btNeu = MakeButton(2, "Neu");
    btNeu->setObjectName("btNeu");
    btNeu->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    auto* btEdit = MakeButton(9, "Bearbeiten");
    btEdit->setObjectName("btBearbeiten");
    auto* btDelete = MakeButton(35, "Löschen");
    btDelete->setObjectName("btLoeschen");
    auto* btUp = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString());
    btUp->setObjectName("btUp");
    // As button shortcuts, Ctrl+Up and Ctrl+Down work anywhere in the window and emit
    // moveRequested with -1 or 1.
    btUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    auto* btDown = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString());
    btDown->setObjectName("btDown");
    btDown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    for (QPushButton* b : {btNeu, btEdit, btDelete, btUp, btDown}) buttons->addWidget(b);
    buttons->addSpacing(24);
    cboVorlagen_ = MakeCombo("cboVorlagen", false, {});
    cboVorlagen_->setMinimumContentsLength(24);
    buttons->addWidget(MakeLabel(36, "Vorlagen", cboVorlagen_));
    buttons->addWidget(cboVorlagen_);
    btEinfuegen_ = MakeButton(37, "Einfügen");
    btEinfuegen_->setObjectName("btVorlageEinfuegen");
    buttons->addWidget(btEinfuegen_);
    buttons->addStretch();
    page->addLayout(buttons);

    lvFields_ = new QTreeWidget;
    lvFields_->setObjectName("lvFields");
    lvFields_->setRootIsDecorated(false);
    lvFields_->setUniformRowHeights(true);
    lvFields_->setAllColumnsShowFocus(true);
    // Single selection is what lets SelectedRow take the first selected item as the row.
    lvFields_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFields_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvFields_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFields_->setAlternatingRowColors(true);
    // The style sheet draws lines between cells, giving the tree the look of a grid.
    lvFields_->setStyleSheet("QTreeView::item { border-right: 1px solid palette(midlight); "
                             "border-bottom: 1px solid palette(midlight); }");
    lvFields_->setHeaderLabels({"Name", "Beschriftung", "Typ", "Pflicht", "Cookie", "Fehlermeldung"});
    qt::SetColumnLangTags(lvFields_, {51, 52, 53, 54, 55, 56});
    const int widths[] = {110, 200, 120, 65, 46, 250};
    // Widths follow the header labels' order; the last column is afterwards stretched to fill the
    // view.
    for (int c = 0; c < 6; ++c) lvFields_->header()->resizeSection(c, widths[c]);
    lvFields_->header()->setStretchLastSection(true);
    lvFields_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter receives the list's key presses before the list does; see eventFilter.
    lvFields_->installEventFilter(this);
    page->addWidget(lvFields_, 1);

    newFieldMenu_ = new QMenu(this);
    newFieldMenu_->setObjectName("mnuNewField");
    for (const auto& entry : NewFieldEntries()) {
        QAction* action = newFieldMenu_->addAction(FieldTypeIcon(entry.typ), QString::fromUtf8(entry.german));
        action->setObjectName(QString("mnu") + entry.typ);
        qt::SetLangTag(action, entry.tag);
        // The type is converted once into a QString, captured by value and emitted unchanged on
        // each click.
        const QString typ = entry.typ;
        connect(action, &QAction::triggered, this, [this, typ] { emit newFieldRequested(typ); });
    }

    contextMenu_ = new QMenu(this);
    // The context menu's Neu opens the same type menu at the cursor rather than adding a field
    // directly.
    QAction* menuNew = contextMenu_->addAction("&Neu", this, &TFieldsPage::ShowNewFieldMenu);
    qt::SetLangTag(menuNew, 2);
    QAction* menuEdit = contextMenu_->addAction("&Bearbeiten", this, &TFieldsPage::editRequested);
    qt::SetLangTag(menuEdit, 9);
    QAction* menuDelete = contextMenu_->addAction("&Löschen", this, &TFieldsPage::deleteRequested);
    qt::SetLangTag(menuDelete, 35);
    contextMenu_->addSeparator();
    addTemplate_ = contextMenu_->addAction("Feld als Vorlage", this, &TFieldsPage::addTemplateRequested);
    qt::SetLangTag(addTemplate_, 49);

    connect(btNeu, &QPushButton::clicked, this, &TFieldsPage::ShowNewFieldMenu);
    connect(btEdit, &QPushButton::clicked, this, &TFieldsPage::editRequested);
    connect(btDelete, &QPushButton::clicked, this, &TFieldsPage::deleteRequested);
    connect(btUp, &QPushButton::clicked, this, [this] { emit moveRequested(-1); });
    connect(btDown, &QPushButton::clicked, this, [this] { emit moveRequested(1); });
    connect(btEinfuegen_, &QPushButton::clicked, this, &TFieldsPage::insertTemplateRequested);
    connect(lvFields_, &QTreeWidget::itemDoubleClicked, this, &TFieldsPage::editRequested);
    // The request position is in viewport coordinates, so it is mapped from the viewport, not from
    // the tree widget, to global coordinates.
    connect(lvFields_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { contextMenu_->popup(lvFields_->viewport()->mapToGlobal(pos)); });
}

int TFieldsPage::SelectedRow() const {
    const auto selected = lvFields_->selectedItems();
    // indexOfTopLevelItem gives the row because the list is flat, without child items.
    return selected.isEmpty() ? -1 : lvFields_->indexOfTopLevelItem(selected.first());
}

void TFieldsPage::SelectRow(int row) {
    // topLevelItem returns null for a row out of range, including -1, so nothing is selected then.
    if (QTreeWidgetItem* item = lvFields_->topLevelItem(row)) {
        lvFields_->setCurrentItem(item);
        item->setSelected(true);
    }
}

// The menu opens at the mouse position, also when the Insert key calls it.
void TFieldsPage::ShowNewFieldMenu() { newFieldMenu_->popup(QCursor::pos()); }

bool TFieldsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvFields_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            emit deleteRequested();
            // Returning true consumes the key, so the tree widget does not also handle Delete,
            // Enter or Insert itself.
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit editRequested();
            return true;
        }
        if (key == Qt::Key_Insert) {
            ShowNewFieldMenu();
            return true;
        }
    }
    // All other events, including those of other watched objects, go on to the default handling.
    return QWidget::eventFilter(watched, event);
}

}  // namespace valdrin::app
