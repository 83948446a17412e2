#pragma once

#include <QWidget>

class QComboBox;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace valdrin::app {

// The controls of the Felder tab: the field list with its buttons and
// context menu, the new-field menu and the templates drop-down. The main
// window does the work behind them.
class TFieldsPage final : public QWidget {
    Q_OBJECT
public:
    explicit TFieldsPage(QWidget* parent = nullptr);

    QTreeWidget* FieldList() const { return lvFields_; }
    QComboBox* Templates() const { return cboVorlagen_; }
    QMenu* NewFieldMenu() const { return newFieldMenu_; }
    QPushButton* InsertTemplateButton() const { return btEinfuegen_; }
    QAction* AddTemplateAction() const { return addTemplate_; }

    // The selected row, -1 without a selection.
    int SelectedRow() const;
    void SelectRow(int row);

signals:
    void newFieldRequested(const QString& typ);
    void editRequested();
    void deleteRequested();
    void moveRequested(int delta);
    void insertTemplateRequested();
    void addTemplateRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowNewFieldMenu();

    QTreeWidget* lvFields_;
    QComboBox* cboVorlagen_;
    QPushButton* btEinfuegen_;
    QMenu* newFieldMenu_;
    QMenu* contextMenu_;
    QAction* addTemplate_;
};

}  // namespace valdrin::app
