/*
 * Prints the index of one Livro de Feitos from the rows of SP_INDICE_FEITOS, either in full or
 * limited to the values ticked case by case. Ticking the box runs the procedure into Marcacao,
 * which holds the marks; the grid only mirrors it and is redrawn after each change. When the
 * report loads, the procedure runs again into ClientDataSet, the marks are carried over by
 * ORDEMFEITO, and the column functions blank what is not marked. Whether Marcacao is open is what
 * decides between the two modes, so leaving marking mode means closing it through EncerraMarcacao.
 */
#include "documents/relatorios/FrmRelIndiceFeitos.h"

#include "core/data/DMServer.h"
#include "core/state/Cartorio.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>

#include <map>

namespace {
const QString SIM = QStringLiteral("S");
const QString NAO = QStringLiteral("N");
}  // namespace

TFrmRel_IndiceFeitos::TFrmRel_IndiceFeitos(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_IndiceFeitos"));
    setWindowTitle(QStringLiteral("Relatório - Índice de Feitos"));
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_ValidadorNum_Livro = NovoNumero("QZ_ValidadorNum_Livro", 7);
    QZ_ValidadorNum_Folha = NovoNumero("QZ_ValidadorNum_Folha", 7);
    m_Parametros->addRow(QStringLiteral(" Livro de Feitos Nº  *"), QZ_ValidadorNum_Livro);
    m_Parametros->addRow(QStringLiteral(" Folha Nº"), QZ_ValidadorNum_Folha);
    QZ_CheckBox_DefinirCampos = new TQZ_CheckBox(fundo);
    QZ_CheckBox_DefinirCampos->setObjectName(QStringLiteral("QZ_CheckBox_DefinirCampos"));
    QZ_CheckBox_DefinirCampos->setText(QStringLiteral("Definir campos a serem impressos"));
    m_Parametros->addRow(QZ_CheckBox_DefinirCampos);
    GrdSelecaoImpressao = new QTableWidget(0, 3, fundo);
    GrdSelecaoImpressao->setObjectName(QStringLiteral("GrdSelecaoImpressao"));
    GrdSelecaoImpressao->setHorizontalHeaderLabels(
        {QStringLiteral("Ordem"), QStringLiteral("Lv/Fls/Termo"), QStringLiteral("Situação")});
    GrdSelecaoImpressao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdSelecaoImpressao->verticalHeader()->hide();
    m_Parametros->addRow(GrdSelecaoImpressao);
    auto* botoes = new QWidget(fundo);
    auto* lb = new QHBoxLayout(botoes);
    cxButtonSelecaoSIM = new QToolButton(botoes);
    cxButtonSelecaoSIM->setObjectName(QStringLiteral("cxButtonSelecaoSIM"));
    cxButtonSelecaoSIM->setText(QStringLiteral(" Marcar Todos"));
    cxButtonSelecaoNao = new QToolButton(botoes);
    cxButtonSelecaoNao->setObjectName(QStringLiteral("cxButtonSelecaoNao"));
    cxButtonSelecaoNao->setText(QStringLiteral(" Desmarcar Todos"));
    lb->addWidget(cxButtonSelecaoSIM);
    lb->addWidget(cxButtonSelecaoNao);
    lb->addStretch();
    m_Parametros->addRow(botoes);
    // The grid and its buttons start hidden, matching the unticked box. DefinirCamposClick shows
    // them and EncerraMarcacao hides them again.
    GrdSelecaoImpressao->hide();
    botoes->hide();
    fundo->setMinimumSize(465, 170);
    // Only the connection is set here; the data set stays closed, and so marking mode off, until
    // DefinirCamposClick opens it.
    Marcacao.DefineServidor(DMServer());
    Marcacao.DefineNomeProvedor(QStringLiteral("DSPConsulta"));

    connect(QZ_CheckBox_DefinirCampos, &QCheckBox::toggled, this, [this](bool m) { DefinirCamposClick(m); });
    // The marks belong to the cases of one book, so a change to the book number drops them and
    // unticks the box.
    connect(QZ_ValidadorNum_Livro, &QLineEdit::textChanged, this, [this] { EncerraMarcacao(); });
    connect(GrdSelecaoImpressao, &QTableWidget::cellClicked, this, [this](int l, int c) { AlternaMarca(l, c); });
    connect(cxButtonSelecaoSIM, &QToolButton::clicked, this, [this] { MarcaTodos(SIM); });
    connect(cxButtonSelecaoNao, &QToolButton::clicked, this, [this] { MarcaTodos(NAO); });

    // Printed onto the book's own index pages: no title band and no footer.
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Índice de Feitos");
    d.bandaTitulo = false;
    d.rodape = TDefinicaoRelatorio::TRodape::Nenhum;
    d.sombreamentoAlternado = false;
    d.orientacao = QPageLayout::Landscape;
}

void TFrmRel_IndiceFeitos::Registra()
{
    RegistraClasseFormulario<TFrmRel_IndiceFeitos>(QStringLiteral("TFrmRel_IndiceFeitos"));
}

void TFrmRel_IndiceFeitos::FormShow(QObject* Sender)
{
    QZ_ValidadorNum_Livro->setFocus();
    TFrmRelatorio::FormShow(Sender);
}

// The numbering follows the office setting: "S" prints ORDEMFEITO, any other value prints
// ORDEM_ANO. The grid and the report both ask here, so the clerk sees the same numbers that are
// printed.
QString TFrmRel_IndiceFeitos::OrdemImpressa() const
{
    return TCartorio::TipoOrdemFeito == SIM ? QStringLiteral("ORDEMFEITO") : QStringLiteral("ORDEM_ANO");
}

// Builds the call shared by the marking and the report, so both read the same procedure with the
// same arguments. The column list is put in first and must hold no "%1"-style marker, or the later
// arg calls would fill it. Book and page go in as integers.
QString TFrmRel_IndiceFeitos::ComandoIndice(const QString& p_Colunas) const
{
    return QStringLiteral("SELECT %1 FROM SP_INDICE_FEITOS(%2, %3)")
        .arg(p_Colunas)
        .arg(QZ_ValidadorNum_Livro->GetValueAsInteger())
        .arg(QZ_ValidadorNum_Folha->GetValueAsInteger());
}

// Runs on each change of the box. A missing book number or a failed query goes back through
// EncerraMarcacao, so the box never stays ticked without an open Marcacao behind it.
void TFrmRel_IndiceFeitos::DefinirCamposClick(bool p_Marcado)
{
    // EncerraMarcacao unticks the box itself, which fires this handler again; the flag stops that
    // second call.
    if (m_Encerrando)
        return;
    if (!p_Marcado) {
        EncerraMarcacao();
        return;
    }
    if (!ExigeNumero(QZ_ValidadorNum_Livro, QStringLiteral("Informe o número do Livro"))) {
        EncerraMarcacao();
        return;
    }
    Marcacao.Fecha();
    // ORDEMFEITO is fetched even when ORDEM_ANO is shown, because AplicaMarcas matches cases by
    // it. Both marks start as "S", so a case left alone prints in full.
    Marcacao.DefineTextoComando(ComandoIndice(QStringLiteral("ORDEM_ANO, ORDEMFEITO, 'S' AS LFT, 'S' AS SITUACAO")));
    if (!DMServer()->Open_Dataset(Marcacao)) {
        EncerraMarcacao();
        return;
    }
    PreencheGrade();
    GrdSelecaoImpressao->show();
    cxButtonSelecaoSIM->parentWidget()->show();
    // Lifts the fixed minimum size while the grid is visible; EncerraMarcacao sets it back to 465
    // by 170.
    ScrlBxFundoTela->widget()->setMinimumSize(0, 0);
}

// Returns the form to full printing. It may be called when no marking is active, as happens on
// each edit of the book number; then it changes nothing visible.
void TFrmRel_IndiceFeitos::EncerraMarcacao()
{
    m_Encerrando = true;
    Marcacao.Fecha();
    QZ_CheckBox_DefinirCampos->setChecked(false);
    GrdSelecaoImpressao->setRowCount(0);
    GrdSelecaoImpressao->hide();
    cxButtonSelecaoSIM->parentWidget()->hide();
    ScrlBxFundoTela->widget()->setMinimumSize(465, 170);
    m_Encerrando = false;
}

void TFrmRel_IndiceFeitos::PreencheGrade()
{
    // The grid shows the order numbering the index prints.
    const QString ordem = OrdemImpressa();
    const int linhas = Marcacao.Ativo() ? Marcacao.QuantidadeRegistros() : 0;
    GrdSelecaoImpressao->setRowCount(linhas);
    for (int l = 0; l < linhas; ++l) {
        GrdSelecaoImpressao->setItem(l, 0, new QTableWidgetItem(TextoCampo(Marcacao, l, ordem)));
        for (int c = 1; c <= 2; ++c) {
            auto* item = new QTableWidgetItem;
            // Qt::ItemIsUserCheckable is left out so that a click does not flip the box by itself.
            // AlternaMarca changes the data and the redraw shows it; with both acting, grid and
            // data could disagree.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            const QString marca = TextoCampo(Marcacao, l, c == 1 ? QStringLiteral("LFT") : QStringLiteral("SITUACAO"));
            item->setCheckState(marca == SIM ? Qt::Checked : Qt::Unchecked);
            GrdSelecaoImpressao->setItem(l, c, item);
        }
    }
}

// Flips one mark in Marcacao and redraws the grid from it. Clicks on the order column (0) are
// ignored; column 1 is LFT and column 2 is SITUACAO.
void TFrmRel_IndiceFeitos::AlternaMarca(int p_Linha, int p_Coluna)
{
    if (p_Coluna < 1 || !Marcacao.Ativo() || p_Linha >= Marcacao.QuantidadeRegistros())
        return;
    const QString campo = p_Coluna == 1 ? QStringLiteral("LFT") : QStringLiteral("SITUACAO");
    // Record numbers start at 1 and grid rows at 0, so row 0 is record 1.
    Marcacao.DefineNumeroRegistro(p_Linha + 1);
    Marcacao.Edita();
    TCampoMemoria& f = Marcacao.CampoPorNome(campo);
    f.DefineValor(f.ComoTexto() == SIM ? NAO : SIM);
    Marcacao.Grava();
    PreencheGrade();
}

// Writes one value to both marks of each case, posting record by record, and redraws once at the
// end.
void TFrmRel_IndiceFeitos::MarcaTodos(const QString& p_Valor)
{
    if (!Marcacao.Ativo())
        return;
    for (Marcacao.Primeiro(); !Marcacao.Fim(); Marcacao.Proximo()) {
        Marcacao.Edita();
        Marcacao.CampoPorNome(QStringLiteral("LFT")).DefineValor(p_Valor);
        Marcacao.CampoPorNome(QStringLiteral("SITUACAO")).DefineValor(p_Valor);
        Marcacao.Grava();
    }
    PreencheGrade();
}

// Needs both data sets open. Marks of "N" for the book and "S" for the situation give IMP_LIVRO
// "N" and IMP_SITUACAO "S": book, page and term stay blank and the situation prints.
void TFrmRel_IndiceFeitos::AplicaMarcas()
{
    // Keyed by ORDEMFEITO, with the book mark first and the situation mark second. Should a number
    // repeat, the last record read wins.
    std::map<int, std::pair<QString, QString>> marcas;
    for (Marcacao.Primeiro(); !Marcacao.Fim(); Marcacao.Proximo())
        marcas[Marcacao.CampoPorNome(QStringLiteral("ORDEMFEITO")).ComoInteiro()] = {
            Marcacao.CampoPorNome(QStringLiteral("LFT")).ComoTexto(),
            Marcacao.CampoPorNome(QStringLiteral("SITUACAO")).ComoTexto()};
    for (ClientDataSet.Primeiro(); !ClientDataSet.Fim(); ClientDataSet.Proximo()) {
        // A case saved after the marking was not offered to the clerk: nothing of it is printed.
        const auto m = marcas.find(ClientDataSet.CampoPorNome(QStringLiteral("ORDEMFEITO")).ComoInteiro());
        const std::pair<QString, QString> marca = m == marcas.end() ? std::pair{NAO, NAO} : m->second;
        // The report query already returns "S" in both print fields, so a fully marked case needs
        // no edit.
        if (marca.first == SIM && marca.second == SIM)
            continue;
        ClientDataSet.Edita();
        ClientDataSet.CampoPorNome(QStringLiteral("IMP_LIVRO")).DefineValor(marca.first);
        ClientDataSet.CampoPorNome(QStringLiteral("IMP_SITUACAO")).DefineValor(marca.second);
        ClientDataSet.Grava();
    }
}

bool TFrmRel_IndiceFeitos::CarregaConsultaRelatorio()
{
    if (!ExigeNumero(QZ_ValidadorNum_Livro, QStringLiteral("Informe o número do Livro")))
        return false;
    // IMP_LIVRO and IMP_SITUACAO come back as "S", so without marking the marked columns print
    // their values like the others.
    AbreConsulta(ComandoIndice(QStringLiteral(
        "REQUERENTE, CODFEITO, DATAREGISTRO, LIVROFEITO, FOLHAFEITO, NATUREZA, SITUACAO, ORDEMFEITO, NUMPROCESSO_MP, "
        "NOME, LIVROREG, FOLHAREG, TERMOREG, FV, TIPO_COMPLETO, ORDEM_ANO, 'S' AS IMP_LIVRO, 'S' AS IMP_SITUACAO")));
    const bool marcando = Marcacao.Ativo();
    if (marcando)
        AplicaMarcas();

    TDataSetMemoria* ds = &ClientDataSet;
    // In marking mode only the marked values are written; everything else keeps its place, blank.
    auto fixo = [ds, marcando](const QString& p_Campo) {
        // The field name and the mode are copied into the returned function, since the report
        // calls it after this method has ended. The data set is held by pointer and must stay a
        // member of the form.
        return [ds, marcando, p_Campo](int l) { return marcando ? QString() : TextoCampo(*ds, l, p_Campo); };
    };
    auto marcado = [ds](const QString& p_Campo, const QString& p_Marca) {
        return [ds, p_Campo, p_Marca](int l) {
            return TextoCampo(*ds, l, p_Marca) == SIM ? TextoCampo(*ds, l, p_Campo) : QString();
        };
    };
    // Marking mode draws no lines, because the pages it goes onto already have them.
    const Qt::Edges todas = marcando ? Qt::Edges() : Qt::Edges(Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge);
    const Qt::Edges livro = marcando ? Qt::Edges() : Qt::Edges(Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge);
    const QString ordem = OrdemImpressa();
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulosColunasVisiveis = !marcando;
    d.molduraLinha = todas;
    // Rebuilt on each load, because the functions and edges depend on the mode. The column widths
    // are the same in both modes; that is what makes the marked values land in their printed
    // places, so change them for both or not at all.
    d.colunas = {
        {ordem, QStringLiteral("ORDEM"), 2, Qt::AlignRight, fixo(ordem)},
        {QStringLiteral("DATAREGISTRO"), QStringLiteral("DATA"), 3, Qt::AlignHCenter, fixo(QStringLiteral("DATAREGISTRO"))},
        {QStringLiteral("REQUERENTE"), QStringLiteral("REQUERENTE"), 5, Qt::AlignLeft, fixo(QStringLiteral("REQUERENTE"))},
        {QStringLiteral("NOME"), QStringLiteral("REGISTRADO"), 5, Qt::AlignLeft, fixo(QStringLiteral("NOME"))},
        {QStringLiteral("TIPO_COMPLETO"), QStringLiteral("TIPO"), 5, Qt::AlignLeft, fixo(QStringLiteral("TIPO_COMPLETO"))},
        {QStringLiteral("LIVROREG"), QStringLiteral("LIVRO"), 2, Qt::AlignHCenter,
         marcado(QStringLiteral("LIVROREG"), QStringLiteral("IMP_LIVRO")), livro},
        {QStringLiteral("FOLHAREG"), QStringLiteral("FOLHA"), 2, Qt::AlignHCenter,
         marcado(QStringLiteral("FOLHAREG"), QStringLiteral("IMP_LIVRO")), todas},
        {QStringLiteral("TERMOREG"), QStringLiteral("TERMO"), 2, Qt::AlignHCenter,
         marcado(QStringLiteral("TERMOREG"), QStringLiteral("IMP_LIVRO")), todas},
        {QStringLiteral("NATUREZA"), QStringLiteral("NATUREZA"), 7, Qt::AlignLeft, fixo(QStringLiteral("NATUREZA"))},
        {QStringLiteral("SITUACAO"), QStringLiteral("SITUAÇÃO"), 4, Qt::AlignLeft,
         marcado(QStringLiteral("SITUACAO"), QStringLiteral("IMP_SITUACAO"))}};
    return true;
}
