// The mother's declaration and the paternity request filled from test
// templates on a real database: what the document handed to the viewer
// holds, read back from the DOCX, one rendered to PDF, and a missing
// template opening nothing.
#include "birth/paternidade/PaternidadeCTR.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Log.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/LibreOffice.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/birth/ComBancoNascimento.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <map>

#include <gtest/gtest.h>

namespace {

// The names serve both as markers in the template and as keys when the document is read back. The
// size check in the first test needs them to be unique, since two equal names would collapse into
// one map entry.
const QStringList Variaveis = {
    "FOLHA", "LIVRO", "ORDEM", "FV", "DATALAVRADO", "DATAATUAL", "DATANASC", "SEXO", "NOME", "GÊNERO", "NOMEMÃE",
    "PROFISSÃOMÃE", "ESTADOCIVILMÃE", "DOCMÃE", "ENDEREÇOMÃE", "NÚMEROPRÉDIOMÃE", "BAIRROMÃE", "TELEFONEMÃE",
    "AVÔMATERNO", "AVÓMATERNA", "CIDADERESMÃE", "UFRESMÃE", "UFRESMÃEEXTENSO", "NATURALIDADEMÃE", "UFNATMÃE",
    "NOMEPATERN", "ESTADOCIVILPATERN", "PROFISSÃOPATERN", "DOCUMENTOPATERN", "ENDEREÇOPATERN",
    "NÚMEROPRÉDIOPATERN", "COMPLEMENTOPATERN", "BAIRROPATERN", "TELEFONEPATERN", "CIDADERESPATERN", "UFRESPATERN",
    "UFRESPATERNOEXTENSO", "CIDADENATPATERN", "UFNATPATERN", "UFNATPATERNOEXTENSO", "AVÓPATERN", "AVÔPATERN",
    "OBSERVAÇÃOPATERN", "OFICIAL", "CARGOOFICIAL", "NOMECOMPLETODIGITADOR", "NOMEDIGITADOR", "CIDADEUF_CART",
    "ESCREVENTE", "CARGOESCREVENTE"};

// SetUp points program-wide statics at test data and TearDown puts them back, so a test may change
// them freely. Modelo writes a template, the call under test fills it, and Valores parses the
// result.
class DocumentosPaternidadeTest : public TTesteNascimento {
protected:
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        // The recorder takes the place of the viewer, so a finished document ends up in
        // m_Abridor.arquivos and the tests can open it by path.
        DefineAbridorDocumento(&m_Abridor);
        TInfoConexao::PastaSistema = Pasta();
        QDir().mkpath(Pasta() + "MODELOS");
        // The two tables use their city columns the opposite way round. In NASCIMENTO, CODCIDADE
        // is the mother's residence (501) and CODCIDADE_1 her birthplace (502). In PATERNIDADE,
        // CODCIDADE is the father's birthplace (503) and CODCIDADE_1 his residence (501).
        // Different codes make a swap show up.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '50501')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (502, 'DOURADOS', 'MS', '50502')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (503, 'SANTA BÁRBARA D''OESTE', 'SP', '50503')");
        // Book 12, page 7 front; book 1234, page 7 back.
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, DATAREGISTRO, SEXO, DATANASC, PROFISSAOMAE, ESTADOCIVILMAE, DOC_MAE, "
            "ENDERECO, NUMEROPREDIO, BAIRRO, TELEFONEMAE, AVOMATERNO, AVOMATERNA, CODCIDADE, CODCIDADE_1, "
            "TIPOREGISTRO, SITUACAOREGISTRO) VALUES (40, 1, ' ANA D''ÁVILA ', 'JOANA LIMA', 12, 7, 'F', 5678, "
            "'2026-12-10', 'F', '2026-12-01', 'professora', '1', 'RG 998877', 'RUA UM', '10', 'CENTRO', "
            "'999991111', 'LUIZ LIMA', 'RITA LIMA', 501, 502, 'R', 'A')");
        // Cities, telephone and profession are left out, so this row covers null columns, which
        // must come out as empty text.
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, DATAREGISTRO, SEXO, DATANASC, ESTADOCIVILMAE, TIPOREGISTRO, "
            "SITUACAOREGISTRO) VALUES (41, 1, 'PEDRO', 'MARTA', 1234, 7, 'V', 3, '2026-11-02', 'M', '2026-10-30', "
            "'5', 'R', 'A')");
        // Area code 67 and telephone 999990000 are expected as "telefone (67)99999-0000". The
        // doubled apostrophes store a single one, which must reach the document unchanged.
        Sql("INSERT INTO PATERNIDADE (CODPATERNIDADE, NOME, ESTADOCIVIL, PROFISSAO, DOCUMENTO, ENDERECO, "
            "NUMEROPREDIO, COMPLEMENTO, BAIRRO, DDD, TELEFONE, AVOPATERNO, AVOPATERNA, OBSERVACAO, CODNASCIMENTO, "
            "CODCIDADE, CODCIDADE_1) VALUES (1, 'JOSÉ D''ÁVILA', 'U', 'pedreiro', 'RG 1234', 'RUA DOIS', '20', "
            "'CASA 2', 'VILA', '67', '999990000', 'PEDRO D''ÁVILA', 'MARIA D''ÁVILA', 'Comparece o pai.', 40, 503, "
            "501)");
        Sql("INSERT INTO PATERNIDADE (CODPATERNIDADE, NOME, ESTADOCIVIL, TELEFONE, CODNASCIMENTO, CODCIDADE_1) "
            "VALUES (2, 'CARLOS', 'C', '33214567', 41, 502)");
        // The blanks and capitals are deliberate input: " DOURADOS " with MS must become
        // "Dourados-MS".
        TInfoEmpresa::Cidade = " DOURADOS ";
        TInfoEmpresa::Estado = "MS";
        // The holder and the substitute have different names and posts, so a document signed by
        // the wrong one is noticed.
        TInfoEmpresa::Titular = "TÂNIA TITULAR";
        TInfoEmpresa::CargoTitular = "Oficial Titular";
        TInfoEmpresa::Substituto = "SÉRGIO SUBSTITUTO";
        TInfoEmpresa::CargoSubstituto = "Oficial Substituto";
        // NOMEDIGITADOR is expected to be the first word of this name, MARIA.
        TUsuarioLogado::NomeCompleto = "MARIA SOUZA LIMA";
        // The program's clock, following the server, a day after the machine's.
        DataServidor::Define(TDateTime::DeData(QDate::currentDate().addDays(1)));
        // The offset is in milliseconds, 86,400,000 for one day. DATAATUAL must therefore show
        // tomorrow, and a document dated by the machine would fail.
        RelogioPrograma::DefineDiferencaMs(24 * 3600 * 1000);
    }
    void TearDown() override
    {
        // These statics outlive the fixture, so a value left here would leak into the next test.
        // The viewer pointer matters most, because it refers to a member about to be destroyed.
        RelogioPrograma::DefineDiferencaMs(0);
        DefineAbridorDocumento(nullptr);
        TInfoConexao::PastaSistema.clear();
        TInfoEmpresa::Limpa();
        TUsuarioLogado::NomeCompleto.clear();
        TTesteNascimento::TearDown();
    }
    // A template of every variable, one paragraph "NAME=[#NAME#]" each.
    void Modelo(const QString& p_Nome) const
    {
        QString corpo;
        // The brackets mark where a value begins and ends, so an empty "TELEFONEMÃE=[]" can be
        // told from the single blank of "FV=[ ]".
        for (const QString& v : Variaveis)
            corpo += DocxTeste::Paragrafo({v + "=[#" + v + "#]"});
        DocxTeste::Grava(Pasta() + "MODELOS/" + p_Nome, corpo, {}, true);
    }
    // The values of the document last handed to the viewer.
    std::map<QString, QString> Valores() const
    {
        std::map<QString, QString> valores;
        // An ASSERT cannot be used in a function that returns a value, hence the expectation
        // followed by an early return that keeps last() off an empty list.
        EXPECT_FALSE(m_Abridor.arquivos.isEmpty());
        if (m_Abridor.arquivos.isEmpty())
            return valores;
        TDocumentoWord doc;
        QString erro;
        EXPECT_TRUE(doc.Abre(m_Abridor.arquivos.last(), &erro)) << erro.toStdString();
        for (const QString& linha : doc.TextoCorpo().split('\n')) {
            const qsizetype igual = linha.indexOf("=[");
            // The 3 removed are "=[" and the closing bracket. For "FOLHA=[007]" the size is 11 and
            // igual is 5, so 3 characters are taken from position 7, giving "007". A value broken
            // over two lines fails the test above and goes missing from the map.
            if (igual > 0 && linha.endsWith(']'))
                valores[linha.left(igual)] = linha.mid(igual + 2, linha.size() - igual - 3);
        }
        return valores;
    }
    // Installed by address in SetUp, so it has to stay alive until TearDown removes it.
    TAbridorGravador m_Abridor;
};

TEST_F(DocumentosPaternidadeTest, BothDocumentsCarryTheRequestAndItsBirth)
{
    Modelo("paternidadedeclaracao.dot");  // found whatever the letter case
    Modelo("PATERNIDADESOLICITACAO.DOT");
    const QString amanha = QDate::currentDate().addDays(1).toString("dd/MM/yyyy");
    // The field esperado may name a subset of the variables. The declaration case lists them all,
    // while the request case lists those where its row takes another path.
    struct Caso {
        const char* nome;
        TPaternidadeCTR::TTipoDocPaternidade tipo;
        int codigo;
        const char* oficial;
        std::map<QString, QString> esperado;
    };
    // Page 7 and book 12 are padded to three digits, "007" and "012", while book 1234 stays whole
    // and the order number is not padded. A front page prints a blank and a back page V. The
    // mother's civil status is stored as a digit (1, 5) and the father's as a letter (U, C).
    const std::vector<Caso> casos = {
        {"declaration, book 12 page 7 front, titular", TPaternidadeCTR::tdDeclaracao, 1, "T",
         {{"FOLHA", "007"}, {"LIVRO", "012"}, {"ORDEM", "5678"}, {"FV", " "}, {"DATALAVRADO", "10/12/2026"},
          {"DATAATUAL", amanha}, {"DATANASC", "01/12/2026"}, {"SEXO", "FEMININO"}, {"NOME", "ANA D'ÁVILA"},
          {"GÊNERO", "a"}, {"NOMEMÃE", "JOANA LIMA"}, {"PROFISSÃOMÃE", "professora"},
          {"ESTADOCIVILMÃE", "SOLTEIRA"}, {"DOCMÃE", "RG 998877"}, {"ENDEREÇOMÃE", "RUA UM"},
          {"NÚMEROPRÉDIOMÃE", "10"}, {"BAIRROMÃE", "CENTRO"}, {"TELEFONEMÃE", "telefone 99999-1111"},
          {"AVÔMATERNO", "LUIZ LIMA"}, {"AVÓMATERNA", "RITA LIMA"}, {"CIDADERESMÃE", "CAMPO GRANDE"},
          {"UFRESMÃE", "MS"}, {"UFRESMÃEEXTENSO", "MATO GROSSO DO SUL"}, {"NATURALIDADEMÃE", "DOURADOS"},
          {"UFNATMÃE", "MS"}, {"NOMEPATERN", "JOSÉ D'ÁVILA"}, {"ESTADOCIVILPATERN", "UNIÃO ESTÁVEL"},
          {"PROFISSÃOPATERN", "pedreiro"}, {"DOCUMENTOPATERN", "RG 1234"}, {"ENDEREÇOPATERN", "RUA DOIS"},
          {"NÚMEROPRÉDIOPATERN", "20"}, {"COMPLEMENTOPATERN", "CASA 2"}, {"BAIRROPATERN", "VILA"},
          {"TELEFONEPATERN", "telefone (67)99999-0000"}, {"CIDADERESPATERN", "CAMPO GRANDE"},
          {"UFRESPATERN", "MS"}, {"UFRESPATERNOEXTENSO", "MATO GROSSO DO SUL"},
          {"CIDADENATPATERN", "SANTA BÁRBARA D'OESTE"}, {"UFNATPATERN", "SP"},
          {"UFNATPATERNOEXTENSO", "SÃO PAULO"}, {"AVÓPATERN", "MARIA D'ÁVILA"}, {"AVÔPATERN", "PEDRO D'ÁVILA"},
          {"OBSERVAÇÃOPATERN", "Comparece o pai."}, {"OFICIAL", "TÂNIA TITULAR"},
          {"CARGOOFICIAL", "Oficial Titular"}, {"NOMECOMPLETODIGITADOR", "MARIA SOUZA LIMA"},
          {"NOMEDIGITADOR", "MARIA"}, {"CIDADEUF_CART", "Dourados-MS"}, {"ESCREVENTE", "PAULO ESCREVENTE"},
          {"CARGOESCREVENTE", "Escrevente Autorizado"}}},
        {"request, book 1234 page 7 back, substitute", TPaternidadeCTR::tdSolicitacao, 2, "S",
         {{"FOLHA", "007"}, {"LIVRO", "1234"}, {"ORDEM", "3"}, {"FV", "V"}, {"SEXO", "MASCULINO"}, {"GÊNERO", "o"},
          {"ESTADOCIVILMÃE", "DESQUITADA"}, {"TELEFONEMÃE", ""}, {"CIDADERESMÃE", ""}, {"UFRESMÃEEXTENSO", ""},
          {"NOMEPATERN", "CARLOS"}, {"ESTADOCIVILPATERN", "CASADO"}, {"TELEFONEPATERN", "telefone 33214-567 "},
          {"CIDADERESPATERN", "DOURADOS"}, {"CIDADENATPATERN", ""}, {"UFNATPATERNOEXTENSO", ""},
          {"OFICIAL", "SÉRGIO SUBSTITUTO"}, {"CARGOOFICIAL", "Oficial Substituto"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // T selects the holder and S the substitute, so it must be set before the document is
        // made.
        TInfoEmpresa::OficialEmExercicio = QString::fromLatin1(c.oficial);
        // The code is that of the PATERNIDADE row; the birth is reached through its CODNASCIMENTO.
        TPaternidadeCTR::ImprimeDocumentoPaternidade(c.tipo, c.codigo, "PAULO ESCREVENTE", "Escrevente Autorizado");
        EXPECT_TRUE(Gravador().mensagens.isEmpty());
        const auto valores = Valores();
        // This shows that no paragraph was lost. A marker left unfilled would still be counted,
        // and is caught by comparing the values below.
        EXPECT_EQ(valores.size(), size_t(Variaveis.size()));
        for (const auto& [variavel, valor] : c.esperado) {
            const auto v = valores.find(variavel);
            // It has to be an ASSERT, because the next line dereferences the iterator.
            ASSERT_NE(v, valores.end()) << variavel.toStdString();
            EXPECT_EQ(v->second, valor) << variavel.toStdString();
        }
    }
    // Confirms that the expected date is not the machine's own, without which the DATAATUAL check
    // would prove nothing.
    EXPECT_NE(amanha, QDate::currentDate().toString("dd/MM/yyyy"));
    // One document per case, in the order of the table: index 0 is the declaration and index 1 the
    // request, which the PDF part relies on.
    ASSERT_EQ(m_Abridor.arquivos.size(), 2);
    EXPECT_TRUE(m_Abridor.arquivos[0].startsWith(QDir::cleanPath(Pasta()) + "/TEMP/") ||
                m_Abridor.arquivos[0].contains("/TEMP/"))
        << m_Abridor.arquivos[0].toStdString();

    // The request as the clerk prints it.
    if (QStandardPaths::findExecutable("soffice").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext not installed";
    // Reached when both tools are installed; the checks on the DOCX have already run by then.
    const QString pdf = Pasta() + "solicitacao.pdf";
    QString erro;
    ASSERT_TRUE(ConverteComLibreOffice(m_Abridor.arquivos[1], "pdf", pdf, &erro)) << erro.toStdString();
    // The "-" sends the extracted text to standard output instead of a file.
    const QString texto = DocxTeste::Executa("pdftotext", {pdf, "-"});
    EXPECT_TRUE(texto.contains("LIVRO=[1234]")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("NOMEPATERN=[CARLOS]"));
    EXPECT_TRUE(texto.contains("OFICIAL=[SÉRGIO SUBSTITUTO]"));
}

TEST_F(DocumentosPaternidadeTest, AMissingTemplateOpensNothing)
{
    // Logging is on just around the call and off again before the first ASSERT, so a failure
    // cannot leave it on for later tests.
    TInfoConexao::LogAtivo = "S";
    // Request 1 exists in the database, and Modelo was not called, so the template is the one
    // thing lacking.
    TPaternidadeCTR::ImprimeDocumentoPaternidade(TPaternidadeCTR::tdDeclaracao, 1, "PAULO", "Escrevente");
    TInfoConexao::LogAtivo = "N";
    const QString modelo = QDir::cleanPath(Pasta()) + "/MODELOS/PaternidadeDeclaracao.DOT";
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    // The message is a sentence, a line break and the path; section takes what follows the first
    // break. Both paths go through cleanPath so that a doubled separator makes no difference.
    EXPECT_EQ(QDir::cleanPath(Gravador().mensagens[0].texto.section("\r\n", 1)), modelo);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Arquivo não localizado.\r\n"));
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_INFORMACAO);
    EXPECT_TRUE(m_Abridor.arquivos.isEmpty());
    // The log is looked up by the machine's date, although the program's clock runs a day ahead in
    // this fixture.
    QFile log(CaminhoArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log is read as Latin-1, one byte per character; decoded as UTF-8, the accented words
    // would not match.
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains("Impressão documento paternidade : Modelo não localizado "));
}

}  // namespace
