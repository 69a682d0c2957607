// What every kind of entry does alike, through its own description, on a
// fresh database: the numbering another workstation holds, the registry
// number built and stored in the kind's row, the change of situation with
// its release, the release of a late certificate and the SIRC stamp's
// audit row.
#include "birth/nascimento/NascimentoCTR.h"
#include "core/data/DMServer.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "death/ObitoCTR.h"
#include "entries/formulario/AcoesRegistroCivil.h"
#include "entries/comum/EspecieRegistro.h"
#include "entries/comum/FormRegistroCivil.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/birth/ComBancoNascimento.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs one set of tests over four kinds of entry, so that a rule written once is proved for the
// table, key and texts of each. A test takes its case with GetParam, builds the description,
// inserts rows with Entrada, calls the rule and reads the result back with Coluna. Requests for a
// supervisor's release gather in m_Pedidos and are answered according to m_Libera, both shared
// with the base fixture. A separate test at the end covers the release of late certificates.
struct TCasoEspecie {
    const char* nome;
    // A function rather than a value, so the description is built when a test asks for it and not
    // while the static table is being initialised.
    std::function<TEspecieRegistro()> especie;
    // The row of that key and term: locality 1, book 3, page 7 front.
    const char* insercao;
    const char* coluna;     // the key column
    const char* formulario; // the record form of the audit rows
    const char* digito;     // the registry number's kind digit
    // The first line of the release request expected when the entry is cancelled; the level before
    // it and the book and name lines after it are added by the test.
    const char* linhaSituacao;
};

// In the insertions %1 is the key and %2 the term. The second and third cases share table, key
// column and audit form, and differ in the NATIMORTO value and the digit, 4 against 5. The
// marriage row has no NOME, and its LETRA_LIVRO must match the B0 its description is asked for.
const TCasoEspecie CASOS[] = {
    {"nascimento", [] { return TNascimentoCTR::Especie(); },
     "INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
     "FRENTEVERSO, ORDEMNASCIMENTO, NOME, SITUACAOREGISTRO) VALUES (%1, 1, 'R', 3, 7, 'F', %2, 'FULANO', 'A')",
     "CODNASCIMENTO", "FrmRegistroNascimento", "1", "/IALTERAR SITUAÇÃO DE REGISTRO DE NASCIMENTO: Status = Inativo"},
    {"obito", [] { return TObitoCTR::Especie("N"); },
     "INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, "
     "ORDEMOBITO, NOME, SITUACAOREGISTRO) VALUES (%1, 1, 'R', 'N', 3, 7, 'F', %2, 'FULANO', 'A')",
     "CODOBITO", "FrmRegistroObito", "4", "/IALTERAR SITUAÇÃO DE REGISTRO DE OBITO: Status = Inativo"},
    {"natimorto", [] { return TObitoCTR::Especie("S"); },
     "INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, "
     "ORDEMOBITO, NOME, SITUACAOREGISTRO) VALUES (%1, 1, 'R', 'S', 3, 7, 'F', %2, 'FULANO', 'A')",
     "CODOBITO", "FrmRegistroObito", "5", "/IALTERAR SITUAÇÃO DE REGISTRO DE OBITO: Status = Inativo"},
    {"casamento", [] { return TCasamentoCTR::EspecieDoLivro("B0"); },
     "INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, "
     "FRENTEVERSO, ORDEMCASAMENTO, SITUACAOREGISTRO) VALUES (%1, 1, 'R', 'B0', 3, 7, 'F', %2, 'A')",
     "PROCESSO", "FrmProcessoCasamento", "2", "/IALTERAR SITUAÇÃO DE REGISTRO DE CASAMENTO: Status = Inativo"},
};

// GoogleTest calls this to show the parameter; without it a failure would print the bytes of the
// struct.
void PrintTo(const TCasoEspecie& p_Caso, std::ostream* p_Saida) { *p_Saida << p_Caso.nome; }

// Combines the database fixture with the parameter. The office code it sets is static state, so
// TearDown empties it again before the base cleans up.
class EspecieRegistroTest : public TTesteNascimento, public ::testing::WithParamInterface<TCasoEspecie> {
protected:
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        // These six digits are expected at the start of the registry number.
        TInfoEmpresa::CodServentia = "012345";
    }
    void TearDown() override
    {
        TInfoEmpresa::CodServentia.clear();
        TTesteNascimento::TearDown();
    }
    // Inserts the case's row with the given key and term. Each arg call fills the lowest marker
    // left, so the key must be passed first. Two rows in one test need different terms, as in 7
    // with 21 and 8 with 22, to stand as separate entries of the same book.
    void Entrada(int p_Chave, int p_Termo = 21) const
    {
        Sql(QString::fromUtf8(GetParam().insercao).arg(p_Chave).arg(p_Termo));
    }
    // Table and key column come from the description under test, so the value is read from the
    // very row that description points to.
    QVariant Coluna(const TEspecieRegistro& e, const char* p_Coluna, int p_Chave) const
    {
        return Escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                           .arg(QLatin1String(p_Coluna), e.Tabela, e.ColunaChave)
                           .arg(p_Chave));
    }
};

TEST_P(EspecieRegistroTest, ANumberingHeldByAnotherEntryOfTheSameBookIsSeenAsTaken)
{
    const TEspecieRegistro e = GetParam().especie();
    Entrada(7);
    // Entry 7 holds term 21 of book 3 in locality 1, so entry 8 asking for it is told it is taken.
    // The last argument is the key of the entry that asks, which is left out of the search.
    EXPECT_TRUE(FormRegistroCivil::NumeracaoDeOutroRegistro(e, 1, 3, 21, 8));
    // The entry's own numbering, another term and another locality are free.
    EXPECT_FALSE(FormRegistroCivil::NumeracaoDeOutroRegistro(e, 1, 3, 21, 7));
    EXPECT_FALSE(FormRegistroCivil::NumeracaoDeOutroRegistro(e, 1, 3, 22, 8));
    EXPECT_FALSE(FormRegistroCivil::NumeracaoDeOutroRegistro(e, 2, 3, 21, 8));
}

TEST_P(EspecieRegistroTest, TheRegistryNumberIsBuiltWithTheKindsDigitAndStoredInItsRowOnly)
{
    const TEspecieRegistro e = GetParam().especie();
    Entrada(7);
    Entrada(8, 22);
    const QString m = RegrasRegistroCivil::MontaMatriculaRegistro(e, Data(2026, 12, 10), 1, 3, 7, 21);
    // The size is asserted first because the checks below read by position: 012345 and 01 in the
    // first eight places, the year of the registration date from index 10, and the kind's digit at
    // index 14. For the birth case that is 2026 followed by 1.
    ASSERT_EQ(m.size(), 32) << m.toStdString();
    EXPECT_TRUE(m.startsWith("01234501")) << m.toStdString();
    EXPECT_EQ(m.mid(10, 4), "2026");
    EXPECT_EQ(m.mid(14, 1), QLatin1String(GetParam().digito));
    // Building writes nothing; storing writes that entry's row alone.
    EXPECT_TRUE(Coluna(e, "MATRICULA", 7).isNull());
    EXPECT_TRUE(RegrasRegistroCivil::GravaMatriculaRegistro(e, 7, m));
    EXPECT_EQ(Coluna(e, "MATRICULA", 7).toString(), m);
    EXPECT_TRUE(Coluna(e, "MATRICULA", 8).isNull());
    // An empty number is never stored over one.
    EXPECT_FALSE(RegrasRegistroCivil::GravaMatriculaRegistro(e, 7, QString()));
    EXPECT_EQ(Coluna(e, "MATRICULA", 7).toString(), m);
}

TEST_P(EspecieRegistroTest, TheSituationChangesOnlyWithItsReleaseAndInTheKindsRow)
{
    const TEspecieRegistro e = GetParam().especie();
    Entrada(7);
    Entrada(8, 22);
    // Level 14 is the one expected in the request, where it is written with four digits as 0014.
    PedeSupervisor(14);
    EXPECT_TRUE(RegrasRegistroCivil::DefineSituacaoRegistro(e, 7, "C", "DUPLICADO", "3", "7", "F", "21", "FULANO"));
    // The request is one text with its parts separated by bars. Page 7 and side F are joined as
    // 7F. Comparing the whole list also proves that the supervisor was asked once.
    EXPECT_EQ(m_Pedidos, QStringList{QStringLiteral("0014|") + QString::fromUtf8(GetParam().linhaSituacao) +
                                     "|/CLivro: 3 Folha: 7F Termo: 21|/CNome: FULANO"});
    EXPECT_EQ(Coluna(e, "SITUACAOREGISTRO", 7).toString().trimmed(), "C");
    EXPECT_EQ(Coluna(e, "MOTIVOCANCELADO", 7).toString(), "DUPLICADO");
    // Entry 8 lies in the same table, so its unchanged A shows that the update was limited to the
    // key.
    EXPECT_EQ(Coluna(e, "SITUACAOREGISTRO", 8).toString().trimmed(), "A");
    // Refused, the entry stays as it was.
    m_Libera = false;
    EXPECT_FALSE(RegrasRegistroCivil::DefineSituacaoRegistro(e, 7, "A", "", "3", "7", "F", "21", "FULANO"));
    EXPECT_EQ(Coluna(e, "SITUACAOREGISTRO", 7).toString().trimmed(), "C");
}

TEST_P(EspecieRegistroTest, TheSIRCStampsAuditRowNamesTheKindsTableKeyAndForm)
{
    const TEspecieRegistro e = GetParam().especie();
    // The clerk at her workstation.
    TUsuarioLogado::UCIdUser = 1;
    TInfoConexao::NomeComputador = "ESTACAO1";
    // This call only returns the script; the audit row exists once the server has run it. The user
    // and computer are set beforehand, as the row has to name the clerk.
    const QString script = AcoesRegistroCivil::AuditoriaSIRC(e, 7, "Não enviado ao SIRC");
    ASSERT_FALSE(script.isEmpty());
    ASSERT_TRUE(DMServer());
    const QString resposta = DMServer()->DMS_ExecutaScriptNoBanco(script, false);
    // Reset before the reply is asserted, since a failing ASSERT leaves the test at once and would
    // keep this static state for the next one.
    TUsuarioLogado::UCIdUser = 0;
    TInfoConexao::NomeComputador.clear();
    ASSERT_EQ(resposta, TTransacoesBancoDados::RESPOSTA_OK) << resposta.toStdString();
    // The key is stored as readable text, column and value together, such as CODNASCIMENTO = 7.
    // The last value is the id of the user set above.
    EXPECT_EQ(Linha("SELECT TABELA, CHAVE, FORMULARIO, INFORMACAO, UCIDUSER FROM UC_AUDITORIA"),
              QStringList({e.Tabela, QString::fromUtf8(GetParam().coluna) + " = 7",
                           QString::fromUtf8(GetParam().formulario), "Não enviado ao SIRC", "1"}));
}

INSTANTIATE_TEST_SUITE_P(Especies, EspecieRegistroTest, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<TCasoEspecie>& p_Info) {
                             // The case name becomes the end of the test's name, so it must be
                             // unique and made of letters and digits, without spaces or accents.
                             return std::string(p_Info.param.nome);
                         });

// A certificate of an entry typed before yesterday needs the kind's release;
// one typed yesterday and a copy do not.
class LiberacaoImpressaoTest : public TTesteNascimento {};

TEST_F(LiberacaoImpressaoTest, ALateCertificateAsksForTheKindsReleaseWithItsLines)
{
    const struct {
        TEspecieRegistro especie;
        int nivel;
        const char* linha;
    } casos[] = {
        {TNascimentoCTR::Especie(), 37, "/IIMPRESSÃO DE CERTIDÃO DE NASCIMENTO APÓS A DATA DE REGISTRO"},
        {TObitoCTR::Especie("N"), 37, "/IIMPRESSÃO DE CERTIDÃO DE ÓBITO APÓS A DATA DE REGISTRO"},
        {TObitoCTR::Especie("S"), 37, "/IIMPRESSÃO DE CERTIDÃO DE ÓBITO APÓS A DATA DE REGISTRO"},
    };
    PedeSupervisor(37);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.especie.Formulario.toStdString() + " " + c.especie.TipoLivro.toStdString());
        // The previous case leaves its refused request in the list and m_Libera false, so both are
        // set back before each case.
        m_Pedidos.clear();
        m_Libera = true;
        const TDateTime hoje = Data(2026, 12, 17);
        // Counting from 17 December, the entry of the 16th is one day old and needs no release.
        // The next call is for one of the 1st, sixteen days old, which passes only because its
        // flag is false.
        EXPECT_TRUE(RegrasRegistroCivil::LiberaImpressaoSupervisor(c.especie, true, Data(2026, 12, 16), hoje, "3",
                                                                   "7", "F", "21", "FULANO"));
        EXPECT_TRUE(RegrasRegistroCivil::LiberaImpressaoSupervisor(c.especie, false, Data(2026, 12, 1), hoje, "3",
                                                                   "7", "F", "21", "FULANO"));
        // With m_Libera true a request would have been granted, so the two true results alone
        // prove little; the empty list shows that nobody was asked.
        EXPECT_TRUE(m_Pedidos.isEmpty());
        m_Libera = false;
        // Seven days old and with the flag true, this entry needs the release, and the refusal
        // becomes the result.
        EXPECT_FALSE(RegrasRegistroCivil::LiberaImpressaoSupervisor(c.especie, true, Data(2026, 12, 10), hoje, "3",
                                                                    "7", "F", "21", "FULANO"));
        // The level is padded to four digits, 37 becoming 0037. Unlike the change of situation,
        // the book line here also carries the date the entry was typed.
        EXPECT_EQ(m_Pedidos, QStringList{QStringLiteral("%1|").arg(c.nivel, 4, 10, QLatin1Char('0')) +
                                         QString::fromUtf8(c.linha) +
                                         "|/CLivro: 3 Folha: 7F Termo: 21 digitado em: 10/12/2026|/CNome: FULANO"});
    }
}

}  // namespace
