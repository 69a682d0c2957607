// The ticket side of the service desk: the queue buttons, calling, serving,
// finishing and releasing tickets, and the waiting list.
#include "acts/atendimento/FrmAtendimento.h"

#include "acts/caixa/InfoCaixa.h"
#include "acts/protocolo/FrmProtocoloEntrega.h"
#include "acts/senhas/Atend_SenhaCTR.h"
#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/Model.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/PnlPesquisa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

// The reserved support and administrator accounts.
constexpr int PRIMEIRO_USUARIO_RESERVADO = 999999998;

// Asked by BtBtnChamarSenhaClick when charges or receipts were changed, as going on discards those
// changes.
const QString ABANDONAR = QStringLiteral(
    "Deseja abandonar este atendimento?\r\n\r\n(as alterações efetuadas não serão gravadas)");

void InformaSenha(const QString& p_Texto, int p_IntervaloMs = 0)
{
    ExibeMensagem(0, p_Texto, MSG_INFORMACAO, QString(), QString(), p_IntervaloMs);
}

// Accepts A to Z and the accented capitals listed, after converting to upper case: "ç" passes as
// "Ç", while a digit or a sign does not.
bool EhLetraDeSenha(QChar c)
{
    static const QString acentuadas = QStringLiteral("ÁÉÍÓÚÀÂÊÔÄÏÜÃÕÑÇ");
    const QChar m = c.toUpper();
    return (m >= QLatin1Char('A') && m <= QLatin1Char('Z')) || acentuadas.contains(m);
}

// Splits a typed ticket: a first letter is its prefix, then up to five
// digits (0 when they are no number).
void SeparaSenha(const QString& p_Texto, QString& p_Sigla, int& p_Numero)
{
    const QString t = p_Texto.trimmed();
    p_Sigla.clear();
    // "a12" gives prefix "A" and number 12. Without a leading letter the prefix stays empty and up
    // to six characters are read, so "123456" gives 123456.
    QString numero = t.left(6);
    if (!t.isEmpty() && EhLetraDeSenha(t.at(0))) {
        p_Sigla = t.left(1).toUpper();
        numero = t.mid(1, 5);
    }
    bool ok = false;
    p_Numero = numero.trimmed().toInt(&ok);
    if (!ok)
        p_Numero = 0;
}

// The queue's day: the server's date the program holds, or the program's
// clock before it has one.
TDateTime HojeServidor()
{
    // The time is dropped, because the queue is looked up by whole days.
    const TDateTime data = DataServidor::Valor();
    return (data.Vazia() ? TDateTime::Hoje() : data).ParteData();
}

}  // namespace

QList<QPushButton*> TFrmAtendimento::BotoesAtendimento() const
{
    return m_Botoes;
}

// Refreshes the queue buttons on request. The panel stays disabled until the rebuild ends.
void TFrmAtendimento::BtBtnAtualizaFilaClick()
{
    BtBtnAtualizaFila->setEnabled(false);
    PnlBotoesAtendimento->setEnabled(false);
    // Lets the disabled state be painted before the query blocks the window. User input is left
    // out, so a second click can't start another refresh from inside this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The destructor enables the controls on every way out, including an exception from the
    // rebuild.
    struct TReabilita {
        TFrmAtendimento* f;
        ~TReabilita()
        {
            f->BtBtnAtualizaFila->setEnabled(true);
            f->PnlBotoesAtendimento->setEnabled(true);
        }
    } reabilita{this};
    MontaBotoesAtendimento();
}

// Rebuilds the queue buttons from the database for this terminal. The old buttons go first, so
// without a connection or a result the area is left empty and not showing outdated totals.
void TFrmAtendimento::MontaBotoesAtendimento()
{
    ScrlBxFundoTelaBotoes->setEnabled(false);
    struct TReabilita {
        QWidget* w;
        ~TReabilita() { w->setEnabled(true); }
    } reabilita{ScrlBxFundoTelaBotoes};
    RemoveBotoesAtendimento();
    ScrlBxFundoTelaBotoes->repaint();
    TDMClient* cliente = DMClient();
    if (!cliente)
        return;
    auto cds = cliente->GetClientDataSet(
        QStringLiteral("SELECT TITULO, SIGLA, TOTAL, QTDE_PREFERENCIAL FROM SP_BOTOES_ATENDIMENTO(") +
        QString::number(TCartorio::CodTerminalAtendimento) + QLatin1Char(')'));
    if (!cds)
        return;
    int i = 0;
    for (cds->Primeiro(); !cds->Fim(); cds->Proximo()) {
        // A queue with prefix A, title Registro and 3 waiting reads "A - Registro   ( 3 )". The
        // prefix must stay first, since BotaoAtendimentoClick reads it back from the text.
        const QString caption = cds->CampoPorNome(QStringLiteral("SIGLA")).ComoTexto().trimmed() +
                                QStringLiteral(" - ") + cds->CampoPorNome(QStringLiteral("TITULO")).ComoTexto().trimmed() +
                                QStringLiteral("   ( ") +
                                QString::number(cds->CampoPorNome(QStringLiteral("TOTAL")).ComoInteiro()) +
                                QStringLiteral(" )");
        CriaBotaoAtendimento(caption, ++i, cds->CampoPorNome(QStringLiteral("QTDE_PREFERENCIAL")).ComoInteiro());
    }
}

// Destroys the buttons at once, so a pointer to one must not be used after a rebuild.
void TFrmAtendimento::RemoveBotoesAtendimento()
{
    for (QPushButton* b : std::as_const(m_Botoes))
        delete b;
    m_Botoes.clear();
}

void TFrmAtendimento::CriaBotaoAtendimento(const QString& p_Caption, int p_Posicao, int p_QtdePreferencial)
{
    auto* b = new QPushButton(ScrlBxFundoTelaBotoes->widget());
    b->setObjectName(QStringLiteral("BtnSenha%1").arg(p_Posicao));
    b->hide();
    // The "&" turns the prefix letter into the button's Alt shortcut. It also shifts the caption
    // by one character, which BotaoAtendimentoClick allows for.
    b->setText(QStringLiteral("&") + p_Caption);
    b->setFixedSize(260, 43);
    b->setFont(QFont(QStringLiteral("ARIAL"), 8, QFont::Bold));
    b->setToolTip(p_QtdePreferencial <= 0
                      ? QStringLiteral("Nenhum Preferencial para este atendimento")
                      : QStringLiteral("Preferencial aguardando para este atendimento = ") +
                            QString::number(p_QtdePreferencial));
    // Three columns of five; the third grows as far as it needs.
    const int coluna = p_Posicao <= 5 ? 0 : (p_Posicao <= 10 ? 1 : 2);
    // Position 7 falls in the second column, whose first position is 6: its top is (7 - 6) * 58 +
    // 10 = 68 and its left 25 + 300 = 325.
    const int primeiro = coluna * 5 + 1;
    const int topo = (p_Posicao - primeiro) * 58 + 10;
    b->move(25 + coluna * 300, topo);
    // The background grows so the scroll area can reach the button: position 16 has its top at 300
    // and needs a height of 358.
    if (QWidget* fundo = ScrlBxFundoTelaBotoes->widget(); topo + 58 > fundo->minimumHeight())
        fundo->setMinimumHeight(topo + 58);
    b->show();
    connect(b, &QPushButton::clicked, this, [this, b] { BotaoAtendimentoClick(b); });
    m_Botoes << b;
}

// Starts the call of the next ticket in the button's queue, unless an earlier ticket of this
// terminal still holds the clerk back.
void TFrmAtendimento::BotaoAtendimentoClick(QPushButton* p_Botao)
{
    if (TUsuarioLogado::UCIdUser >= PRIMEIRO_USUARIO_RESERVADO) {
        InformaSenha(QStringLiteral("Usuário QUORVANTE/ADMINISTRADOR não pode efetuar esta operação."), 5000);
        return;
    }
    // Skips the "&" and takes one character, the prefix. It is copied here because the calls below
    // can rebuild the buttons and destroy p_Botao.
    const QString sigla = p_Botao->text().mid(1, 1);
    // The last called ticket is checked before those without charges. VerificaSenhaChamada may
    // itself call the next ticket and then returns true, so it is not called twice.
    if (!VerificaSenhaChamada(true, sigla) && !SenhasSemLancamento(true))
        ChamaProximaSenha(sigla);
}

// Counts in the database, so charges added on screen but not yet saved are not included. Without a
// connection or an answer the result is 0, which callers treat as a ticket without charges.
int TFrmAtendimento::QuantidadeLancamentosGravados(int p_CodSenha) const
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return 0;
    auto cds = cliente->GetClientDataSet(QStringLiteral("SELECT COUNT(*) AS QTDE FROM ATEND_LANCAMENTO WHERE CODATEND_SENHA = ") +
                                         QString::number(p_CodSenha));
    return cds && !cds->Vazio() ? (cds->Primeiro(), cds->Campo(0).ComoInteiro()) : 0;
}

// Puts the last ticket called at this terminal back on screen and into gv_CodSenha. It returns
// true whenever there was one, whatever the clerk answers. With p_Perguntar it also deals with
// that ticket before another is called.
bool TFrmAtendimento::VerificaSenhaChamada(bool p_Perguntar, const QString& p_Sigla)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return false;
    const QString ultima = cliente->UltimaSenhaChamadaNesteTerminal(TCartorio::CodTerminalAtendimento, HojeServidor());
    if (ultima.isEmpty())
        return false;
    // The parts are prefix, number and suffix: "A#12#" becomes "A-12", or "12" in manual mode,
    // which shows no prefix. A missing part reads as empty text.
    const QStringList partes = ultima.split(QLatin1Char('#'));
    const QString sigla = partes.value(0).trimmed();
    const QString numero = partes.value(1).trimmed();
    const QString sufixo = partes.value(2);
    LblSenha->setText(ModoManual() ? numero + sufixo : sigla + QStringLiteral("-") + numero + sufixo);
    DefineSenhaEmAtendimento(LblSenha->text());
    gv_CodSenha = gvo_InfoCaixa->BuscaSenhaLivre(sigla, numero.toInt(), gvo_InfoCaixa->DataAbertura(),
                                                 TCartorio::TipoSenha, true, 0, true);
    if (p_Perguntar) {
        // A ticket with saved charges may be finished with status "C" to make way for the next
        // one. One without charges blocks the call.
        if (QuantidadeLancamentosGravados(gv_CodSenha) > 0) {
            if (ExibeMensagem(0,
                              QStringLiteral("Você estava atendendo a senha: ") + LblSenha->text() +
                                  QStringLiteral("\r\n") + QStringLiteral("Deseja chamar outra senha?"),
                              MSG_INFORMACAO | MSG_SIM_NAO) == RESP_SIM &&
                TAtend_SenhaCTR::AtualizaStatusSenha(gv_CodSenha, QStringLiteral("C"))) {
                LblSenha->clear();
                DefineSenhaEmAtendimento(QString());
                // The finished ticket is off the screen by now, but others called here may still
                // lack charges, so they are asked about before p_Sigla's queue is called.
                if (!SenhasSemLancamento(true))
                    ChamaProximaSenha(p_Sigla);
            }
        } else {
            InformaSenha(QStringLiteral("Operação não permitida.\r\nA última senha chamada (") + LblSenha->text() +
                    QStringLiteral(")") + QStringLiteral("\r\n") + QStringLiteral("não possui lançamentos."));
        }
    }
    return true;
}

// Looks for today's tickets in service at this terminal without a single charge. True means that
// no other ticket should be called: some were found and, when asked, the clerk did not answer yes.
bool TFrmAtendimento::SenhasSemLancamento(bool p_Perguntar)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return false;
    // The left join gives a ticket without charges an empty CODATEND_LANC, and the last condition
    // keeps just those.
    auto cds = cliente->GetClientDataSet(
        QStringLiteral("SELECT A.SIGLA_SENHA, A.NUMERO_SENHA, A.PREFERENCIAL FROM ATEND_SENHA A LEFT JOIN "
                       "ATEND_LANCAMENTO L ON (A.CODATEND_SENHA = L.CODATEND_SENHA) WHERE (A.DATA_SENHA = ") +
        QuotedStr(FormataDataSQL(QStringLiteral("/"), HojeServidor())) +
        QStringLiteral(") AND (A.STATUS = 'E') AND (A.CODATEND_TERM = ") +
        QString::number(TCartorio::CodTerminalAtendimento) + QStringLiteral(") AND (L.CODATEND_LANC IS NULL)"));
    if (!cds || cds->Vazio())
        return false;
    QString lista;
    // In PREFERENCIAL the value 0 is the one that marks a preferential ticket, so 0 adds the word
    // to the list.
    for (cds->Primeiro(); !cds->Fim(); cds->Proximo())
        lista += cds->Campo(0).ComoTexto().trimmed() + QStringLiteral("-") + cds->Campo(1).ComoTexto().trimmed() +
                 QStringLiteral(" ") + (cds->Campo(2).ComoInteiro() == 0 ? QStringLiteral("Preferencial") : QString()) +
                 QStringLiteral("\r\n");
    if (!p_Perguntar)
        return true;
    // The question is whether to go on, so a yes returns false and lets the call proceed. The
    // second button is the default, which keeps a hasty Enter from skipping the warning.
    return ExibeMensagem(0,
                         QStringLiteral("As seguintes senhas foram chamadas no seu terminal\r\ne não foram feitos "
                                        "lançamentos:\r\n\r\n") +
                             lista + QStringLiteral("\r\n\r\n") + QStringLiteral("Deseja chamar outra senha assim mesmo?"),
                         MSG_PERGUNTA | MSG_SIM_NAO, QString(), QString(), 0, QStringList(),
                         MSG_BOTAO_PADRAO_2) != RESP_SIM;
}

// Calls the next ticket of the queue and shows it as the one in service. When none is returned the
// screen stays as it was.
void TFrmAtendimento::ChamaProximaSenha(const QString& p_Sigla)
{
    const QString chamada = TAtend_SenhaCTR::ChamaSenha(p_Sigla, TCartorio::CodTerminalAtendimento);
    if (chamada.isEmpty())
        return;
    LblSenha->setText(chamada);
    DefineSenhaEmAtendimento(chamada);
    ZeraContadores(true);
    BtBtnAtender->setEnabled(true);
    BitBtnFinalizar->setEnabled(true);
    // The call takes a ticket out of the queue, so the totals on the buttons are read again. This
    // replaces the button that was clicked.
    MontaBotoesAtendimento();
}

// Finds the key of the last ticket called at this terminal, or 0 when there is none. It also
// resets the counters and shows that ticket as in service, but leaves gv_CodSenha to the caller.
int TFrmAtendimento::SenhaDaUltimaChamada()
{
    TDMClient* cliente = DMClient();
    const QString ultima =
        cliente ? cliente->UltimaSenhaChamadaNesteTerminal(TCartorio::CodTerminalAtendimento, HojeServidor()) : QString();
    if (ultima.isEmpty())
        return 0;
    const QStringList partes = ultima.split(QLatin1Char('#'));
    ZeraContadores(true);
    const QString sigla = partes.value(0).trimmed(), numero = partes.value(1).trimmed();
    DefineSenhaEmAtendimento(ModoManual() ? numero + partes.value(2) : sigla + QStringLiteral("-") + numero + partes.value(2));
    return gvo_InfoCaixa->BuscaSenhaLivre(sigla, numero.toInt(), gvo_InfoCaixa->DataAbertura(), TCartorio::TipoSenha,
                                          true, 0, true);
}

// Puts the called ticket in service, with status "E". The key is looked up from the terminal's
// last call and not read from the label, which serves just to tell whether a ticket was called.
void TFrmAtendimento::BtBtnAtenderClick()
{
    if (LblSenha->text().isEmpty()) {
        DefineSenhaEmAtendimento(QString());
        ZeraContadores(false);
        CaixaMensagemSistema(QStringLiteral("Nenhuma senha chamada para atendimento."), QStringLiteral("DUXOR"),
                             MSG_INFORMACAO);
        return;
    }
    const int codigo = SenhaDaUltimaChamada();
    TAtend_SenhaCTR::AtualizaStatusSenha(codigo, QStringLiteral("E"));
    // The clerk goes on in other screens with the ticket in service; F8 brings the desk back.
    close();
}

// Finishes the ticket in service with status "C". It needs at least one saved charge, and the
// screen is cleared only after the status change succeeds.
void TFrmAtendimento::BitBtnFinalizarClick()
{
    if (LblSenha->text().isEmpty()) {
        ZeraContadores(false);
        DefineSenhaEmAtendimento(QString());
        InformaSenha(QStringLiteral("Nenhuma senha em atendimento."));
        return;
    }
    gv_CodSenha = SenhaDaUltimaChamada();
    if (QuantidadeLancamentosGravados(gv_CodSenha) == 0) {
        InformaSenha(QStringLiteral("Operação não permitida.\r\nSenha não possui lancamentos."));
        return;
    }
    if (!TAtend_SenhaCTR::AtualizaStatusSenha(gv_CodSenha, QStringLiteral("C")))
        return;
    DefineSenhaEmAtendimento(QString());
    ZeraContadores(true);
    InformaSenha(QStringLiteral("Senha finalizada com sucesso."), 3000);
    LblSenha->clear();
    BtBtnAtender->setFocus();
}

// Opens the charging page with the called ticket already typed in. The ticket still has to be
// validated before charges can be added.
void TFrmAtendimento::BtnLancamentosClick()
{
    PgCtrlAtendimento->setCurrentWidget(TbShtAtendimento);
    FechaLancamentos();
    BitBtnValidarSenha->setEnabled(true);
    LimpaCampos(true, true, true);
    QString texto = LblSenha->text();
    const qsizetype preferencial = texto.indexOf(QLatin1String("Preferencial"));
    if (preferencial >= 0)
        texto = texto.left(preferencial);
    texto = texto.trimmed();
    if (!ModoManual() && !texto.isEmpty()) {
        // Drops the separator after the prefix: "A-12 Preferencial" was cut to "A-12" above and
        // becomes "A12", the form SeparaSenha reads. In manual mode the label has no prefix, so it
        // is used as it is.
        texto = texto.left(1) + texto.mid(2).trimmed();
        if (preferencial < 0)
            texto = texto.left(8);
    }
    DefineTextoSemLiterais(*MaskEditSenha, texto);
    if (!TextoSemLiterais(*MaskEditSenha).trimmed().isEmpty())
        RdGrpTipoExit();
    else
        MaskEditSenha->setEnabled(true);
    // Comes last, so the focus ends on the ticket even when RdGrpTipoExit has moved it to an act
    // code.
    MaskEditSenha->setFocus();
}

// Turns the typed ticket into gv_CodSenha, takes it into service and loads its charges and
// receipts. Charging is enabled only after all the refusals have been passed.
void TFrmAtendimento::BitBtnValidarSenhaClick()
{
    // Disabled before events are processed, and user input is excluded, so a second click can't
    // start another validation in the middle of this one.
    BitBtnValidarSenha->setEnabled(false);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    MaskEditSenha->setEnabled(false);
    FechaLancamentos();
    TModel::InicializaScript();
    const QString texto = TextoSemLiterais(*MaskEditSenha).trimmed();
    if (texto.isEmpty()) {
        InformaSenha(QStringLiteral("Informe o número da Senha."));
        PreparaNovaSenha();
        return;
    }
    // Text that is no number also converts to 0, so a ticket such as "A12" is refused in manual
    // mode.
    if (ModoManual() && texto.toInt() == 0) {
        InformaSenha(QStringLiteral("Para atendimento manual o número \r\nda senha deve ser maior que zero '0'"));
        PreparaNovaSenha();
        return;
    }
    QString sigla;
    int numero = 0;
    SeparaSenha(texto, sigla, numero);
    GravaLog(QStringLiteral("Iniciar a função BuscaSenhaLivre no botão OK"), TInfoConexao::LogAtivo);
    gv_CodSenha = gvo_InfoCaixa->BuscaSenhaLivre(sigla, numero, gvo_InfoCaixa->DataAbertura(), TCartorio::TipoSenha,
                                                 true, 0, false);
    GravaLog(QStringLiteral("Retornou a chave da Tabela no banco da senha do atendimento na tela de atendimento"),
             TInfoConexao::LogAtivo);
    // A key of zero or less means that no usable ticket was found; the form then goes back to
    // waiting for a number.
    const bool achou = gv_CodSenha > 0;
    RdGrpTipo->setEnabled(achou);
    BtnNaoCompareceu->setEnabled(achou);
    BtnLiberarSenha->setEnabled(achou);
    if (!achou) {
        PreparaNovaSenha();
        return;
    }
    // Tested before the status is changed below, so a ticket the cashier is receiving or has
    // received is not put back in service.
    const QString status = TAtend_SenhaCTR::RetornaStatusSenha(gv_CodSenha);
    if (status == QLatin1String("F")) {
        InformaSenha(QStringLiteral("Operação não permitida.\r\nSenha já recebida no caixa."));
        return;
    }
    if (status == QLatin1String("R")) {
        InformaSenha(QStringLiteral("Operação não permitida.\r\nSenha em recebimento no caixa."));
        return;
    }
    // A ticket in service at another terminal stays with it.
    if (!TAtend_SenhaCTR::AtualizaStatusSenha(gv_CodSenha, QStringLiteral("E"))) {
        InformaSenha(QStringLiteral("Operação não permitida.\r\nSenha em atendimento em outro terminal."));
        return;
    }
    HabilitaLancamento(true);
    CarregaLancamentos();
    // Loading is not a change by the clerk, so the flag that triggers the question about
    // abandoning starts off.
    gv_ExecutouIncluir_ExcluirAto = false;
    m_Tipos->button(0)->setChecked(true);
    // Called directly because checking a button that is already checked sends no signal, and the
    // panels would keep their former state.
    RdGrpTipoClick();
    m_Protocolo->CarregaProtocolos(gv_CodSenha);
    // The sets still hold keys of the previous ticket's receipts, which must not be taken for
    // changes to this one.
    m_ProtocolosIncluidos.clear();
    m_ProtocolosAlterados.clear();
    PnlPesquisaAtoTJ->PesquisaComboEdit->setFocus();
}

void TFrmAtendimento::BtnLiberarSenhaClick()
{
    LiberaSenha(false);
}

void TFrmAtendimento::BtnNaoCompareceuClick()
{
    LiberaSenha(true);
}

// Gives the ticket up, with "N" when the client did not show up and "L" for a plain release. If
// the release is refused the form stays as it is, with the ticket still loaded.
void TFrmAtendimento::LiberaSenha(bool p_NaoCompareceu)
{
    if (!TAtend_SenhaCTR::LiberaSenha(gv_CodSenha, p_NaoCompareceu ? QStringLiteral("N") : QStringLiteral("L"),
                                      m_CDSLancamentos->Ativo() ? m_CDSLancamentos->QuantidadeRegistros() : 0))
        return;
    DefineSenhaEmAtendimento(QString());
    ZeraContadores(true);
    InformaSenha(p_NaoCompareceu ? QStringLiteral("Senha marcada como cliente não compareceu.")
                          : QStringLiteral("Senha liberada com sucesso."));
    PreparaNovaSenha();
    // PreparaNovaSenha has already cleared the change flag, so BtBtnChamarSenhaClick goes back to
    // the queue buttons without asking about abandoning.
    if (ModoAutomatico())
        BtBtnChamarSenhaClick();
    else
        MaskEditSenha->setFocus();
}

// Returns the page to waiting for a ticket number. Lines and notes of changes are dropped without
// a question, so a caller that may have unsaved work must ask first.
void TFrmAtendimento::PreparaNovaSenha()
{
    FechaLancamentos();
    TModel::InicializaScript();
    MaskEditSenha->setEnabled(true);
    MaskEditSenha->clear();
    BitBtnValidarSenha->setEnabled(true);
    m_Tipos->button(0)->setChecked(true);
    RdGrpTipo->setEnabled(false);
    BtnLiberarSenha->setEnabled(false);
    BtnNaoCompareceu->setEnabled(false);
    HabilitaLancamento(false);
    gv_ExecutouIncluir_ExcluirAto = false;
    MaskEditSenha->setFocus();
}

// Once the number changes, the loaded lines no longer belong to the ticket shown, so they are
// closed and charging and releasing are blocked.
void TFrmAtendimento::MaskEditSenhaPropertiesChange()
{
    // Another ticket must be validated again.
    BtnNaoCompareceu->setEnabled(false);
    BtnLiberarSenha->setEnabled(false);
    HabilitaLancamento(false);
    FechaLancamentos();
}

// Leaves the charging page for the queue buttons. The question must come before PreparaNovaSenha,
// which clears the flag it depends on.
void TFrmAtendimento::BtBtnChamarSenhaClick()
{
    if (gv_ExecutouIncluir_ExcluirAto && ExibeMensagem(0, ABANDONAR, MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    PreparaNovaSenha();
    PgCtrlAtendimento->setCurrentWidget(TbShtBotoes);
    MontaBotoesAtendimento();
    FechaLancamentos();
    LblSenha->clear();
    LimpaCampos(true, true, true);
    // Shows the terminal's last called ticket again, since the label was just emptied. With false
    // it asks nothing and calls no other ticket.
    VerificaSenhaChamada(false, QString());
}

// Lists the tickets waiting for this terminal. The page is shown only when there are some;
// otherwise the clerk stays where he was.
void TFrmAtendimento::BtnFilaAtendimentoClick()
{
    LstBxFilaAtendimento->clear();
    const QStringList lista = TAtend_SenhaCTR::RetornaListaSenhas(
        TInfoConexao::NomeComputador, TCartorio::CodTerminalAtendimento, TCartorio::TipoAtendTerminal, true);
    if (lista.isEmpty()) {
        InformaSenha(QStringLiteral("Nenhuma senha na sua fila de espera"));
        return;
    }
    QChar anterior;
    for (const QString& linha : lista) {
        const QChar letra = linha.isEmpty() ? QChar() : linha.at(0);
        // A dashed line goes between groups with different first letters: A1, A2, B1 gets one
        // before B1. The count test keeps the list from starting with one.
        if (LstBxFilaAtendimento->count() > 0 && letra != anterior)
            LstBxFilaAtendimento->addItem(QStringLiteral("-------------------------------------"));
        LstBxFilaAtendimento->addItem(linha);
        anterior = letra;
    }
    PgCtrlAtendimento->setCurrentWidget(TbShtFilaEspera);
}

void TFrmAtendimento::BtnVoltarPaginaInicialClick()
{
    PgCtrlAtendimento->setCurrentWidget(TbShtBotoes);
}
