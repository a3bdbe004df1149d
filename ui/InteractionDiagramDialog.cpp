#include "ui/InteractionDiagramDialog.h"

#include "ui/Twips.h"
#include "ui/paint/PaintInteractionDiagram.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

InteractionDiagramView::InteractionDiagramView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void InteractionDiagramView::setDiagram(const InteractionDiagram* diagram) {
    diagram_ = diagram;
    update();
}

QSize InteractionDiagramView::sizeHint() const {
    return {int(kDiagramFileWidth_px), int(kDiagramFileHeight_px)};
}

QSize InteractionDiagramView::minimumSizeHint() const {
    return {int(kDiagramMinWidth_px), int(kDiagramMinHeight_px)};
}

void InteractionDiagramView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    static const InteractionDiagram empty;
    paintInteractionDiagram(p, diagram_ ? *diagram_ : empty, QRectF(rect()));
}

InteractionDiagramDialog::InteractionDiagramDialog(const DesignState& s, NumberStyle num,
                                                   QWidget* parent)
    : QDialog(parent), s_(s), num_(num) {
    setWindowTitle(QStringLiteral("Diagrama de interação"));
    setFont(programFont());
    setModal(false);
    setSizeGripEnabled(true);

    outOfDate_ = new QLabel(
        QStringLiteral("Os dados foram alterados depois do último cálculo: o diagrama e os "
                       "resultados estão desatualizados. Calcule de novo para atualizá-los."),
        this);
    outOfDate_->setWordWrap(true);
    outOfDate_->setTextFormat(Qt::PlainText);
    QFont bold = programFont();
    bold.setBold(true);
    outOfDate_->setFont(bold);
    outOfDate_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; background: #fff4d6; "
                                             "border: 1px solid #d8b25a; padding: 4px; }"));
    nameControl(outOfDate_, QStringLiteral("Label1"), outOfDate_->text());
    outOfDate_->hide();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("DirectionTabs"));
    view_ = new InteractionDiagramView(tabs_);
    nameControl(view_, QStringLiteral("Picture1"), QStringLiteral("Diagrama de interação"));
    view_->setDiagram(&diagram_);
    baseView_ = new InteractionDiagramView(tabs_);
    nameControl(baseView_, QStringLiteral("Picture2"),
                QStringLiteral("Diagrama de interação na direção da Base"));
    baseView_->setDiagram(&baseDiagram_);
    tabs_->addTab(view_, QStringLiteral("Direção da &Altura (plano de flexão)"));
    tabs_->addTab(baseView_, QStringLiteral("Direção da &Base"));
    // The tab bar's own scroll buttons are named as every control is.
    for (QToolButton* b : tabs_->tabBar()->findChildren<QToolButton*>())
        nameControl(b, b->objectName(),
                    b->objectName().contains(QStringLiteral("Left"))
                        ? QStringLiteral("Aba anterior")
                        : QStringLiteral("Próxima aba"));

    close_ = new QPushButton(QStringLiteral("Fechar"), this);
    nameControl(close_, QStringLiteral("Command1"), QStringLiteral("Fechar"));
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outOfDate_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    showRun();
}

void InteractionDiagramDialog::showRun() {
    diagram_ = interactionDiagramOf(s_, num_);
    baseDiagram_ = interactionDiagramOf(s_, num_, DesignDirection::Base);
    // A screen reader reads the verdict with the picture's name.
    const auto name = [](const InteractionDiagram& d, const QString& what) {
        return d.available ? QStringLiteral("%1: %2").arg(what, QString::fromStdString(d.verdict))
                           : QString::fromStdString(d.message);
    };
    view_->setAccessibleName(name(diagram_, QStringLiteral("Diagrama de interação")));
    baseView_->setAccessibleName(
        name(baseDiagram_, QStringLiteral("Diagrama de interação na direção da Base")));
    view_->update();
    baseView_->update();
}

void InteractionDiagramDialog::setOutOfDate(bool outOfDate) {
    outOfDate_->setVisible(outOfDate);
}
