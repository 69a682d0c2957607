/*
 * Checks how tickets move through the desk: queue buttons, calling, validating, releasing and
 * finishing. The tests follow the status column: 'A' for a waiting ticket, 'E' in service, 'R'
 * being received at the cash desk, 'F' already received, 'C' finished and 'N' for a client who did
 * not appear. A queued ticket also has no terminal, so status and CODATEND_TERM are looked at
 * together. Two alert counters in TCartorio are set to 60000 beforehand where a test must show
 * which of them an action restarts.
 */
#include "tests/acts/atendimento/AtendimentoTeste.h"

namespace {

// Code 0 stands for a terminal that is not set up: the form still opens, says so and disables the
// queue and service buttons.
TEST_F(FrmAtendimentoTest, TerminalSemCodigoAbreComOsBotoesDesabilitados)
{
    TCartorio::CodTerminalAtendimento = 0;
    Abre();
    EXPECT_TRUE(Disse(QStringLiteral("Terminal não configurado para atendimento.")));
    for (const char* nome : {"BtBtnAtualizaFila", "BtnLancamentos", "BtBtnAtender", "BitBtnFinalizar"}) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(Controle<QPushButton>(nome)->isEnabled());
    }
}

// Mixes tickets and kinds that must count with others that must not, then rebuilds the buttons
// twice to check their layout and removal.
TEST_F(FrmAtendimentoTest, BotoesContamAFilaDeHojeEAAtualizacaoNaoDeixaBotaoVelho)
{
    Senha(1, "A", 1, "A");
    // The last 0 makes this the one preferential ticket waiting.
    Senha(2, "A", 2, "A", 0, 0);
    Senha(3, "A", 3, "A", 3);  // called at a terminal: no longer queued
    Senha(4, "A", 4, "E", 3);
    // Written out by hand because it needs yesterday's date, which Senha cannot give.
    Sql("INSERT INTO ATEND_SENHA (CODATEND_SENHA, CODATEND_TIPO, SIGLA_SENHA, NUMERO_SENHA, DATA_SENHA, STATUS, "
        "PREFERENCIAL) VALUES (5, 1, 'A', 5, CURRENT_DATE - 1, 'A', 0)");
    // An inactive kind of this terminal and a kind of another one get no button.
    Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS) VALUES (20, 'INATIVO', 'X', 'I')");
    Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (3, 20)");
    Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS) VALUES (21, 'OUTRO BALCAO', 'Y', 'A')");
    // A waiting ticket of kind 21, which has no ATEND_CONFIG_TERM row for terminal 3.
    Sql("INSERT INTO ATEND_SENHA (CODATEND_SENHA, CODATEND_TIPO, SIGLA_SENHA, NUMERO_SENHA, DATA_SENHA, STATUS, "
        "PREFERENCIAL) VALUES (6, 21, 'Y', 1, CURRENT_DATE, 'A', 1)");
    TFrmAtendimento& f = Abre();
    ASSERT_EQ(f.BotoesAtendimento().size(), 2);
    EXPECT_EQ(f.BotoesAtendimento()[0]->text(), QStringLiteral("&B - CERTIDAO   ( 0 )"));
    EXPECT_EQ(f.BotoesAtendimento()[0]->toolTip(), QStringLiteral("Nenhum Preferencial para este atendimento"));
    // Of the five A tickets, numbers 1 and 2 count. Number 3 has a terminal, number 4 is in
    // service and number 5 is from yesterday.
    EXPECT_EQ(f.BotoesAtendimento()[1]->text(), QStringLiteral("&A - GERAL   ( 2 )"));
    EXPECT_EQ(f.BotoesAtendimento()[1]->toolTip(), QStringLiteral("Preferencial aguardando para este atendimento = 1"));

    // Twelve kinds: five in the first column, five in the second, the rest
    // in the third.
    for (int i = 3; i <= 12; ++i) {
        // Adds ten kinds, letters C to L, to the two of SetUp. Both %1 marks are filled by the
        // first arg, so kind 3 is titled 'TIPO 3'.
        Sql(QStringLiteral("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS) VALUES (%1, 'TIPO %1', "
                           "'%2', 'A')").arg(i).arg(QChar(u'C' + i - 3)));
        Sql(QStringLiteral("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (3, %1)").arg(i));
    }
    Clica("BtBtnAtualizaFila");
    ASSERT_EQ(f.BotoesAtendimento().size(), 12);
    // Button i stands at x = 25 + 300 * (i / 5) and y = 58 * (i % 5) + 10. So 4 ends the first
    // column at (25, 242), 5 opens the second at (325, 10) and 11 is second in the third at (625,
    // 68).
    EXPECT_EQ(f.BotoesAtendimento()[4]->pos(), QPoint(25, 4 * 58 + 10));
    EXPECT_EQ(f.BotoesAtendimento()[5]->pos(), QPoint(325, 10));
    EXPECT_EQ(f.BotoesAtendimento()[9]->pos(), QPoint(325, 4 * 58 + 10));
    EXPECT_EQ(f.BotoesAtendimento()[10]->pos(), QPoint(625, 10));
    EXPECT_EQ(f.BotoesAtendimento()[11]->pos(), QPoint(625, 58 + 10));
    // Counts the form's real children by object name, not the form's own list, so a leftover
    // button from the first build would show up here.
    EXPECT_EQ(f.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^BtnSenha"))).size(), 12);

    // Leaves kind 1 alone. No event loop runs before the count, so the old buttons have to stop
    // being children during the refresh itself, not later.
    Sql("DELETE FROM ATEND_CONFIG_TERM WHERE CODATEND_TIPO > 1");
    Clica("BtBtnAtualizaFila");
    EXPECT_EQ(f.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^BtnSenha"))).size(), 1);
}

// A ticket with this terminal but still 'A' was called and not yet served; opening the form must
// pick it up without any click.
TEST_F(FrmAtendimentoTest, SenhaJaChamadaNesteTerminalApareceEEntraEmAtendimento)
{
    Senha(10, "A", 12, "A", 3, 0);
    TFrmAtendimento& f = Abre();
    EXPECT_EQ(f.LblSenha->text(), QStringLiteral("A-12 Preferencial"));
    EXPECT_EQ(TCartorio::SenhaEmAtendimento, QStringLiteral("A-12 Preferencial"));
    // Opening alone moved the ticket from 'A' to 'E', which is why starting is disabled and
    // finishing is enabled.
    EXPECT_EQ(Status(10), QStringLiteral("E"));
    EXPECT_FALSE(Controle<QPushButton>("BtBtnAtender")->isEnabled());
    EXPECT_TRUE(Controle<QPushButton>("BitBtnFinalizar")->isEnabled());

    Gravador().Limpa();
    Clica("BitBtnFinalizar");
    // A ticket without charges cannot be finished, and its status stays as it was.
    EXPECT_TRUE(Disse(QStringLiteral("Operação não permitida.\r\nSenha não possui lancamentos.")));
    EXPECT_EQ(Status(10), QStringLiteral("E"));

    // "Lançamentos" carries the called ticket, without its dash and its
    // "Preferencial", to the charges page.
    Clica("BtnLancamentos");
    EXPECT_EQ(f.PgCtrlAtendimento->currentWidget(), f.TbShtAtendimento);
    EXPECT_EQ(TextoSemLiterais(*f.MaskEditSenha).trimmed(), QStringLiteral("A12"));
    Clica("BitBtnValidarSenha");
    // The carried text is found as ticket 10 again, although it is already in service at this
    // terminal.
    EXPECT_EQ(f.gv_CodSenha, 10);
    EXPECT_TRUE(f.ScrlBxFundoTelaAtend->isEnabled());
}

// Starts with the ticket in service and one charge in the table, which is what finishing requires.
TEST_F(FrmAtendimentoTest, FinalizarAtendimentoEncerraASenhaComLancamentos)
{
    Senha(10, "A", 12, "E", 3);
    Sql("INSERT INTO ATEND_LANCAMENTO (CODATEND_LANC, CODATEND_SENHA, QUATIDADE, VALOR_TOTAL) VALUES (1, 10, 1, 5)");
    TFrmAtendimento& f = Abre();
    ASSERT_FALSE(f.LblSenha->text().isEmpty());
    // Both counters get a value that is not zero, so the reset below is visible.
    TCartorio::AcumuladorAlertaAtendendo = TCartorio::AcumuladorAlertaOcioso = 60000;
    Gravador().Limpa();
    Clica("BitBtnFinalizar");
    EXPECT_TRUE(Disse(QStringLiteral("Senha finalizada com sucesso.")));
    EXPECT_EQ(Status(10), QStringLiteral("C"));
    EXPECT_TRUE(f.LblSenha->text().isEmpty());
    EXPECT_TRUE(TCartorio::SenhaEmAtendimento.isEmpty());
    EXPECT_EQ(TCartorio::AcumuladorAlertaAtendendo + TCartorio::AcumuladorAlertaOcioso, 0);

    // Nothing left to finish: only the in-service counter restarts.
    TCartorio::AcumuladorAlertaAtendendo = TCartorio::AcumuladorAlertaOcioso = 60000;
    Gravador().Limpa();
    Clica("BitBtnFinalizar");
    EXPECT_TRUE(Disse(QStringLiteral("Nenhuma senha em atendimento.")));
    EXPECT_EQ(TCartorio::AcumuladorAlertaAtendendo, 0);
    EXPECT_EQ(TCartorio::AcumuladorAlertaOcioso, 60000);
    EXPECT_EQ(Status(10), QStringLiteral("C"));
}

// Clicks the same kind button twice, before and after the current ticket has a charge.
TEST_F(FrmAtendimentoTest, BotaoDeTipoComASenhaAnteriorComOuSemLancamentos)
{
    Senha(10, "A", 12, "E", 3);
    Senha(11, "B", 1, "A");
    TFrmAtendimento& f = Abre();
    // The button of kind B comes first, as the queue test shows; index 1 would be kind A.
    QPushButton* tipoB = f.BotoesAtendimento()[0];

    // Without charges: refused, nothing called.
    Gravador().Limpa();
    tipoB->click();
    EXPECT_TRUE(Disse(QStringLiteral("Operação não permitida.\r\nA última senha chamada (A-12)\r\nnão possui lançamentos.")));
    // Ticket B-1 is still waiting, so the refusal came before anything was called.
    EXPECT_EQ(Status(11), QStringLiteral("A"));

    // With charges: "Yes" finishes it and calls the next ticket of the kind.
    Sql("INSERT INTO ATEND_LANCAMENTO (CODATEND_LANC, CODATEND_SENHA, QUATIDADE, VALOR_TOTAL) VALUES (1, 10, 1, 5)");
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    tipoB->click();
    ASSERT_FALSE(Mensagens().isEmpty());
    // The first message is the question; others may follow once the next ticket is called.
    EXPECT_EQ(Mensagens().first(), QStringLiteral("Você estava atendendo a senha: A-12\r\nDeseja chamar outra senha?"));
    EXPECT_EQ(Status(10), QStringLiteral("C"));
    // The blank at the end belongs to the label, where "Preferencial" would follow for a
    // preferential ticket.
    EXPECT_EQ(f.LblSenha->text(), QStringLiteral("B-1 "));
    // Calling a ticket writes this terminal to it, which takes it out of the queue.
    EXPECT_EQ(Escalar("SELECT CODATEND_TERM FROM ATEND_SENHA WHERE CODATEND_SENHA = 11").toInt(), 3);
}

// The ticket being served has a charge, but another one of this terminal has none, so a second
// question follows the first.
TEST_F(FrmAtendimentoTest, SenhasEmAtendimentoSemLancamentoPerguntamComNaoComoPadrao)
{
    Senha(10, "A", 12, "E", 3);
    Senha(11, "B", 1, "A");
    Sql("INSERT INTO ATEND_LANCAMENTO (CODATEND_LANC, CODATEND_SENHA, QUATIDADE, VALOR_TOTAL) VALUES (1, 10, 1, 5)");
    // A-13 is the ticket the second question must list; A-12 has its charge and is left out.
    Senha(9, "A", 13, "E", 3);  // served earlier today, still without charges
    TFrmAtendimento& f = Abre();
    Gravador().Limpa();
    // Answers are used in the order given: "Yes" to leaving A-12, then "No" to the warning about
    // A-13.
    Gravador().Responde(RESP_SIM);  // call another
    Gravador().Responde(RESP_NAO);  // not with tickets left without charges
    f.BotoesAtendimento()[0]->click();
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    const TPedidoMensagem& pergunta = Gravador().mensagens[1];
    EXPECT_EQ(pergunta.texto, QStringLiteral("As seguintes senhas foram chamadas no seu terminal\r\ne não foram feitos "
                                             "lançamentos:\r\n\r\nA-13 \r\n\r\n\r\nDeseja chamar outra senha assim mesmo?"));
    // The second button is the default, so pressing Enter without reading does not call another
    // ticket.
    EXPECT_EQ(pergunta.botaoPadrao, int(MSG_BOTAO_PADRAO_2));
    EXPECT_EQ(Status(11), QStringLiteral("A"));
}

// A reserved user id may open the desk but not call a ticket, and the queue stays untouched.
TEST_F(FrmAtendimentoTest, ContaReservadaNaoChamaSenha)
{
    Senha(11, "B", 1, "A");
    TUsuarioLogado::UCIdUser = 999999998;
    TFrmAtendimento& f = Abre();
    f.BotoesAtendimento()[0]->click();
    EXPECT_TRUE(Disse(QStringLiteral("Usuário QUORVANTE/ADMINISTRADOR não pode efetuar esta operação.")));
    EXPECT_EQ(Status(11), QStringLiteral("A"));
}

// Types four tickets into one form. The outcome depends on the stored status: a waiting one goes
// into service, the others are refused with their own message.
TEST_F(FrmAtendimentoTest, ValidarSenhaPeloStatus)
{
    Senha(20, "A", 12, "A");
    Senha(21, "A", 13, "F");
    Senha(22, "A", 14, "R");
    // A code of 0 means that no ticket stays loaded, and its status is then not compared. A14 is
    // the odd case: the ticket is loaded as 22, but charges remain locked.
    struct Caso {
        const char* digitado;
        int codigo;
        const char* mensagem;
        const char* status;
        bool lancamento;
    } casos[] = {
        {"A12", 20, "", "E", true},
        {"A13", 0, "Senha já recebida no caixa.", "F", false},
        {"A14", 22, "Operação não permitida.\r\nSenha em recebimento no caixa.", "R", false},
        {"A99", 0, "Senha não localizada.", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        Gravador().Limpa();
        TFrmAtendimento& f = Valida(QString::fromLatin1(c.digitado));
        EXPECT_EQ(f.gv_CodSenha, c.codigo);
        if (*c.mensagem) {
            EXPECT_TRUE(Disse(QString::fromUtf8(c.mensagem))) << Mensagens().join(QLatin1Char('|')).toStdString();
        }
        if (c.codigo) {
            EXPECT_EQ(Status(c.codigo), QString::fromLatin1(c.status));
        }
        // The scroll box holds the charge controls, so its enabled state tells whether lines can
        // be added.
        EXPECT_EQ(f.ScrlBxFundoTelaAtend->isEnabled(), c.lancamento);
        // A ticket at the cash desk locks the strip until "Chamar Senha".
        if (c.codigo && !c.lancamento) {
            EXPECT_FALSE(f.MaskEditSenha->isEnabled());
            EXPECT_FALSE(f.BitBtnValidarSenha->isEnabled());
            EXPECT_TRUE(f.BtnLiberarSenha->isEnabled());
        }
        // Resets the ticket strip, so the next case can type even after A14 locked it.
        Clica("BtBtnChamarSenha");
    }
    // An empty field is asked for and opened again.
    Gravador().Limpa();
    TFrmAtendimento& f = Valida(QString());
    EXPECT_TRUE(Disse(QStringLiteral("Informe o número da Senha.")));
    EXPECT_FALSE(f.ScrlBxFundoTelaAtend->isEnabled());
    EXPECT_TRUE(f.MaskEditSenha->isEnabled());
    EXPECT_TRUE(f.BitBtnValidarSenha->isEnabled());
}

// Ticket numbers repeat from day to day, so a typed "A12" alone is ambiguous; the open cash shift
// decides which day is meant.
TEST_F(FrmAtendimentoTest, SenhaDigitadaEDoDiaDeAberturaDoCaixa)
{
    // The shift opened yesterday is still open: A12 is yesterday's ticket.
    Sql("INSERT INTO ATEND_SECAOCX (CODATEND_SECAOCX, DATA_ABERTURA, STATUS) VALUES (1, CURRENT_DATE - 1, 'A')");
    Senha(20, "A", 12, "A");
    Sql("INSERT INTO ATEND_SENHA (CODATEND_SENHA, CODATEND_TIPO, SIGLA_SENHA, NUMERO_SENHA, DATA_SENHA, STATUS, "
        "PREFERENCIAL) VALUES (40, 1, 'A', 12, CURRENT_DATE - 1, 'A', 1)");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    // Yesterday's ticket 40 is taken and goes into service, while today's 20, with the same letter
    // and number, keeps waiting.
    EXPECT_EQ(f.gv_CodSenha, 40);
    EXPECT_EQ(Status(40), QStringLiteral("E"));
    EXPECT_EQ(Status(20), QStringLiteral("A"));
    EXPECT_TRUE(f.ScrlBxFundoTelaAtend->isEnabled());
}

// Two ways of giving up a ticket in service: releasing puts it back to 'A', and a client who did
// not appear gives 'N'. Both clear the session's ticket and return to the buttons page.
TEST_F(FrmAtendimentoTest, LiberarSenhaOuNaoCompareceu)
{
    struct Caso {
        const char* botao;
        const char* mensagem;
        const char* status;
    } casos[] = {
        {"BtnLiberarSenha", "Senha liberada com sucesso.", "A"},
        {"BtnNaoCompareceu", "Senha marcada como cliente não compareceu.", "N"},
    };
    int codigo = 30;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        ++codigo;
        // The code doubles as the ticket number, giving A31 and A32, so the cases do not collide.
        Senha(codigo, "A", codigo, "A");
        TCartorio::SenhaEmAtendimento = QStringLiteral("A-1");
        TFrmAtendimento& f = Valida(QStringLiteral("A%1").arg(codigo));
        // Set after Valida, so the zeros checked below come from the clicked button and not from
        // the validation.
        TCartorio::AcumuladorAlertaAtendendo = TCartorio::AcumuladorAlertaOcioso = 60000;
        ASSERT_EQ(f.gv_CodSenha, codigo);
        ASSERT_EQ(Status(codigo), QStringLiteral("E"));
        Gravador().Limpa();
        Clica(c.botao);
        EXPECT_TRUE(Disse(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(Status(codigo), QString::fromLatin1(c.status));
        EXPECT_TRUE(TCartorio::SenhaEmAtendimento.isEmpty());
        EXPECT_EQ(TCartorio::AcumuladorAlertaAtendendo + TCartorio::AcumuladorAlertaOcioso, 0);
        EXPECT_EQ(f.PgCtrlAtendimento->currentWidget(), f.TbShtBotoes);
    }
    // Ticket 31 is the released one; without a terminal it counts as queued again and can be
    // called by any desk serving its kind.
    EXPECT_TRUE(Escalar("SELECT CODATEND_TERM FROM ATEND_SENHA WHERE CODATEND_SENHA = 31").isNull());
}

// In manual mode the ticket need not exist: none is inserted here, and validating number 37
// creates it. There is no queue to call from, so the form opens on the charges page and hides
// "Chamar Senha".
TEST_F(FrmAtendimentoTest, SenhaManualAbreNosLancamentosECriaASenhaDigitada)
{
    TCartorio::TipoSenha = QStringLiteral("M");
    TFrmAtendimento& f = Abre();
    EXPECT_EQ(f.PgCtrlAtendimento->currentWidget(), f.TbShtAtendimento);
    EXPECT_FALSE(f.BtBtnChamarSenha->isVisibleTo(&f));
    // Numbers are typed without a letter in this mode; 0 is refused and the field can be filled
    // again.
    Valida(QStringLiteral("0"));
    EXPECT_TRUE(Disse(QStringLiteral("Para atendimento manual o número \r\nda senha deve ser maior que zero '0'")));
    Valida(QStringLiteral("37"));
    // A code above 0 means the new ticket was stored; its number is then read back by that code.
    ASSERT_GT(f.gv_CodSenha, 0);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT NUMERO_SENHA FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(f.gv_CodSenha))
                  .toInt(),
              37);
    EXPECT_TRUE(f.ScrlBxFundoTelaAtend->isEnabled());
}

// The waiting list puts a row of dashes where the letter changes, between A-2 and B-1, and none
// before the first or after the last ticket.
TEST_F(FrmAtendimentoTest, FilaDeEsperaSeparaAsLetras)
{
    Senha(1, "A", 1, "A");
    Senha(2, "A", 2, "A");
    Senha(3, "B", 1, "A");
    TFrmAtendimento& f = Abre();
    Clica("BtnFilaAtendimento");
    EXPECT_EQ(f.PgCtrlAtendimento->currentWidget(), f.TbShtFilaEspera);
    QStringList linhas;
    // Four characters are enough for the ticket and its blank, and they leave out the rest of the
    // row.
    for (int i = 0; i < f.LstBxFilaAtendimento->count(); ++i)
        linhas << f.LstBxFilaAtendimento->item(i)->text().left(4);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("A-1 "), QStringLiteral("A-2 "), QStringLiteral("----"),
                                   QStringLiteral("B-1 ")}));
    Clica("BtnVoltarPaginaInicial");
    EXPECT_EQ(f.PgCtrlAtendimento->currentWidget(), f.TbShtBotoes);
}

// Tries to start service first without a ticket, when the window must stay open, and then with one
// called from the queue.
TEST_F(FrmAtendimentoTest, IniciarAtendimentoFechaAJanelaComASenhaEmAtendimento)
{
    TFrmAtendimento& f = Abre();
    TCartorio::AcumuladorAlertaAtendendo = TCartorio::AcumuladorAlertaOcioso = 60000;
    Clica("BtBtnAtender");
    // This notice is recorded among the recorder's boxes, not among its messages, so Disse would
    // not find it.
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto, QStringLiteral("Nenhuma senha chamada para atendimento."));
    // Only the in-service counter restarts when there is no ticket.
    EXPECT_EQ(TCartorio::AcumuladorAlertaAtendendo, 0);
    EXPECT_EQ(TCartorio::AcumuladorAlertaOcioso, 60000);
    EXPECT_TRUE(f.isVisible());

    // Queued after the form opened and without a refresh: the click looks for the next ticket in
    // the table, not at the count on the button.
    Senha(11, "B", 1, "A");
    f.BotoesAtendimento()[0]->click();
    ASSERT_EQ(f.LblSenha->text(), QStringLiteral("B-1 "));
    // Set again after the call, so the zero below is the work of the start button.
    TCartorio::AcumuladorAlertaOcioso = 60000;
    Clica("BtBtnAtender");
    EXPECT_EQ(Status(11), QStringLiteral("E"));
    // Kept without the blank that ends the label "B-1 ".
    EXPECT_EQ(TCartorio::SenhaEmAtendimento, QStringLiteral("B-1"));
    EXPECT_EQ(TCartorio::AcumuladorAlertaOcioso, 0);
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
