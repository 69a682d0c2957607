/*
 * Shows the acts found by a query and lets the user pick one for reprinting its label. The caller
 * sets the texts, the query and the "ETIQUETA" list before showing the form; the first showEvent
 * then opens the data set and arranges the grid. From there each change of row moves the data
 * set's cursor and has AplicaRegraLinha decide whether the reprint button is enabled. AtoEscolhido
 * reads the record under that cursor once the window is accepted.
 */
#include "acts/praticados/FrmConsultaAtosPraticados.h"

#include "acts/comum/ApoioAtos.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/ListasNomeadas.h"
#include "shell/forms/ModeloGrid.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Both the choice of visible columns and their order from left to right; a query field not named
// here, such as ID_MOVIMENTO, is hidden but can still be read. The captions hold accents and are
// decoded as UTF-8.
const char* const COLUNAS[][2] = {{"DATA", "Data"},
                                  {"HORA_LANCOU", "Hora"},
                                  {"CODIGO_ATO", "Ato"},
                                  {"DESCRICAORESUMO", "Descrição do Ato"},
                                  {"NUMERO", "Selo"},
                                  {"TIPO_ETIQUETA", "Reconhecimento por"},
                                  {"NUM_AVERBACAO", "Nº Averb."},
                                  {"NOME", "Usuário"},
                                  {"COMPUTADOR", "Computador"}};

}  // namespace

TFrmConsultaAtosPraticados::TFrmConsultaAtosPraticados(QWidget* p_Pai)
    : QDialog(p_Pai)
    , m_CDS(std::make_unique<TDataSetMemoria>())
{
    setObjectName(QStringLiteral("FrmConsultaAtosPraticados"));
    setWindowTitle(QStringLiteral("Consulta de Atos Praticados"));

    JvGHPnlTitulo = new QFrame(this);
    JvGHPnlTitulo->setObjectName(QStringLiteral("JvGHPnlTitulo"));
    LblTitulo = new QLabel(QStringLiteral("CONSULTA DE ATOS PRATICADOS"), JvGHPnlTitulo);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    (new QHBoxLayout(JvGHPnlTitulo))->addWidget(LblTitulo);

    QZ_TextEdit_Nome = new TQZ_TextEdit(this);
    QZ_TextEdit_Nome->setObjectName(QStringLiteral("QZ_TextEdit_Nome"));
    QZ_TextEdit_Nome->QZ_Label()->setText(QStringLiteral(" Nome da Parte"));
    QZ_TextEdit_Nome->setReadOnly(true);
    QZ_TextEdit_Identificacao = new TQZ_TextEdit(this);
    QZ_TextEdit_Identificacao->setObjectName(QStringLiteral("QZ_TextEdit_Identificacao"));
    QZ_TextEdit_Identificacao->QZ_Label()->setText(QStringLiteral(" Identificação"));
    QZ_TextEdit_Identificacao->setReadOnly(true);

    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model gets a plain pointer; the form keeps ownership of the data set.
    m_Modelo = new TModeloGrid(m_CDS.get(), this);
    cxGrid1->setModel(m_Modelo);

    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    BtnImprimirEtiqueta = new QPushButton(QStringLiteral("Reimprimir Etiqueta"), this);
    BtnImprimirEtiqueta->setObjectName(QStringLiteral("BtnImprimirEtiqueta"));

    // Starts empty; the caller adds the "ETIQUETA" item, which showEvent reads.
    JvMultiStringHolderLista = new TMultiStrHolder(QStringLiteral("JvMultiStringHolderLista"), this);
    UCControlsConsultaAtos = new TUCControls(this, ControleUsuario);
    UCControlsConsultaAtos->setObjectName(QStringLiteral("UCControlsConsultaAtos"));
    UCControlsConsultaAtos->SetGroupName(QStringLiteral("Consulta Atos Praticados"));
    // A denied right leaves the button disabled, and showEvent later reads that enabled state as
    // the user's permission.
    UCControlsConsultaAtos->NotAllowed = TUCNotAllowed::naDisabled;

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnImprimirEtiqueta);
    botoes->addWidget(BtnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(JvGHPnlTitulo);
    layout->addSpacing(16);
    layout->addWidget(QZ_TextEdit_Nome);
    layout->addSpacing(16);
    layout->addWidget(QZ_TextEdit_Identificacao);
    layout->addWidget(cxGrid1, 1);
    layout->addLayout(botoes);
    resize(900, 450);

    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // Nothing is printed here: accepting only closes the window, and the caller then fetches the
    // act with AtoEscolhido.
    connect(BtnImprimirEtiqueta, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last, when the buttons exist and have their object names.
    UCControlsConsultaAtos->Loaded();
}

TFrmConsultaAtosPraticados::~TFrmConsultaAtosPraticados() = default;

void TFrmConsultaAtosPraticados::Registra()
{
    // The name must equal the one TConsultaAtosPraticados asks for, and this must have run before,
    // or that search returns 0.
    RegistraClasseFormulario<TFrmConsultaAtosPraticados>(QStringLiteral("TFrmConsultaAtosPraticados"));
}

void TFrmConsultaAtosPraticados::DefineConsulta(const QString& p_Sql)
{
    // Closed first, so that no rows of an earlier query remain. The new text is only stored;
    // showEvent opens it.
    m_CDS->Fecha();
    LigaDataSetAoServidor(*m_CDS, 4);
    m_CDS->DefineTextoComando(p_Sql);
}

void TFrmConsultaAtosPraticados::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can receive this event more than once, for instance when hidden and shown again.
    // Without the guard the query would run again and the row signal would be connected twice.
    if (m_Mostrado)
        return;
    m_Mostrado = true;
    BtnImprimirEtiqueta->setVisible(true);
    // The server's date, so the age limit for labels does not hang on the workstation's clock.
    gv_DataAtual = TInfoConexao::DataServidor;
    // Has to be read before the next line disables the button, or the user's right would be lost.
    gv_bEstadoBotaoEtiqueta_UserControl = BtnImprimirEtiqueta->isEnabled();
    BtnImprimirEtiqueta->setEnabled(false);
    bool temLista = false;
    gv_ListaAtosEtiqueta.clear();
    // Items named "ETIQUETA" in any case are all gathered into one list. Codes are trimmed here as
    // they are in AplicaRegraLinha, so padding does not spoil the match.
    for (int i = 0; i < JvMultiStringHolderLista->Quantidade(); ++i) {
        const TMultiStrHolder::TItem& item = JvMultiStringHolderLista->Item(i);
        if (item.nome.compare(QLatin1String("ETIQUETA"), Qt::CaseInsensitive) != 0)
            continue;
        temLista = true;
        for (const QString& codigo : item.linhas)
            gv_ListaAtosEtiqueta << codigo.trimmed();
    }
    // With no list at all the button disappears; an empty list leaves it visible but disabled.
    if (!temLista)
        BtnImprimirEtiqueta->setVisible(false);

    // Opened without a search (by its class name alone) the list stays empty.
    if (m_CDS->TextoComando().isEmpty())
        return;
    // The set is opened before the model rebuilds its fields, since the loop below needs the
    // fields of the result.
    m_CDS->Abre();
    m_Modelo->DefineDataSet(m_CDS.get());
    m_Modelo->RedefineCampos();
    // The same index serves the model and the data set, so both must keep their fields in one
    // order.
    for (int i = 0; i < m_Modelo->NumeroCampos(); ++i) {
        TCampoGrid& campo = m_Modelo->Campo(i);
        campo.visivel = false;
        const QString nome = m_CDS->Campo(i).Nome();
        for (const auto& [coluna, titulo] : COLUNAS)
            if (nome == QLatin1String(coluna)) {
                campo.visivel = true;
                campo.titulo = QString::fromUtf8(titulo);
            }
    }
    // Called after the loop, so the model takes up the new captions and visibility before the
    // columns are looked up by name.
    m_Modelo->AtualizaColunas();
    // The columns in the order the clerk reads them, whatever the query's.
    QHeaderView* cabecalho = cxGrid1->horizontalHeader();
    // Counts only the columns found, so a missing one leaves no gap. moveSection wants visual
    // positions, hence the conversion from the logical index on each pass, as earlier moves shift
    // the rest. COMPUTADOR, fourth in the query, ends up last.
    int posicao = 0;
    for (const auto& [coluna, titulo] : COLUNAS) {
        const int logica = m_Modelo->ColunaDoCampo(QString::fromLatin1(coluna));
        if (logica >= 0)
            cabecalho->moveSection(cabecalho->visualIndex(logica), posicao++);
    }
    // Each column as wide as its caption and its longest value.
    cxGrid1->resizeColumnsToContents();
    // Connected only after setModel, which gives the view its selection model, and before the
    // first row is selected below.
    connect(cxGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& p_Atual) {
                if (!p_Atual.isValid())
                    return;
                // The view's row is mapped back to the source row, as the two may differ; record
                // numbers start at 1, so view row 0 mapped to source row 0 is record 1.
                m_CDS->DefineNumeroRegistro(m_Modelo->mapToSource(p_Atual).row() + 1);
                AplicaRegraLinha();
            });

    // The reprint button was disabled above and stays so, as no row is there to choose.
    if (m_CDS->Vazio()) {
        ExibeMensagem(0,
                      QStringLiteral("Nenhum Ato praticado foi localizado no banco de dados para:\r\n") +
                          QZ_TextEdit_Identificacao->text() + QStringLiteral("\r\n") + QZ_TextEdit_Nome->text(),
                      MSG_INFORMACAO);
        return;
    }
    cxGrid1->setFocus();
    cxGrid1->selectRow(0);
    // selectRow signals only if the current row changes, so the cursor is placed and the rule
    // applied here in any case.
    m_CDS->Primeiro();
    AplicaRegraLinha();
}

void TFrmConsultaAtosPraticados::AplicaRegraLinha()
{
    // Stays false for an empty set, whose fields are then not read.
    bool pode = false;
    if (!m_CDS->Vazio()) {
        const QString codigo = m_CDS->CampoPorNome(QStringLiteral("CODIGO_ATO")).ComoTexto().trimmed();
        const QDate data = m_CDS->CampoPorNome(QStringLiteral("DATA")).ComoDataHora().Data();
        // The act's code must be in the list and its date at most seven days back: an act of 3
        // March passes on 10 March (7) but not on 11 March (8).
        pode = gv_ListaAtosEtiqueta.contains(codigo) && data.daysTo(gv_DataAtual.Data()) <= 7;
    }
    // The row's rule can only narrow the user's right, never grant it.
    BtnImprimirEtiqueta->setEnabled(pode && gv_bEstadoBotaoEtiqueta_UserControl);
}

int TFrmConsultaAtosPraticados::AtoEscolhido(QString& p_NumSelo, QString& p_CodAtoTJ, TDateTime& p_DataDoAto) const
{
    // Returns 0 without touching the parameters, the same answer the caller gives for a closed
    // window.
    if (m_CDS->Vazio())
        return 0;
    // Reads the cursor's record, which the row signal keeps in step with the grid, so it must be
    // called while the form still exists.
    p_NumSelo = m_CDS->CampoPorNome(QStringLiteral("NUMERO")).ComoTexto();
    p_CodAtoTJ = m_CDS->CampoPorNome(QStringLiteral("CODIGO_ATO")).ComoTexto();
    p_DataDoAto = m_CDS->CampoPorNome(QStringLiteral("DATA")).ComoDataHora();
    return m_CDS->CampoPorNome(QStringLiteral("ID_MOVIMENTO")).ComoInteiro();
}
