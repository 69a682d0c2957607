// The birth entry's rules on a real database: the numbering, the checks of
// a save, the duplicate probes, the releases with their lines, the registry
// number, the situation, the print guards and the CPF look-up.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "core/base/Matricula.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/birth/ComBancoNascimento.h"

#include <gtest/gtest.h>

#include "entries/comum/RegrasRegistroCivil.h"

namespace {

// The registry number of an entry built, then stored in its row.
QString MatriculaGravada(TDateTime p_Data, int p_Localidade, int p_Livro, int p_Folha, int p_Termo, int p_Codigo)
{
    // The row p_Codigo must be in the table beforehand, as the number is stored into it. The built
    // text is returned so that a test can compare it with the column.
    const TEspecieRegistro& e = TNascimentoCTR::Especie();
    const QString m = RegrasRegistroCivil::MontaMatriculaRegistro(e, p_Data, p_Localidade, p_Livro, p_Folha, p_Termo);
    RegrasRegistroCivil::GravaMatriculaRegistro(e, p_Codigo, m);
    return m;
}

// Tests either save entries built by Entrada, to run all the checks, or place bare rows with
// Nascimento and call one rule directly. Answers to questions are queued in Gravador before the
// call; the messages are read back with Textos and the requests for release in m_Pedidos.
class RegrasNascimento : public TTesteNascimento {
protected:
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        TDadosCartorioMemoria::Libera();
        // The program's clock a day ahead of the machine's: "today" is the
        // server date the fixture set, never either clock.
        RelogioPrograma::DefineDiferencaMs(24LL * 3600 * 1000);
        // Office parameters are static, so they are set again before each test; a test may
        // overwrite them, as the numbering test does by loading them from the table.
        TCartorio::FolhasNascimento = 300;
        TCartorio::FVNascimento = "N";
        TCartorio::CodLocalidade = 1;
        TCartorio::CodEscreventePadrao = 3;
    }
    void TearDown() override
    {
        // The offset outlives the test, so it is put back to zero before the next fixture starts.
        RelogioPrograma::DefineDiferencaMs(0);
        TDadosCartorioMemoria::Libera();
        TTesteNascimento::TearDown();
    }
    // Entrada adds one before use: the first entry of a test has term 5001 and the second 5002, a
    // number that the release test expects in its text.
    int m_Termo = 5000;
    QStringList Textos() const
    {
        // Gives the texts in the order shown. Comparing the whole list also proves that no further
        // message appeared.
        QStringList t;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // A valid entry numbered by the server, typed today.
    std::unique_ptr<TNascimentoCTR> Entrada(const char* p_Nome = "ANA D'ÁVILA", const char* p_Mae = "JOANA D'ÁVILA")
    {
        // The entry is only built, not stored. Preenche supplies the common data, and the lines
        // after it replace what the tests depend on.
        auto o = std::make_unique<TNascimentoCTR>();
        EXPECT_TRUE(Preenche(*o, "10:00", "obs"));
        o->NOME = p_Nome;
        o->NOMEMAE = p_Mae;
        // Without a D.N.V. number its check has nothing to ask; a test about it sets a number of
        // its own.
        o->REG_NASC_VIVO.clear();
        // The same day as the server date, so the entry counts as typed today although the
        // program's clock is already on the 18th.
        o->DATADIGITADO = Data(2026, 12, 17);
        o->CODNASCIMENTO = -1;
        o->ORDEMNASCIMENTO = ++m_Termo;  // a registered numbering is held once
        return o;
    }
    // Writes the row past all the model's checks, so numberings that a save would question can be
    // set up. The name goes into the SQL as given, so it must not contain an apostrophe.
    void Nascimento(int p_Cod, int p_Localidade, int p_Livro, int p_Folha, const char* p_FV, int p_Termo,
                    const char* p_Nome) const
    {
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, "
                           "FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, NOME) VALUES (%1, %2, 'R', %3, %4, '%5', %6, "
                           "'%7')")
                .arg(p_Cod)
                .arg(p_Localidade)
                .arg(p_Livro)
                .arg(p_Folha)
                .arg(QString::fromLatin1(p_FV))
                .arg(p_Termo)
                .arg(QString::fromUtf8(p_Nome)));
    }
};

TEST_F(RegrasNascimento, NovoRegistroComTrezentasFolhasQuandoOParametroEhZero)
{
    Sql("UPDATE PARAMETRO_CARTORIO SET FOLHASNASCIMENTO = 0, FVNASCIMENTO = 'N', CODLOCALIDADE = 1 WHERE ID = 1");
    // Replaces the 300 pages from SetUp with what the table's zero becomes. The new numbering
    // below shows the result: page 300 counts as the last of its book.
    ASSERT_TRUE(TCartorio::GetParametrosCartorio(DataServidor::Valor()));
    Nascimento(1, 1, 4, 300, "F", 900, "ÚLTIMO DO LIVRO");
    auto o = TNascimentoCTR::NovoRegistro();
    // Page 300 fills book 4, so the next entry opens book 5 at page 1. The term does not restart
    // with the book: 900 is followed by 901.
    EXPECT_EQ(QString("%1/%2/%3/%4").arg(o->LIVRONASCIMENTO).arg(o->FOLHANASCIMENTO).arg(o->ORDEMNASCIMENTO).arg(o->FRENTEVERSO),
              "5/1/901/F");
    // The program's clock says 18 December; the dates must come from the server's 17th.
    EXPECT_EQ(o->DATADIGITADO.Data(), QDate(2026, 12, 17));
    EXPECT_EQ(o->DATAREGISTRO.Data(), QDate(2026, 12, 17));
    EXPECT_EQ(o->CODNASCIMENTO, 1);
    // Five fields joined into one comparison: A, A, R, N and NI.
    EXPECT_EQ(o->TIPOINCLUSAO + o->SITUACAOREGISTRO + o->TIPOREGISTRO + o->ALTERADO_SIRC + o->GRUPO_SANG, "AARNNI");
    EXPECT_TRUE(o->HORANASC_IS_NULL);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    // The last numbering held twice: 0/0/0/"X", the message and the last book.
    // (an index typed from the archive may repeat it; a registered one may not)
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
        "FRENTEVERSO, ORDEMNASCIMENTO, NOME) VALUES (2, 1, 'I', 4, 300, 'F', 900, 'REPETIDO')");
    auto x = TNascimentoCTR::NovoRegistro();
    // Zeros and "X" are values that a save refuses, as the test of the four numbering messages
    // shows, so this entry cannot be stored until the numbering is corrected.
    EXPECT_EQ(QString("%1/%2/%3/%4").arg(x->LIVRONASCIMENTO).arg(x->FOLHANASCIMENTO).arg(x->ORDEMNASCIMENTO).arg(x->FRENTEVERSO),
              "0/0/0/X");
    EXPECT_EQ(Textos(), QStringList({"Existe mais de um registro com a mesma numeração do último Livro, Folha e Termo."
                                     "\r\nÚltimo Livro registrado: 4\r\nVerifique o índice do último livro e faça as "
                                     "correções necessárias."}));
}

TEST_F(RegrasNascimento, NumeracaoDigitadaLimitadaSoNaLocalidadeUm)
{
    Nascimento(1, 1, 4, 10, "F", 20, "SEDE");
    // The same numbering in locality 2, so that a different answer there can come only from the
    // locality.
    Nascimento(2, 2, 4, 10, "F", 20, "DISTRITO");
    // Book 4 is the current one and 21 follows the last term, 20, so both are accepted. Page 999
    // passes as well: the page is not limited by this check.
    EXPECT_TRUE(TNascimentoCTR::NumeracaoLivroFolhaTermoValida(4, 999, 21, 1));
    // The book is one above the current 4. On the next line the book is right, but term 22 skips
    // 21; each of the two calls gives its own message.
    EXPECT_FALSE(TNascimentoCTR::NumeracaoLivroFolhaTermoValida(5, 1, 21, 1));
    EXPECT_FALSE(TNascimentoCTR::NumeracaoLivroFolhaTermoValida(4, 1, 22, 1));
    // Book 5 and term 99 would both be refused in locality 1; in locality 2 they pass without a
    // message.
    EXPECT_TRUE(TNascimentoCTR::NumeracaoLivroFolhaTermoValida(5, 1, 99, 2));
    EXPECT_EQ(Textos(), QStringList({"Atenção!\r\nO número de livro informado é maior que o livro atual.\r\nVerifique se "
                                     "os dados informados estão corretos.",
                                     "Atenção!\r\nO número de Termo informado é maior que o do livro atual.\r\nVerifique "
                                     "se os dados informados estão corretos."}));
}

TEST_F(RegrasNascimento, QuatroMensagensDeNumeracaoENadaMais)
{
    auto o = Entrada();
    o->LIVRONASCIMENTO = o->FOLHANASCIMENTO = o->ORDEMNASCIMENTO = 0;
    o->FRENTEVERSO = "X";
    o->GEMEO = "S";  // would be refused too, were the numbering right
    EXPECT_FALSE(Grava(*o));
    // The four checks all report before the save stops, so the user sees all that is wrong with
    // the numbering at once; the later checks, such as the twins, are not reached.
    EXPECT_EQ(Textos(), QStringList({"Informe o número do Livro", "Informe o número da Folha",
                                     "Informe o número do Termo", "Informe se a Folha é Frente ou Verso"}));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO").toInt(), 0);
}

TEST_F(RegrasNascimento, DnvDeDezDigitosPerguntaNosDoisSentidos)
{
    auto o = Entrada();
    // Ten digits once the dot and the dash are taken out, one fewer than the numbers stored by the
    // other test class.
    o->REG_NASC_VIVO = "12345.678-90";
    Gravador().Responde(RESP_NAO);
    EXPECT_FALSE(Grava(*o));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Número da Declaração de Nascido Vivo incorreto.");
    // The answer is given through renamed buttons: Sim stands for "Gravar assim mesmo" and Não for
    // "Cancelar".
    EXPECT_EQ(Gravador().mensagens[0].legendas, QStringList({"Gravar assim mesmo", "Cancelar"}));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO").toInt(), 0);
    Gravador().Responde(RESP_SIM);
    // The same object is saved again after the refusal, so a refused save must leave it fit for
    // another try. The column then holds the digits without punctuation.
    EXPECT_TRUE(Grava(*o));
    EXPECT_EQ(Escalar("SELECT REG_NASC_VIVO FROM NASCIMENTO").toString(), "1234567890");
}

TEST_F(RegrasNascimento, EntradaManualPulaSoOsPassosAutomaticos)
{
    // Everything the (A) steps refuse: future dates, bad CPF, bad RGs, bad DNV,
    // loose documents, bad CNH.
    auto o = Entrada();
    // "M" marks the entry as typed by hand; with the "A" of a new entry the values below would
    // meet the automatic checks.
    o->TIPOINCLUSAO = "M";
    o->DATANASC = Data(2027, 1, 1);
    o->CPF_REGISTRADO = "12345678900";
    o->PAI_RG_UF.clear();
    o->MAE_RG_NUMERO = "55";
    o->REG_NASC_VIVO = "123";
    o->RG_EXPEDICAO = Data(2020, 1, 1);
    o->RG_NUMERO.clear();
    o->PASSAPORTE = "AB1";
    o->TITULOELEITORAL = "1";
    o->CNH = "1";
    o->DATANASC_PAI = Data(1990, 5, 4);
    o->NOMEJUIZ.clear();
    o->INDIGENA = "";
    // Emptied so that the 501 found after the save can only have been filled in by it.
    o->CODNATURALIDADE = 0;
    EXPECT_TRUE(Grava(*o)) << Textos().join(" / ").toStdString();
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Textos().join(" / ").toStdString();
    // The steps for every entry still ran: ages, clearing, naturalness, SIRC.
    EXPECT_EQ(o->IDADEPAI, 36);
    EXPECT_EQ(o->NUM_AUTOS + o->ADOCAO, "N");
    EXPECT_EQ(o->INDIGENA, "N");
    EXPECT_EQ(o->COD_ETNIA + o->COD_PIN + o->RANI_TERMO, 0);
    EXPECT_EQ(o->CODNATURALIDADE, 501);
    EXPECT_EQ(o->ALTERADO_SIRC, "N");

    // The twins check runs for every entry.
    auto g = Entrada("OUTRO", "OUTRA");
    g->TIPOINCLUSAO = "M";
    g->GEMEO = "S";
    // Declared a twin with a count of 1, which contradicts itself; a count has to be at least 2 to
    // pass.
    g->TIPOGRAVIDEZ = 1;
    Gravador().Limpa();
    EXPECT_FALSE(Grava(*g));
    EXPECT_EQ(Textos(), QStringList({"Quantidade de gêmeos inválida,\r\ndeve ser maior que 1."}));
}

TEST_F(RegrasNascimento, MaeRepetidaComApostrofos)
{
    auto primeira = Entrada("ANA D'ÁVILA", "JOANA D'ÁVILA");
    ASSERT_TRUE(Grava(*primeira));
    // Spaces are put around the stored name so that the search has to compare trimmed names.
    Sql("UPDATE NASCIMENTO SET NOME = '  ANA D''ÁVILA  '");
    // The last argument is the key to leave out. -1 belongs to no row, so the stored entry is
    // counted; with the entry's own key the count is 0, which lets it be saved again without
    // matching itself.
    EXPECT_EQ(Escalar("SELECT TOTAL FROM SP_NASC_MAEREPETIDO('ANA D''ÁVILA', 'JOANA D''ÁVILA', -1)").toInt(), 1);
    EXPECT_EQ(Escalar(QString("SELECT TOTAL FROM SP_NASC_MAEREPETIDO('ANA D''ÁVILA', 'JOANA D''ÁVILA', %1)")
                          .arg(primeira->CODNASCIMENTO))
                  .toInt(),
              0);
    // Entrada gives it the next term, so the numbering checks are silent and only the repeated
    // mother asks.
    auto segunda = Entrada("ANA D'ÁVILA", "JOANA D'ÁVILA");
    Gravador().Responde(RESP_NAO);
    EXPECT_FALSE(Grava(*segunda));
    EXPECT_EQ(Textos(), QStringList({"ATENÇÃO!\r\nForam localizados 1 registro(s)\r\ncom o mesmo nome do registrando e "
                                     "mesmo nome da mãe.\r\nDeseja incluir mais este registro também?"}));
    Gravador().Responde(RESP_SIM);
    EXPECT_TRUE(Grava(*segunda));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO").toInt(), 2);
}

TEST_F(RegrasNascimento, TresSondasDeDuplicidade)
{
    // One row for each probe: the first shares only a term, the second a whole numbering, and the
    // last two the same book, page and side under different terms.
    Nascimento(1, 1, 7, 10, "F", 30, "TERMO IGUAL");
    Nascimento(2, 1, 8, 11, "V", 40, "NUMERACAO IGUAL");
    Nascimento(3, 1, 9, 12, "F", 50, "FOLHA IGUAL");
    Nascimento(4, 1, 9, 12, "F", 51, "FOLHA IGUAL 2");
    const QString pergunta = "Gravar assim mesmo?";
    // Term of the locality: a question, Não by default.
    EXPECT_TRUE(TNascimentoCTR::RegistroDuplicado(1, 1, 30, 1, "F", pergunta));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto.toStdString(),
              "ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\nTERMO IGUAL\r\n\r\n"
              "Gravar assim mesmo?");
    EXPECT_EQ(Gravador().mensagens[0].botaoPadrao, MSG_BOTAO_PADRAO_2);
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    // A Sim accepts the repeated term. Book 1 and page 1 are in no row, so the later probes find
    // nothing and the result is false.
    EXPECT_FALSE(TNascimentoCTR::RegistroDuplicado(1, 1, 30, 1, "F", pergunta));
    // A free term goes on to the page probe.
    Gravador().Limpa();
    // Term 41 is free, but book 8, page 11, side V belongs to the second row.
    EXPECT_TRUE(TNascimentoCTR::RegistroDuplicado(8, 11, 41, 1, "V", pergunta));
    EXPECT_EQ(Textos(), QStringList({"ATENÇÃO!\r\nRegistro com este Livro e Folha já consta na base de dados do "
                                     "sistema.\r\nNUMERACAO IGUAL\r\n\r\nGravar assim mesmo?"}));
    // The whole numbering: refused without question.
    Gravador().Limpa();
    // The Sim answers only the question about the term. The probe of the whole numbering then
    // refuses by itself, which is why two messages are expected and the result is still true.
    Gravador().Responde(RESP_SIM);
    EXPECT_TRUE(TNascimentoCTR::RegistroDuplicado(8, 11, 40, 1, "V", pergunta));
    EXPECT_EQ(Textos(), QStringList({"ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\n"
                                     "NUMERACAO IGUAL\r\n\r\nGravar assim mesmo?",
                                     "ATENÇÃO!\r\nRegistro com esta numeração já consta na base de dados do sistema."
                                     "\r\nNUMERACAO IGUAL\r\n"}));
    // Book, page and side: a question with every name.
    Gravador().Limpa();
    EXPECT_TRUE(TNascimentoCTR::RegistroDuplicado(9, 12, 60, 1, "F", pergunta));
    // Both rows on the page are named, one per line, before the question.
    EXPECT_EQ(Textos(), QStringList({"ATENÇÃO!\r\nRegistro com este Livro e Folha já consta na base de dados do "
                                     "sistema.\r\nFOLHA IGUAL\r\nFOLHA IGUAL 2\r\n\r\nGravar assim mesmo?"}));
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    EXPECT_FALSE(TNascimentoCTR::RegistroDuplicado(9, 12, 60, 1, "F", pergunta));
    // Another locality: nothing.
    Gravador().Limpa();
    // The numbering matches the third row completely, but that row is in locality 1: the probes
    // look only within the locality given.
    EXPECT_FALSE(TNascimentoCTR::RegistroDuplicado(9, 12, 50, 2, "F", pergunta));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(RegrasNascimento, SeloSircPelaCopiaDeCadaEntrada)
{
    auto a = Entrada("ANA", "MAE A");
    auto b = Entrada("BIA", "MAE B");
    ASSERT_TRUE(Grava(*a));
    ASSERT_TRUE(Grava(*b));
    // Marks both rows as sent and altered by direct SQL; the entries have to be loaded again
    // afterwards, or the objects would not carry the "S".
    Sql("UPDATE NASCIMENTO SET ENVIADO_SIRC = '2026-12-16', ALTERADO_SIRC = 'S'");
    auto ea = TNascimentoCTR::CarregaObjeto(QString::number(a->CODNASCIMENTO));
    auto eb = TNascimentoCTR::CarregaObjeto(QString::number(b->CODNASCIMENTO));
    std::unique_ptr<TNascimentoCTR> ca, cb;
    // Each entry gets its own copy. With one shared copy the unchanged entry would be compared
    // with the other one and taken for changed.
    TModel::CopyObject(*ea, ca);
    TModel::CopyObject(*eb, cb);
    // Two entries edited at once: one unchanged, one changed.
    eb->DECLARANTE = "OUTRO DECLARANTE";
    ASSERT_TRUE(Grava(*ea, ca.get()));
    ASSERT_TRUE(Grava(*eb, cb.get()));
    // Saved without a change, the entry keeps its "S"; the one with another declarant goes to "N".
    EXPECT_EQ(Escalar("SELECT ALTERADO_SIRC FROM NASCIMENTO WHERE CODNASCIMENTO = " + QString::number(a->CODNASCIMENTO)).toString(), "S");
    EXPECT_EQ(Escalar("SELECT ALTERADO_SIRC FROM NASCIMENTO WHERE CODNASCIMENTO = " + QString::number(b->CODNASCIMENTO)).toString(), "N");
}

TEST_F(RegrasNascimento, LiberacoesComSuasLinhasConcedidasERecusadas)
{
    // Makes these four levels ask for a supervisor; the answer then comes from m_Libera and the
    // request is noted in m_Pedidos.
    for (int nivel : {4, 9, 14, 37})
        PedeSupervisor(nivel);
    auto o = Entrada();
    // Numbers that appear word for word in the expected requests, in place of those from Preenche
    // and the term counter.
    o->LIVRONASCIMENTO = 3;
    o->FOLHANASCIMENTO = 7;
    o->FRENTEVERSO = "V";
    o->ORDEMNASCIMENTO = 21;
    o->NOME = "ANA";
    // Typed yesterday: no release; two days ago: level 4.
    o->DATADIGITADO = Data(2026, 12, 16);
    EXPECT_TRUE(o->ValidaRegrasNivelSeguranca("A"));
    EXPECT_TRUE(m_Pedidos.isEmpty());
    o->DATADIGITADO = Data(2026, 12, 15);
    // Adds a second reason for a release, so one call has to ask twice: level 9 for the manual
    // numbering and then level 4 for the typing date.
    o->NUMERACAOMANUAL = true;
    EXPECT_TRUE(o->ValidaRegrasNivelSeguranca("A"));
    // The texts are compared exactly, down to the spacing: the level 9 line has "7 V" and the
    // level 4 line "7V".
    EXPECT_EQ(m_Pedidos, QStringList({"0009|/CLivro: 3 Folha: 7 V Termo: 21|/CNome: ANA|/INUMERAÇÃO MANUAL DE "
                                      "LIVRO/FOLHA/TERMO NASCIMENTO",
                                      "0004|/IALTERAÇÃO DE REGISTRO DE NASCIMENTO DIGITADO ANTERIOR A DATA "
                                      "ATUAL|/CLivro: 3 Folha: 7V Termo: 21|/CNome: ANA"}));
    m_Pedidos.clear();
    m_Libera = false;
    EXPECT_FALSE(o->ValidaRegrasNivelSeguranca("I"));
    EXPECT_EQ(m_Pedidos.size(), 1);  // refused at level 9: level 4 is not asked

    // Certificate printed after the typing day.
    m_Pedidos.clear();
    m_Libera = true;
    // Typed on the 15th with today the 17th: the certificate needs a release. Typed on the 16th it
    // does not, and a term printed for an entry of the 1st does not either, so just one request is
    // expected.
    EXPECT_TRUE(TNascimentoCTR::LiberaImpressaoSupervisor(tdCertidao, Data(2026, 12, 15), DataServidor::Valor(), "3",
                                                          "7", "V", "21", "ANA"));
    EXPECT_TRUE(TNascimentoCTR::LiberaImpressaoSupervisor(tdCertidao, Data(2026, 12, 16), DataServidor::Valor(), "3",
                                                          "7", "V", "21", "ANA"));
    EXPECT_TRUE(TNascimentoCTR::LiberaImpressaoSupervisor(tdTermo, Data(2026, 12, 1), DataServidor::Valor(), "3",
                                                          "7", "V", "21", "ANA"));
    EXPECT_EQ(m_Pedidos, QStringList({"0037|/IIMPRESSÃO DE CERTIDÃO DE NASCIMENTO APÓS A DATA DE REGISTRO|/CLivro: 3 "
                                      "Folha: 7V Termo: 21 digitado em: 15/12/2026|/CNome: ANA"}));
    m_Libera = false;
    EXPECT_FALSE(TNascimentoCTR::LiberaImpressaoSupervisor(tdCertidao, Data(2026, 12, 15), DataServidor::Valor(),
                                                           "3", "7", "V", "21", "ANA"));

    // The situation: level 14, then the row.
    ASSERT_TRUE(Grava(*Entrada("SIT", "MAE SIT")));
    // The entry just saved is the only row, so the highest key is its own.
    const int cod = Escalar("SELECT MAX(CODNASCIMENTO) FROM NASCIMENTO").toInt();
    auto s = TNascimentoCTR::CarregaObjeto(QString::number(cod));
    s->SITUACAOREGISTRO = "C";
    s->MOTIVOCANCELADO = "ERRO DE DIGITAÇÃO";
    m_Pedidos.clear();
    // m_Libera is still false from the printing check, so the change is refused and the row must
    // keep its "A".
    EXPECT_FALSE(TNascimentoCTR::DefineSituacaoRegistro(*s));
    EXPECT_EQ(Escalar("SELECT SITUACAOREGISTRO FROM NASCIMENTO WHERE CODNASCIMENTO = " + QString::number(cod)).toString(), "A");
    m_Libera = true;
    EXPECT_TRUE(TNascimentoCTR::DefineSituacaoRegistro(*s));
    // Situation "C" is worded as "Status = Inativo". Term 5002 is the second one drawn in this
    // test; the first was replaced by 21.
    EXPECT_EQ(m_Pedidos.last().toStdString(), "0014|/IALTERAR SITUAÇÃO DE REGISTRO DE NASCIMENTO: Status = Inativo|/CLivro: 12 "
                                "Folha: 34V Termo: 5002|/CNome: SIT");
    EXPECT_EQ(Linha("SELECT SITUACAOREGISTRO, MOTIVOCANCELADO FROM NASCIMENTO WHERE CODNASCIMENTO = " +
                    QString::number(cod)),
              QStringList({"C", "ERRO DE DIGITAÇÃO"}));
}

TEST_F(RegrasNascimento, GuardasDeImpressao)
{
    Gravador().Limpa();
    // The situation may come as a word or as its code: "CANCELADO" and "C" are refused alike, and
    // "ATIVO" passes further down.
    EXPECT_FALSE(TNascimentoCTR::PodeImprimirDocumento("CANCELADO", "R", "Certidão"));
    EXPECT_FALSE(TNascimentoCTR::PodeImprimirDocumento("C", "R", "Averbação"));
    EXPECT_FALSE(TNascimentoCTR::PodeImprimirDocumento("A", "I", "Impressão"));
    EXPECT_TRUE(TNascimentoCTR::PodeImprimirDocumento("ATIVO", "R", "Impressão"));
    // The third argument is named in the refusal of a cancelled entry, but not in the one for an
    // index.
    EXPECT_EQ(Textos(), QStringList({"Este Registro está cancelado.\r\nCertidão não permitida.",
                                     "Este Registro está cancelado.\r\nAverbação não permitida.",
                                     "Registro digitado como índice\r\nEdite o registro e complete os dados."}));
}

TEST_F(RegrasNascimento, MatriculaDaLocalidadeTresPeloSeuCns)
{
    Sql("INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS, DATA_INCORPORACAO, CODSERVENTIA) VALUES (3, "
        "'DISTRITO', 'A', '2005-03-01', '067891')");
    // Differs from the locality's own 067891, so the first six digits of the number show whose
    // code was used.
    TInfoEmpresa::CodServentia = "012345";
    Nascimento(1, 3, 2, 15, "F", 77, "DISTRITO");
    const QString m = MatriculaGravada(Data(2026, 12, 10), 3, 2, 15, 77, 1);
    // The expected value is built from the parts: the locality's code, the year 2026, book type 1,
    // book 2, page 15, term 77 and the incorporation date.
    EXPECT_EQ(m, MontaMatricula("067891", 3, 2026, 1, 2, 15, 77, Data(2005, 3, 1)));
    EXPECT_TRUE(m.startsWith("067891")) << m.toStdString();
    // Six digits of CNS come first, then two for the collection, two for the service and four for
    // the year; the book type is therefore at index 14.
    EXPECT_EQ(m.mid(6, 2), "02");  // incorporated before 2010
    EXPECT_EQ(m.mid(14, 1), "1");  // book A
    EXPECT_EQ(Escalar("SELECT MATRICULA FROM NASCIMENTO WHERE CODNASCIMENTO = 1").toString(), m);
    // The office's own seat takes the office's CNS.
    Nascimento(2, 1, 2, 15, "F", 78, "SEDE");
    const QString sede = MatriculaGravada(Data(2026, 12, 10), 1, 2, 15, 78, 2);
    EXPECT_TRUE(sede.startsWith("01234501")) << sede.toStdString();
    EXPECT_EQ(Escalar("SELECT MATRICULA FROM NASCIMENTO WHERE CODNASCIMENTO = 2").toString(), sede);
    // A static value that TearDown does not reset, so the test clears it itself.
    TInfoEmpresa::CodServentia.clear();
}

TEST_F(RegrasNascimento, CpfDeOutraEntradaEncontradoENaoODaPropria)
{
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, CPF_REGISTRADO) VALUES (1, 'DONA', '11144477735')");
    TNascimentoCTR propria;
    propria.CODNASCIMENTO = 1;
    // The CPF is found in row 1, but that is the entry's own key, so it is no duplicate and
    // nothing is asked.
    EXPECT_TRUE(TNascimentoCTR::ValidarCPFDuplicadoNascimento(propria, "11144477735"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    TNascimentoCTR outra;
    outra.CODNASCIMENTO = 2;
    // Another key with the same CPF: the owner's name is shown, and without a queued answer the
    // result is a refusal.
    EXPECT_FALSE(TNascimentoCTR::ValidarCPFDuplicadoNascimento(outra, "11144477735"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              "Já existe um registro com este CPF.\r\nNome: DONA\r\n\r\nDeseja incluir outro?");
    Gravador().Responde(RESP_SIM);
    // True means that the save may go on, here because the user accepted the repetition; the next
    // call gives true because no row has that CPF.
    EXPECT_TRUE(TNascimentoCTR::ValidarCPFDuplicadoNascimento(outra, "11144477735"));
    EXPECT_TRUE(TNascimentoCTR::ValidarCPFDuplicadoNascimento(outra, "52998224725"));
}

}  // namespace
