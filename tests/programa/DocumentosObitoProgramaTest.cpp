// The death documents in the program as it starts: the office record read
// through the loader the program installs, the entry, its registration seal
// and its registry number through the program's client module.
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"
#include "death/ObitoCTR.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Prepares a stillbirth with its registration seal, so that both the kind of entry and the seal
// can be followed into the documents.
class DocumentosObitoPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        CartorioDaSede();
        // NATIMORTO 'S' is what makes this entry a stillbirth, and ID_MOVIMENTO 7 is its link to
        // the seal. MATRICULA is left unset.
        Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, "
            "ORDEMOBITO, NOME, SEXO, DATAREGISTRO, DATADIGITADO, DATAOBITO, CODCIDADE_2, SITUACAOREGISTRO, "
            "ESTADOCIVILFALECIDO, ID_MOVIMENTO) VALUES (41, 1, 'R', 'S', 2, 15, 'F', 88, 'NATIMORTO DE BIA', 'F', "
            "'2026-12-05', '2026-12-05', '2026-12-04', 501, 'A', '1', 7)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO) VALUES (1, 217, 'REGISTRO DE ÓBITO', 'REGISTRO DE ÓBITO', 'RECIBO 217', 0, "
            "'S', 'N', 'A', 'DG')");
        Sql("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, ID_ATO, DATA) VALUES (7, 1, '2026-12-05')");
        Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO) VALUES (3, 'REG000000007')");
        // Closes the chain the guide has to follow: entry 41 has movement 7, this row ties
        // movement 7 to seal 3, and seal 3 in stock is REG000000007. Without it the entry would
        // have no seal of its own.
        Sql("INSERT INTO SELO_MOVIMENTO (ID_SELOMOVIMENTO, ID_MOVIMENTO, ID_SELO) VALUES (3, 7, 3)");
    }
    void TearDown() override
    {
        // The installed recorder belonged to the test body and is gone, so it must not stay
        // registered for the next test.
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }
};

// Exports the entry for CRC, checking the registry number built on the way, then prints the burial
// guide, checking which seal it carries.
TEST_F(DocumentosObitoPrograma, CertidaoCRCEGuiaComOsDadosDoCartorioEOSeloDoRegistro)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    Gravador().Limpa();

    const QString caminho = TObitoCTR::GeraXMLObito_CRC(41);
    ASSERT_FALSE(caminho.isEmpty()) << Textos().join("|").toStdString();
    EXPECT_EQ(caminho, PastaPrograma() + "CRC/CERTIDAO/OBITO/NATIMORTO DE BIA.XML");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader r(f.readAll());
    QMap<QString, QString> campos;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            const QString nome = r.name().toString();
            // Four elements are kept; if one appeared twice, the later text would replace the
            // earlier.
            if (nome == "numero_cnj" || nome == "matricula" || nome == "nome_falecido" || nome == "sexo")
                campos[nome] = r.readElementText();
        }
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(campos.value("numero_cnj"), "063107");
    EXPECT_EQ(campos.value("nome_falecido"), "NATIMORTO DE BIA");
    // The stored 'F' is written out as a word in the file.
    EXPECT_EQ(campos.value("sexo"), "FEMININO");
    // The stillbirth's registry number, built with its kind and stored first.
    const QString matricula = campos.value("matricula");
    // Has to hold before a single digit is picked by position, as reading past the end of the text
    // is not allowed.
    ASSERT_EQ(matricula.size(), 32);
    EXPECT_TRUE(matricula.startsWith("063107"));
    // Position 14 comes after the office's 6 digits, two groups of 2 and the year's 4. It holds
    // the kind of record, 5 for this stillbirth.
    EXPECT_EQ(matricula.at(14), QChar('5'));
    EXPECT_EQ(Escalar("SELECT MATRICULA FROM OBITO WHERE CODOBITO = 41").toString(), matricula);

    // The burial guide from the office's templates folder carries the
    // entry's own registration seal, not the one handed in.
    TAbridorGravador abridor;
    DefineAbridorDocumento(&abridor);
    const QString modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
    QDir().mkpath(modelos);
    DocxTeste::Grava(modelos + "GUIA_SEPULT.DOT",
                     DocxTeste::Paragrafo({"#NOMECARTÓRIO#: #NOME#, #SELO#, #OFICIAL#"}), {}, true);
    // The last argument is a seal that differs from the entry's own, so the text of the guide
    // shows which of the two was used.
    const QString documento = TObitoCTR::ImprimeObito(41, TObitoCTR::tdGuiaSepultamento, false, "ESCREVENTE",
                                                      "Escrevente", "", "", "OUTRO0000001");
    ASSERT_FALSE(documento.isEmpty()) << Textos().join("|").toStdString();
    EXPECT_EQ(abridor.arquivos, QStringList({documento}));
    TDocumentoWord lido;
    ASSERT_TRUE(lido.Abre(documento));
    // The whole text can be compared, since the template has no registry number. The seal's mark
    // is replaced by its label as well as its number.
    EXPECT_EQ(lido.TextoCorpo(), "CARTÓRIO DA SEDE: NATIMORTO DE BIA, Selo Digital: REG000000007, ANA TITULAR");
}

}  // namespace
