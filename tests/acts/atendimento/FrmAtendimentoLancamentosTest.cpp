/*
 * Checks the charges page: live calculation, adding and removing lines, supervisor releases,
 * delivery protocols and saving. Lines gather in the form's in-memory dataset and reach
 * ATEND_LANCAMENTO when the save button is clicked, so the tests compare the grid before saving
 * with the table after it. In automatic mode a save returns to the buttons page, which is why
 * tests call Valida again to reload a ticket. Answers to confirmations are queued with Responde
 * before the click that asks for them.
 */
#include "tests/acts/atendimento/AtendimentoTeste.h"

namespace {

// No line is added here: the fields must follow the chosen act and the typed quantity by
// themselves.
TEST_F(FrmAtendimentoTest, CalculoAoVivoEAtosQueFixamOValor)
{
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    Escolhe(101);
    Controle<QLineEdit>("QZ_ValidadorNum_Quantidade")->setText(QStringLiteral("2"));
    // With quantity 2 the base is 2 x 10,00 = 20,00. ISS is 2% of it (0,40), FUNJECC and FEADMP
    // 10% (2,00 each), FUNADEP 6% (1,20) and FUNDEPGE 4% (0,80). The seal is 2 x 1,50 = 3,00. The
    // subtotal adds them up: 20,00 + 0,40 + 2,00 + 1,20 + 0,80 + 2,00 + 3,00 = 29,40. The unit
    // price field keeps showing 10,00.
    const std::pair<const char*, const char*> esperado[] = {
        {"QZ_ValidadorNum_ValorEmol", "10,00"}, {"QZ_ValidadorNum_ISS", "0,40"},
        {"QZ_ValidadorNum_FUNJECC10", "2,00"},  {"QZ_ValidadorNum_FUNADEP6", "1,20"},
        {"QZ_ValidadorNum_FUNDEPGE4", "0,80"},  {"QZ_ValidadorNum_FEADMP10", "2,00"},
        {"QZ_ValidadorNum_ValorSelo", "3,00"},  {"QZ_ValidadorNum_SubTotal", "29,40"}};
    for (const auto& [nome, valor] : esperado) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(Texto(nome), QString::fromLatin1(valor));
    }
    // The price of a court act comes from its table and cannot be typed over.
    EXPECT_TRUE(f.QZ_ValidadorNum_ValorEmol->isReadOnly());
    EXPECT_TRUE(f.ChckBxGratuito->isEnabled());
    EXPECT_FALSE(f.ChckBxGratuito->isChecked());

    // The free seal class ticks the box and shows no seal.
    Escolhe(120);
    EXPECT_TRUE(f.ChckBxGratuito->isChecked());
    // Act 120 has a price of 8 in the table, so with quantity 1 the zeros below come from the free
    // box and not from an empty quantity.
    Controle<QLineEdit>("QZ_ValidadorNum_Quantidade")->setText(QStringLiteral("1"));
    EXPECT_EQ(Texto("QZ_ValidadorNum_ValorSelo"), QStringLiteral("0,00"));
    EXPECT_EQ(Texto("QZ_ValidadorNum_SubTotal"), QStringLiteral("0,00"));

    // An auxiliary price above 0 is fixed; a price of 0 is typed.
    Escolhe(7, true);
    EXPECT_EQ(Texto("QZ_ValidadorNum_ValorEmol"), QStringLiteral("5,00"));
    EXPECT_TRUE(f.QZ_ValidadorNum_ValorEmol->isReadOnly());
    Escolhe(8, true);
    EXPECT_FALSE(f.QZ_ValidadorNum_ValorEmol->isReadOnly());
    f.QZ_ValidadorNum_ValorEmol->setText(QStringLiteral("7,50"));
    Controle<QLineEdit>("QZ_ValidadorNum_Quantidade")->setText(QStringLiteral("2"));
    // 2 x 7,50 = 15,00 with nothing on top: an auxiliary act carries neither fund percentages nor
    // a seal.
    EXPECT_EQ(Texto("QZ_ValidadorNum_SubTotal"), QStringLiteral("15,00"));
    EXPECT_EQ(Texto("QZ_ValidadorNum_FUNJECC10"), QStringLiteral("0,00"));
}

// Mixes the kinds of line one visit can have, then compares the stored columns with what the page
// showed.
TEST_F(FrmAtendimentoTest, IncluirEGravarLinhasDeUmaVisita)
{
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    Inclui(101, 2);
    Inclui(120, 1);
    Inclui(7, 3, true);
    Inclui(8, 1, true, "4,25");
    ASSERT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 4);
    // 29,40 for two of act 101, 0,00 for the free 120, 3 x 5,00 = 15,00 for act 7 and the typed
    // 4,25: 48,65 in total.
    EXPECT_EQ(Texto("QZ_ValidadorNum_TotalGeral"), QStringLiteral("48,65"));
    // Added and removed before saving: nothing written for it.
    Inclui(101, 1);
    // Rows count from 0, so 4 is the fifth line, the one just added.
    Seleciona(4);
    // The answer has to be waiting before the click, because the confirmation is asked while the
    // click runs.
    Gravador().Responde(RESP_SIM);
    Clica("BitBtnExcluir");
    EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 4);

    // Leaves just the messages of the save for the check below.
    Gravador().Limpa();
    Clica("BitBtnGravar");
    EXPECT_TRUE(Disse(QStringLiteral("Dados gravados com sucesso!")));
    EXPECT_EQ(Linhas(), 4);
    // Amounts are compared as the database prints them, with a point and two decimals, which
    // avoids rounding in a floating-point comparison.
    struct Linha {
        const char* onde;
        const char* gratuito;
        const char* total;
        const char* selo;
    } linhas[] = {
        {"ID_ATO = 1", "N", "29.40", "3.00"},
        {"ID_ATO = 3", "S", "0.00", "0.00"},
        {"CODATO_AUX = 7", "N", "15.00", "0.00"},
        {"CODATO_AUX = 8", "N", "4.25", "0.00"},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.onde);
        const QString onde = QString::fromLatin1(l.onde) + QStringLiteral(" AND CODATEND_SENHA = 20 AND GRATUITO = '") +
                             QString::fromLatin1(l.gratuito) + QStringLiteral("' AND CAST(VALOR_TOTAL AS VARCHAR(20)) = '") +
                             QString::fromLatin1(l.total) + QStringLiteral("' AND CAST(VALOR_SELO AS VARCHAR(20)) = '") +
                             QString::fromLatin1(l.selo) + QStringLiteral("' AND CODATEND_TERM = 3 AND CODESCREVENTE = 4");
        // Every column is part of the condition, so one wrong value drops the count to 0. Terminal
        // 3 and clerk 4 come from the session set in SetUp.
        EXPECT_EQ(Linhas(onde), 1);
    }
    // Automatic mode goes back to the buttons page.
    EXPECT_EQ(f.PgCtrlAtendimento->currentWidget(), f.TbShtBotoes);
}

// Covers the way back: lines read from the table must get their act names and totals again.
TEST_F(FrmAtendimentoTest, LinhasGravadasVoltamNaGradeComSeusNomesEColunas)
{
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    Inclui(101, 2);
    Inclui(7, 3, true);
    Clica("BitBtnGravar");
    ASSERT_EQ(Linhas(), 2);

    // The save left the charges page, so the ticket is entered a second time to load its lines
    // from the database.
    Valida(QStringLiteral("A12"));
    TDataSetMemoria& d = f.CDSLancamentos();
    ASSERT_EQ(d.QuantidadeRegistros(), 2);
    QStringList nomes;
    for (d.Primeiro(); !d.Fim(); d.Proximo())
        nomes << d.CampoPorNome(QStringLiteral("NOME_ATO")).ComoTexto();
    // One name belongs to a court act and the other to an auxiliary act, so both sources are
    // resolved, and the lines return in the order they were added.
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("BUSCA"), QStringLiteral("COPIA")}));
    // 29,40 + 15,00.
    EXPECT_EQ(Texto("QZ_ValidadorNum_TotalGeral"), QStringLiteral("44,40"));

    const QAbstractItemModel* modelo = f.cxGrdConsulta->model();
    ASSERT_NE(modelo, nullptr);
    QStringList titulos;
    int gratuito = -1;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        titulos << modelo->headerData(c, Qt::Horizontal).toString();
        if (titulos.last() == QLatin1String("Gratuito"))
            gratuito = c;
    }
    // Both lists are sorted, so the column order is free but a missing, extra or repeated title
    // fails.
    titulos.sort();
    QStringList esperados{"Qtde",    "Valor Unit.", "Valor Total", "Ato Aux.", "FUNJECC", "ISS",    "Gratuito",
                          "Subtotal", "FUNADEP",    "FUNDEPGE",    "FEADMP",   "Ato TJ",  "Descrição do Ato", "Selo"};
    esperados.sort();
    EXPECT_EQ(titulos, esperados);
    // Stops here if the column was not found; -1 is not a valid section to ask a tooltip for.
    ASSERT_GE(gratuito, 0);
    EXPECT_EQ(modelo->headerData(gratuito, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Clique com o botão direito do mouse para alterar entre gratuito e pago"));
}

// Each case must give its message and leave the grid empty, which also lets the cases share one
// form.
TEST_F(FrmAtendimentoTest, RecusasAoIncluir)
{
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    // The debit case uses act 9, seeded with DEB_CRED 'D'. Act 130 is refused with quantity 2
    // because one line holds one delivery protocol.
    struct Caso {
        const char* nome;
        int codigo;
        bool auxiliar;
        int quantidade;
        const char* mensagem;
    } casos[] = {
        {"sem quantidade", 101, false, 0, "Informe a quantidade de atos."},
        {"débito", 9, true, 1, "Operação de débito somente permitida no caixa."},
        {"protocolo com 2", 130, false, 2,
         "A quantidade informada deve ser igual a 01 \r\npara atos que possuem protocolo de entrega."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        Inclui(c.codigo, c.quantidade, c.auxiliar);
        EXPECT_TRUE(Disse(QString::fromUtf8(c.mensagem))) << Mensagens().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 0);
    }
    Gravador().Limpa();
    f.m_Tipos->button(0)->click();
    // Empties the court panel, so the click finds the kind chosen but no act.
    f.PnlPesquisaAtoTJ->MostraDados(QString());
    Clica("BitBtnIncluir");
    EXPECT_TRUE(Disse(QStringLiteral("Informe Ato TJ")));

    // An otherwise valid line of act 101 is refused for this user id alone. TearDown puts the id
    // back to 0, so later tests are not affected.
    TUsuarioLogado::UCIdUser = 999999950;
    Gravador().Limpa();
    Inclui(101, 1);
    EXPECT_TRUE(Disse(QStringLiteral("O usuário logado não pode efetuar lançamento.")));
    EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 0);
    // Act 130 with quantity 2 was turned down before its dialog could open.
    EXPECT_EQ(m_Protocolos, 0);

    // An empty grid has nothing to remove or to hand to the protocol dialog.
    Gravador().Limpa();
    Clica("BitBtnExcluir");
    Clica("BtnEditarProtocolo");
    // The full list is compared, so each click gives exactly one message, in click order.
    EXPECT_EQ(Mensagens(), (QStringList{QStringLiteral("Não há lançamento para ser excluido."),
                                        QStringLiteral("Não há lançamentos.")}));
    EXPECT_EQ(m_Protocolos, 0);
}

// A release is asked through the base fixture: m_Libera is the supervisor's answer and m_Pedidos
// keeps the requests. The same action is tried refused and then granted.
TEST_F(FrmAtendimentoTest, LiberacoesDeSupervisorAoIncluirEExcluir)
{
    for (int nivel : {29, 49})
        PedeSupervisor(nivel);
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    m_Libera = false;
    Inclui(110, 1);
    EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 0);
    ASSERT_EQ(m_Pedidos.size(), 1);
    // A request holds the level, a caption and a reason, separated by bars; the act code has to
    // appear in both texts.
    EXPECT_EQ(m_Pedidos[0], QStringLiteral("0029|/CINCLUIR ATO 110|/IPermitir a inclusão do ato 110 via F8 (Atendimento)"));
    m_Libera = true;
    Inclui(110, 1);
    // Added after act 110, so act 102 sits in row 1, the one selected below.
    Inclui(102, 1);
    ASSERT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 2);

    // Removing act 102 asks level 49; refused, the grid stays as it was.
    m_Pedidos.clear();
    m_Libera = false;
    Seleciona(1);
    // Removal first asks the user to confirm and then asks for the release, so "Yes" is needed
    // even where the supervisor refuses.
    Gravador().Responde(RESP_SIM);
    Clica("BitBtnExcluir");
    ASSERT_EQ(m_Pedidos.size(), 1);
    EXPECT_EQ(m_Pedidos[0], QStringLiteral("0049|/CEXCLUIR ATO 102|/IPermitir a exclusão do ato 102 via F8 (Atendimento)"));
    EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 2);
    m_Libera = true;
    // The earlier answer was used up by the refused attempt, so the second click needs its own.
    Gravador().Responde(RESP_SIM);
    Clica("BitBtnExcluir");
    EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 1);
}

// Runs each act through add, refused removal and granted removal, and compares the levels asked
// along the way.
TEST_F(FrmAtendimentoTest, NiveisDeLiberacaoPorAto)
{
    Ato(6, 111, QStringLiteral("ATO 111"), "10", 1);
    Ato(7, 112, QStringLiteral("ATO 112"), "10", 1);
    Ato(8, 121, QStringLiteral("ATO 121"), "10", 1);
    for (int nivel = 29; nivel <= 34; ++nivel)
        PedeSupervisor(nivel);
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    // Acts 110, 111 and 112 have a level of their own in each direction. Acts 120 and 121 are
    // added freely but share level 0033 with act 111 on removal, and act 101 asks for none. A null
    // pointer means that no request is expected.
    struct Caso {
        int codigo;
        const char* inclusao;  // the level asked to add it, if any
        const char* exclusao;
    } casos[] = {{110, "0029", "0032"}, {111, "0030", "0033"}, {112, "0031", "0034"},
                 {120, nullptr, "0033"}, {121, nullptr, "0033"}, {101, nullptr, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        m_Pedidos.clear();
        m_Libera = true;
        Inclui(c.codigo, 1);
        ASSERT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 1);
        Seleciona(0);
        // Switched between adding and removing, so the line gets in but its removal is refused
        // when a level applies.
        m_Libera = false;
        Gravador().Responde(RESP_SIM);
        Clica("BitBtnExcluir");
        // For act 110 this gives "0029", "0032"; for 120 just "0033"; for 101 an empty list, which
        // proves that no supervisor was asked.
        QStringList esperados;
        for (const char* nivel : {c.inclusao, c.exclusao})
            if (nivel)
                esperados << QString::fromLatin1(nivel);
        QStringList pedidos;
        for (const QString& p : std::as_const(m_Pedidos))
            pedidos << p.left(4);
        // The first four characters of a request are its level. Comparing lists checks the order
        // too: adding first, then removing.
        EXPECT_EQ(pedidos, esperados);
        // Refused: the line stays; without a level it is gone.
        EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), c.exclusao ? 1 : 0);
        // Clears the line a refusal left behind, so the next case starts from an empty grid and
        // row 0 is its own line.
        if (c.exclusao) {
            m_Libera = true;
            Gravador().Responde(RESP_SIM);
            Clica("BitBtnExcluir");
        }
        EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 0);
    }
}

// Follows one protocol through cancel, insert, edit and unlink. The dialog keeps its rows in a
// dataset of its own, and they are written together with the charges.
TEST_F(FrmAtendimentoTest, AtoComProtocoloDeEntrega)
{
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    m_ConfirmaProtocolo = false;
    Inclui(130, 1);
    EXPECT_EQ(m_Protocolos, 1);
    // Cancelling the dialog cancels the line as well, and no half-entered protocol may stay behind
    // to be saved later.
    EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 0);
    EXPECT_EQ(f.FrmProtocoloEntrega().CDSAtend_Protocolo().QuantidadeRegistros(), 0);

    m_ConfirmaProtocolo = true;
    Inclui(130, 1);
    ASSERT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 1);
    Gravador().Limpa();
    Clica("BitBtnGravar");
    EXPECT_TRUE(Disse(QStringLiteral("Dados gravados com sucesso!")));
    // Act 130 has id 4. The line's key is read back because the protocol must point to it.
    const int linha = Escalar("SELECT CODATEND_LANC FROM ATEND_LANCAMENTO WHERE ID_ATO = 4").toInt();
    EXPECT_GT(linha, 0);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM ATEND_PROTOCOLO WHERE CODATEND_SENHA = 20 AND "
                                     "SOLICITANTE = 'MARIA' AND STATUS = 'A' AND CODATEND_LANC = %1").arg(linha))
                  .toInt(),
              1);

    // A saved protocol edited: an UPDATE; a line without one says so.
    Valida(QStringLiteral("A12"));
    Inclui(101, 1);
    // Row 0 is the saved act 130 and row 1 the act 101 just added, which has no protocol.
    Seleciona(1);
    Gravador().Limpa();
    Clica("BtnEditarProtocolo");
    EXPECT_TRUE(Disse(QStringLiteral("Registro selecionado não possui protocolo de atendimento.")));
    Seleciona(0);
    // Modal types this name when the dialog opens again, so PEDRO in the table shows that the edit
    // was stored.
    m_Solicitante = QStringLiteral("PEDRO");
    Clica("BtnEditarProtocolo");
    Clica("BitBtnGravar");
    EXPECT_EQ(Escalar("SELECT SOLICITANTE FROM ATEND_PROTOCOLO").toString(), QStringLiteral("PEDRO"));
    EXPECT_EQ(Linhas(), 2);

    // Its line removed, the protocol stays without a link.
    Valida(QStringLiteral("A12"));
    Seleciona(0);
    Gravador().Responde(RESP_SIM);
    Clica("BitBtnExcluir");
    Clica("BitBtnGravar");
    // Act 101 is the line that remains; the protocol row outlives its charge with a null
    // CODATEND_LANC.
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATEND_PROTOCOLO WHERE CODATEND_LANC IS NULL").toInt(), 1);
}

// Changes one saved line from paid to free and back, then removes it, saving and reloading between
// the steps so each change goes through the database.
TEST_F(FrmAtendimentoTest, TrocaGratuitoPagoERemocaoDaUnicaLinhaGravadas)
{
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    Inclui(101, 2);
    Clica("BitBtnGravar");
    ASSERT_EQ(Linhas(), 1);

    // Reads one column of the table's single line as text. There is no WHERE, so it fits just
    // while one line exists.
    auto moeda = [this](const char* p_Coluna) {
        return Escalar(QStringLiteral("SELECT CAST(%1 AS VARCHAR(20)) FROM ATEND_LANCAMENTO")
                           .arg(QString::fromLatin1(p_Coluna)))
            .toString();
    };
    Valida(QStringLiteral("A12"));
    ASSERT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 1);
    Seleciona(0);
    // The popup handler is called directly because no menu is opened; it decides which of the two
    // actions is offered for the current line.
    f.PpMmGratuitoPagoPopup();
    EXPECT_TRUE(f.MnTornarAtoGratuito->isVisible());
    EXPECT_FALSE(f.MnTornarAtoPago->isVisible());
    f.MnTornarAtoGratuito->trigger();
    Clica("BitBtnGravar");
    EXPECT_EQ(Escalar("SELECT GRATUITO FROM ATEND_LANCAMENTO").toString(), QStringLiteral("S"));
    // Becoming free clears the unit price, the funds and the seal too, not just the total.
    for (const char* c : {"VALOR_UNITARIO", "VALOR", "VALOR_TOTAL", "FUNJECC10", "ISS", "VALOR_SELO", "FEADMP10"})
        EXPECT_EQ(moeda(c), QStringLiteral("0.00")) << c;

    Valida(QStringLiteral("A12"));
    Seleciona(0);
    f.PpMmGratuitoPagoPopup();
    EXPECT_TRUE(f.MnTornarAtoPago->isVisible());
    f.MnTornarAtoPago->trigger();
    Clica("BitBtnGravar");
    EXPECT_EQ(Escalar("SELECT GRATUITO FROM ATEND_LANCAMENTO").toString(), QStringLiteral("N"));
    // The stored line held zeros, so the paid values have to be worked out again from act 101: 2 x
    // 10,00 plus funds and seal is 29.40 once more.
    EXPECT_EQ(moeda("VALOR_TOTAL"), QStringLiteral("29.40"));
    EXPECT_EQ(moeda("VALOR_SELO"), QStringLiteral("3.00"));

    // An empty grid without changes is not saved; removing the only line is.
    Valida(QStringLiteral("A12"));
    Seleciona(0);
    Gravador().Responde(RESP_SIM);
    Clica("BitBtnExcluir");
    Clica("BitBtnGravar");
    // The grid is empty, but a saved line was removed, so the save must go through and delete it.
    EXPECT_EQ(Linhas(), 0);
    Valida(QStringLiteral("A12"));
    Gravador().Limpa();
    Clica("BitBtnGravar");
    // Loaded empty and left untouched, the ticket has nothing to write and the save is refused.
    EXPECT_TRUE(Disse(QStringLiteral("Senha sem lançamentos.")));
}

// Makes the database reject one of two lines, to show that a save is all or nothing and can be
// repeated.
TEST_F(FrmAtendimentoTest, GravacaoQueFalhaGuardaAsLinhasParaGravarDeNovo)
{
    Senha(20, "A", 12, "A");
    // The exception is created first because the trigger refers to it by name.
    Sql("CREATE EXCEPTION E_TESTE_LANCAMENTO 'recusado pelo teste'");
    Sql("CREATE TRIGGER TG_TESTE_LANCAMENTO FOR ATEND_LANCAMENTO BEFORE INSERT AS BEGIN "
        "IF (NEW.CODATO_AUX = 7) THEN EXCEPTION E_TESTE_LANCAMENTO; END");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    Inclui(101, 1);
    Inclui(7, 1, true);
    Gravador().Limpa();
    Clica("BitBtnGravar");
    // The trigger rejects act 7 alone, yet act 101 is not in the table either: both lines belong
    // to one transaction.
    EXPECT_EQ(Linhas(), 0);
    EXPECT_FALSE(Disse(QStringLiteral("Dados gravados com sucesso!")));
    // Checked before the count, since the failed save must leave the dataset open with its lines.
    ASSERT_TRUE(f.CDSLancamentos().Ativo());
    EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 2);
    // Still set, so the form knows it has changes to save.
    EXPECT_TRUE(f.gv_ExecutouIncluir_ExcluirAto);

    Sql("DROP TRIGGER TG_TESTE_LANCAMENTO");
    Clica("BitBtnGravar");
    // With the trigger gone the same two lines are written without being typed again, so the
    // failed attempt must not have marked them as saved.
    EXPECT_EQ(Linhas(), 2);
}

// The status can change between validating a ticket and saving its lines, so the save has to look
// at the table again instead of relying on what was read at validation.
TEST_F(FrmAtendimentoTest, SenhaLevadaAoCaixaAntesDeGravarNaoGravaNada)
{
    Senha(20, "A", 12, "A");
    Valida(QStringLiteral("A12"));
    Inclui(101, 1);
    // Another workstation (the cash desk) starts receiving the ticket.
    Sql("UPDATE ATEND_SENHA SET STATUS = 'R' WHERE CODATEND_SENHA = 20");
    Gravador().Limpa();
    Clica("BitBtnGravar");
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(Disse(QStringLiteral("Operação não permitida.\r\nSenha em recebimento no caixa.")));
}

// Calls the stored procedure without the form, so the rule is checked in the database itself:
// status 'R' raises an error and status 'E' passes.
TEST_F(FrmAtendimentoTest, ScriptRecusaASenhaQueOCaixaJaTem)
{
    Senha(20, "A", 12, "R");
    Senha(21, "A", 13, "E");
    struct Caso {
        int senha;
        bool aceita;
    } casos[] = {{20, false}, {21, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.senha);
        // Stays true unless the procedure raises; the error is the procedure's only answer here.
        bool aceita = true;
        try {
            Sql(QStringLiteral("EXECUTE PROCEDURE SP_SENHA_ACEITA_LANCAMENTO(%1)").arg(c.senha));
        } catch (const std::exception&) {
            aceita = false;
        }
        EXPECT_EQ(aceita, c.aceita);
    }
}

// The same key is pressed on two pages: on the buttons page it must stay silent, on the charges
// page it saves.
TEST_F(FrmAtendimentoTest, F10SoGravaNaPaginaDeLancamentos)
{
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Abre();
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so one event on the stack can serve
    // both presses.
    QApplication::sendEvent(&f, &f10);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    Valida(QStringLiteral("A12"));
    Inclui(101, 1);
    QApplication::sendEvent(&f, &f10);
    EXPECT_EQ(Linhas(), 1);
}

// Tries the two ways out of the form while a line is unsaved, first answering "No" and then "Yes".
TEST_F(FrmAtendimentoTest, FecharComLancamentosNaoGravadosPergunta)
{
    Senha(20, "A", 12, "A");
    TFrmAtendimento& f = Valida(QStringLiteral("A12"));
    Inclui(101, 1);
    const QString pergunta =
        QStringLiteral("Deseja abandonar este atendimento?\r\n\r\n(as alterações efetuadas não serão gravadas)");
    // Esc asks the same question as the buttons, and "No" keeps the lines.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    QApplication::sendEvent(&f, &esc);
    // Exactly one message: closing must not ask the same question twice.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, pergunta);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.CDSLancamentos().QuantidadeRegistros(), 1);

    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    Clica("BtBtnSair");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, pergunta);
    EXPECT_TRUE(f.isVisible());
    Gravador().Responde(RESP_SIM);
    Clica("BtBtnSair");
    EXPECT_FALSE(f.isVisible());
    // Leaving with "Yes" discards the line, so the table stays empty.
    EXPECT_EQ(Linhas(), 0);
}

}  // namespace
