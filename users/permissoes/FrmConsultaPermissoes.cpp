/*
 * Shows in a grid who holds the rights on one form's controls, filters that grid by user name and
 * lets a supervisor delete a right. Cria replaces the single live dialog and prepares the pieces
 * of the query; the first show event joins and runs them through AbreConsulta, which fills the
 * in-memory dataset, binds the grid and overlays the catalogue's captions. Searching filters only
 * the grid's model, while deleting goes to the database first and then to the dataset. The dialog
 * frees itself on close, so callers must not keep its pointer.
 */
#include "users/permissoes/FrmConsultaPermissoes.h"

#include "core/base/Texto.h"
#include "core/data/CursorEspera.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/UsuarioLogado.h"
#include "core/widgets/JanelaModal.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "users/permissoes/CatalogoDireitos.h"
#include "users/permissoes/UC_PermissoesexCTR.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace {

// The last dialog built and still alive, or null; not an owner. The constructor sets it and the
// destructor clears it.
TfrmConsultaPermissoes* g_Instancia = nullptr;

}  // namespace

TfrmConsultaPermissoes::TfrmConsultaPermissoes(QWidget* p_Dono)
    : QDialog(p_Dono)
    , m_CDS(std::make_unique<TDataSetMemoria>())
{
    setObjectName(QStringLiteral("frmConsultaPermissoes"));
    setAttribute(Qt::WA_DeleteOnClose);
    g_Instancia = this;

    LblTitulo = new QLabel(QStringLiteral("PERMISSÕES FORMULÁRIO"), this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblUsuario = new QLabel(QStringLiteral("Usuário"), this);
    LblUsuario->setObjectName(QStringLiteral("LblUsuario"));
    EdtUsuario = new QLineEdit(this);
    EdtUsuario->setObjectName(QStringLiteral("EdtUsuario"));
    EdtUsuario->setToolTip(
        QStringLiteral("Informe um nome ou deixe em branco para buscar todos os que têm acesso ao formulário"));
    BtnLocalizar = new QPushButton(QStringLiteral("Localizar"), this);
    BtnLocalizar->setObjectName(QStringLiteral("BtnLocalizar"));
    GrdPermissoes = new QTableView(this);
    GrdPermissoes->setObjectName(QStringLiteral("GrdPermissoes"));
    GrdPermissoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdPermissoes->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdPermissoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BtnExcluirPermissao = new QPushButton(QStringLiteral("Excluir Permissão"), this);
    BtnExcluirPermissao->setObjectName(QStringLiteral("BtnExcluirPermissao"));

    auto* busca = new QHBoxLayout;
    busca->addWidget(LblUsuario);
    busca->addWidget(EdtUsuario, 1);
    busca->addWidget(BtnLocalizar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblTitulo);
    layout->addLayout(busca);
    layout->addWidget(GrdPermissoes, 1);
    layout->addWidget(BtnExcluirPermissao, 0, Qt::AlignRight);
    resize(700, 450);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmConsultaPermissoes::BtnLocalizarClick);
    connect(EdtUsuario, &QLineEdit::returnPressed, this, &TfrmConsultaPermissoes::BtnLocalizarClick);
    connect(BtnExcluirPermissao, &QPushButton::clicked, this, &TfrmConsultaPermissoes::BtnExcluirPermissaoClick);
}

TfrmConsultaPermissoes::~TfrmConsultaPermissoes()
{
    // A dialog built directly, without Cria, may already have taken the pointer; only its current
    // holder clears it.
    if (g_Instancia == this)
        g_Instancia = nullptr;
}

void TfrmConsultaPermissoes::Registra()
{
    RegistraClasseFormulario<TfrmConsultaPermissoes>(QStringLiteral("TfrmConsultaPermissoes"));
}

TfrmConsultaPermissoes* TfrmConsultaPermissoes::Instancia()
{
    return g_Instancia;
}

TfrmConsultaPermissoes* TfrmConsultaPermissoes::Cria(const QString& p_NomeClasseFormulario,
                                                     const QString& p_CaptionFormulario,
                                                     const QString& p_Sistema_Modulo)
{
    // Deleted before the new one is built, so its destructor clears the pointer first. With no
    // dialog open this deletes null, which does nothing.
    delete g_Instancia;
    auto* f = new TfrmConsultaPermissoes();
    f->setWindowTitle(p_Sistema_Modulo);
    f->m_CDS->Fecha();
    f->gvo_Objeto = std::make_unique<TUC_PermissoesexCTR>();
    // These columns must match the fields mapped in TUC_PermissoesexCTR, and they include the id,
    // form and component that the delete needs later.
    f->gv_SQLConsulta_Select = QStringLiteral("SELECT NOMEUSER, UCFORMULARIO, UCCOMPONENTE,  TIPO, CAPTIONCOMPONENTE, UCIDUSER");
    // For module APP:MOD and form frmX this gives FROM SP_PERMISSOES('APP:MOD', 'frmX').
    f->gv_SQLConsulta_From = QStringLiteral("FROM SP_PERMISSOES(") + QuotedStr(p_Sistema_Modulo) +
                             QStringLiteral(", ") + QuotedStr(p_NomeClasseFormulario) + QLatin1Char(')');
    f->gv_SQLConsulta_Order = QStringLiteral(" ORDER BY NOMEUSER, UCCOMPONENTE");
    f->gv_SQLConsulta_WhereFiltro.clear();
    f->LblTitulo->setText(f->LblTitulo->text() + QStringLiteral(" - ") + p_CaptionFormulario);
    f->gv_AppModulo = p_Sistema_Modulo;
    return f;
}

void TUC_PermissoesexCTR::MostraFormPermissoes(const QString& p_NomeClasseFormulario,
                                               const QString& p_CaptionFormulario, const QString& p_Sistema_Modulo)
{
    // Nothing is deleted here, because the dialog carries WA_DeleteOnClose.
    ExibeModal(*TfrmConsultaPermissoes::Cria(p_NomeClasseFormulario, p_CaptionFormulario, p_Sistema_Modulo));
}

void TfrmConsultaPermissoes::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt may send further show events, for example after a hide, and the query must run just once.
    // The flag is set before AbreConsulta, so a failed opening is not retried by a later show.
    if (m_Aberto)
        return;
    m_Aberto = true;
    const bool supervisor = TUsuarioLogado::SupervisorUsuario;
    BtnExcluirPermissao->setEnabled(supervisor);
    BtnExcluirPermissao->setVisible(supervisor);
    AbreConsulta();
}

void TfrmConsultaPermissoes::AbreConsulta()
{
    TModel::CriaDataSetClasseDoObjeto(*gvo_Objeto, gv_SQLConsulta_Select, *m_CDS);
    const QString sql = gv_SQLConsulta_Select + QLatin1Char(' ') + gv_SQLConsulta_From + QLatin1Char(' ') +
                        gv_SQLConsulta_WhereFiltro + QLatin1Char(' ') + gv_SQLConsulta_Order;
    {
        TCursorEspera espera;
        // Without a shared client module the dataset is closed and pointed straight at the server
        // module and its DSPConsulta1 provider.
        if (TDMClient* cliente = DMClient())
            cliente->SetRemoteServer(*m_CDS, 0);
        else {
            m_CDS->Fecha();
            m_CDS->DefineServidor(DMServer());
            m_CDS->DefineNomeProvedor(QStringLiteral("DSPConsulta1"));
        }
        m_CDS->DefineTextoComando(sql);
        try {
            m_CDS->Abre();
        } catch (const std::exception& erro) {
            // The message carries the full SQL for diagnosis; rethrowing then skips the grid setup
            // below, which needs an open dataset.
            ExibeMensagem(58, QString::fromUtf8(erro.what()) + QStringLiteral("\r\n") + sql, MSG_ERRO);
            throw;
        }
    }
    MontaColunasGrid(gvo_Objeto.get(), *m_CDS, *GrdPermissoes, true, QString());
    // The catalogue's captions, in the dataset only.
    TDataSetMemoria& ds = *m_CDS;
    // Each row is looked up by its form and component. When the catalogue has no caption for the
    // pair, the row keeps the one the query returned.
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo()) {
        const QString caption = CaptionDireitoExtra(ds.CampoPorNome(QStringLiteral("UCFORMULARIO")).ComoTexto(),
                                                    ds.CampoPorNome(QStringLiteral("UCCOMPONENTE")).ComoTexto());
        if (caption.isEmpty())
            continue;
        ds.Edita();
        ds.CampoPorNome(QStringLiteral("CAPTIONCOMPONENTE")).DefineValor(caption);
        ds.Grava();
    }
    // The loop leaves the dataset past its last row, so it goes back to the first.
    ds.Primeiro();
}

void TfrmConsultaPermissoes::BtnLocalizarClick()
{
    TModeloGrid* modelo = ModeloGridDe(*GrdPermissoes);
    if (!modelo)
        return;
    const TCampoMemoria* nome = m_CDS->ProcuraCampo(QStringLiteral("NOMEUSER"));
    // The filter looks at the user name column, or at column 0 if the dataset has no such field.
    modelo->setFilterKeyColumn(nome ? nome->Indice() : 0);
    modelo->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Taken as plain text, not as a pattern, so a dot or an asterisk matches itself. Part of a
    // name is enough, and an empty box brings back every row without a new query.
    modelo->setFilterFixedString(EdtUsuario->text());
}

void TfrmConsultaPermissoes::BtnExcluirPermissaoClick()
{
    // The button is hidden from the others; the handler checks again.
    if (!TUsuarioLogado::SupervisorUsuario)
        return;
    TModeloGrid* modelo = ModeloGridDe(*GrdPermissoes);
    const QModelIndex atual = GrdPermissoes->currentIndex();
    if (!modelo || !atual.isValid())
        return;
    TDataSetMemoria& ds = *m_CDS;
    // The grid's row is a position in the filtered view, so it is mapped to the source row;
    // dataset records count from 1. If the filter hides the first three rows, view row 0 is source
    // row 3 and record 4. Skipping the mapping would delete someone else's right.
    ds.DefineNumeroRegistro(modelo->mapToSource(atual).row() + 1);
    const QString caption = ds.CampoPorNome(QStringLiteral("CAPTIONCOMPONENTE")).ComoTexto();
    const QString tipo = ds.CampoPorNome(QStringLiteral("TIPO")).ComoTexto();
    const QString nome = ds.CampoPorNome(QStringLiteral("NOMEUSER")).ComoTexto();
    if (ExibeMensagem(0,
                      QStringLiteral("Deseja excluir a permissão: \r\n") + caption + QStringLiteral("\r\ndo ") + tipo +
                          QStringLiteral("\r\n ") + nome + QStringLiteral(" ?"),
                      MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    const QString id = ds.CampoPorNome(QStringLiteral("UCIDUSER")).ComoTexto();
    const QString formulario = ds.CampoPorNome(QStringLiteral("UCFORMULARIO")).ComoTexto();
    const QString componente = ds.CampoPorNome(QStringLiteral("UCCOMPONENTE")).ComoTexto();
    // Holds a client module of its own when there is no shared one; declared at this level so that
    // it outlives both deletes below.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    // The list shows the rights of the module and those shared by the whole
    // application alike: both labels go, or the right would stay.
    bool ok = cliente->ExcluiPermissoesEX(id, gv_AppModulo, formulario, componente);
    // With gv_AppModulo APP:MOD the colon is at 3, so the second delete uses APP. A label without
    // a colon gives -1 and needs just the first delete. If the first fails, the second is not
    // tried.
    const int doisPontos = gv_AppModulo.indexOf(QLatin1Char(':'));
    if (ok && doisPontos > 0)
        ok = cliente->ExcluiPermissoesEX(id, gv_AppModulo.left(doisPontos), formulario, componente);
    if (!ok)
        return;
    ExibeMensagem(0, QStringLiteral("Permissão excluída com sucesso!"), MSG_INFORMACAO);
    // Reached only when the deletes succeeded; it takes the row out of the list without running
    // the query again. After a failure the row stays visible.
    ds.Exclui();
}
