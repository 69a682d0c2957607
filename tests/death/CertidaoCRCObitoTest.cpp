// The death certificate file for the CRC site, read back independently of
// the code that wrote it: its bytes, xmllint against a schema written here
// from the layout (order, every element present), and each field through
// Qt's stream reader.
#include "tests/death/DocumentosObitoTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The layout as a schema: every element, in its order, exactly once; one to
// five documents (one empty when the person has none).
const char* const ESQUEMA = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="certidao">
    <xs:complexType><xs:sequence>
      <xs:element name="numero_cnj" type="xs:string"/>
      <xs:element name="emissao"><xs:complexType><xs:sequence>
        <xs:element name="nome_falecido" type="xs:string"/>
        <xs:element name="cpf_registrado" type="xs:string"/>
        <xs:element name="matricula"><xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9]{32}"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="sexo"><xs:simpleType><xs:restriction base="xs:string"><xs:enumeration value="FEMININO"/><xs:enumeration value="MASCULINO"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="cor" type="xs:string"/>
        <xs:element name="estado_civil_idade" type="xs:string"/>
        <xs:element name="naturalidade" type="xs:string"/>
        <xs:element name="documento_identificacao" type="xs:string"/>
        <xs:element name="matricula_nascimento" type="vazio"/>
        <xs:element name="eleitor"><xs:simpleType><xs:restriction base="xs:string"><xs:enumeration value="SIM"/><xs:enumeration value="NÃO"/><xs:enumeration value="IGNORADO"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="residencia_filiacao" type="xs:string"/>
        <xs:element name="data_hora_falecimento_extenso" type="xs:string"/>
        <xs:element name="data_falecimento" type="dataOuVazio"/>
        <xs:element name="local_falecimento" type="xs:string"/>
        <xs:element name="causa_morte" type="xs:string"/>
        <xs:element name="cemiterio" type="xs:string"/>
        <xs:element name="declarante" type="xs:string"/>
        <xs:element name="nome_numero_medico" type="xs:string"/>
        <xs:element name="observacoes_averbacoes" type="xs:string"/>
        <xs:element name="anotacoes_cadastro"><xs:complexType><xs:sequence>
          <xs:element name="registrado"><xs:complexType><xs:sequence>
            <xs:element name="cep_res" type="xs:string"/>
            <xs:element name="grupo_sanguineo" type="xs:string"/>
            <xs:element name="titulo_eleitor"><xs:complexType><xs:sequence>
              <xs:element name="numero" type="xs:string"/>
              <xs:element name="zona_secao" type="xs:string"/>
              <xs:element name="uf" type="xs:string"/>
              <xs:element name="municipio" type="xs:string"/>
            </xs:sequence></xs:complexType></xs:element>
            <xs:element name="documentos"><xs:complexType><xs:sequence>
              <xs:element name="documento" minOccurs="1" maxOccurs="5"><xs:complexType><xs:sequence>
                <xs:element name="tipo_doc"><xs:simpleType><xs:restriction base="xs:string"><xs:enumeration value="RG"/><xs:enumeration value="PIS"/><xs:enumeration value="PASSAPORTE"/><xs:enumeration value="CARTÃO NACIONAL DE SAÚDE"/><xs:enumeration value="CNH"/><xs:enumeration value=""/></xs:restriction></xs:simpleType></xs:element>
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
  <xs:simpleType name="dataOuVazio"><xs:restriction base="xs:string"><xs:pattern value="([0-9]{2}/[0-9]{2}/[0-9]{4})?"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="vazio"><xs:restriction base="xs:string"><xs:length value="0"/></xs:restriction></xs:simpleType>
</xs:schema>
)";

// Each key is the slash-separated path of an element from the root. A repeated sibling carries its
// position from the second on, so the first document is "documentos/documento" and the next
// "documentos/documento[2]". QMap's value() gives an empty string for an absent key, so a missing
// element and an empty one look alike unless contains() is asked too.
QMap<QString, QString> Campos(const QByteArray& p_Bytes) { return LeituraArquivos::CamposXml(p_Bytes); }

// Path prefixes for the keys of Campos. Both end in a slash, so a field name is appended directly.
const QString E = "certidao/emissao/";
const QString R = "certidao/emissao/anotacoes_cadastro/registrado/";

// Most tests follow one path: Entrada writes a row, with some columns overridden, Gera has the
// program write that row's file and validates it, and Campos turns the bytes into a map to
// compare. Tests about the encoding or the file name look at the bytes or the path that Gera hands
// back.
class CertidaoCRCObito : public TTesteDocumentosObito {
protected:
    // This hides TTesteComBanco::Pasta(), so an unqualified call in this fixture means the
    // program's output folder for these certificates. The tests that list this folder expect
    // nothing in it but certificates.
    QString Pasta() const { return PastaPrograma() + "CRC/CERTIDAO/OBITO/"; }
    // The file written for the entry, checked by xmllint with and without
    // the schema.
    QByteArray Gera(int p_Codigo, QString* p_Caminho = nullptr)
    {
        const QString caminho = TObitoCTR::GeraXMLObito_CRC(p_Codigo);
        // EXPECT and not ASSERT, because a Google Test ASSERT can only be used in a function
        // returning void. After an empty path the function therefore goes on, and the steps below
        // run with that empty path.
        EXPECT_FALSE(caminho.isEmpty());
        // The path is optional: callers that only compare the contents pass nothing.
        if (p_Caminho)
            *p_Caminho = caminho;
        // The schema file goes to the folder of the base fixture, named in full because of the
        // Pasta() above. Written among the certificates, it would show up in the exact directory
        // listing of the test on two people with the same name.
        LeituraArquivos::ValidaComXmllint(caminho, ESQUEMA, TTesteComBanco::Pasta() + "certidao_crc_obito.xsd");
        // The result has to match the file byte for byte: a later test compares it with a fresh
        // reading of the same path to show that the first file was not touched.
        return LeituraArquivos::CertidaoCRCEmUmaLinha(caminho);
    }
    // The sentence ends in a space that the expected texts count on: what follows it is joined
    // with no separator of its own. It reads m_Termo at the moment of the call, so the tests call
    // it after the Entrada whose text they compare.
    QString Livro() const { return QString("Certidão extraída do livro C-7, Fls 21, Termo %1. ").arg(m_Termo); }
};

// One entry with nearly everything filled in, checked at three levels: the message shown to the
// user, the raw bytes, and the decoded fields. The bytes are needed because a parser hides the
// encoding, the escapes and the way empty elements are written.
TEST_F(CertidaoCRCObito, ArquivoDeUmObitoCompletoCampoACampo)
{
    // The second argument is a list of SQL assignments, so ASCII_CHAR(13) || ASCII_CHAR(10) is
    // worked out by the database and puts a real CR LF inside the observation. The registration
    // number is given with its 32 digits, which the schema demands; its first six, 063107, are
    // also the numero_cnj expected below.
    const int codigo = Entrada(
        "N",
        "MATRICULA = '06310701552026400007021000030199', DATAOBITO = '2026-12-01', "
        "CAUSAMORTE = 'INFARTO & <OUTROS>', TITULOELEITORAL = '123456789012', TITULOELEIT_ZONA = '035', "
        "TITULOELEIT_SECAO = '0123', CODCIDADE_7 = 14, CNH = '01234567890', CNH_UF = 'MS', "
        "CNH_EXPEDICAO = '2022-07-08', CNH_VALIDADE = '2032-07-08', BENEF_APOSENT = 'P', NB_INSS = '111', "
        "NB_INSS2 = '222', TIPOCERTIDAO = 'C', CERTIDAOLIVRO = 'B-12', CERTIDAOFOLHA = '34', CERTIDAOTERMO = '5678', "
        "CODCARTORIO = 7, OBSERVACAO = 'Observação' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'do registro'");
    // The "S" makes the annotation print. With "N" it would stay out of the text, as the test of
    // the observation shows.
    Averbacao(codigo, 1, "2026-12-15", "S", "Averbo a retificação.");
    QString caminho;
    const QByteArray bytes = Gera(codigo, &caminho);
    EXPECT_EQ(caminho, Pasta() + "JOSÉ D'ÁVILA.XML");
    // ASSERT here, since last() on an empty list is not allowed.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens.last().texto, "Arquivo XML gerado com sucesso.\r\n" + Pasta() + "\r\nJOSÉ D'ÁVILA.XML");
    // The message carries the folder, not the file, as its path.
    EXPECT_EQ(Gravador().mensagens.last().caminhoArquivo, Pasta());

    // The bytes: our declaration, one line ended by CR LF, Latin-1 letters as
    // one byte each, escaped signs, no self-closed element.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><certidao><numero_cnj>063107"
                                 "</numero_cnj><emissao><nome_falecido>JOS\xC9 D'\xC1VILA</nome_falecido>"));
    // Even the last, empty element has a separate closing tag, and the CR LF comes after the root
    // element.
    EXPECT_TRUE(bytes.endsWith("</motivo_rejeicao></rejeicao></certidao>\r\n"));
    // The annotation's own line ends go as references: the last CR LF is the only one.
    EXPECT_EQ(bytes.count('\n'), 1);
    // An XML parser turns a literal CR LF in text into a single LF. Written as character
    // references, both characters survive, which is why the field comparison below can expect
    // "\r\n" inside observacoes_averbacoes.
    EXPECT_TRUE(bytes.contains("&#13;&#10;N\xBA 1 - Averbo"));
    // A ">" inside a value is written as &gt;, so this search can only hit a self-closed tag.
    EXPECT_FALSE(bytes.contains("/>"));
    EXPECT_TRUE(bytes.contains("<causa_morte>INFARTO &amp; &lt;OUTROS&gt;</causa_morte>"));
    EXPECT_TRUE(bytes.contains("<matricula_nascimento></matricula_nascimento>"));
    // These two bytes are "Á" in UTF-8. Finding them would mean that the text did not follow the
    // ISO-8859-1 of the declaration, where the same letter is the single byte C1.
    EXPECT_FALSE(bytes.contains("\xC3\x81"));

    const auto c = Campos(bytes);
    // Several values are joined from more than one column: zone 035 and section 0123 become "035
    // 0123", and city code 14 supplies both SP and SÃO PAULO. The identity card comes before the
    // driving licence, whose issuer is DETRAN though no column above gives it. The observations
    // have two spaces before "Era pensionista": one ends the book sentence and the other starts
    // the benefit sentence.
    const std::vector<std::pair<QString, QString>> esperado = {
        {"certidao/numero_cnj", "063107"},
        {E + "nome_falecido", "JOSÉ D'ÁVILA"},
        {E + "cpf_registrado", "52998224725"},
        {E + "matricula", "06310701552026400007021000030199"},
        {E + "sexo", "MASCULINO"},
        {E + "cor", "Parda"},
        {E + "estado_civil_idade", "CASADO, com 74Anos de idade"},
        {E + "naturalidade", "SANTA BÁRBARA D'OESTE/SP"},
        {E + "documento_identificacao", "RG nº 445566-SSP/MS"},
        {E + "matricula_nascimento", ""},
        {E + "eleitor", "SIM"},
        {E + "residencia_filiacao",
         "JOÃO D'ÁVILA e ROSA D'ÁVILA. RUA DAS FLORES, Nº 120 - CASA 2, CENTRO, na cidade de CAMPO GRANDE/MS"},
        {E + "data_hora_falecimento_extenso", "Primeiro de Dezembro de Dois Mil e Vinte e Seis às 14H35"},
        {E + "data_falecimento", "01/12/2026"},
        {E + "local_falecimento", "HOSPITAL REGIONAL, AV. MATO GROSSO, 500, CENTRO, CAMPO GRANDE/MS"},
        {E + "causa_morte", "INFARTO & <OUTROS>"},
        {E + "cemiterio", "SANTO AMARO, na cidade de DOURADOS/MS"},
        {E + "declarante", "MARIA DA SILVA"},
        {E + "nome_numero_medico", "DR. CARLOS PEREIRA, CRM CRM-MS 1234"},
        {E + "observacoes_averbacoes",
         "Observação\r\ndo registro " + Livro() +
             " Era pensionista pelo INSS nº 111, 222, portador da CC L-B-12 Fls 34 T 5678 do CARTÓRIO DO 2º OFÍCIO - "
             "CORUMBÁ/MS. Deixou bens. Não deixou testamento. Não era reservista. O falecido deixou filho(s): ANA E "
             "PEDRO Averbação(ões): \r\nNº 1 - Averbo a retificação. Campo Grande/MS, 15/12/2026.\r\n"},
        {R + "cep_res", "79002000"},
        {R + "grupo_sanguineo", ""},
        {R + "titulo_eleitor/numero", "123456789012"},
        {R + "titulo_eleitor/zona_secao", "035 0123"},
        {R + "titulo_eleitor/uf", "SP"},
        {R + "titulo_eleitor/municipio", "SÃO PAULO"},
        {R + "documentos/documento/tipo_doc", "RG"},
        {R + "documentos/documento/numero", "445566"},
        {R + "documentos/documento/data_emissao", "01/03/1970"},
        {R + "documentos/documento/orgao_emissor", "SSP"},
        {R + "documentos/documento/uf_emissao", "MS"},
        {R + "documentos/documento[2]/tipo_doc", "CNH"},
        {R + "documentos/documento[2]/numero", "01234567890"},
        {R + "documentos/documento[2]/data_emissao", "08/07/2022"},
        {R + "documentos/documento[2]/orgao_emissor", "DETRAN"},
        {R + "documentos/documento[2]/uf_emissao", "MS"},
        {R + "documentos/documento[2]/data_validade", "08/07/2032"},
        {"certidao/rejeicao/motivo_rejeicao", ""},
    };
    for (const auto& [campo, valor] : esperado) {
        // Asked separately because value() would return an empty string for a missing element, and
        // the entries that expect an empty value would then pass.
        EXPECT_TRUE(c.contains(campo)) << campo.toStdString();
        EXPECT_EQ(c.value(campo), valor) << campo.toStdString();
    }
    // Two documents were filled in, so a third would be a repetition or an empty filler.
    EXPECT_FALSE(c.contains(R + "documentos/documento[3]/tipo_doc"));
}

// Each case changes a few columns of the default entry and compares a single field, so whatever a
// case does not name keeps its default. That is why the cases on other documents first set
// RG_NUMERO to NULL: the identity card is chosen before them.
TEST_F(CertidaoCRCObito, CasosDosCampos)
{
    // colunas is SQL for Entrada and campo is a name without its prefix. The marital status agrees
    // with the sex, and an ignored sex takes the feminine: SEXO 'I' with status '1' gives
    // SOLTEIRA. The age is joined to its unit without a space, so IDADE '2' with UDVIDA 'M' reads
    // "2Meses", and without an age the whole phrase after the status goes. A document number is
    // trimmed, ' 0123 ' becoming "0123", and the slash appears only with a state.
    const struct {
        const char* caso;
        QString colunas;
        QString campo, valor;
    } casos[] = {
        {"sem hora do óbito", "DATAOBITO = '2026-12-01', HORAOBITO = NULL", "data_hora_falecimento_extenso",
         "Primeiro de Dezembro de Dois Mil e Vinte e Seis"},
        {"viúva", "SEXO = 'F', ESTADOCIVILFALECIDO = '3'", "estado_civil_idade", "VIÚVA, com 74Anos de idade"},
        {"idade de 45 anos", "IDADE = '45'", "estado_civil_idade", "CASADO, com 45Anos de idade"},
        {"sem idade", "IDADE = NULL, ESTADOCIVILFALECIDO = '1'", "estado_civil_idade", "SOLTEIRO"},
        {"sexo ignorado no feminino", "SEXO = 'I', ESTADOCIVILFALECIDO = '1', IDADE = '2', UDVIDA = 'M'",
         "estado_civil_idade", "SOLTEIRA, com 2Meses de idade"},
        {"só a CNH de MS", "RG_NUMERO = NULL, CNH = '01234567890', CNH_UF = 'MS'", "documento_identificacao",
         "CNH nº 01234567890/MS"},
        {"CNH sem estado", "RG_NUMERO = NULL, CNH = ' 0123 '", "documento_identificacao", "CNH nº 0123"},
        {"RNE", "RG_NUMERO = NULL, RNE = 'V123'", "documento_identificacao", "RNE nº V123"},
        {"CTPS", "RG_NUMERO = NULL, CTPS_NUMERO = '55', CTPS_SERIE = '1', CTPS_UF = 'MS'", "documento_identificacao",
         "CTPS nº 55 série 1/MS"},
        {"nenhum documento", "RG_NUMERO = NULL", "documento_identificacao", ""},
        {"sem CPF", "CPF = NULL", "cpf_registrado", "SEM INFORMAÇÃO"},
        {"não eleitor", "ERAELEITOR = 'N'", "eleitor", "NÃO"},
        {"eleitor ignorado", "ERAELEITOR = 'I'", "eleitor", "IGNORADO"},
        {"sem estabelecimento: sem complemento", "ESTABELECIMENTO_OBITO = NULL", "local_falecimento",
         "AV. MATO GROSSO, 500, CENTRO, CAMPO GRANDE/MS"},
        {"sem lugar: sem cidade", "ESTABELECIMENTO_OBITO = NULL, LOCALOBITO = NULL, NUMPREDIOOBITO = NULL, "
                                  "BAIRROOBITO = NULL", "local_falecimento", ""},
        {"sem endereço", "ENDERECO = NULL", "residencia_filiacao",
         "JOÃO D'ÁVILA e ROSA D'ÁVILA. Residente na cidade de CAMPO GRANDE/MS"},
        {"só a mãe, sem residência", "NOMEPAI = '', CODCIDADE = NULL, ENDERECO = NULL", "residencia_filiacao",
         "ROSA D'ÁVILA. "},
        {"cemitério sem nome da cidade", "CODCEMITERIO = 0", "cemiterio", ""},
        {"dois médicos", "NOMEMEDICO2 = 'DRA. ANA', CRMMEDICO2 = '9'", "nome_numero_medico",
         "DR. CARLOS PEREIRA, CRM CRM-MS 1234 e DRA. ANA, CRM 9"},
    };
    for (const auto& c : casos) {
        // Puts the name of the case in each failure message, including failures raised inside
        // Gera, which would otherwise not tell which row of the table was running.
        SCOPED_TRACE(c.caso);
        // Gera also validates every case against the schema. The case with SEXO 'I' therefore
        // needs FEMININO or MASCULINO in the sexo element, the two values allowed there.
        const auto campos = Campos(Gera(Entrada("N", c.colunas)));
        EXPECT_EQ(campos.value(E + c.campo), c.valor);
    }
}

// The order under test is the observation, the book sentence, the benefit or presented
// certificate, property, will, reservist, children and, last, the annotations. Whole texts are
// compared, so a doubled, missing or misplaced sentence fails, and so does a single space.
TEST_F(CertidaoCRCObito, ObservacaoUmaVezPrimeiroEAsFrasesEmOrdem)
{
    // A code outside the known ones, such as 'X', silences its sentence, which lets a case isolate
    // the others. The benefit sentence starts with a space of its own, hence "# Era aposentada",
    // while a presented certificate without a benefit follows directly, as "#Era portador". For a
    // woman the reservist sentence is left out even with ERARESERVISTA = 'S', so her cases need no
    // 'X' there.
    const struct {
        const char* caso;
        QString colunas;
        QString esperado;  // "#" stands for the book sentence
    } casos[] = {
        {"observação uma vez, aparada, antes da frase do livro", "OBSERVACAO = '  Obs & <nota> ção  '",
         "Obs & <nota> ção #Deixou bens. Não deixou testamento. Não era reservista. O falecido deixou filho(s): ANA E "
         "PEDRO "},
        {"sem observação", "OBSERVACAO = NULL, DEIXOUBENS = 'N', DEIXOUFILHOS = 'N'",
         "#Não deixou bens. Não deixou testamento. Não era reservista. O falecido não deixou filho(s). "},
        {"mulher: nunca a frase do reservista", "OBSERVACAO = NULL, SEXO = 'F', ERARESERVISTA = 'S', "
                                                "DEIXOUBENS = 'I', DEIXOUTESTAMENTO = 'S', DEIXOUFILHOS = 'I'",
         "#Ignora-se se deixou bens. Deixou testamento. Ignora-se se deixou filho(s). "},
        {"códigos fora da lista nada acrescentam", "OBSERVACAO = NULL, DEIXOUBENS = 'X', DEIXOUTESTAMENTO = 'X', "
                                                   "ERARESERVISTA = 'I', DEIXOUFILHOS = 'X'",
         "#Ignora-se se era reservista. "},
        {"aposentada com certidão apresentada sem cartório", "OBSERVACAO = NULL, SEXO = 'F', BENEF_APOSENT = 'A', "
                                                             "NB_INSS3 = '333', TIPOCERTIDAO = 'N', "
                                                             "CERTIDAOLIVRO = 'A1', CERTIDAOFOLHA = '2', "
                                                             "CERTIDAOTERMO = '3', DEIXOUBENS = 'X', "
                                                             "DEIXOUTESTAMENTO = 'X', DEIXOUFILHOS = 'X'",
         "# Era aposentada pelo INSS nº 333, portadora da CN L-A1 Fls 2 T 3. "},
        {"só a certidão apresentada", "OBSERVACAO = NULL, TIPOCERTIDAO = 'O', CERTIDAOLIVRO = 'C1', "
                                      "CERTIDAOFOLHA = '2', CERTIDAOTERMO = '3', DEIXOUBENS = 'X', "
                                      "DEIXOUTESTAMENTO = 'X', ERARESERVISTA = 'X', DEIXOUFILHOS = 'X'",
         "#Era portador da CO L-C1 Fls 2 T 3. "},
        {"benefício N sem número nada diz", "OBSERVACAO = NULL, BENEF_APOSENT = 'N', DEIXOUBENS = 'X', "
                                            "DEIXOUTESTAMENTO = 'X', ERARESERVISTA = 'X', DEIXOUFILHOS = 'X'",
         "#"},
        {"benefício N com número", "OBSERVACAO = NULL, BENEF_APOSENT = 'N', NB_INSS = '9', DEIXOUBENS = 'X', "
                                   "DEIXOUTESTAMENTO = 'X', ERARESERVISTA = 'X', DEIXOUFILHOS = 'X'",
         "# Era aposentado pelo INSS nº 9. "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int codigo = Entrada("N", c.colunas);
        const QString obs = Campos(Gera(codigo)).value(E + "observacoes_averbacoes");
        // replace() changes the string it is called on, and the table is const, so it works on a
        // copy. Livro() is called here, after this round's Entrada.
        EXPECT_EQ(obs, QString(c.esperado).replace("#", Livro()));
    }
    // The observation with annotations: once, and the annotations last.
    const int codigo = Entrada("N", "OBSERVACAO = 'Nota única', DEIXOUBENS = 'X', DEIXOUTESTAMENTO = 'X', "
                                    "ERARESERVISTA = 'X', DEIXOUFILHOS = 'X'");
    // The annotation that is not printed still has an effect: the text then closes with the
    // sentence about annotations in the margin. In the complete entry above, whose single
    // annotation is printed, that sentence is absent.
    Averbacao(codigo, 1, "2026-12-14", "N", "Não impressa");
    Averbacao(codigo, 2, "2026-12-15", "S", "Impressa");
    const QString obs = Campos(Gera(codigo)).value(E + "observacoes_averbacoes");
    // The number counts printed annotations and not the stored ones: annotation 2 comes out as "Nº
    // 1" because annotation 1 is skipped.
    EXPECT_EQ(obs, "Nota única " + Livro() + "Averbação(ões): \r\nNº 1 - Impressa Campo Grande/MS, 15/12/2026.\r\n"
                                             "  A presente certidão envolve elementos de averbação à margem do termo.");
    EXPECT_EQ(obs.count("Nota única"), 1);
}

// The schema asks for at least one documento, so a person with none still gets one, with all its
// elements present and empty.
TEST_F(CertidaoCRCObito, SemDocumentosUmDocumentoVazio)
{
    // Clearing the identity card is enough to leave no document, since the default entry has no
    // other.
    const QByteArray bytes = Gera(Entrada("N", "RG_NUMERO = NULL, GRUPO_SANG = 'O+', CEP = NULL"));
    // Compared as bytes, because the exact order and the separate closing tags matter here and the
    // map of fields would show neither.
    EXPECT_TRUE(bytes.contains("<documentos><documento><tipo_doc></tipo_doc><numero></numero><data_emissao>"
                               "</data_emissao><orgao_emissor></orgao_emissor><uf_emissao></uf_emissao><data_validade>"
                               "</data_validade></documento></documentos>"));
    EXPECT_TRUE(bytes.contains("<cep_res></cep_res><grupo_sanguineo>O+</grupo_sanguineo>"));
    // zona_secao is not empty but a single space: the separator between zone and section stays
    // when both are missing.
    EXPECT_TRUE(bytes.contains("<titulo_eleitor><numero></numero><zona_secao> </zona_secao><uf></uf><municipio>"
                               "</municipio></titulo_eleitor>"));
}

// A row without a registration number gets one while its file is made, and the number is stored in
// the row. The stillbirth and the ordinary death share the same book data, so the type digit tells
// whether the kind of entry was taken into account.
TEST_F(CertidaoCRCObito, NatimortoSemMatriculaGanhaUmaDeTipo5GuardadaAntes)
{
    const int natimorto = Entrada("S", QString(), "NATIMORTO DE ROSA");
    const int obito = Entrada("N");
    for (const auto& [codigo, tipo] : {std::pair{natimorto, '5'}, std::pair{obito, '4'}}) {
        SCOPED_TRACE(tipo);
        // Confirms the starting point: with a number already in the row, the checks below would
        // prove nothing about making one.
        ASSERT_EQ(Linha(codigo, "MATRICULA"), "<nulo>");
        const auto c = Campos(Gera(codigo));
        const QString matricula = c.value(E + "matricula");
        // Must stop the test when the size is wrong, as at(14) below needs at least 15 characters.
        ASSERT_EQ(matricula.size(), 32);
        EXPECT_TRUE(matricula.startsWith("063107"));
        // Counting from zero, position 14 is the fifteenth digit, right after the year. In
        // 06310701552026400007021000030199 it is the 4 that follows 2026.
        EXPECT_EQ(matricula.at(14), QChar(tipo));
        // The row is read again after the file is made, so the number printed and the number
        // stored are the same one and not two separate ones.
        EXPECT_EQ(Linha(codigo, "MATRICULA"), matricula);
        // The text stops before the term number: both entries exist before the loop starts, and
        // m_Termo holds a single value.
        EXPECT_TRUE(c.value(E + "observacoes_averbacoes").contains("Certidão extraída do livro C-7, Fls 21, Termo "));
    }
}

TEST_F(CertidaoCRCObito, SinaisDeXmlNoNomeEDoisFalecidosDoMesmoNome)
{
    // Written into the row: the form refuses these signs in a name, an
    // imported or older entry may hold them.
    const int primeiro = Entrada("N", "NOME = 'JOSÉ & <ZÉ> D''ÁVILA'");
    // The same name with another CPF, which later tells whose data each file holds. The doubled
    // quote is SQL for one apostrophe.
    const int segundo = Entrada("N", "NOME = 'JOSÉ & <ZÉ> D''ÁVILA', CPF = '11144477735'");
    QString um, dois;
    // The bytes of the first file are kept before the second is made, to be compared with the disk
    // afterwards.
    const QByteArray antes = Gera(primeiro, &um);
    EXPECT_TRUE(antes.contains("<nome_falecido>JOS\xC9 &amp; &lt;Z\xC9&gt; D'\xC1VILA</nome_falecido>"));
    EXPECT_EQ(Campos(antes).value(E + "nome_falecido"), "JOSÉ & <ZÉ> D'ÁVILA");
    // Drops the message of the first file, so the count below is about the second alone.
    Gravador().Limpa();
    Gera(segundo, &dois);
    // The characters a file name cannot hold are left out of it.
    EXPECT_EQ(um, Pasta() + "JOSÉ & ZÉ D'ÁVILA.XML");
    // The suffix goes before the extension. "<" and ">" are dropped from the name, while "&"
    // stays, being valid in a file name although it is escaped inside the XML.
    EXPECT_EQ(dois, Pasta() + "JOSÉ & ZÉ D'ÁVILA_2.XML");
    // The second file must neither replace nor alter the first.
    EXPECT_EQ(Bytes(um), antes);
    EXPECT_EQ(Campos(Bytes(dois)).value(E + "cpf_registrado"), "11144477735");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    // The user is told the name really used, suffix included.
    EXPECT_TRUE(Gravador().mensagens.last().texto.endsWith("\r\nJOSÉ & ZÉ D'ÁVILA_2.XML"));
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // fail the test.
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"JOSÉ & ZÉ D'ÁVILA.XML", "JOSÉ & ZÉ D'ÁVILA_2.XML"}));
}

// Calls the generator directly, because Gera treats an empty path as a failure and here it is the
// expected answer.
TEST_F(CertidaoCRCObito, CodigoSemEntradaNaoFazArquivo)
{
    const int codigo = Entrada("N");
    // An entry exists, so the table is not empty, and the code asked for lies 1000 beyond it.
    EXPECT_TRUE(TObitoCTR::GeraXMLObito_CRC(codigo + 1000).isEmpty());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens.last().texto, "Registro de óbito não localizado.");
    // entryList also gives an empty list for a folder that does not exist, so this holds whether
    // or not the folder was created.
    EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
