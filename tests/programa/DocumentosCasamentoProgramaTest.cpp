// The marriage documents in the program as it starts: the office record read
// through the loader the program installs, the entry, its parties and its
// registry number through the program's client module.
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/documentos/XMLImportaExportaProcesso.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Gives each test an office, one groom, one bride and marriage 31 that joins them, on top of what
// the program's own fixture prepares.
class DocumentosCasamentoPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        // City 501 goes in first because the office, both parties and the entry all refer to it by
        // this code.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '50501')");
        // MATCHING on the key makes this work whether or not office record 1 is already there: it
        // is updated if found and inserted if not.
        Sql("UPDATE OR INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, TITULAR, CODCIDADE, CODSERVENTIA, OFICIALEMEXERCICIO, "
            "CNPJ, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, CARGOTITULAR) VALUES (1, 'CARTÓRIO DA SEDE', 'ANA TITULAR', 501, "
            "'063107', 'T', '11222333000181', 'RUA DA SEDE', '10', 'CENTRO', '79000000', 'OFICIAL') MATCHING (CODCARTORIO)");
        Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO, CODCIDADE, CODCIDADE_1) VALUES (8, 'LUÍS PRADO', 'M', 501, 501)");
        // The doubled apostrophe is SQL's way of writing one, so the stored name is BIA D'ÁVILA.
        // The name then has to survive a file name, a Word document and an XML text.
        Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO, CODCIDADE_1, CODCIDADE_5) VALUES (9, 'BIA D''ÁVILA', 'F', "
            "501, 501)");
        // MATRICULA is left out on purpose of the test below, which expects the export to create
        // it. Groom 8 and bride 9 are the rows above.
        Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, TIPOREGISTRO, TIPOCASAMENTO, "
            "LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, DATAPROCESSO, DATAREGISTRO, "
            "CODCIDADE, REGIMEDEBENS, SITUACAOREGISTRO) VALUES (31, 8, 9, 1, 'R', 'C', 'B0', 2, 7, 'F', 70, "
            "'2026-11-02', '2026-12-05', 501, 'SB', 'A')");
    }
    void TearDown() override
    {
        // The recorder a test installs is a local of its body and is already gone here, also after
        // a failed ASSERT, so the pointer to it must be dropped.
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }
};

// Takes three outputs from the same entry: the CRC file, the short certificate and the process
// export. The order matters for the first two, as the CRC export stores the registry number that
// the certificate then prints.
TEST_F(DocumentosCasamentoPrograma, CertidaoCRCDocumentoEProcessoComOsDadosDoPrograma)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    // Fills the shared office values from the row written in SetUp; the documents below are
    // checked against its name, holder and code.
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    Gravador().Limpa();

    const QString caminho = TCasamentoCTR::GeraXMLCasamento_CRC(31);
    ASSERT_FALSE(caminho.isEmpty()) << Textos().join("|").toStdString();
    // The file is named after groom and bride joined by an underscore, with accents and apostrophe
    // kept.
    EXPECT_EQ(caminho, PastaPrograma() + "CRC/CERTIDAO/CASAMENTO/LUÍS PRADO_BIA D'ÁVILA.XML");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader r(f.readAll());
    QMap<QString, QString> campos;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            // The name is copied before the text is read, since r.name() refers to the current
            // element and readElementText moves the reader on to the closing tag.
            const QString nome = r.name().toString();
            if (nome == "numero_cnj" || nome == "matricula" || nome == "regime_bens")
                campos[nome] = r.readElementText();
        }
    // atEnd is also true after an error, so a broken file would end the loop quietly and has to be
    // caught here.
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(campos.value("numero_cnj"), "063107");
    EXPECT_EQ(campos.value("regime_bens"), "SEPARAÇÃO DE BENS");
    // The registry number the entry lacked, built and stored first.
    EXPECT_TRUE(campos.value("matricula").startsWith("063107"));
    EXPECT_EQ(Escalar("SELECT MATRICULA FROM CASAMENTO WHERE PROCESSO = 31").toString(), campos.value("matricula"));

    // The short certificate from the office's templates folder.
    TAbridorGravador abridor;
    // With the recorder in place, the path of the document to be opened lands in abridor.arquivos,
    // where it can be compared.
    DefineAbridorDocumento(&abridor);
    const QString modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
    QDir().mkpath(modelos);
    // The template is written by the test itself, with just the marks it wants to see replaced, so
    // the expected text follows from the seeded rows.
    DocxTeste::Grava(modelos + "CERT_CASA_CIV_RED.DOT",
                     DocxTeste::Paragrafo({"#NOMECARTÓRIO#: #NOMENOIVO# e #NOMENOIVA#, #MATRÍCULA#, #OFICIAL#"}), {},
                     true);
    const QString documento = TCasamentoCTR::ImprimeCasamento(31, TTipoDocumento::tdCertidaoReduzida,
                                                              TSubTipoDocumento::stdCivil, false, 0, 1, "ESCREVENTE",
                                                              "Escrevente", "", "", "", "O");
    ASSERT_FALSE(documento.isEmpty()) << Textos().join("|").toStdString();
    // One entry in the list means the document was opened once, and under the path that was
    // returned.
    EXPECT_EQ(abridor.arquivos, QStringList({documento}));
    TDocumentoWord lido;
    ASSERT_TRUE(lido.Abre(documento));
    // The space after 063107 is part of the check: the certificate prints the number in groups,
    // whereas the column and the CRC file are compared as one text.
    EXPECT_TRUE(lido.TextoCorpo().startsWith("CARTÓRIO DA SEDE: LUÍS PRADO e BIA D'ÁVILA, 063107 "))
        << lido.TextoCorpo().toStdString();
    EXPECT_TRUE(lido.TextoCorpo().contains(", ANA TITULAR")) << lido.TextoCorpo().toStdString();

    // The process for another office.
    const QString processo = TXML_ImportaExportaProcesso::ArquivoExportacao("LUÍS PRADO", "BIA D'ÁVILA");
    QString erro;
    // The reason for a failure comes back in erro, which is why it is printed with the assertion.
    ASSERT_TRUE(TXML_ImportaExportaProcesso().ExportaXMLProcesso(processo, 31, erro)) << erro.toStdString();
    QFile x(processo);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    // The apostrophe is expected as it is, not as an XML entity.
    EXPECT_TRUE(x.readAll().contains("<NOMENOIVA>BIA D'ÁVILA</NOMENOIVA>"));
}

}  // namespace
