/*
 * Exercises the automatic saving of an act against a test database: the act row, its parties, its
 * link to the register, its seal, the lock on the seal stock and the logs. Grava supplies the
 * usual arguments and returns the new movement id, or 0 when nothing was saved, and the tests then
 * read tables and log files back. The stock rows, the SEMAFORO row and UltimoSeloObtido are the
 * state these steps share; a failed save must leave no act and no lock of its own. The last two
 * tests go lower, to the lock object and to the text of the linking command.
 */
#include "acts/movimento/Atos_movimentoCTR.h"
#include "core/base/ScriptSql.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Log.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// This date names the seal log, Selo_2026_11.txt, and opens its record, whereas the daily log goes
// by the current date.
const TDateTime DATA_ATO = TDateTime::DeData(QDate(2026, 11, 30));

// Acts 201 (a birth's registration) and 214 (a certificate) of seal class
// "ABC", act 216 without seal; a stock of "ABC", "IGB" and letterless seals.
class AtoAutomaticoTest : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        // Cuts the semaphore interval from the 1000 ms that TearDown puts back, so a test that
        // finds the lock taken does not drag on.
        TDMClient::DefineIntervaloSemaforoMs(10);
        // Lock rows carry the computer's name, and the lock tests below tell own rows from foreign
        // ones by it.
        TInfoConexao::NomeComputador = QStringLiteral("BALCAO01");
        TInfoConexao::LogAtivo = QStringLiteral("S");
        TInfoConexao::IdentificacaoModulo = QStringLiteral("REGISTRO CIVIL [ 1.0 ]");
        TUsuarioLogado::NomeLogin = QStringLiteral("maria");
        TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
        Sql(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')"));
        SeloClassificacao(1, "ABC", "1.5");
        Ato(1, 201, QStringLiteral("REGISTRO DE NASCIMENTO"), "0", 1);
        Ato(2, 214, QStringLiteral("CERTIDÃO"), "30", 1);
        Ato(3, 216, QStringLiteral("BUSCA"), "8");
        Sql(QStringLiteral("UPDATE ATOS_TJ SET UTILIZA_SELO = 'N' WHERE CODIGO_ATO = 216"));
        // The tests expect seals by these ids: 1 is the first ABC, 3 the only IGB, and 4 has no
        // letters.
        const char* selos[] = {"(1, 'ABC00001-001', 'D', 'ABC')", "(2, 'ABC00002-002', 'D', 'ABC')",
                               "(3, 'IGB00003-003', 'D', 'IGB')", "(4, 'DGX00004-004', 'D', NULL)"};
        // Each literal has a single closing bracket, which the replace turns into ", 'DG')" to add
        // the colour: "'D', 'ABC')" becomes "'D', 'ABC', 'DG')".
        for (const char* s : selos)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES ") +
                QString::fromLatin1(s).replace(QStringLiteral(")"), QStringLiteral(", 'DG')")));
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME) VALUES (7, 'JOÃO')"));
    }
    void TearDown() override
    {
        TDMClient::DefineIntervaloSemaforoMs(1000);
        // These are static members that outlive the fixture object; left as they are, the login,
        // the log switch or the last seal would leak into the next test.
        TInfoConexao::LogAtivo = QStringLiteral("N");
        TInfoConexao::IdentificacaoModulo.clear();
        TUsuarioLogado::NomeLogin.clear();
        TUsuarioLogado::CodigoDUXOR.clear();
        TAtos_movimentoCTR::UltimoSeloObtido.clear();
        TTesteAtosComBanco::TearDown();
    }
    // The defaults describe an ordinary paid act without a link to an annotation. Book "0" and
    // sheet "12F" are themselves test data: the first must be stored as NULL and the second as
    // "12".
    static int Grava(int p_Codigo, TTipoAtoMov p_Tipo, TTabelaRelacionamento p_Tabela, int p_Chave,
                     TTipoValorAto p_Valor = tvaNormal, int p_Averbacao = 0, const QStringList& p_Partes = {},
                     const QString& p_Livro = QStringLiteral("0"), const QString& p_Folha = QStringLiteral("12F"),
                     TRequerenteAto p_Requerente = raOUTROS)
    {
        return TAtos_movimentoCTR::IncluiAtoAutomatico(
            p_Codigo, p_Tipo, DATA_ATO, nullptr, nullptr, QStringLiteral("N"), p_Livro, p_Folha, QStringLiteral("0"),
            &p_Partes, p_Valor, p_Requerente, QStringLiteral("N"), 0, 1, {}, QString(), QString(), QString(),
            QStringLiteral("123456"), {}, p_Tabela, p_Chave, 0, false, QString(), p_Averbacao, QStringLiteral("N"));
    }
    QVariant Coluna(const char* p_Coluna, int p_Id) const
    {
        // The column name is spliced into the text because SQL cannot bind an identifier, so
        // callers pass literals only.
        return Escalar(QStringLiteral("SELECT %1 FROM ATOS_MOVIMENTO WHERE ID_MOVIMENTO = %2")
                           .arg(QString::fromLatin1(p_Coluna))
                           .arg(p_Id));
    }
    int Conta(const QString& p_Tabela) const { return Escalar("SELECT COUNT(*) FROM " + p_Tabela).toInt(); }
    QString Status(int p_Selo) const
    {
        return Escalar(QStringLiteral("SELECT STATUS FROM SELO_ESTOQUE WHERE ID_SELO = %1").arg(p_Selo)).toString();
    }
    // The texts of today's daily log, in order, without their times.
    static QStringList LinhasLog()
    {
        QFile f(CaminhoArquivoLog(QDate::currentDate()));
        QStringList linhas;
        if (!f.open(QIODevice::ReadOnly))
            return linhas;
        // Cuts each line at its first double blank and keeps the rest, so the time disappears but
        // blanks inside or after the message stay.
        for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            linhas << l.section(QStringLiteral("  "), 1);
        return linhas;
    }
    QByteArray LogSelo() const
    {
        QFile f(Pasta() + QStringLiteral("LOG/Selo_2026_11.txt"));
        // A log that does not exist reads as empty. The bytes stay undecoded because the tests
        // check widths and the Latin-1 encoding.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(AtoAutomaticoTest, AtoPrincipalDoNascimentoNumSoScript)
{
    // The first party carries fingerprint data after the separator, which must land in FIR_DIGITAL
    // without its leading blank. The second must lose its " rep. p/ " and be saved as "MARIA
    // JOSÉ".
    const QStringList partes{QStringLiteral("JOÃO DA SILVA") + SeparadorScript() + QStringLiteral(" FIRDATA"),
                             QStringLiteral("MARIA rep. p/ JOSÉ")};
    const int id = Grava(201, tamPrincipal, tbrNASCIMENTO, 7, tvaNormal, 0, partes);
    ASSERT_GT(id, 0);
    // A principal act is linked by writing its id into the birth's own row, not through
    // ATOS_MOV_REG.
    EXPECT_EQ(Escalar("SELECT ID_MOVIMENTO FROM NASCIMENTO WHERE CODNASCIMENTO = 7").toInt(), id);
    EXPECT_TRUE(Coluna("LIVRO", id).isNull());
    EXPECT_EQ(Coluna("FOLHA", id).toString(), QStringLiteral("12"));
    EXPECT_EQ(Coluna("CODESCREVENTE", id).toInt(), 1);
    EXPECT_EQ(Coluna("USUARIO", id).toString(), QStringLiteral("maria"));
    EXPECT_EQ(Coluna("MATRICULA_RC", id).toString(), QStringLiteral("123456"));
    EXPECT_EQ(Coluna("ORIGEM_LANCAMENTO", id).toString(), QStringLiteral("REGISTRO CIVIL [ 1.0 ]"));
    EXPECT_EQ(Coluna("VALOR_SELO", id).toDouble(), 1.5);
    // The inner query sorts the names so that LIST joins them in a fixed order, and "-" shows a
    // NULL fingerprint.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT LIST(NOME || '/' || COALESCE(FIR_DIGITAL, '-'), ';') FROM "
                                     "(SELECT NOME, FIR_DIGITAL FROM ATOS_PARTES ORDER BY NOME)"))
                  .toString(),
              QStringLiteral("JOÃO DA SILVA/FIRDATA;MARIA JOSÉ/-"));
    // Of the two ABC seals in stock the first is taken, and its status goes from D to U.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT ID_SELO FROM SELO_MOVIMENTO WHERE ID_MOVIMENTO = %1").arg(id)).toInt(), 1);
    EXPECT_EQ(Status(1), QStringLiteral("U"));
    EXPECT_EQ(TAtos_movimentoCTR::UltimoSeloObtido, QStringLiteral("ABC00001-001"));
    EXPECT_EQ(Conta(QStringLiteral("SEMAFORO")), 0);
    // The order matters as much as the texts: the lock is taken before a seal is chosen, and the
    // script starts only once the seal is known. The blank at the end of the last line belongs to
    // the message.
    EXPECT_EQ(LinhasLog(), (QStringList{"Inclusão de Ato_1: Consultando Ato", "SELO: Tentativa de fechar semáforo",
                                        "SELO: Conseguiu fechar semáforo", "SELO: Obteve o primeiro selo disponível.",
                                        "IMP_ETIQ_6: Inicializando Script de inserção do Ato",
                                        "IMP_ETIQ_7: Iniciando gravação de Script",
                                        "IMP_ETIQ_8: Script gravado com sucesso "}));

    const QByteArray registro = LogSelo();
    // The record has fixed columns, 76 bytes here: line break 2, date 10, time 8, act 3, seal 12,
    // an empty field 3, sheet 3, flag 1 and name 13, with seven gaps of 3 between them.
    ASSERT_EQ(registro.size(), 2 + 10 + 3 + 8 + 3 + 3 + 3 + 12 + 3 + 3 + 3 + 3 + 3 + 1 + 3 + 13);
    // The time starts after the line break, the date and one gap: 2 + 10 + 3 = 15. It changes with
    // each run, so it is checked for its form and then pasted into the expected text.
    const QByteArray hora = registro.mid(15, 8);
    EXPECT_TRUE(QTime::fromString(QString::fromLatin1(hora), QStringLiteral("HH:mm:ss")).isValid());
    // The Ã must be the single Latin-1 byte C3; in UTF-8 the name would take 14 bytes and the size
    // above would not hold. The escape ends before the O, which is no hex digit.
    EXPECT_EQ(registro.toStdString(), (QByteArray("\r\n30/11/2026   ") + hora + QByteArray("   201   ABC00001-001         ") +
                                       QByteArray(" 12   N   JO\xC3O DA SILVA")).toStdString());
}

TEST_F(AtoAutomaticoTest, AtoSecundarioComAverbacaoESemSelo)
{
    const int id = Grava(214, tamSecundario, tbrNASCIMENTO, 7, tvaNormal, 3);
    ASSERT_GT(id, 0);
    // A secondary act goes to ATOS_MOV_REG with the annotation number 3, while the birth's
    // ID_MOVIMENTO stays NULL for the principal act.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT CODNASCIMENTO || '/' || NUM_AVERBACAO FROM ATOS_MOV_REG WHERE "
                                     "ID_MOVIMENTO = %1").arg(id)).toString(),
              QStringLiteral("7/3"));
    EXPECT_TRUE(Escalar("SELECT ID_MOVIMENTO FROM NASCIMENTO WHERE CODNASCIMENTO = 7").isNull());
    EXPECT_EQ(Status(1), QStringLiteral("U"));

    // An act without seal takes no lock and no seal; key 0 links nothing.
    const int semSelo = Grava(216, tamSecundario, tbrNASCIMENTO, 0);
    ASSERT_GT(semSelo, 0);
    // The act before had left its seal number here, so a save without a seal must clear it rather
    // than keep the old one.
    EXPECT_TRUE(TAtos_movimentoCTR::UltimoSeloObtido.isEmpty());
    // The single row is the one from the first save; key 0 added none.
    EXPECT_EQ(Conta(QStringLiteral("ATOS_MOV_REG")), 1);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM SELO_MOVIMENTO WHERE ID_MOVIMENTO = %1").arg(semSelo)).toInt(), 0);
    // Without a seal the twelve columns of its number are filled with blanks, so the sheet keeps
    // its place, and the name at the end is empty.
    EXPECT_TRUE(LogSelo().endsWith(QByteArray("   216   ") + QByteArray(12, ' ') + QByteArray("          12   N   ")))
        << LogSelo().toStdString();
}

TEST_F(AtoAutomaticoTest, SeloPelaClasseEPeloTipoDoValor)
{
    struct Caso {
        const char* nome;
        TTipoValorAto tipo;
        // Matters for the exempt case, where the applicant is the Union and an IGB seal is
        // expected.
        TRequerenteAto requerente;
        bool seloAtivo;
        // Id in the stock of the seal the case must take, which shows the letters that were
        // searched for.
        int selo;
        const char* gratuito;
        const char* isento;
    } casos[] = {
        {"normal: as letras da classe", tvaNormal, raOUTROS, true, 1, "N", "N"},
        {"gratuito: um selo IGB", tvaGratuito, raOUTROS, true, 3, "S", "N"},
        {"isento para a União: IGB", tvaIsento, raUNIAO, true, 3, "N", "S"},
        {"selo desligado: só selos sem letras", tvaNormal, raOUTROS, false, 4, "N", "N"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Two cases expect seal 3, the only IGB in stock, so the third counts on this delete
        // making the seal available again.
        Sql(QStringLiteral("DELETE FROM ATOS_MOVIMENTO"));
        TCartorio::SeloDigitalAtivo = c.seloAtivo;
        const int id = Grava(214, tamNenhum, tbrNENHUMA, 0, c.tipo, 0, {}, QStringLiteral("0"), QStringLiteral("0"),
                             c.requerente);
        ASSERT_GT(id, 0);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT ID_SELO FROM SELO_MOVIMENTO WHERE ID_MOVIMENTO = %1").arg(id)).toInt(),
                  c.selo);
        EXPECT_EQ(Coluna("GRATUITO", id).toString(), QString::fromLatin1(c.gratuito));
        EXPECT_EQ(Coluna("ISENTO", id).toString(), QString::fromLatin1(c.isento));
        // Only the normal type keeps the table price of 30; free and exempt acts are stored with
        // 0.
        EXPECT_EQ(Coluna("VALOR_UNITARIO", id).toDouble(), c.tipo == tvaNormal ? 30.0 : 0.0);
    }
}

TEST_F(AtoAutomaticoTest, SemGravacaoNadaFicaEOSemaforoFicaLivre)
{
    struct Caso {
        const char* nome;
        // Sets the stock just before the save. The second case depends on it too, because the
        // first has marked all seals as used.
        std::function<void()> prepara;
        TTipoAtoMov tipo;
        TTabelaRelacionamento tabela;
        // Null means that some message must appear but its text is not compared.
        const char* mensagem;  // the start of the last message shown
        // Id of a seal that must still be available after the failure; 0 skips the check, as the
        // empty stock has none.
        int seloDisponivel;
    } casos[] = {
        {"estoque encerrado", [this] { Sql(QStringLiteral("UPDATE SELO_ESTOQUE SET STATUS = 'U'")); }, tamNenhum,
         tbrNENHUMA, "Não foi possível obter selo.\r\nEstoque de selo DIGITAL ABC encerrado.\r\nO ato não foi gravado.", 0},
        // This system keeps no deed table: the link fails and the act with it.
        {"script que falha", [this] { Sql(QStringLiteral("UPDATE SELO_ESTOQUE SET STATUS = 'D'")); }, tamPrincipal,
         tbrEscritura, nullptr, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this, the last message could belong to the previous case.
        Gravador().Limpa();
        c.prepara();
        EXPECT_EQ(Grava(201, c.tipo, c.tabela, 5), 0);
        // In the second case the link to ESCRITURA fails, and the act, its parties and the use of
        // the seal must all go with it.
        EXPECT_EQ(Conta(QStringLiteral("ATOS_MOVIMENTO")), 0);
        EXPECT_EQ(Conta(QStringLiteral("ATOS_PARTES")), 0);
        EXPECT_EQ(Conta(QStringLiteral("SELO_MOVIMENTO")), 0);
        EXPECT_EQ(Conta(QStringLiteral("SEMAFORO")), 0);
        EXPECT_TRUE(TAtos_movimentoCTR::UltimoSeloObtido.isEmpty());
        ASSERT_FALSE(Gravador().mensagens.isEmpty());
        if (c.mensagem) {
            EXPECT_EQ(Gravador().mensagens.last().texto, QString::fromUtf8(c.mensagem));
        }
        if (c.seloDisponivel) {
            EXPECT_EQ(Status(c.seloDisponivel), QStringLiteral("D"));
        }
    }
    EXPECT_TRUE(LinhasLog().contains(QStringLiteral("IMP_ETIQ_8: Falha ao gravar Script")));
}

TEST_F(AtoAutomaticoTest, SemaforoDeOutraEstacaoPedeNovaTentativaENaoELiberado)
{
    // The lock is held under another computer's name, so this one can neither take it nor remove
    // it.
    Sql(QStringLiteral("INSERT INTO SEMAFORO (TIPO, COMPUTADOR, DATA_HORA) VALUES ('SEL', 'OUTRA', CURRENT_TIMESTAMP)"));
    Gravador().Responde(7);  // "Não"
    EXPECT_EQ(Grava(201, tamPrincipal, tbrNASCIMENTO, 7), 0);
    // Answering no ends the attempts: one question, then the notice that nothing was saved. A
    // second question would make three messages.
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Não foi possível obter número do selo digital.\r\nTentar novamente?"));
    EXPECT_EQ(Gravador().mensagens[1].texto, QStringLiteral("O ato não foi gravado."));
    EXPECT_EQ(Conta(QStringLiteral("ATOS_MOVIMENTO")), 0);
    EXPECT_EQ(Escalar("SELECT COMPUTADOR FROM SEMAFORO WHERE TIPO = 'SEL'").toString(), QStringLiteral("OUTRA"));
    EXPECT_EQ(Status(1), QStringLiteral("D"));
}

// The lock released within a save's transaction goes with its commit and
// not before; a commit that fails keeps it until the lock's object ends, and
// only the lock's own row is ever removed.
TEST_F(AtoAutomaticoTest, TravaLiberadaNoCommitDaGravacao)
{
    // Counts only this computer's lock rows. A result of 0 means released, 1 means still held.
    const QString daEstacao = QStringLiteral("SELECT COUNT(*) FROM SEMAFORO WHERE TIPO = 'SEL' AND COMPUTADOR = 'BALCAO01'");
    {
        // The inner block sets the moment at which the lock object is destroyed, so the count
        // after it shows what the destructor did.
        TAtos_movimentoCTR::TTravaSelo trava;
        ASSERT_TRUE(trava.Toma());
        // The save runs on a connection of its own, so what Escalar reads afterwards shows whether
        // the commit took effect.
        const auto con = NovaConexao();
        con->IniciaTransacao();
        con->Executa(QStringLiteral("UPDATE NASCIMENTO SET NOME = 'JOSÉ' WHERE CODNASCIMENTO = 7"));
        // Removes the lock row within the caller's transaction and commits, so the new name and
        // the release become visible together.
        trava.ConfirmaLiberando(*con);
        EXPECT_FALSE(con->EmTransacao());
        EXPECT_EQ(Escalar("SELECT NOME FROM NASCIMENTO WHERE CODNASCIMENTO = 7").toString(), QStringLiteral("JOSÉ"));
        EXPECT_EQ(Escalar(daEstacao).toInt(), 0);
        // Taken again meanwhile by another save of this computer: not this object's to release.
        Sql(QStringLiteral("INSERT INTO SEMAFORO (TIPO, COMPUTADOR, DATA_HORA) VALUES ('SEL', 'BALCAO01', CURRENT_TIMESTAMP)"));
    }
    // The new row has the same type and computer as the released one, yet it survives the
    // destructor: once released, the object no longer removes anything.
    EXPECT_EQ(Escalar(daEstacao).toInt(), 1);
    // The leftover row would otherwise keep the next Toma from getting the lock.
    Sql(QStringLiteral("DELETE FROM SEMAFORO"));
    {
        TAtos_movimentoCTR::TTravaSelo trava;
        ASSERT_TRUE(trava.Toma());
        // A commit the database refuses: nothing of the transaction stays, the release included.
        Sql(QStringLiteral("CREATE EXCEPTION E_TESTE_COMMIT 'commit recusado'"));
        // A commit trigger fires for every transaction of the database, so it refuses only those
        // that carry the flag RECUSA = '1'. Elsewhere the variable is NULL, the comparison is not
        // true, and the other commits here pass, the lock's own release among them.
        Sql(QStringLiteral("CREATE TRIGGER TESTE_COMMIT ON TRANSACTION COMMIT AS BEGIN IF (RDB$GET_CONTEXT("
                           "'USER_TRANSACTION', 'RECUSA') = '1') THEN EXCEPTION E_TESTE_COMMIT; END"));
        const auto con = NovaConexao();
        con->IniciaTransacao();
        con->Executa(QStringLiteral("UPDATE NASCIMENTO SET NOME = 'OUTRO' WHERE CODNASCIMENTO = 7"));
        // Raises the flag inside this transaction. USER_TRANSACTION variables belong to one
        // transaction, so no other connection sees it.
        con->Executa(QStringLiteral("EXECUTE BLOCK AS DECLARE X INTEGER; BEGIN X = RDB$SET_CONTEXT('USER_TRANSACTION', "
                                    "'RECUSA', '1'); END"));
        EXPECT_THROW(trava.ConfirmaLiberando(*con), EFirebird);
        // The release was part of the refused transaction, so the row is still there, just as the
        // name is still JOSÉ from the first block.
        EXPECT_EQ(Escalar(daEstacao).toInt(), 1);
        EXPECT_EQ(Escalar("SELECT NOME FROM NASCIMENTO WHERE CODNASCIMENTO = 7").toString(), QStringLiteral("JOSÉ"));
        Sql(QStringLiteral("DROP TRIGGER TESTE_COMMIT"));
    }
    // Here the release had not gone through, so the destructor removed the row itself. The
    // connection was declared after the lock and is therefore destroyed before it.
    EXPECT_EQ(Escalar(daEstacao).toInt(), 0);
}

// Compares command texts only, so it needs no database. A principal act updates the register's own
// row, and only TD_PROTOCOLO and ESCRITURA also receive the act's id. A secondary act inserts into
// ATOS_MOV_REG. An empty text means there is nothing to link, as with key 0, type tamNenhum or a
// table that the type does not cover.
TEST(LigacaoDoAto, ComandoDeCadaTipoDeRegistro)
{
    struct Caso {
        TTipoAtoMov tipo;
        TTabelaRelacionamento tabela;
        // An annotation of 0 is written as NULL, while 2 is written as 2.
        int chave, averbacao;
        // Reaches the command only for tables that use it: "V" appears for FIRMA_PF, but the "S"
        // given with TD_REGISTRO is dropped.
        const char* etiqueta;
        const char* comando;
    } casos[] = {
        {tamPrincipal, tbrNASCIMENTO, 7, 0, "", "UPDATE NASCIMENTO SET ID_MOVIMENTO = 50 WHERE CODNASCIMENTO = 7;"},
        {tamPrincipal, tbrCASAMENTO, 8, 0, "", "UPDATE CASAMENTO SET ID_MOVIMENTO = 50 WHERE PROCESSO = 8;"},
        {tamPrincipal, tbrOBITO, 9, 0, "", "UPDATE OBITO SET ID_MOVIMENTO = 50 WHERE CODOBITO = 9;"},
        {tamPrincipal, tbrLIVROE, 2, 0, "", "UPDATE LIVROE SET ID_MOVIMENTO = 50 WHERE CODLIVROE = 2;"},
        {tamPrincipal, tbrTD_PROTOCOLO, 3, 0, "",
         "UPDATE TD_PROTOCOLO SET ID_MOVIMENTO = 50, ID_ATO = 4 WHERE CODTD_PROTOCOLO = 3;"},
        {tamPrincipal, tbrEscritura, 3, 0, "", "UPDATE ESCRITURA SET ID_MOVIMENTO = 50, ID_ATO = 4 WHERE CODESCRITURA = 3;"},
        {tamPrincipal, tbrCCVMS, 3, 0, "", "UPDATE CCVMS SET ID_MOVIMENTO = 50 WHERE IDCCVMS = 3;"},
        {tamPrincipal, tbrFIRMA_PJ, 3, 0, "", "UPDATE FIRMA_PJ SET ID_MOVIMENTO = 50 WHERE CODFIRMA_PJ = 3;"},
        {tamPrincipal, tbrEscreventeSP, 3, 0, "", ""},
        {tamPrincipal, tbrNENHUMA, 3, 0, "", ""},
        {tamSecundario, tbrNASCIMENTO, 7, 2, "",
         "INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODNASCIMENTO, NUM_AVERBACAO) VALUES (50, 7, 2);"},
        {tamSecundario, tbrCASAMENTO, 8, 0, "", "INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, PROCESSO, NUM_AVERBACAO) VALUES (50, 8, NULL);"},
        {tamSecundario, tbrFIRMA_PF, 5, 0, "V",
         "INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODFIRMA, NUM_AVERBACAO, TIPO_ETIQUETA) VALUES (50, 5, NULL, 'V');"},
        {tamSecundario, tbrEscreventeSP, 6, 0, "S",
         "INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODTABESCRSP, NUM_AVERBACAO, TIPO_ETIQUETA) VALUES (50, 6, NULL, 'S');"},
        {tamSecundario, tbrTD_REGISTRO, 6, 0, "S",
         "INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODTD_REGISTRO, NUM_AVERBACAO) VALUES (50, 6, NULL);"},
        {tamSecundario, tbrNASCIMENTO, 0, 0, "", ""},
        {tamSecundario, tbrCCVMS, 4, 0, "", ""},
        {tamNenhum, tbrNASCIMENTO, 7, 0, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        // Movement 50 and act 4 are fixed for all cases, so any other number in an expected text
        // comes from the case itself.
        EXPECT_EQ(TAtos_movimentoCTR::ComandoLigacao(c.tipo, c.tabela, c.chave, 50, 4, c.averbacao,
                                                     QString::fromLatin1(c.etiqueta)),
                  QString::fromLatin1(c.comando));
    }
}

}  // namespace
