// A new office in the program as main starts it: the first administrator is
// told at login what the office has yet to load from its other systems; a
// clerk is not, and an office with everything loaded hears nothing of it.
#include "tests/programa/ProgramaReal.h"

#include <gtest/gtest.h>

namespace {

class DadosExternosPrograma : public TProgramaReal {
protected:
    bool Avisou() const { return Textos().join("|").contains("Faltam no banco de dados:"); }
};

TEST_F(DadosExternosPrograma, OAdministradorOuveNoLoginOQueFaltaCarregar)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    const QString textos = Textos().join("|");
    EXPECT_TRUE(Avisou()) << textos.toStdString();
    for (const char* falta : {"(ZIDAZUZO)", "(ESCREVENTE)", "(ATOS_TJ)", "(SELO_ESTOQUE)"})
        EXPECT_TRUE(textos.contains(falta)) << falta;
    EXPECT_TRUE(textos.contains("carregadados"));
}

TEST_F(DadosExternosPrograma, UmEscreventeNaoOuveOAvisoDoAdministrador)
{
    CriaEscrevente();
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    EXPECT_FALSE(Avisou()) << Textos().join("|").toStdString();
}

TEST_F(DadosExternosPrograma, ComTudoCarregadoNadaEDito)
{
    CartorioDaSede();
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES "
        "(1, 'MARIA', 'A', 'S', 'Escrevente', 'Escrevente')");
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
        "POSSUI_FAIXA, STATUS, COR_SELO) VALUES (1, 214, 'CERTIDÃO', 'CERTIDÃO', 'RECIBO 214', 30, 'S', 'N', 'A', 'DG')");
    Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (1, 'IGB00001-001', 'D', 'IGB', 'DG')");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    EXPECT_FALSE(Avisou()) << Textos().join("|").toStdString();
}

}  // namespace
