/*
 * Shows a guide compiled into the program as HTML, in a window that does not block the others. The
 * constructor loads the text once into the browser; closing hides the window, and present() brings
 * the same object back with the reading at its start.
 */
#include "ui/HelpWindow.h"

#include "ui/Twips.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// A raw string, so quotes and line breaks need no escapes, but a closing parenthesis followed
// directly by a double quote would end it early. Line breaks count as spaces in HTML, and a
// literal ampersand or less-than sign has to be written as an entity. The bold words name menus,
// frames and buttons, so a caption changed in the windows has to be changed here too.
const char* const kHelp = R"(
<h2>Ortelan Zureva — ajuda</h2>
<p>O programa dimensiona e detalha pilares de concreto armado de seção retangular à flexão
composta normal (força normal Nd e momento Md em torno de um eixo), com armadura simétrica
distribuída no perímetro, pela NBR 6118:2003.</p>

<h3>Como dimensionar um pilar</h3>
<ol>
<li>Em <b>Dimensões</b>, digite o comprimento, a base e a altura em cm.</li>
<li>Em <b>Arranjo</b>, dê o número de barras nas faces da base e da altura. Deixe
<i>d' automático</i> marcado para que d' siga o cobrimento.</li>
<li>Em <b>Esforços e Resistências</b>, digite Nd, Md, fck, Es, γc e γs e escolha as unidades e
o aço. O separador decimal dos valores digitados é o ponto.</li>
<li>Escolha os <b>Estribos</b> (pré-definido, mais econômico ou definido manualmente), os
ganchos e, em <b>Cobrimento</b>, a classe de agressividade ambiental.</li>
<li>Clique em <b>Calcula</b> (ou tecle Enter num campo). As áreas de aço, a bitola, o
cobrimento, a zona de solicitação e o desenho da seção aparecem à direita; "Ok" ou "erro" no
quadro <b>Erros</b>, com as mensagens de cada regra que não foi atendida.</li>
<li><b>Calcula melhor solução</b> procura o arranjo de menor peso de aço; <b>Outras
soluções</b> mostra os demais arranjos admissíveis.</li>
</ol>
<p>Depois de uma alteração, os resultados ficam em cinza até o próximo cálculo: eles não
correspondem mais aos dados da janela.</p>

<h3>Menus</h3>
<ul>
<li><b>Arquivo</b>: abrir, salvar e salvar como um arquivo de valores; carregar ou salvar os
valores padrão; os arquivos recentes; esta ajuda (F1); <b>Sobre</b>; sair.</li>
<li><b>Valores</b>: <b>Outros</b> (precisão, agregado graúdo, diâmetros máximos) e <b>Efeitos de
2ª ordem</b> (momento mínimo e efeitos locais de 2ª ordem, uma verificação consultiva).</li>
<li><b>Resultados</b>: o diagrama de interação, o desenho ampliado, o memorial de cálculo em PDF
e sua impressão, a exportação do desenho, a lista de ferros e a identificação do pilar.</li>
</ul>

<h3>Arquivos</h3>
<p>Um arquivo de valores (.txt) guarda todos os dados da janela e de "Outros valores",
em Windows-1252; um arquivo salvo em UTF-8 por outro editor também é lido. "Padrão.txt", na
pasta em que o programa é aberto, traz os valores carregados ao iniciar. Um arquivo de valores
dado na linha de comando (ou aberto pelo gerenciador de arquivos) é aberto e calculado.</p>

<h3>Documentos</h3>
<ul>
<li><b>Memorial de cálculo</b>: os dados, o dimensionamento, as regras verificadas com seus
itens da norma, as mensagens do cálculo, o desenho e a lista de ferros.</li>
<li><b>Lista de ferros</b>: posições, quantidades e comprimentos, com as massas nominais da NBR
7480. Nela se escolhem o aço dos estribos e a emenda por traspasse de N1; essas opções não
mudam o cálculo. <b>Copiar</b> leva a lista para uma planilha.</li>
<li><b>Exportar desenho</b>: a seção detalhada em PDF, SVG, PNG ou DXF.</li>
<li><b>Identificação</b>: obra, pilar e pavimento (guardados com os valores), responsável
técnico e CREA (guardados no computador), impressos no memorial.</li>
</ul>
<p>O engenheiro responsável confere e assina os documentos: o programa não substitui o seu
julgamento.</p>
)";
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ajuda — Ortelan Zureva"));
    setFont(programFont());
    // Not modal, so the main window still takes input while the guide is open.
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    text_ = new QTextBrowser(this);
    // The accented letters and dashes are several bytes each in UTF-8; decoding them as Latin-1
    // would show two or more wrong characters for each.
    text_->setHtml(QString::fromUtf8(kHelp));
    // A click on a link would otherwise make the browser load its target in place of the guide.
    text_->setOpenLinks(false);
    nameControl(text_, QStringLiteral("TextAjuda"), QStringLiteral("Ajuda"));
    layout->addWidget(text_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close =
        buttons->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    nameControl(close, QStringLiteral("Command1"), QStringLiteral("Fechar"));
    // The button is wired directly, so the box's own rejected signal is not needed; the role only
    // decides where the button is placed.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(buttons);
    // Only the starting size, 6.25 by about 6.7 inches in twips; the user can resize the window
    // and the layout stretches the text with it.
    resize(twips::px(9000), twips::px(9600));
}

void HelpWindow::present() {
    // The browser keeps its scroll position while hidden, so a second opening would otherwise
    // start where the last reading stopped.
    text_->verticalScrollBar()->setValue(0);
    show();
    // show() does nothing for a window that is already visible, perhaps behind another one;
    // raising and activating it cover that case.
    raise();
    activateWindow();
}
