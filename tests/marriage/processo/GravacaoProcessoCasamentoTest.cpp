// What the marriage form does around the base save of a new process: the
// ticket, the Livro de Feitos case on the database's numbering, the
// service-desk charges by the process's kind, a judicial stable union
// registered with its own date, and a type change renaming the case.
#include "tests/marriage/processo/FormCasamento.h"

#include "acts/caixa/InfoCaixa.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "shell/controls/TextoMascara.h"
#include "shell/validadores/ValidadorRG.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

// Drives the marriage form through whole saves and then reads the tables to see what each save
// left behind. SetUp seeds acts, seals, an open cash desk and one earlier case, and sets
// program-wide office and user values that TearDown clears. Novo types a process, queues the
// answers, saves and returns the process number. Feito, Cobrancas, Coluna and Conta then look that
// process up by SQL. Expected numberings continue from the seeded case and from one save to the
// next, so the order of the saves within a test matters.
class GravacaoProcessoCasamentoTest : public TFormCasamentoTeste {
protected:
    void SetUp() override
    {
        // The base fixture is set up first because the inserts below go through its Sql; TearDown
        // calls the base last for the same reason.
        TFormCasamentoTeste::SetUp();
        // The semaphore interval is a program-wide setting, cut to 10 ms here and put back to 1000
        // in TearDown.
        TDMClient::DefineIntervaloSemaforoMs(10);
        // From here to CodigoDUXOR all values are static and outlive the fixture. A new one set
        // here needs its reset in TearDown, or it leaks into the next test of the same run.
        TCartorio::SeloDigitalAtivo = true;
        TCartorio::PossuiCaixa = true;
        TCartorio::TipoSenha = QStringLiteral("M");
        TCartorio::CodTerminalAtendimento = 3;
        TInfoConexao::NomeComputador = QStringLiteral("BALCAO01");
        TUsuarioLogado::NomeLogin = QStringLiteral("maria");
        TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) "
            "VALUES (1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'NOR', 1.5)");
        int id = 0;
        // Ids run from 1 in the order of the codes, so 201 gets ID_ATO 1 and 223 gets 8. The first
        // arg fills %1 and the second fills each %2, which puts the code in its own column and in
        // the three descriptions.
        for (int codigo : {201, 203, 204, 205, 206, 207, 219, 223})
            Sql(QStringLiteral("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, "
                               "VALOR, UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (%1, %2, "
                               "'ATO %2', 'ATO %2', 'RECIBO %2', 10, 'S', 'N', 'A', 'DG', 1)")
                    .arg(++id)
                    .arg(codigo));
        // Five seals of each kind, with ids 1 to 5 for NOR and 101 to 105 for IGB, numbered like
        // NOR00001. The judicial union test takes one IGB seal per case, so a sixth case there
        // would need more stock here.
        for (int i = 1; i <= 5; ++i)
            for (const char* letras : {"NOR", "IGB"})
                Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (%1, "
                                   "'%2%3', 'D', '%2', 'DG')")
                        .arg(QLatin1String(letras) == QLatin1String("NOR") ? i : 100 + i)
                        .arg(QString::fromLatin1(letras))
                        .arg(i, 5, 10, QLatin1Char('0')));
        // The cash desk opened on the server's day (20/05/2026).
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (3, 'BALCAO03', 'PN')");
        Sql("INSERT INTO ATEND_CAIXA (CODATEND_CAIXA, NOME_CAIXA) VALUES (3, 'CAIXA PRINCIPAL')");
        // The session counts as open through status 'A' and a null closing date.
        Sql("INSERT INTO ATEND_SECAOCX (CODATEND_SECAOCX, DATA_ABERTURA, HORA_ABERTURA, DATA_FECHAMENTO, STATUS, "
            "COD_USUARIO, CODATEND_CAIXA, COMPUTADOR) VALUES (1, '2026-05-20', '08:00', NULL, 'A', 7, 3, 'CAIXA01')");
        // The last case of the Livro de Feitos before these tests.
        Sql("INSERT INTO FEITO (CODFEITO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, ORDEMANUAL, DATAREGISTRO, TIPO, "
            "CODFEI_NAT, STATUS, TIPOINCLUSAO, REG_TARDIO, REQUERENTE) VALUES (900, 2, 5, 9, 4, '2026-05-19', 'UE', 1, "
            "'A', 'A', 'N', 'FULANO')");
    }
    void TearDown() override
    {
        TDMClient::DefineIntervaloSemaforoMs(1000);
        TCartorio::SeloDigitalAtivo = false;
        TCartorio::PossuiCaixa = false;
        TCartorio::TipoSenha.clear();
        TCartorio::CodTerminalAtendimento = 0;
        TInfoConexao::NomeComputador.clear();
        TUsuarioLogado::NomeLogin.clear();
        TUsuarioLogado::CodigoDUXOR.clear();
        // The last seal obtained is kept in a static that a save can change, so it is emptied even
        // though SetUp never touches it.
        TAtos_movimentoCTR::UltimoSeloObtido.clear();
        TFormCasamentoTeste::TearDown();
    }
    // Fills one party's page. The flag picks a different birth year, profession, RG and CPF for
    // the bride, so the two parties of a process never share a document; the address and the
    // cities are the same for both.
    static void PreencheParte(TPaginaParte& p, const QString& p_Nome, bool p_Noiva)
    {
        p.Nome->setText(p_Nome);
        p.ECivil->SetTexto("S", -1);
        p.DataNasc->DefineData(Dia(2, 3, p_Noiva ? 1992 : 1990));
        p.Profissao->setText(p_Noiva ? "médica" : "engenheiro");
        p.Endereco->setText("Avenida Brasil");
        p.NumPredio->setText("10");
        p.Bairro->setText("Centro");
        p.Cidade->MostraDados("10");
        p.Naturalidade->MostraDados("10");
        p.Nacionalidade->MostraDados("1");
        p.Documentos->PnlValidadorRg->SetDados(p_Noiva ? "98765432" : "12345678", "SSP", "SP", false);
        p.Documentos->QZ_ValidadorDoc_CPF->DefineTexto(p_Noiva ? "11144477735" : "52998224725");
        p.Pai->QZ_TextEdit_Nome->setText("PAI DE " + p_Nome);
        p.Mae->QZ_TextEdit_Nome->setText("MAE DE " + p_Nome);
    }
    // What varies from one new process to another. The defaults describe a paid civil marriage
    // with ticket 15.
    struct TNovo {
        const char* tipo = "C";
        bool gratuito = false;  // the box as the clerk leaves it
        // A pointer to member names an extra box without needing a form, so the case tables can
        // hold it; null means no extra box is clicked.
        TQZ_CheckBox* TFrmProcessoCasamento::*outra = nullptr;
        const char* senha = "15";
        // Read only when the type is "U"; for the other types Novo ignores it.
        bool judicial = true;
        // Left invalid by default, in which case Novo does not touch the registration date field.
        QDate registroUniao;
    };
    // Builds a TNovo from its leading arguments. N("C", true) is a civil process ticked free with
    // ticket 15, and N("U", true, nullptr, "", false) a free union out of court without a ticket.
    static TNovo N(const char* p_Tipo, bool p_Gratuito = false, TQZ_CheckBox* TFrmProcessoCasamento::*p_Outra = nullptr,
                   const char* p_Senha = "15", bool p_Judicial = true, QDate p_Registro = QDate())
    {
        TNovo n;
        n.tipo = p_Tipo;
        n.gratuito = p_Gratuito;
        n.outra = p_Outra;
        n.senha = p_Senha;
        n.judicial = p_Judicial;
        n.registroUniao = p_Registro;
        return n;
    }
    // A new process typed and saved; the answers given to its questions queued first.
    int Novo(TFrmProcessoCasamento& f, const TNovo& p_Novo, const QString& p_Noivo = QStringLiteral("JOSE DA SILVA"))
    {
        f.ActnIncluir->trigger();
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be
        // used in a method that returns int. Callers check the returned number instead.
        EXPECT_EQ(f.go_Operacao, opInclusao);
        // The ticket box is offered on an insertion; the editing test checks that it is hidden
        // there.
        EXPECT_FALSE(f.GrpBxSenha->isHidden());
        PreencheParte(f.PaginaNoivo, p_Noivo, false);
        PreencheParte(f.PaginaNoiva, QStringLiteral("MARIA DE SOUZA"), true);
        f.QZ_DateEdit_DataProcesso->DefineData(Dia(2, 5, 2026));
        f.QZ_DateEdit_DataCasamento->DefineData(Dia(13, 6, 2026));
        f.QZ_HoraEdit_HoraCasamento->setText("14:30");
        f.QZ_ComboSelecao_TipoCasamento->SetTexto(QString::fromLatin1(p_Novo.tipo), -1);
        f.QZ_ComboSelecao_RegimeDeBens->SetTexto("CP", -1);
        f.QZ_ComboSelecao_DocIncisos->SetTexto("1,2,4 e 5", -1);
        f.PnlPesquisaCidCasamento->MostraDados("10");
        f.PnlPesquisaLocalRegistro->MostraDados("1");
        // A click toggles the box, so it is clicked only when it differs from what is wanted. This
        // comes after the type is chosen, so whatever state the form gave the box by then is what
        // gets compared.
        if (f.QZ_CheckBox_Gratuito->isChecked() != p_Novo.gratuito)
            Clica(f.QZ_CheckBox_Gratuito);
        // Clicked without looking at its state, so it counts on a new insertion starting with that
        // box unticked. The member access binds before the .* operator, so no parentheses are
        // needed.
        if (p_Novo.outra)
            Clica(f.*p_Novo.outra);
        if (QLatin1String(p_Novo.tipo) == QLatin1String("U")) {
            // The same compare-then-click as for the free box, again because a click only toggles.
            if (f.QZ_CheckBox_Judicial->isChecked() != p_Novo.judicial)
                Clica(f.QZ_CheckBox_Judicial);
            f.PnlPesquisaUEJuiz->MostraDados("4");
            f.QZ_TextEdit_UENumAutos->setText("123/2021");
            f.QZ_ValidadorNum_UE_Dia->setText("1");
            f.QZ_ValidadorNum_UE_Mes->setText("2");
            f.QZ_ValidadorNum_UE_Ano->setText("2015");
            f.QZ_ValidadorNum_UEFolhaSentenca->setText("12");
            // The sentence and its final date, 10 and 20 March 2020, both come before the earliest
            // registration date used by the tests, 31 March 2020.
            f.QZ_DateEdit_UEDataProlatada->DefineData(Dia(10, 3, 2020));
            f.QZ_DateEdit_UEDataTransitadoJulg->DefineData(Dia(20, 3, 2020));
            if (p_Novo.registroUniao.isValid())
                f.QZ_DateEdit_UE_DataRegistro->DefineData(TDateTime::DeData(p_Novo.registroUniao));
        }
        DefineTextoSemLiterais(*f.EdtSenha, QString::fromLatin1(p_Novo.senha));
        // Emptied after the typing, so the messages read afterwards are those of the save alone.
        Gravador().Limpa();
        // Only a union out of court asks for confirmation. The Yes has to be queued before the
        // save is triggered, because the question is answered while the action runs.
        if (QLatin1String(p_Novo.tipo) == QLatin1String("U") && !p_Novo.judicial)
            Gravador().Responde(RESP_SIM);
        f.ActnGravar->trigger();
        EXPECT_TRUE(Mensagens().contains("Dados gravados com sucesso!")) << Mensagens().join(" | ").toStdString();
        // Finds the process by the groom's name and takes the highest number. Without a saved row
        // the maximum is null and converts to 0, which is why callers assert a number above 0; a
        // groom's name should not be reused within a test.
        return Escalar(QStringLiteral("SELECT MAX(C.PROCESSO) FROM CASAMENTO C JOIN NOIVO N ON (N.CODNOIVO = C.CODNOIVO) "
                                   "WHERE N.NOMENOIVO = '%1'").arg(p_Noivo)).toInt();
    }
    // The charges of a process's ticket, "act×quantity" in the order they were posted.
    QStringList Cobrancas(int p_Processo) const
    {
        // Reaches the charges through the ticket linked to the process, so a process without a
        // linked ticket gives an empty list. A charge of act 205 with quantity 2 reads "205x2",
        // and " isento" is added when it is marked free, so a free charge cannot pass for a paid
        // one.
        QStringList l;
        auto c = NovaConexao();
        TComandoFirebird cmd(*c, QStringLiteral("SELECT T.CODIGO_ATO, L.QUATIDADE, L.GRATUITO FROM ATEND_LANCAMENTO L JOIN "
                                                "ATEND_SENHA S ON (S.CODATEND_SENHA = L.CODATEND_SENHA) JOIN ATOS_TJ T "
                                                "ON (T.ID_ATO = L.ID_ATO) WHERE S.PROCESSO = %1 ORDER BY "
                                                "L.CODATEND_LANC")
                                     .arg(p_Processo));
        cmd.Abre();
        while (cmd.Proximo())
            l << QStringLiteral("%1x%2%3").arg(cmd.Valor(0).toInt()).arg(cmd.Valor(1).toInt())
                     .arg(cmd.Valor(2).toString() == QLatin1String("S") ? QStringLiteral(" isento") : QString());
        cmd.Fecha();
        return l;
    }
    // Gives the case as "CC 2/6/10 5 1": kind, book/page/term, yearly order and nature. A null in
    // one of the columns makes the whole SQL concatenation null, so an incomplete case reads as
    // empty, just like no case at all.
    QString Feito(int p_Processo) const
    {
        return Escalar(QStringLiteral("SELECT TIPO || ' ' || LIVROFEITO || '/' || FOLHAFEITO || '/' || ORDEMFEITO || "
                                      "' ' || ORDEMANUAL || ' ' || CODFEI_NAT FROM FEITO WHERE PROCESSO = %1")
                           .arg(p_Processo))
            .toString();
    }
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }
    // Trimmed, so blanks that pad a fixed-width column do not break the comparisons.
    QString Coluna(const char* p_Coluna, int p_Processo) const
    {
        return Escalar(QStringLiteral("SELECT %1 FROM CASAMENTO WHERE PROCESSO = %2")
                           .arg(QString::fromLatin1(p_Coluna))
                           .arg(p_Processo))
            .toString()
            .trimmed();
    }
};

// All cases are saved on one form and one numbering, so each row continues the row before it. The
// seeded case is 2/5/9 with yearly order 4, hence 2/6/10 with order 5 for the first row and
// 2/13/17 with order 12 for the eighth. Inserting or moving a row shifts the expected numbers of
// all rows after it.
TEST_F(GravacaoProcessoCasamentoTest, ANewProcessGetsItsCaseOnTheNextNumberingAndItsChargesByItsKind)
{
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    const struct {
        const char* nome;
        TNovo novo;
        QString feito;  // kind, book/page/term, yearly order, nature
        // The charges follow the kind: a religious marriage adds 206 to the civil pair, a
        // licensing at another office has 204 in place of 201, the proclamation alone is 203, and
        // a process ticked free has none.
        QStringList cobrancas;
        bool vinculada;  // the ticket linked to the process
    } casos[] = {
        {"civil with a ticket", N("C"), "CC 2/6/10 5 1", {"201x1", "205x2"}, true},
        {"civil ticked free", N("C", true), "CC 2/7/11 6 1", {}, true},
        {"religious", N("R"), "CR 2/8/12 7 1", {"201x1", "206x1", "205x2"}, true},
        {"licensed at another office", N("C", false, &TFrmProcessoCasamento::QZ_CheckBox_HabOutraServentia), "CC 2/9/13 8 1",
         {"204x1", "205x2"}, true},
        {"only the proclamation", N("C", false, &TFrmProcessoCasamento::QZ_CheckBox_PublicarEdital), "CC 2/10/14 9 1",
         {"203x1"}, true},
        {"union out of court, free by the type", N("U", true, nullptr, "15", false), "UE 2/11/15 10 1", {}, true},
        {"union out of court unticked free", N("U", false, nullptr, "15", false), "UE 2/12/16 11 1",
         {"201x1", "205x2"}, true},
        {"union out of court without a ticket", N("U", true, nullptr, "", false), "UE 2/13/17 12 1", {}, false},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A different groom for each case, NOIVO A to NOIVO H, because Novo looks the saved
        // process up by that name.
        const QString noivo = QStringLiteral("NOIVO ") + QChar(QLatin1Char('A' + n++));
        const int processo = Novo(f, c.novo, noivo);
        ASSERT_GT(processo, 0);
        // The ticket typed is the same manual ticket 15 of the day; each save links it anew.
        EXPECT_EQ(Feito(processo), c.feito);
        EXPECT_EQ(Cobrancas(processo), c.cobrancas);
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM ATEND_SENHA WHERE PROCESSO = %1").arg(processo)),
                  c.vinculada ? 1 : 0);
        // The type alone decides here because each union row of this table is out of court. A
        // judicial row would have to look at novo.judicial too.
        const bool naoJudicial = QLatin1String(c.novo.tipo) == QLatin1String("U");
        EXPECT_EQ(Mensagens().contains(QStringLiteral("Você selecionou tipo de casamento: União Estável e NÃO Judicial\r\nConfirma?")),
                  naoJudicial) << Mensagens().join(" | ").toStdString();
        EXPECT_TRUE(Mensagens().contains("Processo registrado no Livro de Feitos"));
        // Opening the case gives no marriage book yet; a null column also reads as 0.
        EXPECT_EQ(Coluna("LIVROCASAMENTO", processo).toInt(), 0);
        // The next process finds the ticket free and without charges.
        Sql(QStringLiteral("UPDATE ATEND_SENHA SET PROCESSO = NULL"));
        // The ticket row is reused by the next case, so charges left on it would be listed under
        // the next process as well.
        Sql(QStringLiteral("DELETE FROM ATEND_LANCAMENTO"));
    }
    // Seven of the saves typed ticket 15 and still there is a single row: the ticket is found
    // again and not created anew.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATEND_SENHA"), 1);
    // None of the cases restarted the numbering at the first term of book 1.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM FEITO WHERE LIVROFEITO = 1 AND FOLHAFEITO = 1 AND ORDEMFEITO = 1"), 0);
    // Saving these processes posts charges only; no act is recorded as performed.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 0);
}

TEST_F(GravacaoProcessoCasamentoTest, AMissingTicketOrAnUnconfirmedUnionStopsTheSave)
{
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    // Program-wide switch, turned on for this test and set back to false on its last line. The
    // ticket field is left untouched below, which is what the first save is refused for.
    TCartorio::InformarSenhaAutRec = true;
    f.ActnIncluir->trigger();
    PreencheParte(f.PaginaNoivo, QStringLiteral("JOSE"), false);
    PreencheParte(f.PaginaNoiva, QStringLiteral("MARIA"), true);
    f.QZ_DateEdit_DataProcesso->DefineData(Dia(2, 5, 2026));
    f.QZ_ComboSelecao_TipoCasamento->SetTexto("C", -1);
    f.QZ_ComboSelecao_DocIncisos->SetTexto("1,2,4 e 5", -1);
    f.PnlPesquisaCidCasamento->MostraDados("10");
    Gravador().Limpa();
    f.ActnGravar->trigger();
    // Compared as a whole list, so no second message, such as a success, may follow the refusal.
    EXPECT_EQ(Mensagens(), QStringList{"Atenção!\r\nÉ necessário informar a senha de atendimento."});
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(f.PgCntrlPrincipal->currentWidget(), f.TbshtProcesso);

    // A stable union takes no ticket, but out of court it asks first; No stops.
    f.QZ_ComboSelecao_TipoCasamento->SetTexto("U", -1);
    Clica(f.QZ_CheckBox_Judicial);
    // The click only toggles, so this confirms that the box was ticked once the type became a
    // union. Were it ticked now, the save would be that of a judicial union and the question would
    // not come.
    ASSERT_FALSE(f.QZ_CheckBox_Judicial->isChecked());
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    f.ActnGravar->trigger();
    EXPECT_EQ(Mensagens(), QStringList{"Você selecionou tipo de casamento: União Estável e NÃO Judicial\r\nConfirma?"});
    // Fatal, because first() on an empty list is invalid.
    ASSERT_FALSE(Gravador().mensagens.isEmpty());
    // The second button is the default of this question.
    EXPECT_EQ(Gravador().mensagens.first().botaoPadrao, MSG_BOTAO_PADRAO_2);
    EXPECT_EQ(f.go_Operacao, opInclusao);
    // The refusals must come before anything is written, so neither the marriage nor the groom's
    // row may exist.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM CASAMENTO"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NOIVO"), 0);
    TCartorio::InformarSenhaAutRec = false;
}

// Book letter, numbering, date, registry number, act and seal are checked for each judicial union.
// The third and fourth rows show that the office's "S" leads to B1 whatever the date, while with
// "N" the date decides.
TEST_F(GravacaoProcessoCasamentoTest, AJudicialUnionIsRegisteredWithItsOwnDateAndGetsNoCaseNorCharge)
{
    const struct {
        const char* nome;
        const char* religiosoUniao;
        QDate registro;
        const char* letra;
        int tipoLivro;
    } casos[] = {
        {"Livro B after April 2020", "N", QDate(2021, 5, 15), "B0", 2},
        {"B-Auxiliar before April 2020", "N", QDate(2020, 3, 31), "B1", 3},
        {"B-Auxiliar by the office", "S", QDate(2021, 5, 15), "B1", 3},
        {"B-Auxiliar by the office and the date", "S", QDate(2020, 3, 31), "B1", 3},
    };
    // Each letter's book full on its last page by its own page count: Livro B
    // 300 pages front and back, B-Auxiliar 200 pages front only.
    GravaEntrada(900, QStringLiteral("ANTIGO B"), QStringLiteral("ANTIGA B"), 1, QStringLiteral("B0"), 1, 300,
                 QStringLiteral("V"), 40);
    // The B-Auxiliar book ends at page 200 front. Were it treated as front and back, the next
    // entry would land on the back of page 200 and not in book 2.
    GravaEntrada(901, QStringLiteral("ANTIGO AUX"), QStringLiteral("ANTIGA AUX"), 1, QStringLiteral("B1"), 1, 200,
                 QStringLiteral("F"), 60);
    // One expected numbering per case, in order. B0 goes from 1/300/V term 40 to 2/1/F term 41. B1
    // goes from 1/200/F term 60 to 2/1/F term 61 and then on to pages 2 and 3, fronts only.
    const QStringList numeracoes = {"B0 2/1/F/41", "B1 2/1/F/61", "B1 2/2/F/62", "B1 2/3/F/63"};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set before the form of this case is opened, and each case opens its own form.
        TCartorio::ReligiosoUniaoEstavel = QString::fromLatin1(c.religiosoUniao);
        TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
        // Taken before the save, since earlier cases have already recorded their acts.
        const int movimentos = Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO");
        const int processo = Novo(f, N("U", true, nullptr, "15", true, c.registro), QStringLiteral("UNIAO ") + QChar(QLatin1Char('A' + n++)));
        ASSERT_GT(processo, 0);
        EXPECT_TRUE(Mensagens().contains(QStringLiteral("Registro de União Estável gerado com sucesso!")))
            << Mensagens().join(" | ").toStdString();
        EXPECT_FALSE(Mensagens().contains(QStringLiteral("Você selecionou tipo de casamento: União Estável e NÃO Judicial\r\nConfirma?")));
        EXPECT_EQ(Coluna("LETRA_LIVRO", processo), c.letra);
        // The counter n was already advanced when the groom was named, so the current case is at n
        // - 1.
        EXPECT_EQ(Escalar(QStringLiteral("SELECT LETRA_LIVRO || ' ' || LIVROCASAMENTO || '/' || FOLHACASAMENTO || '/' || "
                                         "FRENTEVERSO || '/' || ORDEMCASAMENTO FROM CASAMENTO WHERE PROCESSO = %1")
                              .arg(processo))
                      .toString(),
                  numeracoes.value(n - 1));
        // The date typed on the form is kept, not the server's day of 20/05/2026.
        EXPECT_EQ(Coluna("DATAREGISTRO", processo), c.registro.toString("yyyy-MM-dd"));
        EXPECT_EQ(Coluna("TIPOREGISTRO", processo), "R");
        const QString matricula = Coluna("MATRICULA", processo);
        // Fatal, because the positions read below only mean something in a complete 32-digit
        // number.
        ASSERT_EQ(matricula.size(), 32);
        // Ten digits come before the year, and the digit right after it, at index 14, is the
        // book's kind: 2 for B0 and 3 for B1.
        EXPECT_EQ(matricula.mid(10, 4), QString::number(c.registro.year()));
        EXPECT_EQ(matricula.mid(14, 1).toInt(), c.tipoLivro);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), movimentos + 1);
        // Goes through the movement stored on the marriage itself, so this proves both the act's
        // code and the link to it.
        EXPECT_EQ(Escalar(QStringLiteral("SELECT T.CODIGO_ATO FROM CASAMENTO C JOIN ATOS_MOVIMENTO M ON (M.ID_MOVIMENTO "
                                         "= C.ID_MOVIMENTO) JOIN ATOS_TJ T ON (T.ID_ATO = M.ID_ATO) WHERE C.PROCESSO = "
                                         "%1")
                              .arg(processo))
                      .toInt(),
                  207);
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM FEITO WHERE PROCESSO = %1").arg(processo)), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATEND_LANCAMENTO"), 0);
        // No semaphore row may remain once the save has ended.
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM SEMAFORO"), 0);
        // The free union took an "IGB" seal.
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS <> 'D' AND LETRAS = 'IGB'"), n);
    }
}

TEST_F(GravacaoProcessoCasamentoTest, TurningACivilProcessReligiousRenamesItsCaseAndAnUnchangedSaveTouchesNone)
{
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    const int processo = Novo(f, N("C"));
    ASSERT_GT(processo, 0);
    EXPECT_EQ(Feito(processo), "CC 2/6/10 5 1");
    // Selects the process, edits it, optionally changes its type, and saves; null leaves the type
    // alone. It returns nothing so that ASSERT can be used, but a failed ASSERT leaves only this
    // lambda and the test goes on.
    const auto altera = [&](const char* p_Tipo) {
        Lista(f);
        ASSERT_TRUE(Seleciona(f, processo));
        // Emptied for each edit, so the checks after the call see only that edit's messages and
        // not "Processo registrado" from the insertion.
        Gravador().Limpa();
        f.ActnAlterar->trigger();
        ASSERT_EQ(f.go_Operacao, opEdicao);
        EXPECT_TRUE(f.GrpBxSenha->isHidden());
        if (p_Tipo)
            f.QZ_ComboSelecao_TipoCasamento->SetTexto(QString::fromLatin1(p_Tipo), -1);
        f.ActnGravar->trigger();
        EXPECT_TRUE(Mensagens().contains("Dados gravados com sucesso!")) << Mensagens().join(" | ").toStdString();
    };
    altera(nullptr);
    EXPECT_FALSE(Mensagens().contains("Tipo de Casamento alterado no Livro de Feitos"));
    EXPECT_FALSE(Mensagens().contains("Processo registrado no Livro de Feitos"));
    EXPECT_EQ(Feito(processo), "CC 2/6/10 5 1");
    altera("R");
    EXPECT_TRUE(Mensagens().contains("Tipo de Casamento alterado no Livro de Feitos"));
    // Only the kind changes from CC to CR; book, page, term and yearly order stay as given at the
    // insertion.
    EXPECT_EQ(Feito(processo), "CR 2/6/10 5 1");
    // The seeded case and this one: the type change updates the row and adds none.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM FEITO"), 2);
    EXPECT_EQ(Cobrancas(processo), (QStringList{"201x1", "205x2"}));  // charged once, at the insertion
}

}  // namespace
