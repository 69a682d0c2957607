// One annotation printed from its kind's template on a real database: the
// document handed to the opener, read back, holds the number, the stored
// text whole and the office's city, state and the annotation's date; a
// missing template or a deleted annotation opens nothing and says why.
#include "core/widgets/Processando.h"
#include "documents/word/DocumentoWord.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/documents/AmbienteDocumentos.h"
#include "tests/livroe/averbacoes/AverbacoesTeste.h"

#include <QApplication>

namespace {

// Carries one kind of annotation through both parameterised tests: which table to use, which
// template to look for and which print call to make. The fixture turns the index into a table
// description and creates record 7. Each test then stores two annotations, calls the print
// function with record and annotation number, and inspects the recorded messages and the files
// handed to the opener.
struct TImpressaoTeste {
    const char* nome;
    size_t tipo;  // in TiposTeste()
    QString modelo;
    // Only the start of the missing-template message differs by kind, in wording and in its line
    // break (\r or \r\n); the test appends the path and the common ending.
    QString inicioAusente;
    std::function<void(int, int)> imprime;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the struct's raw
// bytes.
inline void PrintTo(const TImpressaoTeste& p_Caso, std::ostream* p_Saida) { *p_Saida << p_Caso.nome; }

// The class is a template argument because ImprimeAverbacao is called on the class itself; the
// captureless lambda gives the four classes one common signature.
template <class C>
TImpressaoTeste Caso(const char* p_Nome, size_t p_Tipo, const char* p_Modelo, const char* p_Inicio)
{
    return {p_Nome, p_Tipo, QString::fromUtf8(p_Modelo), QString::fromUtf8(p_Inicio),
            [](int r, int n) { C::ImprimeAverbacao(r, n); }};
}

class ImpressaoAverbacao : public TTesteAverbacoes, public ::testing::WithParamInterface<TImpressaoTeste> {
protected:
    void SetUp() override
    {
        TTesteAverbacoes::SetUp();
        m_Ambiente = std::make_unique<TAmbienteModelos>(Pasta(), QStringLiteral("https://selo.example/"));
        DefineEmpresaDeTeste();
        m_Tipo = TiposTeste()[GetParam().tipo];
        // Record 7 is dated 1 March 2021, three days before the date that Averbacoes gives
        // annotation 2.
        Sql(m_Tipo.registro.arg(7).arg(QStringLiteral("2021-03-01")));
    }
    void TearDown() override
    {
        m_Ambiente.reset();
        TInfoEmpresa::Limpa();
        TTesteAverbacoes::TearDown();
    }
    // Annotation 1 and annotation 2 (an anotação of 4 March 2021 with the text).
    void Averbacoes(const QString& p_Texto)
    {
        for (const QString& texto : {QStringLiteral("PRIMEIRA"), p_Texto}) {
            // Insertion order decides the numbers: PRIMEIRA becomes 1 and the caller's text
            // becomes 2, which the UPDATE below relies on.
            auto a = Nova(m_Tipo, 7, texto);
            ASSERT_TRUE(Insere(*a)) << Textos().join("|").toStdString();
        }
        // The fixed date is what lets the test expect 04/03/2021 whatever day it runs.
        Sql(QStringLiteral("UPDATE %1 SET DATAREGISTRO = '2021-03-04', TIPO_AVERB_ANOT = 'N' WHERE %2 = 7 AND %3 = 2")
                .arg(m_Tipo.tabela, m_Tipo.chave, m_Tipo.numero));
    }
    // topLevelWidgets also lists hidden windows, so false means the progress window is gone, not
    // merely hidden.
    static bool ProgressoAberto()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmProcessando*>(w))
                return true;
        return false;
    }

    std::unique_ptr<TAmbienteModelos> m_Ambiente;
    TTipoTeste m_Tipo;
};

TEST_P(ImpressaoAverbacao, TheStoredAnnotationFillsTheTemplateFoundWhateverItsLetterCase)
{
    const TImpressaoTeste& c = GetParam();
    const QString linha1 = QString(150, QLatin1Char('A')), linha2 = QString(148, QLatin1Char('B')),
                  linha3 = QString(148, QLatin1Char('C'));
    const QString texto = linha1 + "\r\n" + linha2 + "\r\n" + linha3;
    // 150 + 2 + 148 + 2 + 148 = 450, counting each \r\n as two characters.
    ASSERT_EQ(texto.size(), 450);
    Averbacoes(texto);
    // The template is created under a lower-case name while the printing code's name is in
    // capitals. The brackets around the field must survive the replacement.
    m_Ambiente->Modelo(c.modelo.toLower(), {QStringLiteral("MARGEM"), QStringLiteral("[#AVERBAÇÃO#]")});

    c.imprime(7, 2);

    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
    EXPECT_FALSE(ProgressoAberto());
    ASSERT_EQ(m_Ambiente->abridor.arquivos.size(), 1);
    TDocumentoWord doc;
    QString erro;
    ASSERT_TRUE(doc.Abre(m_Ambiente->abridor.arquivos[0], &erro)) << erro.toStdString();
    // Each stored \r\n reads back as a single line break, and MARGEM shows that the rest of the
    // template is kept.
    EXPECT_EQ(doc.TextoCorpo(), "MARGEM\n[Averbação Nº 2\n" + linha1 + "\n" + linha2 + "\n" + linha3 +
                                    "\nCampo Grande-MS, 04/03/2021]");
}

TEST_P(ImpressaoAverbacao, AMissingTemplateOrAGoneAnnotationOpensNothing)
{
    const TImpressaoTeste& c = GetParam();
    Averbacoes(QStringLiteral("SEGUNDA"));

    c.imprime(7, 2);
    // No template has been created yet, so the first print can only report that. The size is
    // asserted because the next lines read element 0.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, c.inicioAusente + Pasta() + "MODELOS/" + c.modelo + "\r" +
                                                 " não foi localizado na pasta Modelos.");
    EXPECT_TRUE(Gravador().mensagens[0].flags & MSG_INFORMACAO);
    EXPECT_TRUE(m_Ambiente->abridor.arquivos.isEmpty());

    // Deleted by another workstation after the list was read.
    Gravador().Limpa();
    // With the template now in place, the deleted row is the only reason left to refuse.
    m_Ambiente->Modelo(c.modelo, {QStringLiteral("[#AVERBAÇÃO#]")});
    Sql(QStringLiteral("DELETE FROM %1 WHERE %2 = 7 AND %3 = 2").arg(m_Tipo.tabela, m_Tipo.chave, m_Tipo.numero));
    c.imprime(7, 2);
    EXPECT_EQ(Textos(), QStringList({"Nenhuma averbação selecionada para ser impressa."}));
    EXPECT_FALSE(ProgressoAberto());
    EXPECT_TRUE(m_Ambiente->abridor.arquivos.isEmpty());

    // The other annotation of the same record still prints.
    Gravador().Limpa();
    // The opener's list was empty until here, so a size of 1 counts this print alone.
    c.imprime(7, 1);
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
    EXPECT_EQ(m_Ambiente->abridor.arquivos.size(), 1);
}

// The number in each case must match the position of that kind in TiposTeste(). The last argument
// supplies the test name suffix, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tipos, ImpressaoAverbacao,
    ::testing::Values(
        Caso<TAverbaNascCTR>("Nascimento", 0, "AVERBACAO_NASC.DOT",
                             "O documento de impressão de averbação de Nascimento\rArquivo:  "),
        Caso<TAverbaObitosCTR>("Obito", 1, "AVERBACAO_OBITO.DOT",
                               "O documento de impressão de averbação de Óbito\r\nArquivo:  "),
        Caso<TAverbaCasamentoCTR>("Casamento", 2, "AVERBACAO_CASA.DOT",
                                  "O documento de impressão de averbação de Casamento\r\nArquivo:  "),
        Caso<TAverbaLivroECTR>("LivroE", 3, "AVERBACAO_LIVROE.DOT",
                               "O documento de impressão de averbação de Livro E\rArquivo:  ")),
    [](const ::testing::TestParamInfo<TImpressaoTeste>& p_Info) { return std::string(p_Info.param.nome); });

}  // namespace
