/*
 * Checks the archive look-up for each kind of record against the rows seeded by the fixture: which
 * rows the window offers, under which title, and what the chosen row puts in the object. The other
 * tests cover what survives a second look-up on the same object, and the calls that return false.
 */
#include "acts/acervo/ConsultarRegistroAcervo.h"
#include "core/widgets/Janelas.h"
#include "shell/forms/FrmConsulta.h"
#include "tests/acts/AcervoTeste.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

using T = TConsultarRegistroAcervo;

class ConsultarRegistroAcervoTest : public TTesteAcervo {};

TEST_F(ConsultarRegistroAcervoTest, CadaTipoDevolveORegistroEscolhido)
{
    struct Caso {
        T::TTabela tabela;
        // Matters for civil marriages: false lists CARLOS and EDUARDO, true only EDUARDO, whose
        // process 101 has book 0. The stable union is asked with true and still offers its
        // registered row.
        bool habilitacao;
        const char* escolher;
        const char* titulo;
        QStringList oferecidos;  // first column of the rows listed
        QString esperado;        // NOME|NOMEAUX|LIVRO|FOLHA|FV|TERMO|REGISTRO|AUXILIAR|CHAVE
    } casos[] = {
        {T::tbNascimento, false, "ANA LIMA", "Consulta - Registros Nascimento", {"ANA LIMA", "BRUNO LIMA"},
         "ANA LIMA||1|10|V|30|2020-05-04|2020-05-01|11"},
        // A process whose book is 0 rather than empty counts as registered here.
        {T::tbCasamentoCivil, false, "CARLOS", "Consulta - Registros Casamento", {"CARLOS", "EDUARDO"},
         "CARLOS|DANIELA|2|5|F|9|2021-06-12||100"},
        {T::tbCasamentoCivil, true, "EDUARDO", "Consulta - Processos de Casamento", {"EDUARDO"},
         "EDUARDO|FERNANDA|0|0||0|||101"},
        {T::tbCasamentoReligioso, false, "GUSTAVO", "Consulta - Registros Casamento", {"GUSTAVO"},
         "GUSTAVO|HELENA|3|1|F|2|2022-01-08||102"},
        {T::tbUniaoEstavel, true, "IVO", "Consulta - Registros Casamento", {"IVO"},
         "IVO|JULIA|4|7|F|3|2023-03-03||103"},
        {T::tbObito, false, "LUIZ SOUZA", "Consulta - Registros Óbito", {"LUIZ SOUZA"},
         "LUIZ SOUZA||8|2|F|4|2024-02-02|2024-02-01|21"},
        {T::tbLivroE, false, "MARCOS EMANCIPADO", "Consulta - Registros Livro E", {"MARCOS EMANCIPADO"},
         "MARCOS EMANCIPADO||1|3|F|5|2019-09-09||31"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo + std::string(c.habilitacao ? " (processos)" : ""));
        // A new object for each case, because a look-up leaves the fields it does not fill as they
        // were.
        T acervo;
        m_Escolher = QString::fromLatin1(c.escolher);
        ASSERT_TRUE(acervo.ConsultaRegistrosDoAcervo(c.tabela, c.habilitacao));
        // The titles are read as UTF-8 for the accent in "Óbito"; the names to choose are plain
        // ASCII.
        EXPECT_EQ(m_Titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(m_Oferecidos, c.oferecidos);
        EXPECT_FALSE(m_QualquerCampoVisivel);
        EXPECT_EQ(Texto(acervo), c.esperado);
    }
}

TEST_F(ConsultarRegistroAcervoTest, UmSegundoTipoMantemOQueNaoPreenche)
{
    // One object serves both look-ups. The birth replaces the name, book, page, term, dates and
    // key, but has no second name to give, so DANIELA from the marriage stays in NOMEAUX.
    T acervo;
    m_Escolher = QStringLiteral("CARLOS");
    ASSERT_TRUE(acervo.ConsultaRegistrosDoAcervo(T::tbCasamentoCivil, false));
    m_Escolher = QStringLiteral("BRUNO LIMA");
    ASSERT_TRUE(acervo.ConsultaRegistrosDoAcervo(T::tbNascimento, false));
    EXPECT_EQ(Texto(acervo), QStringLiteral("BRUNO LIMA|DANIELA|1|11|F|31|2020-06-04|2020-06-01|12"));
}

TEST_F(ConsultarRegistroAcervoTest, SemEscolhaOuSemConsultaDevolveFalso)
{
    T acervo;
    m_Escolher.clear();  // the window is closed without a choice
    EXPECT_FALSE(acervo.ConsultaRegistrosDoAcervo(T::tbNascimento, false));
    // The cancelled birth look-up did open a window, so the count restarts before the two kinds
    // that must return false without opening one.
    m_Exibicoes = 0;
    EXPECT_FALSE(acervo.ConsultaRegistrosDoAcervo(T::tbEscritura, false));
    EXPECT_FALSE(acervo.ConsultaRegistrosDoAcervo(T::tbProcuracao, false));
    EXPECT_EQ(m_Exibicoes, 0);
    // Neither the cancel nor the refused kinds touched the object: these are its initial values,
    // with FRENTEVERSO starting as "F".
    EXPECT_EQ(Texto(acervo), QStringLiteral("||0|0|F|0|||0"));
}

}  // namespace
