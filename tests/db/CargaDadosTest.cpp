// The loader of the data an office keeps in its other systems, on a fresh
// database made by criabanco: the fictitious example office loads whole; a
// file with one bad line is refused by its file and line number and nothing
// of any file is loaded.
#include "db/tool/CargaDados.h"

#include "core/data/FbCliente.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Lets a test write input files, run the loader on a folder and look at the tables afterwards. The
// loading connection lives only inside Carrega, so what Conta and Escalar read later is what
// outlasted it.
class CargaDadosTest : public TTesteComBanco {
protected:
    // Returns the loader's message, empty on success. The summary is handed out even after a
    // failure, if the caller asked for it.
    QString Carrega(const QString& p_Pasta, QStringList* p_Resumo = nullptr) const
    {
        auto con = NovaConexao();
        QStringList resumo;
        const QString erro = CargaDados::Carrega(*con, p_Pasta, resumo);
        if (p_Resumo)
            *p_Resumo = resumo;
        return erro;
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the calling test. The file is flushed and closed when f goes out of scope, before the loader
    // reads it.
    static void Grava(const QString& p_Caminho, const QByteArray& p_Texto)
    {
        QFile f(p_Caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p_Texto);
    }
    // The name is pasted into the SQL, as a table cannot be a bound parameter, so pass only
    // literal table names.
    int Conta(const char* p_Tabela) const
    {
        return Escalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(p_Tabela)).toInt();
    }
    static QString Exemplo() { return QStringLiteral(PASTA_FONTES "/db/exemplo_ficticio"); }
};

TEST_F(CargaDadosTest, OCartorioFicticioDeExemploCarregaInteiro)
{
    // Counted before the load, so that the check below is on the three rows added and not on a
    // total that includes rows already there.
    const int escreventes = Conta("ESCREVENTE");
    QStringList resumo;
    ASSERT_EQ(Carrega(Exemplo(), &resumo).toStdString(), "");
    EXPECT_TRUE(resumo.contains("ZIDAZUZO.TXT: 1 linha(s)")) << resumo.join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT NOME FROM ZIDAZUZO WHERE CODCARTORIO = 1").toString(), "CARTÓRIO FICTÍCIO DE EXEMPLO");
    EXPECT_EQ(Escalar("SELECT CIDADE || '/' || ESTADO FROM CIDADE C JOIN ZIDAZUZO Z ON Z.CODCIDADE = C.CODCIDADE")
                  .toString(),
              "CAMPO GRANDE/MS");
    EXPECT_EQ(Conta("ESCREVENTE"), escreventes + 3);
    EXPECT_EQ(Escalar("SELECT CODESCREVENTE FROM PARAMETRO_CARTORIO WHERE ID = 1").toInt(), 3);
    // The seeded parameters the file does not name stay as they were.
    EXPECT_EQ(Escalar("SELECT FOLHASNASCIMENTO FROM PARAMETRO_CARTORIO WHERE ID = 1").toInt(), 300);
    // The fee exactly as written, with its comma.
    EXPECT_EQ(Escalar("SELECT CAST(VALOR * 100 AS INTEGER) FROM ATOS_TJ WHERE CODIGO_ATO = 201").toInt(), 13150);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'D' AND LETRAS = 'IGB' AND COR = 'DG'").toInt(),
              200);
    // Loading again replaces the rows by their keys.
    ASSERT_EQ(Carrega(Exemplo()).toStdString(), "");
    // Loading that only appended would give 800 rows here, or stop at a duplicate key.
    EXPECT_EQ(Conta("SELO_ESTOQUE"), 400);
    EXPECT_EQ(Conta("ZIDAZUZO"), 1);
}

TEST_F(CargaDadosTest, UmaLinhaRuimRecusaPeloNumeroENadaECarregado)
{
    // mensagem is a fragment to be found in the error, so a case may leave out the file name, or
    // stop after the line number where the rest is the database's own text.
    struct TCaso {
        const char* arquivo;
        QByteArray texto;
        const char* mensagem;
    };
    const QByteArray atos = "ID_ATO;CODIGO_ATO;DESCRICAO;VALOR;STATUS\n1;214;CERTIDÃO;30,00;A\n";
    const TCaso casos[] = {
        {"ATOS_TJ.TXT", atos + "2;215;OUTRA;30,00\n", "ATOS_TJ.TXT, linha 3: 4 campo(s) onde o cabeçalho tem 5."},
        {"ATOS_TJ.TXT", atos + "# comentário\n\n2;DOIS;OUTRA;1;A\n", "ATOS_TJ.TXT, linha 5: CODIGO_ATO: \"DOIS\" não é um número inteiro."},
        {"ATOS_TJ.TXT", atos + "2;215;OUTRA;1,234;A\n", "linha 3: VALOR: \"1,234\" tem mais de 2 casas decimais."},
        {"ATOS_TJ.TXT", atos + "2;215;OUTRA;1.000,00;A\n", "linha 3: VALOR: \"1.000,00\" não é um número"},
        {"ATOS_TJ.TXT", atos + ";215;OUTRA;1;A\n", "linha 3: a chave ID_ATO não pode ficar vazia."},
        {"ATOS_TJ.TXT", atos + "2;215;\"OUTRA;1;A\n", "linha 3: aspas não fechadas"},
        {"ATOS_TJ.TXT", atos + "2;215;OUTRA;1;AB\n", "linha 3: STATUS: o texto tem 2 caracteres e a coluna STATUS aceita 1."},
        {"ATOS_TJ.TXT", "ID_ATO;CODIGO;VALOR\n1;2;3\n", "ATOS_TJ.TXT, linha 1: a tabela ATOS_TJ não tem a coluna \"CODIGO\"."},
        {"ATOS_TJ.TXT", "CODIGO_ATO;VALOR\n1;3\n", "linha 1: falta a coluna ID_ATO, a chave da tabela ATOS_TJ."},
        {"ESCREVENTE.TXT", "CODESCREVENTE;NOME;DATA\n1;ANA;x\n", "ESCREVENTE.TXT, linha 1: a tabela ESCREVENTE não tem a coluna \"DATA\"."},
        // The database refuses the row: a city that does not exist.
        {"ZIDAZUZO.TXT", "CODCARTORIO;NOME;CODCIDADE\n1;CARTÓRIO;98765\n", "ZIDAZUZO.TXT, linha 2: "},
        // A letter the connection's character set cannot hold.
        {"ESCREVENTE.TXT", "CODESCREVENTE;NOME\n1;ANA \xE2\x82\xAC\n", "ESCREVENTE.TXT, linha 2: "},
    };
    // The cases share one database, so rows left behind by one would also break the counts of
    // those after it.
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        QTemporaryDir pasta;
        // Good files beside the bad one: none of them may be loaded.
        QFile::copy(Exemplo() + "/SELO_CLASSIFICACAO.TXT", pasta.filePath("SELO_CLASSIFICACAO.TXT"));
        QFile::copy(Exemplo() + "/SELO_ESTOQUE.TXT", pasta.filePath("SELO_ESTOQUE.TXT"));
        QFile::copy(Exemplo() + "/CIDADE.TXT", pasta.filePath("CIDADE.TXT"));
        Grava(pasta.filePath(c.arquivo), c.texto);
        const QString erro = Carrega(pasta.path());
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.mensagem))) << erro.toStdString();
        EXPECT_TRUE(erro.endsWith("Nada foi carregado.")) << erro.toStdString();
        EXPECT_EQ(Conta("SELO_ESTOQUE"), 0);
        EXPECT_EQ(Conta("SELO_CLASSIFICACAO"), 0);
        EXPECT_EQ(Conta("ATOS_TJ"), 0);
        EXPECT_EQ(Conta("ZIDAZUZO"), 0);
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CIDADE WHERE CODCIDADE = 501").toInt(), 0);
    }
}

TEST_F(CargaDadosTest, CamposEntreAspasGuardamPontoEVirgulaEAspas)
{
    QTemporaryDir pasta;
    // The file has a lower-case name, a UTF-8 byte order mark and CRLF line ends, all of which
    // must be accepted. The literal is split after \xBF because a hex escape takes every hex digit
    // that follows, and the C of CODESCREVENTE is one. Inside quotes a semicolon is text and a
    // doubled quote stands for one.
    Grava(pasta.filePath("escrevente.txt"),
          "\xEF\xBB\xBF" "CODESCREVENTE;NOME;CARGO;CARGO_ZUZADADI;STATUS;ESCREVENTE;CPF\r\n"
          "7;\"SILVA; ANA \"\"A DO CARTÓRIO\"\"\";  Escrevente  ;Escrevente;A;S;1\r\n8;BETO;Escrevente;Escrevente;A;S;\r\n");
    ASSERT_EQ(Carrega(pasta.path()).toStdString(), "");
    EXPECT_EQ(Escalar("SELECT NOME FROM ESCREVENTE WHERE CODESCREVENTE = 7").toString(),
              "SILVA; ANA \"A DO CARTÓRIO\"");
    // The blanks around the unquoted field in the file are dropped.
    EXPECT_EQ(Escalar("SELECT CARGO FROM ESCREVENTE WHERE CODESCREVENTE = 7").toString(), "Escrevente");
    // Row 8 ends in a semicolon, so its last field is empty and is stored as NULL, not as an empty
    // text.
    EXPECT_TRUE(Escalar("SELECT CPF FROM ESCREVENTE WHERE CODESCREVENTE = 8").isNull());
}

TEST_F(CargaDadosTest, UmaPastaSemArquivosDeDadosDizOQueEspera)
{
    // A folder with nothing to load is an error, and the message has to name the files it looked
    // for.
    QTemporaryDir pasta;
    const QString erro = Carrega(pasta.path());
    EXPECT_TRUE(erro.startsWith("Nenhum arquivo de dados em ")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("ZIDAZUZO.TXT")) << erro.toStdString();
}

}  // namespace
