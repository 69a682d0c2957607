// The two modes of the marriage form: creation, showing, the pages, the
// checks before an insertion or alteration, the situation filter and the
// list's colours.
#include "marriage/processo/FrmProcessoCasamento.h"

#include "acts/caixa/InfoCaixa.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "marriage/processo/FramesCasamento.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "registers/modelos/ModeloProcessoCasaCTR.h"
#include "shell/controls/Aparencia.h"
#include "shell/controls/PainelLegenda.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/forms/PnlPesquisa.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

namespace {

// Switches both states in one call, so an action hidden for one mode is also off for code that
// looks only at isEnabled(), as FormShow does when it reads ActnAlterarCasamento.
void Estado(QAction* p_Acao, bool p_Habilitada, bool p_Visivel)
{
    p_Acao->setEnabled(p_Habilitada);
    p_Acao->setVisible(p_Visivel);
}

// The main window's action of that name, when the program's main window is up.
QAction* AcaoPrincipal(const QString& p_Nome)
{
    // The search goes down by object name, first to the action manager under any top-level window,
    // then to the action inside it, and the first hit wins. A caller must test for nullptr, as
    // FormCreate does before it reads isEnabled().
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QObject* gerente = w->findChild<QObject*>(QStringLiteral("ActnMngrPrincipal")))
            if (auto* a = gerente->findChild<QAction*>(p_Nome))
                return a;
    return nullptr;
}

// The word list of a file of the file-server folder, found whatever its letter case.
void DefineListaPalavras(TQZ_TextEdit& p_Edit, const char* p_Arquivo)
{
    try {
        const QString achado =
            LocalizaArquivoSemCaixa(TInfoConexao::PastaSistemaLocal() + QString::fromLatin1(p_Arquivo));
        // An empty result leaves the field without a word list, and the clerk can still type in
        // it.
        if (!achado.isEmpty())
            p_Edit.DefineArquivoLookUpItems(achado);
    } catch (const std::exception&) {
        // Without the file-server folder mapped here the fields are typed without a list.
    }
}

}  // namespace

void TFrmProcessoCasamento::DefineModoObjetos()
{
    // The mode lives in the form but is also stamped on the process object, so a new object has to
    // be stamped again. That is why FormCreate, FormShow, Controller_Para_Tela and
    // TelaParaProcesso all call this, and any new code that replaces gvo_Objeto must do the same.
    Casamento().TipoCadastro = gv_TipoCadastro;
}

// Runs once per form and prepares what both modes share. The map of rights must be filled here,
// before FormShow and ExibePagina start switching the same actions on and off; taken later, it
// would record a page's state as if it were a refusal.
void TFrmProcessoCasamento::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    // The rights are in force on the actions by now: what they refused stays refused.
    for (QAction* a : {ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao, ActnCertidaoInteiroTeor,
                       Actn2ViaCertidaoReduzida, ActnSituacaoRegistro, ActnSituacaoProcesso, ActnGerarMatricula,
                       MnGerarMatricula, MnCopiarMatriculaComEspacos, MnCopiarMatriculaSemEspacos, ActnDesfazerCasamento,
                       ActnComunicacaoNoivo, ActnComunicacaoNoiva, ActnComunicacaoNoivoNoiva, ActnExportarProcessoXML,
                       ActnAverbacao})
        m_DireitosAcoes.insert(a, a->isEnabled());
    // The window's Tag picks the mode: FORM_REGISTRO gives the registered marriage, and any other
    // value gives the process.
    gv_TipoCadastro = Tag(this) == FORM_REGISTRO ? TTipoCadastro::tcCasamento : TTipoCadastro::tcProcesso;
    // Blank objects, so that Casamento(), Noivo() and Noiva() have something to refer to before a
    // record is loaded; DefineModoObjetos writes into the first one a few lines below.
    // Controller_Para_Tela replaces all three.
    gvo_Objeto = std::make_unique<TCasamentoCTR>();
    gvo_Noivo = std::make_unique<TNoivoCTR>();
    gvo_Noiva = std::make_unique<TNoivaCTR>();
    DefineModoObjetos();

    if (ModoRegistro()) {
        // The annotation follows the user's right to the marriage annotation form.
        QAction* averba = AcaoPrincipal(QStringLiteral("ActnAverbaCasamento"));
        // With no main window or no such action this is false, and ExibePagina then keeps the
        // annotation off on every page.
        m_AverbacaoPermitida = averba && averba->isEnabled();
    } else {
        // Taken before the first call to AlternaPainelFiltro and kept in the form, because the
        // panel's button handler passes the same height back.
        gv_FiltroHeight = JvCptnPnlFiltro->sizeHint().height();
        {
            // The starting choice must not count as a change by the user:
            // RdGrpFiltroSituacaoPropertiesChange closes and rebuilds the query, which has no
            // place during creation. The inner braces end the block on signals as soon as the item
            // is set.
            const QSignalBlocker bloqueio(RdGrpFiltroSituacao);
            RdGrpFiltroSituacao->DefineItemIndex(0);
        }
        AlternaPainelFiltro(JvCptnPnlFiltro, gv_FiltroHeight);
    }

    // Both party pages hold the same set of panels and lists, so one pass wires each page. A new
    // city, nationality or profession field has to join the matching list here to get its lookup.
    for (TPaginaParte* p : {&PaginaNoivo, &PaginaNoiva}) {
        for (TPnlPesquisa* c : {p->Cidade, p->Naturalidade, p->Documentos->PnlPesquisaCidTitEleit, p->Pai->PnlPesquisaCidadeRes,
                                p->Pai->PnlPesquisaCidadeNasc, p->Mae->PnlPesquisaCidadeRes, p->Mae->PnlPesquisaCidadeNasc})
            ConfiguraConsultaF7(*c, TiposConsulta::CIDADES);
        for (TPnlPesquisa* n : {p->Nacionalidade, p->Pai->PnlPesquisaNacionalidade, p->Mae->PnlPesquisaNacionalidade})
            ConfiguraConsultaF7(*n, TiposConsulta::NACIONALIDADES);
        ConfiguraConsultaF7(*p->Documentos->PnlPesquisaCartorioCertidao, TiposConsulta::CARTORIOS);
        for (TQZ_TextEdit* e : {p->Profissao, p->Pai->QZ_TextEdit_Profissao, p->Mae->QZ_TextEdit_Profissao})
            DefineListaPalavras(*e, "PROFISSOES.TXT");
    }
    ConfiguraConsultaF7(*PnlPesquisaCidCasamento, TiposConsulta::CIDADES);
    ConfiguraConsultaF7(*PnlPesquisaImprensa, TiposConsulta::JORNAIS);
    ConfiguraConsultaF7(*PnlPesquisaLocalRegistro, TiposConsulta::LOCALIDADES);
    ConfiguraConsultaF7(*PnlPesquisaUEJuiz, TiposConsulta::JUIZES);
    DefineListaPalavras(*QZ_TextEdit_NomeLocalCasamento, "LOCALCASA.TXT");
}

void TFrmProcessoCasamento::FormShow(QObject* Sender)
{
    // Both menus are emptied first because a form can be shown more than once, and the copies
    // below would otherwise pile up.
    PopupMenuProcesso->clear();
    TModeloProcessoCasaCTR::CarregaModelosPopupMenu(PopupMenuProcesso);
    MnDocumentosProcesso->clear();
    if (ModoRegistro())
        for (QAction* item : PopupMenuProcesso->actions()) {
            // The copy is a new action that shares nothing with the original but its text and
            // data. The data has to travel along, as the text alone would not tell which entry was
            // chosen.
            QAction* copia = MnDocumentosProcesso->addAction(item->text());
            copia->setData(item->data());
        }

    if (ModoRegistro()) {
        JvCptnPnlFiltro->hide();
        PnlPesquisa()->setFixedHeight(34);
        gv_PermiteConsultaVazia = false;
        gv_bEstadoIncluir_UserControl = false;
        btnActnIncluir->hide();
        ActnIncluir->setEnabled(false);
        for (QAction* a : {ActnExcluirProcesso, ActnSituacaoProcesso, ActnNumLivroEdital})
            Estado(a, false, false);
        ActnGerarCasamento->setEnabled(false);
        gv_bEstadoAlterar_UserControl = false;
        ActnAlterar->setEnabled(false);
        btnActnAlterar->hide();
        // The right is read here, while the action still shows it. ExibePagina switches the action
        // off on the data and list pages and uses this flag to bring it back on the grid page.
        gv_bEstadoAlterarCasamento_UserControl = ActnAlterarCasamento->isEnabled();
        if (gv_bEstadoAlterarCasamento_UserControl)
            JvNavPanelBtnAlterarCasamento->raise();
        setWindowTitle(QStringLiteral("Registro de Casamento"));
        LblTitulo->setText(QStringLiteral("REGISTRO DE CASAMENTO"));
        PgCntrlPrincipal->setTabVisible(PgCntrlPrincipal->indexOf(TbShtRegistro), true);
        PgCntrlBotoesProcesso_Casamento->setCurrentWidget(TbShtBotoesCasamento);
    } else {
        // The size test protects at(1), which must not be called on a menu with fewer than two
        // items.
        if (PMnAtivos_Inativos->actions().size() > 1)
            PMnAtivos_Inativos->actions().at(1)->setText(QStringLiteral("Cancelados / Enviados Outra Serventia"));
        PgCntrlPrincipal->setTabVisible(PgCntrlPrincipal->indexOf(TbShtRegistro), false);
        PgCntrlBotoesProcesso_Casamento->setCurrentWidget(TbShtBotoesProcesso);
        // Hiding matters as much as disabling: ExibePagina enables its list of actions again on
        // the grid page, but skips those that are not visible.
        for (QAction* a : {ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao, Actn2ViaCertidaoCRC,
                           Actn2ViaCertidaoReduzida, ActnCertidaoInteiroTeor, ActnSituacaoRegistro, ActnAverbacao,
                           ActnNumeracaoManual, ActnComunicacaoNoivo, ActnComunicacaoNoiva, ActnDesfazerCasamento,
                           ActnAlterarCasamento})
            Estado(a, false, false);
        JvNavPanelBtnAlterarCasamento->hide();
        for (QAction* a : {ActnGerarMatricula, MnGerarMatricula, SeparadorGerarMatricula, MnCopiarMatriculaComEspacos,
                           MnCopiarMatriculaSemEspacos, ActnControleSIRC})
            a->setVisible(false);
        // The SIRC stamp is the entry's: off with its menu item.
        ActnControleSIRC->setEnabled(false);
        Estado(ActnComunicacaoNoivoNoiva, false, false);
    }
    DefineModoObjetos();
    // The base form is shown last, when the tabs, the actions and the object's mode are already
    // settled for this mode.
    TFrmCadastro::FormShow(Sender);
}

// The base moves to the page first, then this decides which actions the page allows. The grid page
// opens the actions that work on the selected row, the data page opens the manual numbering, and
// other pages open neither.
void TFrmProcessoCasamento::ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet)
{
    TFrmCadastro::ExibePagina(p_Pagina, p_TabSheet);
    if (ModoRegistro()) {
        if (p_Pagina == peGrid) {
            Estado(ActnAlterarCasamento, gv_bEstadoAlterarCasamento_UserControl, gv_bEstadoAlterarCasamento_UserControl);
            JvNavPanelBtnAlterarCasamento->setVisible(gv_bEstadoAlterarCasamento_UserControl);
        } else if (p_Pagina == peDados || p_Pagina == peListagem) {
            Estado(ActnAlterarCasamento, false, false);
            JvNavPanelBtnAlterarCasamento->hide();
        }
    }
    // Each change of page drops the manual numbering. setChecked() does not fire the action's
    // triggered signal, so HabilitaNumeracaoManual is called by hand to lock the book, leaf and
    // term box again.
    ActnNumeracaoManual->setChecked(false);
    HabilitaNumeracaoManual();
    ActnNumeracaoManual->setEnabled(p_Pagina == peDados && ActnNumeracaoManual->isVisible());
    const bool lista = p_Pagina == peGrid;
    // A page never enables an action the user's rights refused.
    auto direito = [this](QAction* p_Acao) { return m_DireitosAcoes.value(p_Acao, true); };
    // Three conditions must hold: grid page, visible in this mode, and not refused to the user. A
    // visible action on the grid page with a stored right of false gives true, true, false and
    // stays off. An action absent from m_DireitosAcoes counts as allowed, so one added here must
    // also be added to the list in FormCreate.
    for (QAction* a : {ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao, ActnCertidaoInteiroTeor,
                       Actn2ViaCertidaoReduzida, ActnSituacaoRegistro, ActnSituacaoProcesso, ActnGerarMatricula,
                       MnGerarMatricula, MnCopiarMatriculaComEspacos, MnCopiarMatriculaSemEspacos, ActnDesfazerCasamento,
                       ActnComunicacaoNoivo, ActnComunicacaoNoiva, ActnComunicacaoNoivoNoiva, ActnExportarProcessoXML})
        a->setEnabled(lista && a->isVisible() && direito(a));
    ActnAverbacao->setEnabled(lista && ActnAverbacao->isVisible() && m_AverbacaoPermitida && direito(ActnAverbacao));
    // Has to follow the loop above, which sets the state of the same two actions and would
    // overwrite what is decided here.
    AcoesRegistroCivil::SegueDireitoAlterar({ActnGerarMatricula, MnGerarMatricula},
                                            gv_bEstadoAlterarCasamento_UserControl);
}

QString TFrmProcessoCasamento::TextoLinhaAtual(const char* p_Campo) const
{
    // CDSConsulta() is not const, hence the cast; the row is only read. An unknown field, a closed
    // query and an empty one all give an empty string, which callers that convert it to a number
    // see as 0.
    auto& ds = const_cast<TFrmProcessoCasamento*>(this)->CDSConsulta();
    TCampoMemoria* c = ds.ProcuraCampo(QString::fromLatin1(p_Campo));
    return c && ds.Ativo() && !ds.Vazio() ? c->ComoTexto().trimmed() : QString();
}

bool TFrmProcessoCasamento::LiberadoIncluirAlterar(TOperacao p_Operacao)
{
    // Two cases can be refused: altering a cancelled registration, and opening a new process in an
    // office with a cash desk when the terminal is not set up or the cash desk is not open for
    // today. Everything else passes, including a row whose situation text is empty.
    if (ModoRegistro() && p_Operacao == opEdicao && TextoLinhaAtual("SITUACAOREGISTRO") == QLatin1String("CANCELADO")) {
        ExibeMensagem(0, QStringLiteral("Este Registro está cancelado.\r\nAlteração não permitida."), MSG_INFORMACAO);
        return false;
    }
    if (!ModoRegistro() && p_Operacao == opInclusao && TCartorio::PossuiCaixa) {
        if (TCartorio::CodTerminalAtendimento == 0) {
            ExibeMensagem(0, QStringLiteral("Terminal não configurado para atendimento."), MSG_INFORMACAO);
            return false;
        }
        return TInfoCaixa::GetInstance()->CaixaAbertoDataAtual();
    }
    return true;
}

void TFrmProcessoCasamento::MontaCondicaoFiltro(TCondicaoFiltro& p_Condicao)
{
    // In registration mode the list carries no situation condition.
    if (ModoRegistro())
        return;
    // The order must match the items of the radio group: item 2, for example, filters by "E". An
    // index of -1, or one past the fourth item, adds no condition. The filter sends these letters,
    // while the row colours and LiberadoIncluirAlterar compare whole words such as CANCELADO.
    static const char* const situacoes[] = {"A", "C", "E", "P"};
    const int item = RdGrpFiltroSituacao->ItemIndex();
    if (item >= 0 && item < 4)
        p_Condicao.And().Igual(QStringLiteral("SITUACAOREGISTRO"), QString::fromLatin1(situacoes[item]));
}

QString TFrmProcessoCasamento::CondicaoSituacao() const
{
    // Runs the same builder on a blank condition, so the text cannot drift from the filter the
    // list uses. The result is built from nothing but the situation.
    TCondicaoFiltro c;
    const_cast<TFrmProcessoCasamento*>(this)->MontaCondicaoFiltro(c);
    return c.Texto();
}

void TFrmProcessoCasamento::JvCptnPnlFiltroButtonClick(const QString& p_Botao)
{
    TrataBotaoPainelFiltro(JvCptnPnlFiltro, gv_FiltroHeight, p_Botao);
}

void TFrmProcessoCasamento::JvCptnPnlFiltroEnter(QWidget* p_Antes)
{
    if (Tag(JvCptnPnlFiltro) == 0)
        JvCptnPnlFiltro->PassaAdiante(p_Antes);
}

void TFrmProcessoCasamento::RdGrpFiltroSituacaoPropertiesChange()
{
    // Must be read before Fecha(), after which the query is no longer active. The query is rebuilt
    // with the new situation in any case, but it is run again only if a list was already on
    // screen.
    const bool aberta = CDSConsulta().Ativo();
    CDSConsulta().Fecha();
    CriaDataSet();
    if (aberta)
        LocalizaRegistros(false);
}

QColor TFrmProcessoCasamento::CorTextoLinha(const QString& p_Situacao) const
{
    // Red for a cancelled row holds in both modes, the other two colours in the process list
    // alone. The white text of PUBLICADO relies on the background that CorFundoLinha gives to the
    // same situation, so change the two together. An invalid QColor means there is no colour of
    // its own for the row.
    if (p_Situacao == QLatin1String("CANCELADO"))
        return QColor(Qt::red);
    if (!ModoRegistro() && p_Situacao == QLatin1String("ENVIADO"))
        return QColor(0, 0, 128);  // navy
    if (!ModoRegistro() && p_Situacao == QLatin1String("PUBLICADO"))
        return QColor(Qt::white);
    return QColor();
}

QColor TFrmProcessoCasamento::CorFundoLinha(const QString& p_Situacao) const
{
    if (!ModoRegistro() && p_Situacao == QLatin1String("ENVIADO"))
        return Aparencia::Cor(COR_FUNDO_ENVIADO);
    if (!ModoRegistro() && p_Situacao == QLatin1String("PUBLICADO"))
        return Aparencia::Cor(COR_FUNDO_PUBLICADO);
    return QColor();
}

void TFrmProcessoCasamento::CDSConsultaAfterOpen(TDataSetMemoria& DataSet)
{
    TFrmCadastro::CDSConsultaAfterOpen(DataSet);
    TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta);
    if (!modelo)
        return;
    // Takes the row being painted, not the current record, so the cell is fetched by row and
    // column number. The column is found by comparing field addresses, since ValorEm wants an
    // index. A missing field or a closed query gives an empty text, which leads to no colour.
    auto situacao = [this](int p_Linha) {
        TDataSetMemoria& ds = CDSConsulta();
        TCampoMemoria* campo = ds.ProcuraCampo(QStringLiteral("SITUACAOREGISTRO"));
        if (!campo || !ds.Ativo())
            return QString();
        for (int c = 0; c < ds.NumeroCampos(); ++c)
            if (&ds.Campo(c) == campo)
                return ds.ValorEm(p_Linha, c).toString().trimmed();
        return QString();
    };
    // Each function holds its own copy of the lookup above, but both keep a pointer to the form,
    // so the grid's model must not call them after the form is gone.
    modelo->DefineCorLinha([this, situacao](int p_Linha) { return CorTextoLinha(situacao(p_Linha)); });
    modelo->DefineCorFundoLinha([this, situacao](int p_Linha) { return CorFundoLinha(situacao(p_Linha)); });
}

void TFrmProcessoCasamento::AtualizaLblEdtCodigo()
{
    const QString processo = QString::number(Casamento().PROCESSO);
    LblEdtCodigo->setText(processo);
    PgCntrlPrincipal->setTabText(PgCntrlPrincipal->indexOf(TbshtProcesso), QStringLiteral("Processo: ") + processo);
}
