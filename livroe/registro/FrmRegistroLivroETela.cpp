// The Livro E register form's screen and entry: the two states of a new
// entry, the kind's page filled and read back, the participants kept pending
// until the save, and the steps after it.
#include "acts/memoria/PainelMemoria.h"
#include "acts/selecao/Selo_Controller.h"
#include "acts/taxas/Emolumentos_E_Taxas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "livroe/modelos/TipoRegSentencaCTR.h"
#include "entries/situacao/FrmSituacaoRegistro.h"
#include "livroe/registro/FrmRegistroLivroE.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TextoMascara.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/PnlPesquisa.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTime>

namespace {

// These codes are stored in PARTICIPACAO: CopiaParticipantes writes them and ParticipanteConsulta
// looks for the two of a marriage again, so changing a value would leave stored spouses unfound.
constexpr int PARTICIPACAO_NOIVA = 20;
constexpr int PARTICIPACAO_NOIVO = 21;
constexpr int PARTICIPACAO_REGISTRADO = 30;
constexpr int PARTICIPACAO_FALECIDO = 40;

// The position in this list is also the index of the tab, of the radio button and of Comuns, so
// "C" means 2 in all of them; reorder one and the others must follow.
const char* const TIPOS[] = {"E", "N", "C", "O"};

// Zero and negative codes become an empty text: 7 gives "7", while 0 and -1 give nothing to look
// up.
QString TextoCodigo(int p_Codigo) { return p_Codigo > 0 ? QString::number(p_Codigo) : QString(); }

// The first five characters are kept because CopiaHora reads the field back as hh:mm; "14:30:00"
// is shown as "14:30".
QString TextoHora(const TLivroECTR& e)
{
    return e.HORADOCUMENTO_IS_NULL ? QString() : e.HORADOCUMENTO.TextoHora().left(5);
}

// A stored clerk or judge no longer offered by the look-up's own filter is
// still shown and accepted on its entry.
void MostraCodigoEdicao(TPnlPesquisa& p_Painel, const char* p_Coluna, int p_Codigo, bool p_Edicao)
{
    // For judge 12 the extra condition is " (CODJUIZ = 12) ". The panel is reused from entry to
    // entry, so the other branch has to clear the exception left by the previous one.
    if (p_Edicao && p_Codigo > 0) {
        p_Painel.CodigoEdicao = QString::number(p_Codigo);
        p_Painel.CondicaoEdicao = QStringLiteral(" (") + QString::fromLatin1(p_Coluna) + QStringLiteral(" = ") +
                                  QString::number(p_Codigo) + QStringLiteral(") ");
    } else {
        p_Painel.CodigoEdicao.clear();
        p_Painel.CondicaoEdicao.clear();
    }
    // Comes last, once the exception for the stored code is in place.
    p_Painel.MostraDados(TextoCodigo(p_Codigo));
}

// Never returns to its caller: the exception ends the save after the message, so the lines after a
// failed check in Tela_Para_Controller don't run.
bool Recusa(const char* p_Texto)
{
    ExibeMensagem(0, QString::fromUtf8(p_Texto), MSG_INFORMACAO);
    throw EAbortaSilencioso();
}

// A missing field and a null one both give 0, so the caller can't tell them from a stored zero.
int Inteiro(const TDataSetMemoria& p_Ds, const char* p_Campo)
{
    TCampoMemoria* c = p_Ds.ProcuraCampo(QString::fromLatin1(p_Campo));
    return c && !c->Nulo() ? c->ComoInteiro() : 0;
}

}  // namespace

int TFrmRegistroLivroE::ChaveDoObjeto() const { return gvo_Objeto ? LivroE().CODLIVROE : 0; }

// The kind held by the object wins; the radio button decides only while there is no object or its
// kind is still blank. Since ComunsDoTipo relies on this, TIPODOCUMENTO must be set before the
// common fields are picked.
int TFrmRegistroLivroE::IndiceTipo() const
{
    const QString tipo = gvo_Objeto ? Apara(LivroE().TIPODOCUMENTO) : QString();
    for (int i = 0; i < 4; ++i)
        if (tipo == QLatin1String(TIPOS[i]))
            return i;
    return IndiceEscolhido();
}

void TFrmRegistroLivroE::AtualizaLblEdtCodigo()
{
    LblEdtCodigo->setText(gvo_Objeto ? QString::number(LivroE().CODLIVROE) : QString());
}

// The connection passed in is ignored, which is why CarregaParticipantes can call this with a null
// pointer.
void TFrmRegistroLivroE::DefineRemoteServerAuxiliar(TConexaoFirebird*)
{
    CDSParticipantes.DefineServidor(DMServer());
    CDSParticipantes.DefineNomeProvedor(QStringLiteral("DSPCONSULTA1"));
}

// The flag has to be down before the base starts the new entry, because Controller_Para_Tela tests
// it; left up from an earlier entry, it would skip the choice of kind.
void TFrmRegistroLivroE::ActnIncluirExecute(QObject* Sender)
{
    gv_Selecionado = false;
    TFrmRegistroCivil::ActnIncluirExecute(Sender);
}

// Mirrors PgCntrlIdentChange, which carries the tab back to the radio button. Setting the tab that
// is already current changes nothing, so the two don't chase each other.
void TFrmRegistroLivroE::cxRadioGroupTipoClick() { PgCntrlIdent->setCurrentIndex(IndiceEscolhido()); }

void TFrmRegistroLivroE::PgCntrlIdentChange()
{
    // Only while the kind is still open: a chosen kind never changes.
    if (!cxRadioGroupTipo->isEnabled())
        return;
    if (QAbstractButton* b = GrupoTipo->button(PgCntrlIdent->currentIndex()))
        b->setChecked(true);
}

// The flag goes up before the screen is filled again: with it set, Controller_Para_Tela passes the
// choice step and fills the page of the chosen kind.
void TFrmRegistroLivroE::cxButtonSelecionarClick()
{
    HabilitaPaginaDoTipo();
    gv_Selecionado = true;
    Controller_Para_Tela();
}

void TFrmRegistroLivroE::HabilitaPaginaDoTipo()
{
    // The group is disabled before the tabs are touched: hiding the current tab makes the widget
    // move to another one, and PgCntrlIdentChange would then change the chosen kind if the group
    // were still enabled.
    cxRadioGroupTipo->setEnabled(false);
    cxButtonSelecionar->setEnabled(false);
    const int indice = IndiceEscolhido();
    for (int i = 0; i < PgCntrlIdent->count(); ++i) {
        PgCntrlIdent->setTabVisible(i, i == indice);
        PgCntrlIdent->setTabEnabled(i, i == indice);
    }
    // Set after the loop, since hiding tabs may have moved the current page.
    PgCntrlIdent->setCurrentIndex(indice);
}

// Writes to the page only; the entry keeps its own numbering, which is what lets
// ActnNumeracaoManualExecute undo typed numbers.
void TFrmRegistroLivroE::MostraNumeracao(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo)
{
    TCamposComuns& k = ComunsDoTipo();
    k.Livro->setText(QString::number(p_Livro));
    k.Folha->setText(QString::number(p_Folha));
    k.FrenteVerso->SetTexto(Apara(p_FrenteVerso), 0);
    k.Termo->setText(QString::number(p_Termo));
}

// Returns a CODCLIENTE, or 0 when the search page has no participants or none with that role. If a
// role appears twice, the first row wins; for 21, it is the client of the first row whose
// PARTICIPACAO is 21.
int TFrmRegistroLivroE::ParticipanteConsulta(int p_Participacao)
{
    TDataSetMemoria& ds = CDSParticipantesConsulta;
    if (!ds.Ativo() || ds.Vazio())
        return 0;
    if (p_Participacao == 0) {
        // The row the clerk chose in the grid; its first one otherwise.
        const QModelIndex atual = cxGrdParticipantesConsulta->currentIndex();
        return ds.ValorEm(atual.isValid() ? atual.row() : 0, 2).toInt();
    }
    for (int i = 0; i < ds.QuantidadeRegistros(); ++i)
        if (ds.ValorEm(i, 3).toInt() == p_Participacao)
            return ds.ValorEm(i, 2).toInt();
    return 0;
}

// A new entry passes here twice: first to offer the kinds, then, after "Selecionar", to fill the
// chosen page. An edit goes straight to the second part with a freshly loaded entry.
void TFrmRegistroLivroE::Controller_Para_Tela()
{
    const bool inclusao = go_Operacao == opInclusao;
    const bool edicao = go_Operacao == opEdicao;
    if (inclusao && !gv_Selecionado) {
        // The first state of a new entry: its kind is still to be chosen.
        gvo_Objeto = TLivroECTR::NovoRegistro();
        // The object is created already in this first pass; the second one reuses it and only adds
        // the kind.
        AtualizaLblEdtCodigo();
        RdBtnLivroE->setChecked(true);
        cxRadioGroupTipo->setEnabled(true);
        cxButtonSelecionar->setEnabled(true);
        // All four tabs are shown but disabled, so nothing can be entered before the kind is
        // fixed.
        for (int i = 0; i < PgCntrlIdent->count(); ++i) {
            PgCntrlIdent->setTabVisible(i, true);
            PgCntrlIdent->setTabEnabled(i, false);
        }
        PgCntrlIdent->setCurrentWidget(TbShtLivroE);
        cxRadioGroupTipo->setFocus();
        // Leaves before the base class's own step, which runs only once a page has been filled.
        return;
    }
    if (edicao) {
        gvo_Objeto = TLivroECTR::CarregaObjeto(QString::number(CodigoGrade()));
        if (!gvo_Objeto)
            throw std::runtime_error("Registro não encontrado.");
        const int indice = IndiceTipo();
        // The radio button must follow the loaded kind before HabilitaPaginaDoTipo runs, as that
        // method takes the page from the button and not from the entry.
        GrupoTipo->button(indice)->setChecked(true);
        HabilitaPaginaDoTipo();
    } else {
        LivroE().TIPODOCUMENTO = TipoEscolhido();
    }
    // Taken only now because the edit branch replaces gvo_Objeto; a reference taken earlier would
    // point to the object that was discarded.
    const TLivroECTR& e = LivroE();
    AtualizaLblEdtCodigo();
    TCamposComuns& k = ComunsDoTipo();
    MostraNumeracao(e.LIVRO, e.FOLHA, e.FRENTEVERSO, e.ORDEM);
    k.Gratuito->setChecked(Apara(e.GRATUIDADE) == QLatin1String("S"));
    k.DataRegistro->DefineData(e.DATAREGISTRO);
    k.Emolumentos->setText(TEmolumentos_E_Taxas::TextoValor(e.EMOLUMENTOS, true));
    k.Observacao->setPlainText(e.OBSERVACAO);
    k.Modelo->MostraDados(TextoCodigo(e.CODMODELOLIVROE));
    const QString tipo = Apara(e.TIPODOCUMENTO);
    if (tipo == QLatin1String("E")) {
        MostraCodigoEdicao(*PnlPesquisaJuiz, "CODJUIZ", e.CODJUIZ, edicao);
        // -1 stands for no sentence type, both here and when the page is read back.
        QZ_ComboDinamico_TipoRegLivroE->SetTexto(QString::number(e.CODREGSENT > 0 ? e.CODREGSENT : -1), 0);
        QZ_TextEdit_NumeroAutos->setText(e.NUMEROAUTOS);
        QZ_DateEdit_DataSentenca->DefineData(e.DATASENTENCA);
        PnlPesquisaCliente->MostraDados(QString());
        QZ_ComboSelecao_Participacao->setCurrentIndex(-1);
    } else if (tipo == QLatin1String("N")) {
        MostraCodigoEdicao(*PnlPesquisaEscreventeNasc, "CODESCREVENTE", e.CODESCREVENTE, edicao);
        // The person isn't a field of the entry, so an edit takes the participant selected on the
        // search page, or its first one; a new entry starts with an empty panel.
        PnlPesquisaNomeNasc->MostraDados(TextoCodigo(edicao ? ParticipanteConsulta(0) : 0));
        MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeNasc, e.CODCIDADE);
        QZ_TextEdit_NumeroAutosNasc->setText(e.NUMEROAUTOS);
        QZ_DateEdit_DataSentencaNasc->DefineData(e.DATASENTENCA);
        QZ_DateEdit_DataNascimento->DefineData(e.DATADOCUMENTO);
        QZ_HoraEdit_HoraNascimento->setText(TextoHora(e));
        QZ_TextEdit_LocalNascimento->setText(e.NOMELOCAL);
        QZ_TextEdit_DeclaranteNasc->setText(e.DECLARANTE);
    } else if (tipo == QLatin1String("C")) {
        // A marriage keeps its celebrant in CODJUIZ, the same field that holds the judge of an "E"
        // entry.
        PnlPesquisaCelebrante->MostraDados(TextoCodigo(e.CODJUIZ));
        MostraCodigoEdicao(*PnlPesquisaEscreventeCasamento, "CODESCREVENTE", e.CODESCREVENTE, edicao);
        // Both spouses are found by role, so the order of the rows in the search page's
        // participants doesn't matter.
        PnlPesquisaNoivo->MostraDados(TextoCodigo(edicao ? ParticipanteConsulta(PARTICIPACAO_NOIVO) : 0));
        PnlPesquisaNoiva->MostraDados(TextoCodigo(edicao ? ParticipanteConsulta(PARTICIPACAO_NOIVA) : 0));
        MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeCasamento, e.CODCIDADE);
        QZ_DateEdit_DataCasamento->DefineData(e.DATADOCUMENTO);
        QZ_HoraEdit_HoraCasamento->setText(TextoHora(e));
        QZ_TextEdit_LocalCasamento->setText(e.NOMELOCAL);
        QZ_TextEdit_NovoNomeNoivo->setText(e.NOVONOMENOIVO);
        QZ_TextEdit_NovoNomeNoiva->setText(e.NOVONOMENOIVA);
        QZ_ComboSelecao_TipoCasamento->SetTexto(Apara(e.TIPOCASAMENTO), 0);
        QZ_ComboSelecao_RegimeBens->SetTexto(Apara(e.REGIMEBENS), 0);
    } else {
        // Only "O" is left for this branch; the other three kinds are tested above.
        MostraCodigoEdicao(*PnlPesquisaEscreventeObito, "CODESCREVENTE", e.CODESCREVENTE, edicao);
        PnlPesquisaNomeObito->MostraDados(TextoCodigo(edicao ? ParticipanteConsulta(0) : 0));
        MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeObito, e.CODCIDADE);
        MmCausaMorte->setPlainText(e.CAUSAMORTE);
        QZ_DateEdit_DataObito->DefineData(e.DATADOCUMENTO);
        QZ_HoraEdit_HoraObito->setText(TextoHora(e));
        QZ_TextEdit_LocalObito->setText(e.NOMELOCAL);
        QZ_TextEdit_Medico->setText(e.MEDICO);
        QZ_TextEdit_DeclaranteObito->setText(e.DECLARANTE);
        PnlPesquisaCemiterio->MostraDados(TextoCodigo(e.CODCEMITERIO));
        PnlPesquisaFuneraria->MostraDados(TextoCodigo(e.CODFUNERARIA));
        MmFilhos->setPlainText(e.RELACAODEFILHOS);
        QZ_ComboSelecao_DeixouBens->SetTexto(Apara(e.DEIXOUBENS), 2);
        QZ_ComboSelecao_DeixouTestamento->SetTexto(Apara(e.DEIXOUTESTAMENTO), 2);
        QZ_ComboSelecao_EraEleitor->SetTexto(Apara(e.ERAELEITOR), 2);
        QZ_ComboSelecao_DeixouFilhos->SetTexto(Apara(e.DEIXOUFILHOS), 2);
        PgCntrlObito->setCurrentIndex(0);
    }
    // A new entry asks for key 0, so that the participants of the entry opened before don't stay
    // in the pending dataset.
    CarregaParticipantes(inclusao ? 0 : e.CODLIVROE);
    if (edicao)
        k.Livro->setFocus();
    else if (tipo == QLatin1String("E"))
        QZ_ComboDinamico_TipoRegLivroE->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmRegistroLivroE::CarregaParticipantes(int p_CodLivroE)
{
    // Other methods read these columns by position: NOME is 0, PARTICIPACAO 3, CODCLIENTE 5 and
    // SEQUENCIA 7. Add new columns at the end, or change every ValorEm that reads this dataset.
    CDSParticipantes.DefineTextoComando(
        QStringLiteral("SELECT NOME, CPF, NOME_PARTICIPACAO, PARTICIPACAO, CODLIVROE, CODCLIENTE, CODCLIENTE_1, "
                       "SEQUENCIA FROM VW_CLIENTES_LIVROE WHERE CODLIVROE = ") +
        QString::number(p_CodLivroE));
    if (!CDSParticipantes.Servidor())
        DefineRemoteServerAuxiliar(nullptr);
    // With no server, or when the query can't be opened, a local dataset is created instead and no
    // message is shown here.
    if (!DMServer() || !DMServer()->Open_Dataset(CDSParticipantes))
        CDSParticipantes.CriaDataSet();
}

void TFrmRegistroLivroE::CDSConsultaAfterOpen(TDataSetMemoria& DataSet)
{
    TFrmRegistroCivil::CDSConsultaAfterOpen(DataSet);
    if (!m_CarregandoConsulta)
        CarregaParticipantesConsulta();
}

bool TFrmRegistroLivroE::CarregaConsulta(bool p_CarregaFiltro, const QString& p_CondicaoFiltro)
{
    // The FROM clause depends on the column and text of the filter, so it has to be set before the
    // base class runs the search.
    gv_SQLConsulta_From = TLivroECTR::FromDaPesquisa(ColunaDoFiltro(), TextoDoFiltro());
    // While the rows load and the page is cut, the cursor runs over them:
    // the participants follow the row the grid is left on, once.
    struct TCarregando {
        // Its destructor lowers the flag even if the search throws; otherwise the participants
        // would stop following the grid for good.
        bool& carregando;
        ~TCarregando() { carregando = false; }
    } carregando{m_CarregandoConsulta};
    m_CarregandoConsulta = true;
    const bool carregou = TFrmRegistroCivil::CarregaConsulta(p_CarregaFiltro, p_CondicaoFiltro);
    m_CarregandoConsulta = false;
    CarregaParticipantesConsulta();
    return carregou;
}

void TFrmRegistroLivroE::DSConsultaDataChange()
{
    // Without this test a search that passes over 200 rows could send 200 participant queries.
    if (m_CarregandoConsulta)
        return;
    CarregaParticipantesConsulta();
}

void TFrmRegistroLivroE::CarregaParticipantesConsulta()
{
    const int codigo = CodigoGrade();
    TDataSetMemoria& ds = CDSParticipantesConsulta;
    // A row without an entry or without a client gets an empty participants' grid and costs no
    // query.
    if (codigo <= 0 || InteiroGrade("CODCLIENTE") <= 0) {
        ds.CriaDataSet();
        return;
    }
    ds.DefineServidor(DMServer());
    ds.DefineNomeProvedor(QStringLiteral("DSPCONSULTA1"));
    // The column order here differs from the entry's own dataset: NOME 0, NOME_PARTICIPACAO 1,
    // CODCLIENTE 2, PARTICIPACAO 3. ParticipanteConsulta and the row's actions read by these
    // positions.
    ds.DefineTextoComando(
        QStringLiteral("SELECT NOME, NOME_PARTICIPACAO, CODCLIENTE, PARTICIPACAO FROM VW_CLIENTES_LIVROE WHERE "
                       "CODLIVROE = ") +
        QString::number(codigo));
    if (!DMServer() || !DMServer()->Open_Dataset(ds))
        ds.CriaDataSet();
}

bool TFrmRegistroLivroE::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    // The combo's loss of focus is only observed: the event still goes on to the base class, whose
    // answer is returned, so the combo handles it as usual.
    if (p_Objeto == QZ_ComboDinamico_TipoRegLivroE && p_Evento->type() == QEvent::FocusOut)
        QZ_ComboDinamico_TipoRegLivroEExit();
    return TFrmRegistroCivil::eventFilter(p_Objeto, p_Evento);
}

// Choosing a sentence type brings its model to the "Livro E" page, replacing the one shown. No
// type, a type not found or one without a model leaves the current model as it is.
void TFrmRegistroLivroE::QZ_ComboDinamico_TipoRegLivroEExit()
{
    if (!Editando())
        return;
    const int tipo = QZ_ComboDinamico_TipoRegLivroE->GetSigla().toInt();
    if (tipo <= 0)
        return;
    const auto t = TTipo_RegSentencaCTR::CarregaObjeto(QString::number(tipo));
    if (t && t->CODMODELOLIVROE > 0)
        Comuns[0].Modelo->MostraDados(QString::number(t->CODMODELOLIVROE));
}

// Adds a row to the pending dataset only; CopiaParticipantes carries it into the entry on the
// save. The client is checked first, then repetition, then the role.
void TFrmRegistroLivroE::cxButtonIncluirPartClick()
{
    const int codigo = CodigoPainel(*PnlPesquisaCliente);
    if (codigo <= 0) {
        ExibeMensagem(0, QStringLiteral("Escolha um participante (Cliente)."), MSG_INFORMACAO);
        return;
    }
    TDataSetMemoria& ds = CDSParticipantes;
    // The comparison is by client alone, so the same person can't be added a second time under
    // another role.
    for (int i = 0; i < ds.QuantidadeRegistros(); ++i)
        if (ds.ValorEm(i, 5).toInt() == codigo) {
            CaixaMensagemSistema(QStringLiteral("Participante já informado."), QStringLiteral("DUXOR"),
                                 MSG_INFORMACAO);
            return;
        }
    if (QZ_ComboSelecao_Participacao->currentIndex() < 0) {
        ExibeMensagem(0, QStringLiteral("Selecione a forma de participação."), MSG_INFORMACAO);
        QZ_ComboSelecao_Participacao->setFocus();
        return;
    }
    try {
        // Read before the row is opened, so a failing query leaves no half-filled participant
        // behind.
        auto cpf = DMClient()->GetClientDataSet(QStringLiteral("SELECT CPF FROM CLIENTE WHERE CODCLIENTE = ") +
                                                QString::number(codigo));
        ds.Adiciona();
        try {
            ds.CampoPorNome(QStringLiteral("CODCLIENTE")).DefineValor(codigo);
            ds.CampoPorNome(QStringLiteral("NOME")).DefineValor(PnlPesquisaCliente->PesquisaStaticText->text());
            ds.CampoPorNome(QStringLiteral("CPF"))
                .DefineValor(cpf && !cpf->Vazio() ? Apara(cpf->Campo(0).ComoTexto()) : QString());
            const QString texto = QZ_ComboSelecao_Participacao->currentText();
            // Only what follows the bar is kept as the role's name: an item "5 | Pai" is stored as
            // "Pai", and an item without a bar is kept whole. The code itself goes into
            // PARTICIPACAO.
            const int barra = texto.indexOf(QLatin1Char('|'));
            ds.CampoPorNome(QStringLiteral("NOME_PARTICIPACAO"))
                .DefineValor(Apara(barra >= 0 ? texto.mid(barra + 1) : texto));
            ds.CampoPorNome(QStringLiteral("PARTICIPACAO")).DefineValor(QZ_ComboSelecao_Participacao->GetSigla().toInt());
            // Each added row takes sequence 1; the rows still differ in CODCLIENTE, because
            // repeated clients were refused above.
            ds.CampoPorNome(QStringLiteral("SEQUENCIA")).DefineValor(1);
            ds.Grava();
        } catch (...) {
            // Drops the unfinished row, then passes the error on to the outer handler, which shows
            // it.
            ds.Cancela();
            throw;
        }
    } catch (const std::exception& erro) {
        CaixaMensagemSistema(QStringLiteral("Falha ao incluir Cliente.\rErro:") + QString::fromUtf8(erro.what()),
                             QStringLiteral("DUXOR"), MSG_ERRO);
        return;
    }
    // Only the client is cleared; the role stays selected, ready for another participant of the
    // same kind.
    PnlPesquisaCliente->MostraDados(QString());
    PnlPesquisaCliente->PesquisaComboEdit->setFocus();
}

void TFrmRegistroLivroE::cxButtonExcluirPartClick()
{
    TDataSetMemoria& ds = CDSParticipantes;
    if (!ds.Ativo() || ds.Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum participante selecionado para exclusão."), MSG_INFORMACAO);
        return;
    }
    const QModelIndex atual = cxGrdParticipantes->currentIndex();
    // Grid rows count from 0 and dataset records from 1, so grid row 2 is record 3. With no
    // current row in the grid, the record the dataset stands on is deleted.
    if (atual.isValid())
        ds.DefineNumeroRegistro(atual.row() + 1);
    // The row leaves the pending dataset only; its client and sequence remain among the deleted
    // rows, where CopiaParticipantes finds them when an edit is saved.
    ds.Exclui();
}

void TFrmRegistroLivroE::CopiaHora(const TQZ_HoraEdit& p_Hora)
{
    TLivroECTR& e = LivroE();
    const QString texto = Apara(TextoSemLiterais(p_Hora));
    const QTime hora = QTime::fromString(Apara(p_Hora.text()), QStringLiteral("hh:mm"));
    // An untouched mask leaves no digits, and an hour such as 25:00 doesn't parse; both are stored
    // as null without a message, while "14:30" is stored as typed. The null flag is set both ways
    // because an earlier attempt may have left it the other way.
    if (texto.isEmpty() || !hora.isValid()) {
        e.HORADOCUMENTO = TDateTime();
        e.HORADOCUMENTO_SET_NULL = true;
    } else {
        e.HORADOCUMENTO = TDateTime::DeHora(hora);
        e.HORADOCUMENTO_SET_NULL = false;
    }
}

// A participant is identified by the entry, the client and the sequence together. A failed
// deletion aborts the whole save.
void TFrmRegistroLivroE::ExcluiParticipante(int p_CodCliente, int p_Sequencia)
{
    TClienteLivroECTR p;
    p.CODLIVROE = LivroE().CODLIVROE;
    p.CODCLIENTE = p_CodCliente;
    p.SEQUENCIA = p_Sequencia;
    if (!TModel::Excluir(p))
        throw EAbortaSilencioso();
}

// Fills two things: the participants to be written with the entry, and the names for the act,
// which RegistroDoObjeto reads later. The names are gathered even when no participant needs
// writing.
void TFrmRegistroLivroE::CopiaParticipantes()
{
    TLivroECTR& e = LivroE();
    const bool edicao = go_Operacao == opEdicao;
    const QString tipo = Apara(e.TIPODOCUMENTO);
    TDataSetMemoria& ds = CDSParticipantes;
    // Both lists start empty, because a refused save can be tried again on the same object and
    // would otherwise add everyone twice.
    e.ClientLivroE.clear();
    m_PartesDoAto.clear();
    const auto nome = [](TPnlPesquisa& p) { return Apara(p.PesquisaStaticText->text()); };
    if (tipo == QLatin1String("O") || tipo == QLatin1String("N")) {
        TPnlPesquisa& painel = tipo == QLatin1String("O") ? *PnlPesquisaNomeObito : *PnlPesquisaNomeNasc;
        const int codigo = CodigoPainel(painel);
        m_PartesDoAto << nome(painel);
        if (codigo <= 0)
            return;
        bool presente = false;
        for (int i = 0; i < ds.QuantidadeRegistros(); ++i)
            presente = presente || ds.ValorEm(i, 5).toInt() == codigo;
        // In an edit, a person already stored needs neither deletion nor insertion.
        if (edicao && presente)
            return;
        const bool vazio = !ds.Ativo() || ds.Vazio();
        // The person was replaced, so the old row is deleted before the new one is added.
        if (edicao && !vazio)
            ExcluiParticipante(Inteiro(ds, "CODCLIENTE"), Inteiro(ds, "SEQUENCIA"));
        // A birth uses sequence 1. A death takes over the sequence of the row it replaces, so a
        // row stored with 3 stays 3, or uses 0 when there was none.
        const int sequencia =
            tipo == QLatin1String("N") ? 1 : (vazio ? 0 : Inteiro(ds, "SEQUENCIA"));
        e.AdicionaParticipante(codigo, tipo == QLatin1String("O") ? PARTICIPACAO_FALECIDO : PARTICIPACAO_REGISTRADO,
                               sequencia);
    } else if (tipo == QLatin1String("C")) {
        const int noivo = CodigoPainel(*PnlPesquisaNoivo), noiva = CodigoPainel(*PnlPesquisaNoiva);
        m_PartesDoAto << nome(*PnlPesquisaNoivo) << nome(*PnlPesquisaNoiva);
        if (noivo <= 0 || noiva <= 0)
            return;
        // In an edit both spouses are written again even if only one changed. The stored rows are
        // deleted first because sequences 1 and 2 are used again for the new ones.
        if (edicao)
            for (int i = 0; i < ds.QuantidadeRegistros(); ++i)
                ExcluiParticipante(ds.ValorEm(i, 5).toInt(), ds.ValorEm(i, 7).toInt());
        e.AdicionaParticipante(noivo, PARTICIPACAO_NOIVO, 1);
        e.AdicionaParticipante(noiva, PARTICIPACAO_NOIVA, 2);
    } else {
        for (int i = 0; i < ds.QuantidadeRegistros(); ++i)
            m_PartesDoAto << Apara(ds.ValorEm(i, 0).toString());
        // With no pending change the stored participants stay as they are and nothing is added to
        // the entry.
        if (!ds.TemAlteracoes())
            return;
        // Deletions come before insertions, so a client removed and then added again in the same
        // edit isn't inserted next to the old row.
        if (edicao)
            for (int i = 0; i < ds.QuantidadeExcluidos(); ++i)
                ExcluiParticipante(ds.ValorExcluido(i, QStringLiteral("CODCLIENTE")).toInt(),
                                   ds.ValorExcluido(i, QStringLiteral("SEQUENCIA")).toInt());
        // Only new or changed rows go into the entry: with three stored, one of them removed and
        // one added, the save carries one deletion and one participant.
        for (int i = 0; i < ds.QuantidadeRegistros(); ++i)
            if (ds.EstadoLinhaEm(i) != TDataSetMemoria::TEstadoLinha::Inalterada)
                e.AdicionaParticipante(ds.ValorEm(i, 5).toInt(), ds.ValorEm(i, 3).toInt(), ds.ValorEm(i, 7).toInt());
    }
}

// Checks the page, copies it into the entry and settles the registration act, in that order for
// births, marriages and deaths. A refusal or missing seal throws, so the save doesn't go on from
// here.
void TFrmRegistroLivroE::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    const bool inclusao = go_Operacao == opInclusao;
    if (inclusao && !gv_Selecionado)
        Recusa("Escolha o tipo de registro e clique em \"Selecionar\".");
    TLivroECTR& e = LivroE();
    // -1 marks an entry that has no key yet; an edit takes the key of the search row.
    e.CODLIVROE = inclusao ? -1 : CodigoGrade();
    e.TIPODOCUMENTO = TipoEscolhido();
    gv_RequerenteAtoSIG_EX = raOUTROS;
    const QString tipo = e.TIPODOCUMENTO;
    // Depends on TIPODOCUMENTO being set above, since it picks the common fields of that kind's
    // page.
    const TCamposComuns& k = ComunsDoTipo();
    // Run by every branch, and after the required names are checked in those that have them, so
    // such a refusal doesn't copy half a page.
    const auto comuns = [&] {
        e.LIVRO = k.Livro->GetValueAsInteger();
        e.FOLHA = k.Folha->GetValueAsInteger();
        e.FRENTEVERSO = k.FrenteVerso->GetSigla();
        e.ORDEM = k.Termo->GetValueAsInteger();
        e.GRATUIDADE = k.Gratuito->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        e.EMOLUMENTOS = k.Emolumentos->GetValueAsCurrency();
        e.CODMODELOLIVROE = CodigoPainel(*k.Modelo);
        e.DATAREGISTRO = k.DataRegistro->Data();
        e.OBSERVACAO = k.Observacao->toPlainText();
    };
    // Births, marriages and deaths share one fixed act code, while an "E" entry has its own chosen
    // below. The value kind is set from the free box only for a new entry.
    const auto atoRegistro = [&] {
        gv_CodAtoSIG_EX = 208;
        if (inclusao)
            gv_TipoValorAtoSIG_EX = e.GRATUIDADE == QLatin1String("S") ? tvaGratuito : tvaNormal;
    };
    if (tipo == QLatin1String("C")) {
        if (CodigoPainel(*PnlPesquisaNoivo) <= 0)
            Recusa("Informe o Noivo.");
        if (CodigoPainel(*PnlPesquisaNoiva) <= 0)
            Recusa("Informe a Noiva.");
        comuns();
        e.CODJUIZ = CodigoPainel(*PnlPesquisaCelebrante);
        e.DATADOCUMENTO = QZ_DateEdit_DataCasamento->Data();
        e.CODESCREVENTE = CodigoPainel(*PnlPesquisaEscreventeCasamento);
        CopiaHora(*QZ_HoraEdit_HoraCasamento);
        e.NOVONOMENOIVO = QZ_TextEdit_NovoNomeNoivo->text();
        e.NOVONOMENOIVA = QZ_TextEdit_NovoNomeNoiva->text();
        e.TIPOCASAMENTO = QZ_ComboSelecao_TipoCasamento->GetSigla();
        e.REGIMEBENS = QZ_ComboSelecao_RegimeBens->GetSigla();
        e.NOMELOCAL = QZ_TextEdit_LocalCasamento->text();
        e.CODCIDADE = CodigoPainel(*PnlPesquisaCidadeCasamento);
        atoRegistro();
    } else if (tipo == QLatin1String("O")) {
        if (CodigoPainel(*PnlPesquisaNomeObito) <= 0)
            Recusa("Informe o Nome.");
        comuns();
        e.CODESCREVENTE = CodigoPainel(*PnlPesquisaEscreventeObito);
        e.DATADOCUMENTO = QZ_DateEdit_DataObito->Data();
        CopiaHora(*QZ_HoraEdit_HoraObito);
        e.CAUSAMORTE = MmCausaMorte->toPlainText();
        e.NOMELOCAL = QZ_TextEdit_LocalObito->text();
        e.CODCIDADE = CodigoPainel(*PnlPesquisaCidadeObito);
        e.MEDICO = QZ_TextEdit_Medico->text();
        e.DECLARANTE = QZ_TextEdit_DeclaranteObito->text();
        e.CODCEMITERIO = CodigoPainel(*PnlPesquisaCemiterio);
        e.CODFUNERARIA = CodigoPainel(*PnlPesquisaFuneraria);
        e.DEIXOUBENS = QZ_ComboSelecao_DeixouBens->GetSigla();
        e.DEIXOUTESTAMENTO = QZ_ComboSelecao_DeixouTestamento->GetSigla();
        e.ERAELEITOR = QZ_ComboSelecao_EraEleitor->GetSigla();
        e.DEIXOUFILHOS = QZ_ComboSelecao_DeixouFilhos->GetSigla();
        e.RELACAODEFILHOS = MmFilhos->toPlainText();
        atoRegistro();
    } else if (tipo == QLatin1String("N")) {
        if (CodigoPainel(*PnlPesquisaNomeNasc) <= 0)
            Recusa("Informe o Nome.");
        comuns();
        e.CODESCREVENTE = CodigoPainel(*PnlPesquisaEscreventeNasc);
        e.NUMEROAUTOS = QZ_TextEdit_NumeroAutosNasc->text();
        e.DATASENTENCA = QZ_DateEdit_DataSentencaNasc->Data();
        e.DATADOCUMENTO = QZ_DateEdit_DataNascimento->Data();
        CopiaHora(*QZ_HoraEdit_HoraNascimento);
        e.NOMELOCAL = QZ_TextEdit_LocalNascimento->text();
        e.CODCIDADE = CodigoPainel(*PnlPesquisaCidadeNasc);
        e.DECLARANTE = QZ_TextEdit_DeclaranteNasc->text();
        atoRegistro();
    } else {
        comuns();
        const int regSent = QZ_ComboDinamico_TipoRegLivroE->GetSigla().toInt();
        // An empty choice reads as 0 and is stored as -1, the value the page shows as no sentence
        // type.
        e.CODREGSENT = regSent != 0 ? regSent : -1;
        e.NUMEROAUTOS = QZ_TextEdit_NumeroAutos->text();
        e.CODJUIZ = CodigoPainel(*PnlPesquisaJuiz);
        e.DATASENTENCA = QZ_DateEdit_DataSentenca->Data();
        // This page has no city or hour of its own: the city comes from the company's data and the
        // hour is stored as null.
        e.CODCIDADE = TInfoEmpresa::CodCidade;
        e.HORADOCUMENTO_SET_NULL = true;
        if (!CDSParticipantes.Ativo() || CDSParticipantes.Vazio())
            Recusa("Informe o Cliente Participante.");
        if (inclusao) {
            QString parte;
            TSelo_Controller selo;
            gv_CodAtoSIG_EX = selo.RetornaCodigoAto(
                TGrupoAtos::RegistroLivroE, e.GRATUIDADE == QLatin1String("S") ? tvaGratuito : tvaNormal,
                gv_TipoValorAtoSIG_EX, gv_RequerenteAtoSIG_EX, parte, nullptr, QStringLiteral("N"), true, 0, 0, 0,
                QString());
            // A negative code ends the save without a message. Zero is let through, and
            // RegistroDoObjeto then marks the entry as having no act.
            if (gv_CodAtoSIG_EX < 0)
                throw EAbortaSilencioso();
        }
    }
    // Runs after the key and the kind are set, since the deletions need CODLIVROE and the kind
    // decides which participants are read.
    CopiaParticipantes();
    // Only a new entry with an act needs a seal: type "NOR" for the normal value and "IGB" for any
    // other. The test comes before anything is saved, so no entry is written without one.
    if (inclusao && gv_CodAtoSIG_EX > 0 &&
        !TCartorio::TemSeloDisponivel(gv_TipoValorAtoSIG_EX != tvaNormal ? QStringLiteral("IGB")
                                                                         : QStringLiteral("NOR")))
        throw EAbortaSilencioso();
}

// Valid only after Tela_Para_Controller, which leaves the act's code, value kind, requester and
// party names in the form. The first party gives the name; with no parties it is empty.
TFrmRegistroCivil::TRegistroDoObjeto TFrmRegistroLivroE::RegistroDoObjeto() const
{
    const TLivroECTR& e = LivroE();
    TRegistroDoObjeto r{&TLivroECTR::Especie(), {e.DATAREGISTRO, 1, e.LIVRO, e.FOLHA, e.ORDEM},
                        m_PartesDoAto.isEmpty() ? QString() : m_PartesDoAto.first()};
    r.Ato.CodigoAto = gv_CodAtoSIG_EX;
    r.Ato.TipoValor = gv_TipoValorAtoSIG_EX;
    r.Ato.Requerente = gv_RequerenteAtoSIG_EX;
    r.Ato.Partes = m_PartesDoAto;
    r.SemAto = gv_CodAtoSIG_EX <= 0;
    return r;
}

void TFrmRegistroLivroE::DefineMatriculaDoObjeto(const QString& p_Matricula) { LivroE().MATRICULA = p_Matricula; }

void TFrmRegistroLivroE::ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar)
{
    TFrmCadastro::ExecutaMetodoAposGravar(p_OperacaoAoGravar);
    // An entry saved without an act is reported as an edit, even when it is new, so it doesn't
    // follow the path of a new registration with an act.
    RegistroGravado(gv_CodAtoSIG_EX > 0 ? p_OperacaoAoGravar : opEdicao);
    // Marks the pending participants as stored; without it the next save would take the same rows
    // for changes and send them again.
    CDSParticipantes.ConfirmaAlteracoes();
}

void TFrmRegistroLivroE::ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet)
{
    // The numbering of all four pages is locked at every page change, because the page left behind
    // may belong to another kind than the one shown next.
    for (TCamposComuns& k : Comuns)
        k.GrpBxLivro->setEnabled(false);
    TFrmCadastro::ExibePagina(p_Pagina, p_TabSheet);
    {
        // Signals are blocked so that clearing the action doesn't start
        // ActnNumeracaoManualExecute, which would rewrite the numbering on the page.
        const QSignalBlocker bloqueio(ActnNumeracaoManual);
        ActnNumeracaoManual->setChecked(false);
    }
    EstadoAcoesPagina();
}

// The reduced second copy follows the search page and manual numbering the data page, so this has
// to run after the current page has changed.
void TFrmRegistroLivroE::EstadoAcoesPagina()
{
    EstadoAcoesRegistro(PgCntrlCadastro->currentWidget() == TbShtConsulta, {Actn2ViaCertidaoReduzida});
    AcoesRegistroCivil::HabilitaAcoesPagina(m_DireitosAcoes, Criado(), {ActnNumeracaoManual},
                                            PgCntrlCadastro->currentWidget() == TbShtDados);
}

// Ticking the action opens the numbering for typing. Unticking closes it and puts back the entry's
// numbers: with book 3 stored and 4 typed, the page returns to 3.
void TFrmRegistroLivroE::ActnNumeracaoManualExecute()
{
    const bool manual = ActnNumeracaoManual->isChecked();
    ComunsDoTipo().GrpBxLivro->setEnabled(manual);
    if (manual || !gvo_Objeto)
        return;
    const TLivroECTR& e = LivroE();
    MostraNumeracao(e.LIVRO, e.FOLHA, e.FRENTEVERSO, e.ORDEM);
}

// Reads the page and not the entry, so numbers typed by hand count before they are saved.
void TFrmRegistroLivroE::NumeracaoDaTela(int& p_Livro, int& p_Termo) const
{
    const TCamposComuns& k = ComunsDoTipo();
    p_Livro = k.Livro->GetValueAsInteger();
    p_Termo = k.Termo->GetValueAsInteger();
}

int TFrmRegistroLivroE::LocalidadeDoObjeto() const { return 1; }

// The numbering goes to the entry as well as to the page; on the page alone, it would be lost as
// soon as manual numbering was unticked and the entry's numbers were shown again.
void TFrmRegistroLivroE::MostraNumeracaoTomada(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo)
{
    TLivroECTR& e = LivroE();
    e.LIVRO = p_Livro;
    e.FOLHA = p_Folha;
    e.FRENTEVERSO = p_FrenteVerso;
    e.ORDEM = p_Termo;
    MostraNumeracao(p_Livro, p_Folha, p_FrenteVerso, p_Termo);
}
