/*
 * Shows the audit rows of a filter and lets the user change it. Cria replaces an earlier viewer,
 * builds the parts of the SQL and fills the parameter box, but the query waits for the first
 * showEvent, which calls AbreConsulta. That method joins the four parts, loads m_CDS and rebuilds
 * the grid, after which MostraInformacao follows the current row. Consultar replaces the WHERE
 * part and takes the same path again. The report reads the same m_CDS, so it works on the rows of
 * the latest query.
 */
#include "users/audit/FrmAuditoria.h"

#include "core/data/CursorEspera.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "users/audit/FrmRelAuditoria.h"
#include "users/audit/Uc_auditoriaCTR.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The viewer built last. The constructor sets it and the destructor clears it, so it does not
// dangle after the window deletes itself on closing.
TfrmAuditoria* g_Instancia = nullptr;

// Each pair is the label shown and the value searched for. "TODAS" carries an empty value, for
// which MontaCondicaoAuditoria adds no condition on the operation.
const char* const OPERACOES[][2] = {
    {"TODAS", ""}, {"INCLUSÃO", "INCLUSÃO"}, {"ALTERAÇÃO", "ALTERAÇÃO"}, {"LIBERAÇÃO", "LIBERAÇÃO"}};

}  // namespace

TfrmAuditoria::TfrmAuditoria(QWidget* p_Dono)
    : QDialog(p_Dono)
    , m_CDS(std::make_unique<TDataSetMemoria>())
{
    setObjectName(QStringLiteral("frmAuditoria"));
    // Closing deletes the window, so viewers are created on the heap and a pointer to one must not
    // be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    g_Instancia = this;

    // BtnGerarRelatorioClick cuts the first 25 characters, "Parâmetros de consulta - ", from this
    // caption to make the report's heading. A change of wording here needs the same change there.
    GrpBxParametros = new QGroupBox(QStringLiteral("Parâmetros de consulta - Auditoria"), this);
    GrpBxParametros->setObjectName(QStringLiteral("GrpBxParametros"));
    DtEdtDataInicial = new TQZ_DateEdit(GrpBxParametros);
    DtEdtDataInicial->setObjectName(QStringLiteral("DtEdtDataInicial"));
    DtEdtDataFinal = new TQZ_DateEdit(GrpBxParametros);
    DtEdtDataFinal->setObjectName(QStringLiteral("DtEdtDataFinal"));
    CmbBxUsuario = new QComboBox(GrpBxParametros);
    CmbBxUsuario->setObjectName(QStringLiteral("CmbBxUsuario"));
    CmbBxOperacao = new QComboBox(GrpBxParametros);
    CmbBxOperacao->setObjectName(QStringLiteral("CmbBxOperacao"));
    for (const auto& o : OPERACOES)
        CmbBxOperacao->addItem(QString::fromUtf8(o[0]), QString::fromUtf8(o[1]));
    EdtPesquisa = new QLineEdit(GrpBxParametros);
    EdtPesquisa->setObjectName(QStringLiteral("EdtPesquisa"));
    BtnConsultar = new QPushButton(QStringLiteral("Consultar"), GrpBxParametros);
    BtnConsultar->setObjectName(QStringLiteral("BtnConsultar"));
    BtnGerarRelatorio = new QPushButton(QStringLiteral("Gerar Relatório"), GrpBxParametros);
    BtnGerarRelatorio->setObjectName(QStringLiteral("BtnGerarRelatorio"));

    auto* caixa = new QGridLayout(GrpBxParametros);
    caixa->addWidget(new QLabel(QStringLiteral("Data inicial"), GrpBxParametros), 0, 0);
    caixa->addWidget(DtEdtDataInicial, 1, 0);
    caixa->addWidget(new QLabel(QStringLiteral("Data final"), GrpBxParametros), 0, 1);
    caixa->addWidget(DtEdtDataFinal, 1, 1);
    caixa->addWidget(new QLabel(QStringLiteral("Usuário"), GrpBxParametros), 0, 2);
    caixa->addWidget(CmbBxUsuario, 1, 2);
    caixa->addWidget(new QLabel(QStringLiteral("Operação"), GrpBxParametros), 0, 3);
    caixa->addWidget(CmbBxOperacao, 1, 3);
    caixa->addWidget(new QLabel(QStringLiteral("Pesquisar"), GrpBxParametros), 0, 4);
    caixa->addWidget(EdtPesquisa, 1, 4);
    caixa->addWidget(BtnConsultar, 1, 5);
    caixa->addWidget(BtnGerarRelatorio, 1, 6);

    GrdAuditoria = new QTableView(this);
    GrdAuditoria->setObjectName(QStringLiteral("GrdAuditoria"));
    GrdAuditoria->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdAuditoria->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdAuditoria->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MmInformacao = new QPlainTextEdit(this);
    MmInformacao->setObjectName(QStringLiteral("MmInformacao"));
    MmInformacao->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GrpBxParametros);
    layout->addWidget(GrdAuditoria, 3);
    layout->addWidget(MmInformacao, 1);
    resize(900, 600);

    connect(BtnConsultar, &QPushButton::clicked, this, &TfrmAuditoria::BtnConsultarClick);
    connect(BtnGerarRelatorio, &QPushButton::clicked, this, &TfrmAuditoria::BtnGerarRelatorioClick);
}

TfrmAuditoria::~TfrmAuditoria()
{
    // Another viewer built in the meantime may already have taken the pointer; it must then stay
    // as it is.
    if (g_Instancia == this)
        g_Instancia = nullptr;
}

void TfrmAuditoria::Registra()
{
    RegistraClasseFormulario<TfrmAuditoria>(QStringLiteral("TfrmAuditoria"));
}

TfrmAuditoria* TfrmAuditoria::Instancia()
{
    return g_Instancia;
}

TfrmAuditoria* TfrmAuditoria::Cria(int p_IDUser, int p_IDUSerSupervisor, const QString& p_Tabela,
                                   const QString& p_ChaveTabela, const QString& p_Operacao,
                                   const QString& p_NomeClasseFormulario, const QString& p_CaptionFormulario,
                                   const QString& p_ConteudoPesquisa, TDateTime p_DataInicial, TDateTime p_DataFinal)
{
    // The earlier viewer goes first, and its destructor clears g_Instancia. With no viewer open
    // this deletes a null pointer, which does nothing.
    delete g_Instancia;
    auto* f = new TfrmAuditoria();
    f->setWindowTitle(QStringLiteral("DUXOR"));
    f->m_CDS->Fecha();
    f->gvo_Objeto = std::make_unique<TUc_auditoriaCTR>();
    // The names matter beyond the grid: MostraInformacao looks up INFORMACAO, and the report's
    // cards look up their fields by name, with UCUSERNAME for the user and UCUSERNAME_1 for the
    // supervisor.
    f->gv_SQLConsulta_Select = QStringLiteral(
        "SELECT A.OPERACAO, A.DATAOPERACAO, A.INFORMACAO, A.INFOADICIONAL, A.TABELA, A.CHAVE, A.COMPUTADOR, "
        "A.EMPRESADUXOR, A.JUSTIFICATIVA, A.FORMULARIO, A.UCIDUSER, A.UCIDUSER_SUP, A.ID_AUDITORIA, U.UCUSERNAME, "
        "S.UCUSERNAME AS UCUSERNAME_1");
    // The user is joined strictly, so a row whose UCIDUSER has no entry in UC_USUARIOS is not
    // listed. The supervisor is optional, and the LEFT JOIN keeps the rows that have none.
    f->gv_SQLConsulta_From = QStringLiteral("FROM UC_AUDITORIA A JOIN UC_USUARIOS U ON (A.UCIDUSER = U.UCIDUSER) "
                                            "LEFT JOIN UC_USUARIOS S ON (A.UCIDUSER_SUP = S.UCIDUSER)");
    // The alias is needed because UCIDUSER exists in the joined user tables as well and would be
    // ambiguous without it.
    f->gv_SQLConsulta_WhereFiltro =
        TUc_auditoriaCTR::MontaCondicaoAuditoria(p_IDUser, p_IDUSerSupervisor, p_Tabela, p_ChaveTabela, p_Operacao,
                                                 p_NomeClasseFormulario, p_ConteudoPesquisa, p_DataInicial,
                                                 p_DataFinal, QStringLiteral("A"));
    // These four have no control in the box. They are kept so that BtnConsultarClick can put them
    // into each new filter, and the search stays within the table, key and form the viewer was
    // opened for.
    f->m_IDUSerSupervisor = p_IDUSerSupervisor;
    f->m_Tabela = p_Tabela;
    f->m_ChaveTabela = p_ChaveTabela;
    f->m_NomeClasseFormulario = p_NomeClasseFormulario;

    // With no dates given, the box proposes an open start and today as the end. The WHERE part
    // above was made from the empty parameters, so the first query has no date limit; the proposed
    // end date takes effect when the user presses Consultar.
    if (p_DataInicial.Vazia() && p_DataFinal.Vazia()) {
        f->DtEdtDataInicial->DefineData(TDateTime());
        f->DtEdtDataFinal->DefineData(TDateTime::Hoje());
    } else {
        f->DtEdtDataInicial->DefineData(p_DataInicial);
        f->DtEdtDataFinal->DefineData(p_DataFinal);
    }
    if (TDMClient* cliente = DMClient())
        cliente->CarregaTabelaComboBox(*f->CmbBxUsuario,
                                       QStringLiteral("SELECT UCUSERNAME, UCIDUSER FROM UC_USUARIOS WHERE UCTYPEREC = "
                                                      "'U' ORDER BY UCUSERNAME"),
                                       QStringLiteral("TODOS"), false);
    // findData gives -1 for a user who is not in the list, and the combo box then keeps the entry
    // it has after loading.
    const int usuario = f->CmbBxUsuario->findData(p_IDUser);
    if (p_IDUser > 0 && usuario >= 0)
        f->CmbBxUsuario->setCurrentIndex(usuario);
    const int operacao = f->CmbBxOperacao->findData(p_Operacao);
    // An operation missing from OPERACOES, such as "REIMPRESSÃO", shows as "TODAS", although the
    // first query still filters by it. The next Consultar uses the value of the combo box and so
    // drops that condition.
    f->CmbBxOperacao->setCurrentIndex(operacao >= 0 ? operacao : 0);
    f->EdtPesquisa->setText(p_ConteudoPesquisa);
    f->GrpBxParametros->setTitle(f->GrpBxParametros->title() + QStringLiteral(" Formulário: ") + p_CaptionFormulario +
                                 QStringLiteral(" / Registro: ") + p_ChaveTabela);
    return f;
}

void TUc_auditoriaCTR::MostraFormAuditoria(int p_IDUser, int p_IDUSerSupervisor, const QString& p_Tabela,
                                           const QString& p_ChaveTabela, const QString& p_Operacao,
                                           const QString& p_NomeClasseFormulario, const QString& p_CaptionFormulario,
                                           const QString& p_ConteudoPesquisa, TDateTime p_DataInicial,
                                           TDateTime p_DataFinal)
{
    TfrmAuditoria* f = TfrmAuditoria::Cria(p_IDUser, p_IDUSerSupervisor, p_Tabela, p_ChaveTabela, p_Operacao,
                                           p_NomeClasseFormulario, p_CaptionFormulario, p_ConteudoPesquisa,
                                           p_DataInicial, p_DataFinal);
    ExibeModal(*f);
}

void TfrmAuditoria::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can be shown more than once, for instance after being hidden. The flag limits the
    // automatic query to the first time and is set before the query runs, so a failed one is not
    // repeated by the next show.
    if (m_Aberto)
        return;
    m_Aberto = true;
    AbreConsulta();
}

void TfrmAuditoria::AbreConsulta()
{
    // An order set from outside before the window is shown is kept; newest first is just the
    // default.
    if (gv_SQLConsulta_Order.isEmpty())
        gv_SQLConsulta_Order = QStringLiteral("ORDER BY DATAOPERACAO DESC");
    TModel::CriaDataSetClasseDoObjeto(*gvo_Objeto, gv_SQLConsulta_Select, *m_CDS);
    const QString sql = gv_SQLConsulta_Select + QLatin1Char(' ') + gv_SQLConsulta_From + QLatin1Char(' ') +
                        gv_SQLConsulta_WhereFiltro + QLatin1Char(' ') + gv_SQLConsulta_Order;
    {
        // The inner block ends the life of espera before the grid is built.
        TCursorEspera espera;
        if (TDMClient* cliente = DMClient())
            cliente->SetRemoteServer(*m_CDS, 0);
        else {
            // Without a data client the dataset is tied directly to the server module, and it is
            // closed before its server and provider are changed.
            m_CDS->Fecha();
            m_CDS->DefineServidor(DMServer());
            m_CDS->DefineNomeProvedor(QStringLiteral("DSPConsulta1"));
        }
        m_CDS->DefineTextoComando(sql);
        try {
            m_CDS->Abre();
        } catch (const std::exception& erro) {
            const QString texto = QString::fromUtf8(erro.what());
            ExibeMensagem(58, texto + QStringLiteral("\r\n") + sql, MSG_ERRO);
            // Thrown again so that the grid below is not rebuilt from a dataset that failed to
            // open. BtnConsultarClick catches it there, since the message has been shown.
            throw;
        }
    }
    MontaColunasGrid(gvo_Objeto.get(), *m_CDS, *GrdAuditoria, true, QString());
    // Connected after the columns are built, because a view gets a new selection model when its
    // model is replaced. If the old one was kept, the disconnect prevents a second connection,
    // which would run MostraInformacao twice for each move.
    if (QItemSelectionModel* s = GrdAuditoria->selectionModel()) {
        disconnect(s, nullptr, this, nullptr);
        connect(s, &QItemSelectionModel::currentRowChanged, this, &TfrmAuditoria::MostraInformacao);
    }
    if (GrdAuditoria->model() && GrdAuditoria->model()->rowCount() > 0)
        GrdAuditoria->setCurrentIndex(GrdAuditoria->model()->index(0, 0));
    // Called directly as well, because currentRowChanged is not sent when the result is empty or
    // the current row stays the same, and the text of the previous query would remain.
    MostraInformacao();
}

void TfrmAuditoria::MostraInformacao()
{
    const TModeloGrid* modelo = ModeloGridDe(*GrdAuditoria);
    const QModelIndex atual = GrdAuditoria->currentIndex();
    const TCampoMemoria* campo = m_CDS->ProcuraCampo(QStringLiteral("INFORMACAO"));
    // An empty result, a grid without its model or a missing column clears the text instead of
    // leaving that of another row.
    if (!modelo || !atual.isValid() || !campo) {
        MmInformacao->clear();
        return;
    }
    // The view's row number is not necessarily the dataset's: after a sort, view row 0 may be
    // dataset row 7. ValorEm needs the dataset's number.
    const int linha = modelo->mapToSource(atual).row();
    MmInformacao->setPlainText(m_CDS->ValorEm(linha, campo->Indice()).toString());
}

void TfrmAuditoria::BtnConsultarClick()
{
    // With nothing selected the value is -1, and MontaCondicaoAuditoria adds a user condition just
    // for ids above 0.
    const int usuario = CmbBxUsuario->currentIndex() >= 0 ? CmbBxUsuario->currentData().toInt() : -1;
    // Only the WHERE part is made anew; the columns, joins and order of the first query stay in
    // force.
    gv_SQLConsulta_WhereFiltro = TUc_auditoriaCTR::MontaCondicaoAuditoria(
        usuario, m_IDUSerSupervisor, m_Tabela, m_ChaveTabela, CmbBxOperacao->currentData().toString(),
        m_NomeClasseFormulario, EdtPesquisa->text(), DtEdtDataInicial->Data(), DtEdtDataFinal->Data(), QStringLiteral("A"));
    try {
        AbreConsulta();
    } catch (const std::exception&) {
        // Message 58 has already told the user.
    }
}

void TfrmAuditoria::BtnGerarRelatorioClick()
{
    // At most one preview is open per viewer. m_Relatorio is a QPointer and turns null when the
    // preview deletes itself on closing, so this never deletes the same window twice.
    delete m_Relatorio;
    // The caption from its 26th character: "Auditoria" and the form and record of the filter.
    const QString titulo = GrpBxParametros->title().mid(25).trimmed();
    // The preview receives the viewer's dataset itself, not a copy, and has the viewer as its
    // parent, so it is destroyed with it.
    m_Relatorio = new TfrmRelAuditoria(*m_CDS, titulo, this);
    // A widget with a parent would otherwise be drawn inside it; this flag gives the preview a
    // window of its own.
    m_Relatorio->setWindowFlag(Qt::Window);
    m_Relatorio->setAttribute(Qt::WA_DeleteOnClose);
    m_Relatorio->resize(1000, 700);
    m_Relatorio->show();
}
