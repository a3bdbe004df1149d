/*
 * Builds a modal dialog of fixed texts with one button to close it. The constructor does all the
 * work: each paragraph goes through one helper that makes, places and names a label, and the
 * caller gives only the top and height. Positions are absolute, in twips, so a longer text needs
 * its height and the tops below it changed by hand.
 */
#include "ui/AboutDialog.h"

#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The label is owned by parent. Left edge and width are the same for all texts: 360 + 9240 leaves
// a right margin of 360 in the client width of 9960. Plain text is forced so that Qt does not try
// to detect markup in it.
QLabel* line(QWidget* parent, const QString& name, const QString& text, int top, int height) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::place(l, 360, top, 9240, height);
    nameControl(l, name, text);
    return l;
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Sobre"));
    setFont(programFont());
    setModal(true);
    twips::setClientSize(this, 9960, 7125);

    QLabel* title = line(this, QStringLiteral("Label1"),
                         QStringLiteral("Programa Ortelan Zureva          Versão 1.0"), 240, 480);
    QFont display(QStringLiteral("Serif"));
    // The hint guides the choice of a substitute when no family of that name is installed.
    display.setStyleHint(QFont::Serif);
    display.setPointSizeF(14.25);
    display.setBold(true);
    title->setFont(display);

    line(this, QStringLiteral("Label2"),
         QStringLiteral("Desenvolvido como trabalho de graduação em Engenharia Civil, na área de "
                        "estruturas de concreto armado."),
         840, 435);
    line(this, QStringLiteral("Label3"),
         QStringLiteral("Autor e programador: equipe de desenvolvimento do Ortelan Zureva."), 1320,
         255);
    line(this, QStringLiteral("Label4"),
         QStringLiteral("Coautor: orientação acadêmica de estruturas de concreto."), 1620, 255);
    line(this, QStringLiteral("Label5"),
         QStringLiteral("Cálculo e detalhamento de pilares de seção retangular submetidos à "
                        "flexo-compressão normal (compressão axial com flexão em torno de um "
                        "eixo), com armadura simétrica distribuída em todo o perímetro."),
         2040, 675);
    line(this, QStringLiteral("Label6"),
         QStringLiteral("Teoria utilizada: método das zonas de solicitação, como apresentado na "
                        "literatura clássica de concreto armado. Todos os resultados respeitam "
                        "as prescrições do Projeto de Revisão da NBR6118:2003"),
         2820, 675);
    line(this, QStringLiteral("Label7"), QStringLiteral("Bibliografia:"), 3600, 255);
    const QString entries[5] = {
        QStringLiteral("1) Livro-texto de concreto armado: fundamentos do dimensionamento à "
                       "flexão composta."),
        QStringLiteral("2) Livro-texto de concreto armado: pilares e detalhamento das armaduras."),
        QStringLiteral("3) Manual de ábacos de interação para flexo-compressão normal."),
        QStringLiteral("4) Projeto de Revisão da NBR6118:2003"),
        QStringLiteral("5) Notas de aula da disciplina de estruturas de concreto armado.")};
    // The tops go from 3900 to 5100 in steps of 300; the last entry ends at 5355, above the next
    // label at 5520.
    for (int i = 0; i < 5; ++i)
        line(this, QStringLiteral("Label8(%1)").arg(i), entries[i], 3900 + 300 * i, 255);
    line(this, QStringLiteral("Label9"), QStringLiteral("Ano: 2002"), 5520, 255);

    auto* back = new QPushButton(QStringLiteral("&Voltar"), this);
    back->setDefault(true);
    twips::place(back, 4320, 6240, 1335, 495);
    // The name is given without the ampersand, which in the caption only marks the shortcut
    // letter.
    nameControl(back, QStringLiteral("Command1"), QStringLiteral("Voltar"));
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
}
