#pragma once
#include "run/CombinationTable.h"
#include "run/InteractionDiagram.h"
#include "run/MomentDiagram.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The picture of the dialog: paints its diagram model to its whole size.
class InteractionDiagramView : public QWidget {
    Q_OBJECT
  public:
    explicit InteractionDiagramView(QWidget* parent = nullptr);
    void setDiagram(const InteractionDiagram* diagram);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const InteractionDiagram* diagram_ = nullptr;
};

// "Diagrama de interação": modeless and resizable, the N-M diagrams of the
// arrangement of the last run in the bending plane and in the direction of
// the Base, one tab each, drawn by the one painter of the diagram files, and
// a third tab with the Mx-My diagram at the governing point's axial force
// over the table of the load combinations with η of each of their points.
// The window asks it to show a run when one ends and tells it when the
// inputs changed since, which it says above the picture.
class InteractionDiagramDialog : public QDialog {
    Q_OBJECT
  public:
    InteractionDiagramDialog(const DesignState& s, NumberStyle num, QWidget* parent);

    // Builds the diagram of the state's last run again and repaints it.
    void showRun();
    void setOutOfDate(bool outOfDate);

    const InteractionDiagram& diagram() const { return diagram_; }
    const InteractionDiagram& baseDiagram() const { return baseDiagram_; }
    QLabel* outOfDateLabel() const { return outOfDate_; }
    InteractionDiagramView* view() const { return view_; }
    InteractionDiagramView* baseView() const { return baseView_; }
    const MomentDiagram& momentDiagram() const { return momentDiagram_; }
    InteractionDiagramView* momentView() const { return momentView_; }
    QTableWidget* combinationsTable() const { return table_; }
    QLabel* governingLabel() const { return governing_; }
    QTabWidget* tabs() const { return tabs_; }

  private:
    const DesignState& s_;
    NumberStyle num_;
    InteractionDiagram diagram_;
    InteractionDiagram baseDiagram_;
    MomentDiagram momentDiagram_;
    QLabel* outOfDate_;
    QTabWidget* tabs_;
    InteractionDiagramView* view_;
    InteractionDiagramView* baseView_;
    InteractionDiagramView* momentView_;
    QTableWidget* table_;
    QLabel* governing_;
    QPushButton* close_;
};
