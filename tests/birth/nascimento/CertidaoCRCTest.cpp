// The birth certificate file for the CRC site, read back independently of
// the code that wrote it: its bytes, xmllint against a schema written here
// from the layout (order, every element present), and each field through a
// plain reader.
#include "entries/comum/CertidaoCRC.h"
#include "core/base/Texto.h"
#include "tests/birth/nascimento/DocumentosNascimentoTeste.h"

#include <QDir>
#include <QMap>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The layout as a schema: every element, in its order, exactly once (the
// documents of the list only as many as the person has).
const char* const ESQUEMA = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="certidao">
    <xs:complexType><xs:sequence>
      <xs:element name="numero_cnj" type="xs:string"/>
      <xs:element name="emissao"><xs:complexType><xs:sequence>
        <xs:element name="nome_crianca" type="xs:string"/>
        <xs:element name="cpf_registrado" type="xs:string"/>
        <xs:element name="matricula"><xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9]{32}"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="data_registro" type="data"/>
        <xs:element name="data_nascimento_extenso" type="xs:string"/>
        <xs:element name="data_nascimento" type="data"/>
        <xs:element name="hora_nascimento"><xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9]{2}:[0-9]{2}"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="municipio_nascimento" type="xs:string"/>
        <xs:element name="municipio_registro" type="xs:string"/>
        <xs:element name="local_nascimento" type="xs:string"/>
        <xs:element name="naturalidade" type="xs:string"/>
        <xs:element name="sexo"><xs:simpleType><xs:restriction base="xs:string"><xs:enumeration value="FEMININO"/><xs:enumeration value="MASCULINO"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="filiacao" type="xs:string"/>
        <xs:element name="avos" type="xs:string"/>
        <xs:element name="flag_gemeo"><xs:simpleType><xs:restriction base="xs:string"><xs:enumeration value="SIM"/><xs:enumeration value="NÃO"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="gemeos"><xs:complexType><xs:sequence>
          <xs:element name="qtd_irmaos" type="xs:nonNegativeInteger"/>
          <xs:element name="irmao"><xs:complexType><xs:sequence>
            <xs:element name="nome_matricula" type="vazio"/>
          </xs:sequence></xs:complexType></xs:element>
        </xs:sequence></xs:complexType></xs:element>
        <xs:element name="data_registro_extenso" type="xs:string"/>
        <xs:element name="numero_dnv" type="xs:string"/>
        <xs:element name="observacoes_averbacoes" type="xs:string"/>
        <xs:element name="anotacoes_cadastro"><xs:complexType><xs:sequence>
          <xs:element name="registrado"><xs:complexType><xs:sequence>
            <xs:element name="cep_res" type="vazio"/>
            <xs:element name="grupo_sanguineo" type="xs:string"/>
            <xs:element name="titulo_eleitor"><xs:complexType><xs:sequence>
              <xs:element name="numero" type="xs:string"/>
              <xs:element name="zona_secao" type="xs:string"/>
              <xs:element name="uf" type="xs:string"/>
              <xs:element name="municipio" type="xs:string"/>
            </xs:sequence></xs:complexType></xs:element>
            <xs:element name="documentos"><xs:complexType><xs:sequence>
              <xs:element name="documento" minOccurs="0" maxOccurs="5"><xs:complexType><xs:sequence>
                <xs:element name="tipo_doc"><xs:simpleType><xs:restriction base="xs:string"><xs:enumeration value="RG"/><xs:enumeration value="PIS"/><xs:enumeration value="PASSAPORTE"/><xs:enumeration value="CARTÃO NACIONAL DE SAÚDE"/><xs:enumeration value="CNH"/></xs:restriction></xs:simpleType></xs:element>
                <xs:element name="numero" type="xs:string"/>
                <xs:element name="data_emissao" type="dataOuVazio"/>
                <xs:element name="orgao_emissor" type="xs:string"/>
                <xs:element name="uf_emissao" type="xs:string"/>
                <xs:element name="data_validade" type="dataOuVazio"/>
              </xs:sequence></xs:complexType></xs:element>
            </xs:sequence></xs:complexType></xs:element>
          </xs:sequence></xs:complexType></xs:element>
        </xs:sequence></xs:complexType></xs:element>
      </xs:sequence></xs:complexType></xs:element>
      <xs:element name="rejeicao"><xs:complexType><xs:sequence>
        <xs:element name="motivo_rejeicao" type="vazio"/>
      </xs:sequence></xs:complexType></xs:element>
    </xs:sequence></xs:complexType>
  </xs:element>
  <xs:simpleType name="data"><xs:restriction base="xs:string"><xs:pattern value="[0-9]{2}/[0-9]{2}/[0-9]{4}"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="dataOuVazio"><xs:restriction base="xs:string"><xs:pattern value="([0-9]{2}/[0-9]{2}/[0-9]{4})?"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="vazio"><xs:restriction base="xs:string"><xs:length value="0"/></xs:restriction></xs:simpleType>
</xs:schema>
)";

// Flattens the document into a map from element path to text. The first of several equal siblings
// has a plain path and later ones carry an index, so the second document is read at
// "documentos/documento[2]".
QMap<QString, QString> Campos(const QByteArray& p_Bytes) { return LeituraArquivos::CamposXml(p_Bytes); }

// Fixture for the tests that go through the database. A test stores an entry with Entrada, hands
// its code to Gera to have the file written and validated, and then inspects the returned bytes
// directly or as a map through Campos. Texts are compared with the messages held by Gravador,
// which has to be cleared first when earlier steps may have added some.
class CertidaoCRC : public TTesteDocumentosNascimento {
protected:
    // Folder where the certificates are expected. It hides the Pasta of the base class, so code
    // that wants the test's own folder must qualify the call. The parts are joined without a
    // separator, so PastaPrograma has to end in one.
    QString Pasta() const { return PastaPrograma() + "CRC/CERTIDAO/NASCIMENTO/"; }
    // The file written for the entry, checked by xmllint with and without the schema.
    QByteArray Gera(int p_Codigo, QString* p_Caminho = nullptr)
    {
        // The entry is found again by its code, so it must be stored before this call. An empty
        // path means no file. The check below is an EXPECT because the fatal ASSERT forms of gtest
        // need a function returning void, so after a failure the remaining lines still run.
        const QString caminho = TNascimentoCTR::GeraXML_CRC(p_Codigo);
        EXPECT_FALSE(caminho.isEmpty());
        // Handed over before validation, so the caller has the path even when the schema check
        // fails.
        if (p_Caminho)
            *p_Caminho = caminho;
        // The schema path lies in the base fixture's folder and not beside the certificates, since
        // one test compares the full listing of the output folder with two names.
        LeituraArquivos::ValidaComXmllint(caminho, ESQUEMA, TTesteComBanco::Pasta() + "certidao_crc.xsd");
        return LeituraArquivos::CertidaoCRCEmUmaLinha(caminho);
    }
};

// Fills the optional fields so that all five kinds of document appear, then checks in turn the
// message to the user, the raw bytes and the fields. The RG is not set here: it comes with the
// entry that Entrada prepares.
TEST_F(CertidaoCRC, ArquivoDeUmaEntradaCompletaCampoACampo)
{
    // Gives the voter registration city an accented name, which must come back as "SÃO PAULO" in
    // titulo_eleitor/municipio.
    Sql("UPDATE CIDADE SET CIDADE = 'SÃO PAULO' WHERE CODCIDADE = 503");
    const int codigo = Entrada([](TNascimentoCTR& o) {
        // A different city from the one of birth, so that naturalidade (DOURADOS/MS) and
        // municipio_nascimento (CAMPO GRANDE/MS) cannot be swapped unnoticed.
        o.CODNATURALIDADE = 502;
        // The file gives the number of siblings, one less than this value: 3 here gives qtd_irmaos
        // 2, and 1 in the test of empty values gives 0.
        o.TIPOGRAVIDEZ = 3;
        o.GEMEO = "S";
        o.CODCIDADE_TITULO = 503;
        o.TITULOELEITORAL = "123456789012";
        // Zone and section share one element, joined by a space with their leading zeros kept:
        // "035 0123".
        o.TITULOELEIT_ZONA = "035";
        o.TITULOELEIT_SECAO = "0123";
        o.GRUPO_SANG = "O+";
        o.PIS_PASEP = "12345678901";
        // Day and month differ in these dates, so a swapped order would show: 4 March 2020 must be
        // written 04/03/2020.
        o.PIS_NIT_EXPEDICAO = Data(2020, 3, 4);
        o.PASSAPORTE = "FX123456";
        o.PASSAPORTE_EXPEDICAO = Data(2021, 5, 6);
        o.CARTAO_SUS = "898001160660001";
        o.CNH = "01234567890";
        o.CNH_EXPEDICAO = Data(2022, 7, 8);
        o.CNH_VALIDADE = Data(2032, 7, 8);
        // The outer spaces must go: the expected text starts at "Registro" and has a single space
        // before the extraction sentence.
        o.OBSERVACAO = "  Registro feito com DNV.  ";
        // Numbered by hand: the passport is kept as typed, without its validity.
        o.TIPOINCLUSAO = "M";
    });
    // Drops whatever storing the entry may have recorded, so the count of one below belongs to the
    // generation alone.
    Gravador().Limpa();
    QString caminho;
    const QByteArray bytes = Gera(codigo, &caminho);
    EXPECT_EQ(caminho, Pasta() + "ANA D'ÁVILA.XML");
    EXPECT_EQ(Gravador().mensagens.size(), 1);
    // Taking last() from an empty list is not allowed in Qt, so the details are compared only when
    // a message exists.
    if (!Gravador().mensagens.isEmpty()) {
        EXPECT_EQ(Gravador().mensagens.last().texto,
                  "Arquivo XML gerado com sucesso.\r\n" + Pasta() + "\r\nANA D'ÁVILA.XML");
        EXPECT_EQ(Gravador().mensagens.last().flags, MSG_INFORMACAO);
        EXPECT_EQ(Gravador().mensagens.last().caminhoArquivo, Pasta());
    }

    // The bytes: our declaration, the root right after it, one line ended by
    // CR LF, Latin-1 letters as one byte each, no self-closed element.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><certidao><numero_cnj>063107</numero_cnj><emissao><nome_crianca>"));
    EXPECT_TRUE(bytes.endsWith("</motivo_rejeicao></rejeicao></certidao>\r\n"));
    // Together with the ending checked above, one LF and one CR in the whole file mean that the
    // final line end is the only one. Breaks inside a text must therefore be written as character
    // references.
    EXPECT_EQ(bytes.count('\n'), 1);
    EXPECT_EQ(bytes.count('\r'), 1);
    EXPECT_FALSE(bytes.contains("/>"));
    // The literal is split after \xDA because a hex escape takes in every hex digit that follows,
    // and D and E are hex digits. The next line needs no split, as V is not one.
    EXPECT_TRUE(bytes.contains("<orgao_emissor>MIN. DA SA\xDA" "DE</orgao_emissor>"));
    EXPECT_TRUE(bytes.contains("<nome_crianca>ANA D'\xC1VILA</nome_crianca>"));
    EXPECT_FALSE(bytes.contains("\xC3\x81"));  // no Á in UTF-8

    const auto c = Campos(bytes);
    const QString e = "certidao/emissao/";
    const QString r = e + "anotacoes_cadastro/registrado/";
    // Pairs of path and expected text. Elements that must be present but blank are listed with an
    // empty string.
    const std::vector<std::pair<QString, QString>> esperado = {
        {"certidao/numero_cnj", "063107"},
        {e + "nome_crianca", "ANA D'ÁVILA"},
        {e + "cpf_registrado", "11144477735"},
        {e + "matricula", "06310701552026100012034567800001"},
        {e + "data_registro", "10/12/2026"},
        {e + "data_nascimento_extenso", "Primeiro de Dezembro de Dois Mil e Vinte e Seis"},
        {e + "data_nascimento", "01/12/2026"},
        {e + "hora_nascimento", "08:45"},
        {e + "municipio_nascimento", "CAMPO GRANDE/MS"},
        {e + "municipio_registro", "CAMPO GRANDE/MS"},
        {e + "local_nascimento", "MATERNIDADE CÂNDIDO MARIANO"},
        {e + "naturalidade", "DOURADOS/MS"},
        {e + "sexo", "FEMININO"},
        {e + "filiacao", "JOSÉ D'ÁVILA, natural de Dourados/MS, residente na RUA UM, nº 10, CENTRO e JOANA D'ÁVILA, "
                         "residente na RUA UM, nº 10, CENTRO, na cidade de Campo Grande/MS"},
        {e + "avos", "PEDRO D'ÁVILA e MARIA D'ÁVILA; LUIZ SOUZA e RITA SOUZA; "},
        {e + "flag_gemeo", "SIM"},
        {e + "gemeos/qtd_irmaos", "2"},
        {e + "gemeos/irmao/nome_matricula", ""},
        {e + "data_registro_extenso", "Dez de Dezembro de Dois Mil e Vinte e Seis"},
        {e + "numero_dnv", "12345678901"},
        {e + "observacoes_averbacoes", QString("Registro feito com DNV. Certidão extraída do livro A-12, Fls 34, Termo %1. ").arg(m_Termo)},
        {r + "cep_res", ""},
        {r + "grupo_sanguineo", "O+"},
        {r + "titulo_eleitor/numero", "123456789012"},
        {r + "titulo_eleitor/zona_secao", "035 0123"},
        {r + "titulo_eleitor/uf", "SP"},
        {r + "titulo_eleitor/municipio", "SÃO PAULO"},
        {r + "documentos/documento/tipo_doc", "RG"},
        {r + "documentos/documento/numero", "998877"},
        {r + "documentos/documento/data_emissao", "12/12/2026"},
        {r + "documentos/documento/orgao_emissor", "SSP"},
        {r + "documentos/documento/uf_emissao", "MS"},
        {r + "documentos/documento/data_validade", ""},
        {r + "documentos/documento[2]/tipo_doc", "PIS"},
        {r + "documentos/documento[2]/data_emissao", "04/03/2020"},
        {r + "documentos/documento[2]/orgao_emissor", ""},
        {r + "documentos/documento[3]/tipo_doc", "PASSAPORTE"},
        {r + "documentos/documento[3]/numero", "FX123456"},
        {r + "documentos/documento[3]/data_emissao", "06/05/2021"},
        {r + "documentos/documento[3]/orgao_emissor", "POLÍCIA FEDERAL"},
        {r + "documentos/documento[3]/uf_emissao", ""},
        {r + "documentos/documento[3]/data_validade", ""},
        {r + "documentos/documento[4]/tipo_doc", "CARTÃO NACIONAL DE SAÚDE"},
        {r + "documentos/documento[4]/orgao_emissor", "MIN. DA SAÚDE"},
        {r + "documentos/documento[5]/tipo_doc", "CNH"},
        {r + "documentos/documento[5]/orgao_emissor", "DETRAN"},
        {r + "documentos/documento[5]/data_validade", "08/07/2032"},
        {"certidao/rejeicao/motivo_rejeicao", ""},
    };
    for (const auto& [campo, valor] : esperado) {
        // Presence is checked apart from the value because value() gives an empty string for a
        // missing key, so a lost element would pass wherever the expected text is empty.
        EXPECT_TRUE(c.contains(campo)) << campo.toStdString();
        EXPECT_EQ(c.value(campo), valor) << campo.toStdString();
    }
}

// Runs the observations text through its combinations of typed note and annotations, then checks
// what an entry with its optional data removed puts in each place.
TEST_F(CertidaoCRC, CasosDasObservacoesEDosCamposVazios)
{
    const QString aviso = "  A presente certidão envolve elementos de averbação à margem do termo.";
    // The # stands for the extraction sentence, which holds the term number and is built only
    // after the entry is stored. "Obs & <nota> #" thus becomes the note, one space and that
    // sentence.
    const struct {
        const char* caso;
        QString observacao;
        bool averbacoes;
        QString esperado;
    } casos[] = {
        {"sem observação nem averbação", "", false, "#"},
        {"observação uma vez, antes da frase", "  Obs & <nota>  ", false, "Obs & <nota> #"},
        {"sem observação, com averbações", "", true,
         "#Averbação(ões): \r\nNº 1 - Averbo o reconhecimento\r\nde paternidade. Campo Grande/MS, 15/12/2026.\r\n" +
             aviso},
        {"observação em duas linhas e averbações", "Obs\r\nem duas linhas", true,
         "Obs\r\nem duas linhas #Averbação(ões): \r\nNº 1 - Averbo o reconhecimento\r\nde paternidade. Campo "
         "Grande/MS, 15/12/2026.\r\n" + aviso},
    };
    for (const auto& caso : casos) {
        // Adds the case's description to a failure message, since the checks below are shared by
        // the whole table.
        SCOPED_TRACE(caso.caso);
        const QString observacao = caso.observacao;
        const int codigo = Entrada([&](TNascimentoCTR& o) { o.OBSERVACAO = observacao; });
        // Built after Entrada so that m_Termo is read for the entry just stored.
        const QString frase = QString("Certidão extraída do livro A-12, Fls 34, Termo %1. ").arg(m_Termo);
        if (caso.averbacoes) {
            // Two annotations are stored but the expected text has just the one passed with "S",
            // dated 15/12/2026. It appears as Nº 1 although stored with number 2, so the printed
            // numbering counts the annotations shown.
            Averbacao(codigo, 1, "2026-12-14", "N", "Retificação");
            Averbacao(codigo, 2, "2026-12-15", "S", "Averbo o reconhecimento\r\nde paternidade.");
        }
        const auto c = Campos(Gera(codigo));
        // The replacement works on a copy because replace() changes the string in place and the
        // table is const.
        EXPECT_EQ(c.value("certidao/emissao/observacoes_averbacoes"), QString(caso.esperado).replace("#", frase));
    }

    // Empty values: no CPF, no DNV, a single birth, no blood group, no documents.
    const int vazio = Entrada([](TNascimentoCTR& o) {
        o.CPF_REGISTRADO.clear();
        o.REG_NASC_VIVO.clear();
        o.TIPOGRAVIDEZ = 1;
        // This code must give an empty grupo_sanguineo, not the letters themselves.
        o.GRUPO_SANG = "NI";
        o.RG_NUMERO.clear();
        o.RG_EXPEDICAO = TDateTime();
        // A missing time still has to satisfy the schema's two digits, colon, two digits, hence
        // the 00:00 expected below.
        o.HORANASC_SET_NULL = true;
    });
    const QByteArray bytes = Gera(vazio);
    const auto c = Campos(bytes);
    EXPECT_EQ(c.value("certidao/emissao/cpf_registrado"), "SEM INFORMAÇÃO");
    EXPECT_EQ(c.value("certidao/emissao/numero_dnv"), "NÃO CONSTA");
    EXPECT_EQ(c.value("certidao/emissao/gemeos/qtd_irmaos"), "0");
    EXPECT_EQ(c.value("certidao/emissao/flag_gemeo"), "NÃO");
    EXPECT_EQ(c.value("certidao/emissao/hora_nascimento"), "00:00");
    // Looked up in the raw bytes, because the map would give the same empty string for an element
    // left out and cannot show that open and close tags are both written.
    EXPECT_TRUE(bytes.contains("<irmao><nome_matricula></nome_matricula></irmao>"));
    EXPECT_TRUE(bytes.contains("<grupo_sanguineo></grupo_sanguineo>"));
    EXPECT_TRUE(bytes.contains("<documentos></documentos>"));
    EXPECT_TRUE(bytes.contains("<cep_res></cep_res>"));
}

TEST_F(CertidaoCRC, NomeComSinaisDeXmlEApostrofo)
{
    // Sends the same name down two paths: the file name drops < and > but keeps &, while the XML
    // text keeps all three in escaped form and must read back unchanged.
    const int codigo = Entrada([](TNascimentoCTR& o) { o.NOME = "ANA & <BIA> D'ÁVILA"; });
    QString caminho;
    const QByteArray bytes = Gera(codigo, &caminho);
    // The characters a file name cannot hold are left out of it.
    EXPECT_EQ(QFileInfo(caminho).fileName(), QString("ANA & BIA D'ÁVILA.XML"));
    EXPECT_TRUE(bytes.contains("<nome_crianca>ANA &amp; &lt;BIA&gt; D'\xC1VILA</nome_crianca>"));
    EXPECT_EQ(Campos(bytes).value("certidao/emissao/nome_crianca"), QString("ANA & <BIA> D'ÁVILA"));
}

// The database holds Latin-1 only; other sources of a kind's body (a setting,
// a text built in code) may not.
TEST(EnvelopeCRC, ForaDoLatin1EQuebrasDeLinhaComoReferenciasLidosDeVolta)
{
    // Builds the envelope directly, without a database. The first callback writes the body of the
    // entry and the second the registrado block, here with a default set of documents.
    const QByteArray bytes = MontaCertidaoCRC(
        "063107",
        [](TXmlCRC& x) {
            // Neither Ł nor € exists in Latin-1, so they must become decimal references: U+0141 is
            // 321 and U+20AC is 8364.
            x.Elemento("nome_crianca", "Łukasz pagou 10 €");
            // An XML parser turns a raw CR LF into a lone LF, so both characters must be written
            // as references to survive reading. The control character \x01 is not permitted in XML
            // 1.0 at all and has to disappear.
            x.Elemento("observacoes_averbacoes", "linha 1\r\nlinha 2\x01");
        },
        [](TXmlCRC& x) { x.Registrado("registrado", TDocumentosCadastro()); });
    EXPECT_TRUE(bytes.contains("<nome_crianca>&#321;ukasz pagou 10 &#8364;</nome_crianca>"));
    EXPECT_TRUE(bytes.contains("linha 1&#13;&#10;linha 2</observacoes_averbacoes>"));
    EXPECT_EQ(bytes.count('\n'), 1);
    // A question mark is what a plain conversion to Latin-1 usually leaves for a letter it cannot
    // hold. The search starts past the declaration, which contains question marks of its own.
    EXPECT_FALSE(bytes.mid(bytes.indexOf("?>") + 2).contains('?'));
    EXPECT_TRUE(bytes.endsWith("</certidao>\r\n"));
    QXmlStreamReader r(bytes);
    QStringList textos;
    // atEnd() is also true once the reader meets an error, which is why hasError() is checked
    // after the loop.
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement &&
            (r.name() == u"nome_crianca" || r.name() == u"observacoes_averbacoes"))
            textos << r.readElementText();
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(textos, QStringList({"Łukasz pagou 10 €", "linha 1\r\nlinha 2"}));
}

TEST_F(CertidaoCRC, DuasPessoasDoMesmoNomeDaoDoisArquivosSemTrocarOPrimeiro)
{
    // The slash is dropped from the file name, so both entries lead to MARIASILVA.XML and the
    // second has to take the suffix _2.
    const int primeira = Entrada([](TNascimentoCTR& o) { o.NOME = "MARIA/SILVA"; });
    const int segunda = Entrada([](TNascimentoCTR& o) {
        o.NOME = "MARIA/SILVA";
        // A different DNV number tells the two files apart, proving that the second file holds the
        // second person's data.
        o.REG_NASC_VIVO = "98765432109";
    });
    QString um, dois;
    const QByteArray antes = Gera(primeira, &um);
    Gravador().Limpa();
    Gera(segunda, &dois);
    EXPECT_EQ(um, Pasta() + "MARIASILVA.XML");
    EXPECT_EQ(dois, Pasta() + "MARIASILVA_2.XML");
    // Reads the first file again after the second was written and compares it with the bytes kept
    // from before.
    EXPECT_EQ(Bytes(um), antes);
    EXPECT_EQ(Campos(Bytes(dois)).value("certidao/emissao/numero_dnv"), "98765432109");
    // An ASSERT, since the next line takes the last message and needs one to exist.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens.last().texto.endsWith("\r\nMARIASILVA_2.XML"));
    // Nothing is left under a working name.
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files | QDir::Hidden), QStringList({"MARIASILVA.XML", "MARIASILVA_2.XML"}));
}

// An entry stored without a matricula must get one during generation, and the number in the file
// must be the one saved in the table.
TEST_F(CertidaoCRC, MatriculaQueFaltaEhCriadaEGuardadaAntes)
{
    // The new matricula is expected to begin with these six digits and to have 32 characters in
    // all.
    TInfoEmpresa::CodServentia = "063107";
    const int codigo = Entrada([](TNascimentoCTR& o) { o.MATRICULA.clear(); });
    // Confirms the starting point: without a blank column here, the later comparison would not
    // show that the number was created by Gera.
    ASSERT_EQ(Escalar(QString("SELECT MATRICULA FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(codigo)).toString(), "");
    const auto c = Campos(Gera(codigo));
    const QString matricula = c.value("certidao/emissao/matricula");
    EXPECT_EQ(matricula.size(), 32);
    EXPECT_TRUE(matricula.startsWith("063107"));
    EXPECT_EQ(Escalar(QString("SELECT MATRICULA FROM NASCIMENTO WHERE CODNASCIMENTO = %1").arg(codigo)).toString(),
              matricula);
}

TEST(NomeArquivoCRC, CaracteresQueUmNomeDeArquivoNaoGuarda)
{
    // Removed characters leave no substitute, so the twelve letters close up. The tab and \x01
    // stand for control characters, and the L after \x01 is not a hex digit, so it stays a letter
    // of its own.
    EXPECT_EQ(NomeArquivoCRC("A/B\\C:D*E?F\"G<H>I|J\tK\x01L"), "ABCDEFGHIJKL");
    // Spaces are trimmed at the ends only; inner spaces, accents, the apostrophe and & stay.
    EXPECT_EQ(NomeArquivoCRC(" JOSÉ D'ÁVILA & FILHOS "), "JOSÉ D'ÁVILA & FILHOS");
}

}  // namespace
