// A Livro E entry in the program as it starts: proposed its numbering,
// saved with its participant, given its registry number through the
// program's client module, and its certificate filled with the office's
// record the program loads, the participant's name and the registry number,
// and handed to the document opener.
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "livroe/registro/LivroECTR.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"

#include <QDir>

namespace {

// Runs against the program's real start-up instead of a bare database, so that the sign-in, the
// office record and the registry number come from the program's own modules.
class ImpressaoLivroEPrograma : public TProgramaReal {
protected:
    void TearDown() override
    {
        // The registered opener is a local variable of the test and is already destroyed here, so
        // the global pointer is cleared before the base shuts the program down.
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }
};

TEST_F(ImpressaoLivroEPrograma, AnEntrySavedWithItsParticipantPrintsItsCertificate)
{
    CartorioDaSede();
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
        "'MARIA APARECIDA DOS SANTOS', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, SEXO, TIPOCLIENTE) VALUES (10, 'JOSÉ APARECIDO D''ÁVILA', 'M', 'F')");
    Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, ARQUIVO_TERMO, ARQUIVO_CERTIDAO, STATUS, "
        "TIPODOCUMENTO) VALUES (1, 'INTERDIÇÃO', 'TERMO_LE.DOT', 'CERT_LE.DOT', 'A', 'E')");
    Sql("INSERT INTO TIPO_REGSENTENCA (CODREGSENT, DESCRICAO, STATUS, PADRAO) VALUES (4, 'INTERDIÇÃO', 'A', 'N')");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    // Messages left by the sign-in are dropped, so the texts printed by a later failure belong to
    // the entry.
    Gravador().Limpa();

    // The first entry of the office is proposed book 1, term 1.
    auto e = TLivroECTR::NovoRegistro();
    ASSERT_NE(e, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(QString("%1/%2").arg(e->LIVRO).arg(e->ORDEM), "1/1");
    // The key is only a placeholder until the insert; the generated one is read from the table's
    // single row below.
    e->CODLIVROE = -1;
    e->TIPODOCUMENTO = "E";
    e->CODREGSENT = 4;
    e->CODESCREVENTE = 1;
    e->CODCIDADE = 501;
    e->CODMODELOLIVROE = 1;
    e->AdicionaParticipante(10, 3, 1);
    TModel::InicializaScript();
    // The && keeps the script from being written when building the insert has failed.
    ASSERT_TRUE(TModel::Inserir(*e) && TModel::GravaScriptNoBanco()) << Textos().join("|").toStdString();
    const int codigo = Escalar("SELECT CODLIVROE FROM LIVROE").toInt();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Escalar("SELECT CODLIVROE || '|' || CODCLIENTE || '|' || PARTICIPACAO FROM CLIENTELIVROE").toString(),
              QString::number(codigo) + "|10|3");
    // The number is computed again from the entry's own data and must equal the one the save
    // stored in MATRICULA.
    const QString matricula = TLivroECTR::CriaMatriculaLivroE(e->DATAREGISTRO, 1, 1, e->FOLHA, 1, codigo);
    ASSERT_EQ(matricula.size(), 32) << Textos().join("|").toStdString();
    EXPECT_TRUE(matricula.startsWith("063107"));
    // Index 14 is the one-digit fifth group, since the groups before it take 6 + 2 + 2 + 4 = 14
    // characters.
    EXPECT_EQ(matricula.at(14), QChar('7'));
    EXPECT_EQ(Escalar("SELECT MATRICULA FROM LIVROE").toString(), matricula);

    TAbridorGravador abridor;
    DefineAbridorDocumento(&abridor);
    const QString modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
    QDir().mkpath(modelos);
    DocxTeste::Grava(modelos + "CERT_LE.DOT",
                     DocxTeste::Paragrafo({"#NOMECARTÓRIO#: #NOME#, #MATRÍCULA#, #OFICIAL#"}), {}, true);
    TLivroECTR::ImprimeLivroE(codigo, TTipoDocumentoLivroE::tdCertidao, false, 1, false, 10, "MARIA APARECIDA",
                              "Escrevente", "", "", QString());
    // A fatal check, because first() below needs a non-empty list.
    ASSERT_EQ(abridor.arquivos.size(), 1) << Textos().join("|").toStdString();
    TDocumentoWord lido;
    ASSERT_TRUE(lido.Abre(abridor.arquivos.first()));
    // The certificate shows the registry number in its groups.
    QStringList grupos;
    int inicio = 0;
    // The widths add up to 32, the length checked above, so the loop consumes the whole number;
    // joining the nine groups adds eight spaces.
    for (int largura : {6, 2, 2, 4, 1, 5, 3, 7, 2}) {
        grupos << matricula.mid(inicio, largura);
        inicio += largura;
    }
    // #OFICIAL# is expected to show ANA TITULAR although the signer passed to the print call is
    // MARIA APARECIDA, which proves that this marker does not take the signer's name.
    EXPECT_EQ(lido.TextoCorpo().toStdString(),
              ("CARTÓRIO DA SEDE: JOSÉ APARECIDO D'ÁVILA, " + grupos.join(' ') + ", ANA TITULAR").toStdString())
        << Textos().join("|").toStdString();
}

}  // namespace
