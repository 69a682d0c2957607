// Correspondents, letter models and sent letters on a real database: the
// required columns, the yearly numbering the database gives, the view's
// names and numbers, and two workstations numbering at once.
#include "core/data/FbCliente.h"
#include "core/data/Firebird.h"
#include "core/state/InfoConexao.h"
#include "core/system/CredenciaisBanco.h"
#include "documents/oficios/ModeloOficioCTR.h"
#include "documents/oficios/Oficio_EnvCTR.h"
#include "documents/oficios/Oficio_rem_destCTR.h"
#include "tests/registers/ComBancoRegistros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Takes day, month and year in the order dates are written in the cases; QDate wants the year
// first.
TDateTime DataOficio(int d, int m, int a)
{
    return TDateTime::DeData(QDate(a, m, d));
}

// Correspondents and models go through the base class's Grava, while letters use their own
// numbered save, since their order is given by the database. A letter needs the keys of a saved
// correspondent and a saved model, so Destinatario and Modelo come first.
class OficiosTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        // New letters take their date from the server date, and later dates are refused, so it is
        // fixed at 17 May 2024 for every test here.
        TInfoConexao::DataServidor = DataOficio(17, 5, 2024);
    }
    int Destinatario()
    {
        auto rd = TOficio_rem_destCTR::NovoRegistro();
        // With -1 the save assigns the key, which is read from the object afterwards.
        rd->ID_OFICIO_RD = -1;
        // The outer spaces are deliberate: the view is later expected to show the name without
        // them.
        rd->NOME = QStringLiteral(" JUÍZO DA 1ª VARA CÍVEL ");
        rd->ENDERECO = QStringLiteral("RUA A");
        rd->NUMPREDIO = QStringLiteral("10");
        rd->BAIRRO = QStringLiteral("CENTRO");
        rd->CEP = QStringLiteral("79800000");
        rd->CODCIDADE = 1;
        // EXPECT is used because ASSERT leaves with a plain return and cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(Grava(*rd));
        return rd->ID_OFICIO_RD;
    }
    int Modelo()
    {
        auto m = TModeloOficioCTR::NovoRegistro();
        m->ID_MODELO_OFIC = -1;
        m->DESCRICAO = QStringLiteral("OFÍCIO PADRÃO");
        m->ARQUIVO = QStringLiteral("OFICIO_PADRAO.DOT");
        EXPECT_TRUE(Grava(*m));
        return m->ID_MODELO_OFIC;
    }
    // Saves a new letter of the date through its numbered save; its key.
    int Oficio(TDateTime p_Data, int p_Destinatario, int p_Modelo)
    {
        auto o = TOficio_EnvCTR::NovoRegistro();
        o->ID_OFICIO_ENV = -1;
        o->DATA = p_Data;
        o->ASSUNTO = QStringLiteral("PEDIDO DE CERTIDÃO");
        o->CODESCREVENTE = 3;
        o->ID_OFICIO_RD = p_Destinatario;
        o->ID_MODELO_OFIC = p_Modelo;
        // Insertion only queues statements in the shared script, so it is emptied before and run
        // by GravaScriptOficio after. ORDEMANUAL is not set here.
        TModel::InicializaScript();
        EXPECT_TRUE(TModel::Inserir(*o));
        EXPECT_TRUE(TOficio_EnvCTR::GravaScriptOficio());
        return o->ID_OFICIO_ENV;
    }
};

}  // namespace

// Checks the numbering from the formatted text to the stored order and the view. The three letters
// saved here are reused by the later steps.
TEST_F(OficiosTest, NumeracaoDosOficios)
{
    EXPECT_EQ(TOficio_EnvCTR::SelectProximoOficio(DataOficio(17, 5, 2024), 0),
              QStringLiteral("SELECT ORDEM FROM PROXIMOOFICIO('2024/05/17',0)"));
    // The order is padded to four digits but never cut, and the year comes from the date: 7 in
    // 2025 gives 0007/2025, while 10000 gives 10000/2025.
    const struct {
        int ordem;
        TDateTime data;
        QString numero;
    } casos[] = {{7, DataOficio(1, 2, 2025), QStringLiteral("0007/2025")},
                 {12, DataOficio(17, 5, 2024), QStringLiteral("0012/2024")},
                 {10000, DataOficio(1, 2, 2025), QStringLiteral("10000/2025")},
                 {1, DataOficio(31, 12, 2023), QStringLiteral("0001/2023")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordem);
        EXPECT_EQ(TOficio_EnvCTR::RetornaNumOficioAno(c.ordem, c.data), c.numero);
    }

    // A year's first letter is 0001; the database gives the order PROXIMOOFICIO announced.
    const int rd = Destinatario(), modelo = Modelo();
    EXPECT_EQ(TOficio_EnvCTR::ProximoOficio(DataOficio(17, 5, 2024), 0), QStringLiteral("0001/2024"));
    const int primeiro = Oficio(DataOficio(2, 1, 2024), rd, modelo);
    // Asking for the next number does not use it up: 0001 was announced, then stored with the
    // first letter, and only now is 0002 announced.
    EXPECT_EQ(TOficio_EnvCTR::ProximoOficio(DataOficio(17, 5, 2024), 0), QStringLiteral("0002/2024"));
    const int segundo = Oficio(DataOficio(17, 5, 2024), rd, modelo);
    // Saved third but dated 2023, so it starts that year's count at 1 and leaves 2024 at 2.
    const int outroAno = Oficio(DataOficio(20, 12, 2023), rd, modelo);
    auto lido = TOficio_EnvCTR::CarregaObjeto(QString::number(segundo));
    EXPECT_EQ(lido->ORDEMANUAL, 2);
    // A stored letter shows the year of its DATA, not of today.
    EXPECT_EQ(TOficio_EnvCTR::RetornaNumOficioAno(
                  TOficio_EnvCTR::CarregaObjeto(QString::number(outroAno))->ORDEMANUAL, DataOficio(20, 12, 2023)),
              QStringLiteral("0001/2023"));

    auto con = NovaConexao();
    // Sorting by key returns the letters in the order they were saved, which is how the expected
    // list is written.
    TComandoFirebird cmd(*con, QStringLiteral("SELECT ID_OFICIO_ENV, NUM_OFICIO_CART, DESTINATARIO, NOMEMODELO, "
                                              "NUM_OFICIO_TERC, NOMETIPOREG FROM VW_CONSULTA_OFICIO_ENV ORDER BY ID_OFICIO_ENV"));
    cmd.Abre();
    QStringList linhas;
    while (cmd.Proximo())
        linhas << QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(cmd.Valor(0).toInt())
                      .arg(cmd.Valor(1).toString(), cmd.Valor(2).toString(), cmd.Valor(3).toString(),
                           cmd.Nulo(4) ? QStringLiteral("NULL") : cmd.Valor(4).toString(),
                           cmd.Nulo(5) ? QStringLiteral("NULL") : cmd.Valor(5).toString());
    cmd.Fecha();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("%1 0001/2024 JUÍZO DA 1ª VARA CÍVEL OFÍCIO PADRÃO NULL NULL").arg(primeiro),
                                   QStringLiteral("%1 0002/2024 JUÍZO DA 1ª VARA CÍVEL OFÍCIO PADRÃO NULL NULL").arg(segundo),
                                   QStringLiteral("%1 0001/2023 JUÍZO DA 1ª VARA CÍVEL OFÍCIO PADRÃO NULL NULL").arg(outroAno)}));

    // An order past 9999 keeps every digit in the view; a paired letter shows
    // the received one's number.
    Sql(QStringLiteral("INSERT INTO OFICIO_REC (ID_OFICIO_REC, DATA, NUM_OFICIO_TERC, ASSUNTO, CODESCREVENTE, ID_OFICIO_RD, "
                       "DATA_RECEBIDO, POSSUI_PRAZO) VALUES (1, '2024-05-01', '123/2024-TJ', 'X', 1, %1, '2024-05-02', 'N')")
            .arg(rd));
    Sql(QStringLiteral("INSERT INTO OFICIO_REL (ID_OFICIO_ENV, ID_OFICIO_REC) VALUES (%1, 1)").arg(segundo));
    Sql(QStringLiteral("UPDATE OFICIO_ENV SET TIPOREG = 'O' WHERE ID_OFICIO_ENV = %1").arg(segundo));
    // Joining with || gives null if either side is null, so this one text proves that both the
    // paired number and the type name are present.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT NUM_OFICIO_TERC || ' ' || NOMETIPOREG FROM VW_CONSULTA_OFICIO_ENV WHERE "
                                     "ID_OFICIO_ENV = %1").arg(segundo)).toString(),
              QStringLiteral("123/2024-TJ Óbito"));
    // The update of TIPOREG above must not renumber the letter: its order is still 2.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT ORDEMANUAL FROM OFICIO_ENV WHERE ID_OFICIO_ENV = %1").arg(segundo)).toInt(), 2);
    // The numbering trigger never lets a client write an order: a row of
    // order 10000 is put in with it off.
    Sql(QStringLiteral("ALTER TRIGGER OFICIO_ENV_NUMERA INACTIVE"));
    // Key 900 stays clear of the keys given to the letters above. ANO is written by hand too,
    // since the trigger is off.
    Sql(QStringLiteral("INSERT INTO OFICIO_ENV (ID_OFICIO_ENV, DATA, ORDEMANUAL, ANO, ASSUNTO, CODESCREVENTE, "
                       "ID_OFICIO_RD, STATUS, ID_MODELO_OFIC) VALUES (900, '2025-03-01', 10000, 2025, 'X', 1, %1, 'A', %2)")
            .arg(rd)
            .arg(modelo));
    // Switched back on at once, so that only the row above goes in unnumbered.
    Sql(QStringLiteral("ALTER TRIGGER OFICIO_ENV_NUMERA ACTIVE"));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT NUM_OFICIO_CART FROM VW_CONSULTA_OFICIO_ENV WHERE ID_OFICIO_ENV = 900")).toString(),
              QStringLiteral("10000/2025"));
}

// Covers what stops a save before it reaches the database, then the defaults of a model and the
// paths of the files.
TEST_F(OficiosTest, RegrasDeGravacao)
{
    // A letter dated after the server date is refused.
    auto o = TOficio_EnvCTR::NovoRegistro();
    EXPECT_EQ(o->DATA, DataOficio(17, 5, 2024));
    EXPECT_EQ(o->STATUS, QStringLiteral("A"));
    o->ID_OFICIO_ENV = -1;
    o->DATA = DataOficio(18, 5, 2024);
    o->ASSUNTO = QStringLiteral("X");
    o->CODESCREVENTE = 1;
    o->ID_OFICIO_RD = 1;
    o->ID_MODELO_OFIC = 1;
    TModel::InicializaScript();
    // The refusal comes from Inserir itself: 18 May is one day after the server date, and exactly
    // one message is recorded.
    EXPECT_FALSE(TModel::Inserir(*o));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Data do Ofício não permitida."));

    // Each case empties one required column of a complete correspondent and names the caption
    // expected in the message. The casts hold only because the loop passes a TOficio_rem_destCTR.
    const struct {
        std::function<void(TModel&)> esvazia;
        QString legenda;
    } casos[] = {
        {[](TModel& m) { static_cast<TOficio_rem_destCTR&>(m).CODCIDADE = 0; }, QStringLiteral("Cidade")},
        {[](TModel& m) { static_cast<TOficio_rem_destCTR&>(m).CEP = QStringLiteral(" "); }, QStringLiteral("CEP")},
        {[](TModel& m) { static_cast<TOficio_rem_destCTR&>(m).NUMPREDIO.clear(); }, QStringLiteral("Nº Prédio")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.legenda.toStdString());
        // Cleared so that the message checked below is the only one and belongs to this case.
        Gravador().Limpa();
        auto rd = TOficio_rem_destCTR::NovoRegistro();
        rd->ID_OFICIO_RD = -1;
        rd->NOME = QStringLiteral("TJ");
        rd->ENDERECO = QStringLiteral("RUA A");
        rd->NUMPREDIO = QStringLiteral("10");
        rd->BAIRRO = QStringLiteral("CENTRO");
        rd->CEP = QStringLiteral("79800000");
        rd->CODCIDADE = 1;
        // Runs after every field is filled in, so the emptied column is the only one missing. A
        // CEP of a single space counts as empty, as does a city of 0.
        c.esvazia(*rd);
        EXPECT_FALSE(Grava(*rd));
        ASSERT_EQ(Numeros(), QList<int>{16});
        EXPECT_EQ(Gravador().mensagens[0].texto,
                  QStringLiteral("Campo(s) de preenchimento obrigatório: (OFICIO_REM_DEST)\r\n") + c.legenda);
    }
    // None of the refused correspondents may have left a row behind.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OFICIO_REM_DEST").toInt(), 0);

    // A new model is active; it is found in MODELOS whatever the letter case.
    auto m = TModeloOficioCTR::NovoRegistro();
    EXPECT_EQ(m->STATUS, QStringLiteral("A"));
    QDir().mkpath(Pasta() + QStringLiteral("MODELOS"));
    // The name on disk differs from the one searched for only in letter case. The result must
    // carry the spelling on disk, which a case-sensitive file system needs to open it.
    QFile f(Pasta() + QStringLiteral("MODELOS/Oficio_Padrao.dot"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An empty file is enough, as only its name is looked for.
    f.close();
    EXPECT_EQ(TModeloOficioCTR::LocalizaArquivoModelo(Pasta(), QStringLiteral("OFICIO_PADRAO.DOT")),
              Pasta() + QStringLiteral("MODELOS/Oficio_Padrao.dot"));
    // A model that is not in the folder gives an empty path.
    EXPECT_TRUE(TModeloOficioCTR::LocalizaArquivoModelo(Pasta(), QStringLiteral("OUTRO.DOT")).isEmpty());
    // The key is padded to seven digits, 123 becoming 0000123, and the separator is added after a
    // root given without one.
    EXPECT_EQ(TOficio_EnvCTR::ArquivoWordOficio(QStringLiteral("/srv/cartorio"), 123),
              QStringLiteral("/srv/cartorio/DOCUMENTOS/OFICIO/OF_0000123.doc"));
}

// Two workstations on the Firebird server save letters of one year at once:
// no order is stored twice and the view shows each number once.
TEST_F(OficiosTest, DuasEstacoesNuncaGravamOMesmoNumero)
{
    // The test needs a running server that two processes can share, so it is skipped where none is
    // configured.
    const QString servidor = BancoTeste::ServidorTeste();
    if (servidor.isEmpty())
        GTEST_SKIP() << "CARTORIO_TESTE_SERVIDOR not set";
    // The process number in the name keeps test runs going on at the same time from using one
    // database file.
    const QString caminho =
        BancoTeste::PastaParaServidor() + QStringLiteral("oficios_%1.fdb").arg(QCoreApplication::applicationPid());
    const QString endereco = servidor + ':' + caminho;
    QFile::remove(caminho);
    const QString erro = BancoTeste::ExecutaCriaBanco(endereco, "SYSDBA", BancoTeste::SenhaServidorTeste());
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    TCredenciaisBanco cred;
    cred.senha = BancoTeste::SenhaServidorTeste();
    // The stations are given the folder, the address and the count but no password, so the
    // credentials are stored before they start.
    ASSERT_TRUE(CredenciaisBanco::Grava(cred));

    constexpr int Cada = 30;
    QProcess estacoes[2];
    // Both are started before either is waited for; waiting inside this loop would make them run
    // one after the other and nothing would compete.
    for (QProcess& p : estacoes) {
        p.start(QStringLiteral(AUXILIAR_OFICIOS_EXE), {Pasta(), endereco, QString::number(Cada)});
        ASSERT_TRUE(p.waitForStarted());
    }
    int gravados = 0;
    for (QProcess& p : estacoes) {
        ASSERT_TRUE(p.waitForFinished(240000));
        const QString saida = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        // A station prints three fields separated by spaces, the second being the number of
        // letters it saved. Any other shape stops the test and shows its error output.
        const QStringList partes = saida.split(' ');
        ASSERT_EQ(partes.size(), 3) << saida.toStdString() << p.readAllStandardError().toStdString();
        gravados += partes[1].toInt();
    }
    // Every letter has to be saved, 60 in all: a station that gave up on a clash would show here.
    EXPECT_EQ(gravados, 2 * Cada);

    TParametrosConexao par;
    par.database = endereco;
    par.senha = BancoTeste::SenhaServidorTeste();
    TConexaoFirebird con;
    con.DefineParametros(par);
    con.Abre();
    TComandoFirebird cmd(con, QStringLiteral("SELECT NUM_OFICIO_CART FROM VW_CONSULTA_OFICIO_ENV"));
    cmd.Abre();
    QStringList numeros;
    while (cmd.Proximo())
        numeros << cmd.Valor(0).toString();
    cmd.Fecha();
    // The connection is closed before the database file is removed, and the numbers are compared
    // from the list already read.
    con.Fecha();
    TFirebird::DefineEnderecoBanco(QString());
    QFile::remove(caminho);
    EXPECT_EQ(numeros.size(), gravados);
    // A set drops repeats, so equal sizes mean that no number occurs twice.
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), numeros.size());
    EXPECT_TRUE(numeros.contains(QStringLiteral("0001/2024")));
    // Twice 30 padded to four digits gives 0060/2024. With 0001/2024 it marks both ends of the 60
    // numbers.
    EXPECT_TRUE(numeros.contains(QStringLiteral("%1/2024").arg(2 * Cada, 4, 10, QLatin1Char('0'))));
}
