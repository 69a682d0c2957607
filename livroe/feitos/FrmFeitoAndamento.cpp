/*
 * Shows and edits the progress entries of a single case. The opener leaves the case's key and
 * status in a string holder; FormShow reads them, and the key then limits the query and is written
 * into each saved entry. Controller_Para_Tela loads or creates the entry and fills the controls,
 * and Tela_Para_Controller copies the controls back into it. Both work on gvo_Objeto, which the
 * base form and this class share.
 */
#include "livroe/feitos/FrmFeitoAndamento.h"

#include "core/base/Texto.h"
#include "core/data/RelogioPrograma.h"
#include "core/widgets/RegistroFormularios.h"
#include "livroe/feitos/Feito_AndamentoCTR.h"
#include "shell/controls/ComboDinamico.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/ListasNomeadas.h"
#include "shell/forms/PnlPesquisa.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int COR_CABECALHO = 10060288;

}  // namespace

TFrmFeitoAndamento::TFrmFeitoAndamento(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmFeitoAndamento"));
    setWindowTitle(QStringLiteral("Feitos - Andamento"));
    QWidget* fundo = ScrlBxFundoTela->widget();

    QZ_DateEdit_Data = new TQZ_DateEdit(fundo);
    QZ_DateEdit_Data->setObjectName(QStringLiteral("QZ_DateEdit_Data"));
    QZ_DateEdit_Data->QZ_Label()->setText(QStringLiteral(" Data *"));

    PnlPesquisaEscreve = new TPnlPesquisa(fundo);
    PnlPesquisaEscreve->setObjectName(QStringLiteral("PnlPesquisaEscreve"));
    PnlPesquisaEscreve->DefineObrigatorio(Sim);

    QZ_ComboDinamico_Situacao = new TQZComboDinamico(fundo);
    QZ_ComboDinamico_Situacao->setObjectName(QStringLiteral("QZ_ComboDinamico_Situacao"));
    QZ_ComboDinamico_Situacao->QZ_Label()->setText(QStringLiteral(" Situação *"));
    // Room for a whole description of 30 capitals.
    QZ_ComboDinamico_Situacao->setMinimumWidth(QZ_ComboDinamico_Situacao->fontMetrics().horizontalAdvance(QString(34, QLatin1Char('M'))));

    QZ_TextEdit_Historico = new TQZ_TextEdit(fundo);
    QZ_TextEdit_Historico->setObjectName(QStringLiteral("QZ_TextEdit_Historico"));
    QZ_TextEdit_Historico->DefineCharCase(ecUpperCase);
    // The same 250 characters that the HISTORICO column is mapped with; change both together.
    QZ_TextEdit_Historico->setMaxLength(250);
    QZ_TextEdit_Historico->QZ_Label()->setText(QStringLiteral(" Histórico*"));

    auto* grade = new QGridLayout;
    grade->setColumnMinimumWidth(0, 110);
    grade->setColumnStretch(2, 1);
    grade->addWidget(QZ_DateEdit_Data, 0, 1);
    grade->addWidget(PnlPesquisaEscreve, 1, 1, 1, 2);
    grade->addWidget(QZ_ComboDinamico_Situacao, 2, 1);
    grade->addWidget(QZ_TextEdit_Historico, 3, 1, 1, 2);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(grade);
    coluna->addStretch(1);

    // Carries the opener's parameters. It has to be filled before the form is shown, because
    // FormShow is where its "NOVO" item is read.
    JvMultiStringHolder_Acao = new TMultiStrHolder(QStringLiteral("JvMultiStringHolder_Acao"), this);
    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Feitos - Andamento"));
}

void TFrmFeitoAndamento::Registra()
{
    RegistraClasseFormulario<TFrmFeitoAndamento>(QStringLiteral("TFrmFeitoAndamento"));
}

// The cast holds because this class puts nothing but a TFeito_AndamentoCTR into gvo_Objeto. It
// needs FormCreate to have run, and a reference taken earlier is no longer valid once
// Controller_Para_Tela has replaced the object.
TFeito_AndamentoCTR& TFrmFeitoAndamento::Andamento() const
{
    return static_cast<TFeito_AndamentoCTR&>(*gvo_Objeto);
}

void TFrmFeitoAndamento::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    gvo_Objeto = std::make_unique<TFeito_AndamentoCTR>();
    ConfiguraConsultaF7(*PnlPesquisaEscreve, TiposConsulta::ESCREVENTES);
    PnlPesquisaEscreve->DefineCaption(QStringLiteral(" Colaborador"));
    CarregaComboDinamico(*QZ_ComboDinamico_Situacao, 0, nullptr, false,
                         QStringLiteral("SELECT CODFEI_SIT, DESCRICAO FROM FEITO_SITUACAO WHERE (STATUS = 'A') "
                                        "ORDER BY DESCRICAO"),
                         true);
}

void TFrmFeitoAndamento::FormShow(QObject* Sender)
{
    const TMultiStrHolder::TItem* novo =
        JvMultiStringHolder_Acao->Quantidade() > 0 ? JvMultiStringHolder_Acao->ItemPorNome(QStringLiteral("NOVO"))
                                                   : nullptr;
    if (novo) {
        // A line the opener did not supply reads as empty, which gives case 0 and leaves the right
        // to include as it was.
        const auto valor = [novo](int p_Linha) {
            return p_Linha < novo->linhas.size() ? TMultiStrHolder::ChaveValor(novo->linhas.at(p_Linha)).second
                                                 : QString();
        };
        const QString codigo = valor(0);
        m_CodFeito = SomenteNumeros(codigo) && !codigo.isEmpty() ? codigo.toInt() : 0;
        // A finished case takes no new progress.
        gv_bEstadoIncluir_UserControl = gv_bEstadoIncluir_UserControl && !valor(1).startsWith(QLatin1Char('F'));
    }
    TFrmCadastro::FormShow(Sender);
    if (JvMultiStringHolder_Acao->Quantidade() > 0)
        Muda_Cor(COR_CABECALHO, true);
    // The list is filled at once only for a known case; without one no search is started here.
    if (novo && m_CodFeito > 0)
        LocalizaRegistros(false);
}

// The base goes first and the fixed condition is written after it, so that it is not overwritten.
// For case 15 it reads " WHERE CODFEITO = 15"; with no case, nothing is added.
void TFrmFeitoAndamento::CarregaVariaveisSQL()
{
    TFrmCadastro::CarregaVariaveisSQL();
    if (m_CodFeito > 0)
        gv_SQLConsulta_WhereFixo = QStringLiteral(" WHERE CODFEITO = ") + QString::number(m_CodFeito);
}

void TFrmFeitoAndamento::AtualizaLblEdtCodigo() { LblEdtCodigo->setText(QString::number(Andamento().CODFEI_ANDA)); }

// Gives 0 when the list is closed, is empty or lacks the key column, so callers need no check of
// their own before asking.
int TFrmFeitoAndamento::ChaveSelecionada()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("CODFEI_ANDA"));
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoInteiro() : 0;
}

void TFrmFeitoAndamento::Controller_Para_Tela()
{
    // An edit reads the entry again from its key instead of using the row in the list; any other
    // operation starts from a new entry.
    if (go_Operacao == opEdicao)
        gvo_Objeto = TFeito_AndamentoCTR::CarregaObjeto(QString::number(ChaveSelecionada()));
    else
        gvo_Objeto = TFeito_AndamentoCTR::NovoRegistro();
    const TFeito_AndamentoCTR& a = Andamento();
    AtualizaLblEdtCodigo();
    // A clerk code of 0 is shown as an empty field, not as the number 0.
    PnlPesquisaEscreve->MostraDados(a.CODESCREVENTE > 0 ? QString::number(a.CODESCREVENTE) : QString());
    QZ_DateEdit_Data->DefineData(a.DATA);
    QZ_TextEdit_Historico->setText(Apara(a.HISTORICO));
    QZ_ComboDinamico_Situacao->SetTexto(QString::number(a.CODFEI_SIT), 0);
    QZ_ComboDinamico_Situacao->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

// The clerk, date, situation and note come from the controls, while the key, time and case do not.
// On an edit HORA is not touched here, so the entry keeps the time it was first recorded at.
void TFrmFeitoAndamento::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TFeito_AndamentoCTR& a = Andamento();
    if (go_Operacao == opInclusao) {
        // Drops the provisional number shown on the screen. -1 passes PodeGravar, which refuses
        // only 0, and DefineGeneratorFinal then replaces it because it is not positive.
        a.CODFEI_ANDA = -1;
        // Recorded at the office's time, as the program's clock gives it.
        a.HORA = TDateTime::DeHora(RelogioPrograma::Agora().time());
    } else {
        a.CODFEI_ANDA = ChaveSelecionada();
    }
    const QString escrevente = Apara(PnlPesquisaEscreve->PesquisaComboEdit->text());
    // An empty clerk is left 0, which the required-field check refuses.
    a.CODESCREVENTE = SomenteNumeros(escrevente) && !escrevente.isEmpty() ? escrevente.toInt() : 0;
    a.DATA = QZ_DateEdit_Data->Data();
    const QString situacao = QZ_ComboDinamico_Situacao->GetCodigo();
    // A code that is not a number becomes 0, and like the -1 of the choose line it ends up in
    // PodeGravar's list of missing columns.
    a.CODFEI_SIT = situacao.toInt();
    a.HISTORICO = QZ_TextEdit_Historico->text();
    // No control shows the case, so it comes from the opener's key; a 0 is listed as missing by
    // PodeGravar.
    a.CODFEITO = m_CodFeito;
}

// Runs the case's whole search again whatever the operation was, so the list shows the entry in
// its place by date and time.
bool TFrmFeitoAndamento::CarregaConsultaDoRegistro(TOperacao)
{
    LocalizaRegistros(false);
    return true;
}

// The listing is asked for by its class name as text, so a misspelling is not caught when
// compiling.
void TFrmFeitoAndamento::GeraListagem() { CriaListagemNoPainel(QStringLiteral("TfrmFRPreviewRelFeitoAndamento")); }
