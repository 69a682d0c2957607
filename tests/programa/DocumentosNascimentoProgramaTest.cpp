// The birth documents in the program as it starts: the office record read
// through the loader the program installs, the entry and its registry
// number through the program's client module.
#include "birth/nascimento/NascimentoCTR.h"
#include "birth/nascimento/XMLRegNascUnidInterligada.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"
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

// Gives each test the office and birth entry 41, which has its book, page and order but no
// registry number.
class DocumentosNascimentoPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        // The office must be there before the documents are made, along with city 501, which the
        // entry uses and the second test updates.
        CartorioDaSede();
        // Book 3, page 21 and order 412 come back, padded with zeros, in the registry number the
        // first test checks.
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, NOME, NOMEMAE, SEXO, DATANASC, DATAREGISTRO, DATADIGITADO, CODCIDADE_3, "
            "SITUACAOREGISTRO, TIPOGRAVIDEZ, GEMEO) VALUES (41, 1, 'R', 3, 21, 'F', 412, 'BIA D''ÁVILA', "
            "'RITA D''ÁVILA', 'F', '2026-12-01', '2026-12-05', '2026-12-05', 501, 'A', 1, 'N')");
    }
    void TearDown() override
    {
        // Clears the pointer to the recorder, a local of the test that no longer exists at this
        // point.
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }
};

// The CRC export comes first because it builds and stores the registry number; the short
// certificate made afterwards must show that same number with the office's name and holder.
TEST_F(DocumentosNascimentoPrograma, CertidaoCRCEDocumentoComOsDadosDoCartorioDoPrograma)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    // As the office form does after a save: the record read again.
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    Gravador().Limpa();

    const QString caminho = TNascimentoCTR::GeraXML_CRC(41);
    ASSERT_FALSE(caminho.isEmpty()) << Textos().join("|").toStdString();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader r(f.readAll());
    QMap<QString, QString> campos;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            // A copy is needed because reading the element's text moves the reader, and the name
            // with it. Elements outside the four wanted are passed over.
            const QString nome = r.name().toString();
            if (nome == "numero_cnj" || nome == "matricula" || nome == "municipio_registro" || nome == "nome_crianca")
                campos[nome] = r.readElementText();
        }
    // A malformed file also ends the loop above, so reaching its end does not by itself show that
    // the XML is sound.
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(campos.value("numero_cnj"), "063107");
    // City and state are joined with a slash, from the office's city and not from a field of the
    // entry.
    EXPECT_EQ(campos.value("municipio_registro"), "CAMPO GRANDE/MS");
    EXPECT_EQ(campos.value("nome_crianca"), "BIA D'ÁVILA");
    // The registry number the entry lacked, built and stored first.
    EXPECT_EQ(campos.value("matricula").size(), 32);
    EXPECT_TRUE(campos.value("matricula").startsWith("063107"));
    // The file and the table must agree, or a later document would carry a different number from
    // the one exported.
    EXPECT_EQ(Escalar("SELECT MATRICULA FROM NASCIMENTO WHERE CODNASCIMENTO = 41").toString(), campos.value("matricula"));
    EXPECT_EQ(caminho, PastaPrograma() + "CRC/CERTIDAO/NASCIMENTO/BIA D'ÁVILA.XML");

    // The short certificate from the office's templates folder.
    TAbridorGravador abridor;
    DefineAbridorDocumento(&abridor);
    // The separator is added when the folder lacks one; otherwise "MODELOS/" would run into the
    // folder's name.
    const QString modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
    QDir().mkpath(modelos);
    DocxTeste::Grava(modelos + "CERT_NASC_RED.DOT",
                     DocxTeste::Paragrafo({"#NOMECARTÓRIO#: #NOME#, matrícula #MATRÍCULA#, #OFICIAL#"}), {}, true);
    const QString documento = TNascimentoCTR::ImprimeNascimento(41, tdCertidaoReduzida, stdNormal, 1, false, "ESCREVENTE",
                                                                "Escrevente", "", "", "");
    ASSERT_FALSE(documento.isEmpty()) << Textos().join("|").toStdString();
    EXPECT_EQ(abridor.arquivos, QStringList({documento}));
    TDocumentoWord lido;
    ASSERT_TRUE(lido.Abre(documento));
    // The groups follow from the rows: 063107 is the office's code, 2026 the year of registration,
    // 00003 the book, 021 the page and 0000412 the order. They make 30 digits, and the last two,
    // up to the 32 checked above, are left out of this comparison.
    EXPECT_TRUE(lido.TextoCorpo().startsWith("CARTÓRIO DA SEDE: BIA D'ÁVILA, matrícula 063107 01 55 2026 1 00003 021 "
                                             "0000412 "))
        << lido.TextoCorpo().toStdString();
    EXPECT_TRUE(lido.TextoCorpo().contains(", ANA TITULAR")) << lido.TextoCorpo().toStdString();
}

// Reads a good file into a new entry, then a broken one into the same pointer. The second must be
// refused with one message box and leave the entry from the first in place.
TEST_F(DocumentosNascimentoPrograma, ArquivoDaMaternidadeLidoNoProgramaERecusaNaCaixaDoSistema)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    // Gives city 501 the same IBGE code that the file carries for the mother, so that the import
    // can turn the code into CODCIDADE 501.
    Sql("UPDATE CIDADE SET CODIBGE = '5002704' WHERE CODCIDADE = 501");
    const QString pasta = PastaUnidadeInterligada();
    EXPECT_EQ(pasta, PastaPrograma() + "UNIDADE_INTERLIGADA/");
    // The file is closed when f goes out of scope, so its content is complete on disk before the
    // import opens it. The folder must already exist, as opening a file does not create it.
    auto grava = [&](const char* p_Nome, const QByteArray& p_Xml) {
        QFile f(pasta + p_Nome);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p_Xml);
        return pasta + p_Nome;
    };
    const QString bom = grava("bom.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><RegistroCertidaoNascimento>"
                                         "<NascidoVivo>55-1</NascidoVivo><TipoSituacaoCertidao>Disponível para CA"
                                         "</TipoSituacaoCertidao><Nome>Lia d'Ávila</Nome><MaeNome>Rita</MaeNome>"
                                         "<MaeCodigoMunicipioIBGE>5002704</MaeCodigoMunicipioIBGE>"
                                         "</RegistroCertidaoNascimento>");
    // The root element is never closed, which makes the file malformed although its first elements
    // can be read.
    const QString ruim = grava("ruim.xml", "<RegistroCertidaoNascimento><Nome>x</Nome>");
    // Emptied here so that the count of boxes below covers just the two imports.
    Gravador().Limpa();
    std::unique_ptr<TNascimentoCTR> nascimento;
    ASSERT_TRUE(ImportaNascimentoUnidadeInterligada(bom, "551", nascimento));
    // The apostrophe of "Lia d'Ávila" is dropped on import, while the accent stays.
    EXPECT_EQ(QString(nascimento->NOME), "Lia dÁvila");
    EXPECT_EQ(nascimento->CODCIDADE, 501);
    // The number is stored as it was passed in, 551, and not as the file writes it, 55-1.
    EXPECT_EQ(QString(nascimento->REG_NASC_VIVO), "551");
    EXPECT_EQ(nascimento->LIVRONASCIMENTO, 3);  // the next numbering after the entry of book 3
    // The address is kept so the check after the refusal can tell the same object from a new one
    // with equal values.
    const TNascimentoCTR* antes = nascimento.get();
    EXPECT_FALSE(ImportaNascimentoUnidadeInterligada(ruim, "551", nascimento));
    EXPECT_EQ(nascimento.get(), antes);
    // Stops the test if there is no box, since first() may not be called on an empty list.
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas.first().titulo, "DUXOR");
    // Just the start is compared; what follows the colon is left open.
    EXPECT_TRUE(Gravador().caixas.first().texto.startsWith("O arquivo XML não está bem formado: "));
}

}  // namespace
