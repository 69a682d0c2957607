// A death or stillbirth entry's Word documents from templates written here:
// the template of every kind, the free-of-charge and locality choices, the
// markers filled, the registration tables, the seal and its QR code read by
// zbarimg, one document rendered to PDF, and the document handed to the
// opener from a working file.
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/LibreOffice.h"
#include "tests/death/DocumentosObitoTeste.h"
#include "tests/documents/AmbienteDocumentos.h"
#include "tests/documents/DocxTeste.h"
#include "tests/documents/LeituraArquivos.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The seal's code is appended straight to this text, so it must end in "selo=". With seal
// ABC12345-123-XYZ the QR code has to read as this address followed by ABC12345-123-XYZ and
// nothing else.
const QString ENDERECO = "https://selos.tribunal.test/sigex/pesquisaSelo.xhtml?selo=";

// The markers of the death documents, one paragraph each, in their hash
// form unless the line shows another.
const QStringList LINHAS_MODELO = {
    "Livro #LIVRO# (<LIVRO>) Folha #FOLHA##FV#Termo #ORDEM# Matrícula #MATRÍCULA#",
    "#NOME#, nascid#GÊNERO# em #DATANASC#, #SEXO#, #RAÇA_COR#, #PROFISSÃO#",
    "Faleceu em #DATAÓBITO# às #HORAÓBITO# (#HORAHÓBITO#) em #LOCALÓBITO#, #CIDADEÓBITO#/#UFÓBITO# (#UFÓBITOEXTENSO#)",
    "Natural de #CIDADENASC#/#UFNASC# (#UFNASCEXTENSO#), residente em #ENDEREÇO#, #NÚMEROPRÉDIO#, #COMPLEMENTO#, "
    "#BAIRRO#, #CIDADERES#/#UFRES# (#UFRESEXTENSO#), #NACIONALIDADE#",
    "Idade #IDADE# #UNIDADEVIDA# (<IDADE>), #ESTADOCIVIL##JUNÇÃOCÔNJUGE##CÔNJUGE#. #DEIXOUCONJUGE#",
    "Pai #NOMEPAI##PROFISSÃOPAI##CIDADENASCPAI##UFNASCPAI# (#UFNASCPAIEXTENSO#), reside em #CIDADERESPAI#/#UFRESPAI# "
    "(#UFRESPAIEXTENSO#)",
    "Mãe #NOMEMÃE##PROFISSÃOMÃE#[#CIDADENASCMÃE##UFNASCMÃE##UFNASCMÃEEXTENSO#], reside em #CIDADERESMÃE#/#UFRESMÃE# "
    "(#UFRESMÃEEXTENSO#)",
    "Declarante #NOMEDODECLARANTE#, #DADOSDECLARANTE#residente na #ENDEREÇODECLARANTE#",
    "Testemunhas#TEMTESTEMUNHA##TESTEMUNHA1##RGTESTEMUNHA1##PROFISSÃOTEST1##ENDEREÇOTEST1##EOUTRATESTEMUNHA#"
    "#TESTEMUNHA2##RGTESTEMUNHA2##PROFISSÃOTEST2#",
    "Médicos: #MÉDICOS_CRM# (#MÉDICO# #CRM_MÉDICO# / #MÉDICO2# #CRM_MÉDICO2#)",
    "Causa: #CAUSAMORTE#",
    "Sepultado em #CEMITÉRIO#, #CIDADECEMITÉRIO#/#UFCEMITÉRIO#. DO #DECL_ÓBITO#",
    "Obs: #OBSERVAÇÃO#",
    "#AVERBAÇÃO#",
    "Docs:#RGNÚMERO##RGÓRGÃOEMISSOR##RGUF##CPF##PISPASEP##NBINSS##NBINSS2##NBINSS3##CTPSNÚMERO##CTPSSÉRIE##CTPSUF#"
    "#TÍTULOELEITORAL#",
    "RG #RG_FALECIDO# CPF #CPF_FALECIDO# Doc #DOCUMENTO#",
    "#CERTIDÃOIDENTIFICAÇÃO#(#CIDADECERTIDÃO#/#UFCERTIDÃO#)",
    "#DOCUMENTOS#",
    "#DOCUMENTOS_TERMO#",
    "#DEIXOUBENS##DEIXOUBENS_IG##RESERVISTA##DEIXOUTESTAMENTO##DEIXOUTESTAMENTO_IG##ELEITOR##ELEITOR_IG#[#ELEITOR_SN#]",
    "#DEIXOUFILHOS#",
    "#AROGOPOR#",
    "#ASSINAAROGO#",
    "#TABELA#",
    "[#MSG_TABELA#]",
    "#GRUPOSANG# #CARTÃOSUS# #PASSAPORTE#",
    "Lavrado em #DATALAVRADO#. #NOMECARTÓRIO#, #CIDADEUF_CART#, #ENDEREÇO_CART#, #BAIRRO_CEP_CART#, fone #FONE_CART#, "
    "#EMAIL_CART#",
    "#OFICIAL# (#CARGOOFICIAL#) - #OFICIAL_CART# (#CARGOOFICIAL_CART#) - #ESCREVENTE# (#CARGOESCREVENTE#) - "
    "#ASSINAFIRMA# (#CARGOFIRMA#)",
    "Digitado por #NOMECOMPLETODIGITADOR# (#NOMEDIGITADOR#, #CARGODIGITADOR#)",
    "#SELO# [#NUMERO_SELO#] #EMOLUMENTOS#",
    "#QRCODE2#",
};

// Fixture of the tests that need the database. The base class supplies the database and the
// entries. This class adds the template folder, the recording opener, the signed-in user and the
// fee row, so a test writes its templates, makes an entry, calls Imprime and reads the file back.
class DocumentosObito : public TTesteDocumentosObito {
protected:
    void SetUp() override
    {
        // The base goes first because the template environment is built on the folder that Pasta()
        // gives, and the fee row is inserted through the base's Sql.
        TTesteDocumentosObito::SetUp();
        // Built afresh for each test, so templates written by one test do not decide which
        // template another one finds.
        m_Ambiente = std::make_unique<TAmbienteModelos>(TTesteComBanco::Pasta(), ENDERECO);
        // The short name on the document is what stands before the first blank, so this full name
        // yields CLARA for #NOMEDIGITADOR# and the whole text for #NOMECOMPLETODIGITADOR#.
        TUsuarioLogado::NomeCompleto = "CLARA DE SOUZA";
        TUsuarioLogado::CargoZuzAdadi = "Escrevente Autorizada";
        // The copy's fee: act 214 costs 20,00.
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO) VALUES (1, 214, 'CERTIDAO', 'CERTIDAO', 'RECIBO', 20, 'N', 'N', 'A', 'DG')");
    }
    // Undoes SetUp in reverse: the environment and the user first, the base last.
    void TearDown() override
    {
        // Released while the base fixture is still up, since the environment was made from the
        // base's folder.
        m_Ambiente.reset();
        // The user's fields are static and outlive the fixture, so they are emptied here to keep
        // them from reaching later tests in the same process.
        TUsuarioLogado::NomeCompleto.clear();
        TUsuarioLogado::CargoZuzAdadi.clear();
        TTesteDocumentosObito::TearDown();
    }
    // The path ends in a separator: file names are joined to it directly, both here and in the
    // message expected for a missing template.
    QString Modelos() const { return m_Ambiente->Modelos(); }
    // Writes a template with one paragraph per line given. Without lines it gets the full marker
    // list above, which suits a test that wants every marker checked at once; the other tests pass
    // a few short lines.
    void Modelo(const QString& p_Nome, const QStringList& p_Linhas = LINHAS_MODELO) const
    {
        m_Ambiente->Modelo(p_Nome, p_Linhas);
    }
    // The document made for the entry, its file checked against what the
    // opener was handed.
    QString Imprime(int p_Codigo, TObitoCTR::TTipoDocumento p_Tipo, const QString& p_Selo = QString(),
                    bool p_Gratuito = false)
    {
        // Taken before the call, this count is also the index the new document will have in the
        // opener's list. With two files opened so far, the next one is number 2 counting from
        // zero.
        const int antes = m_Ambiente->abridor.arquivos.size();
        // The two names and posts are fixed, so the expected texts can rely on them: ESCREVENTE UM
        // ends up in #ESCREVENTE# and FIRMA DOIS in #ASSINAFIRMA#, each with its post in the
        // matching marker. An empty p_Selo means that no seal is handed in.
        const QString arquivo = TObitoCTR::ImprimeObito(p_Codigo, p_Tipo, p_Gratuito, "ESCREVENTE UM", "Escrevente",
                                                        "FIRMA DOIS", "Substituta", p_Selo);
        // An empty path is how ImprimeObito reports failure. It is passed on unjudged, because
        // some tests expect it; the others assert on the result and show UltimaMensagem.
        if (!arquivo.isEmpty()) {
            // Exactly one more file, so a document opened twice fails too. These checks are EXPECT
            // and not ASSERT because an ASSERT can be used only in a function returning void.
            EXPECT_EQ(m_Ambiente->abridor.arquivos.size(), antes + 1);
            // value() gives an empty string when the index is out of range, so a file that was not
            // opened shows as a mismatch and does not crash the test.
            EXPECT_EQ(m_Ambiente->abridor.arquivos.value(antes), arquivo);
            // The opener gets the working file under TEMP/WORD, not the template itself, which the
            // following prints still need.
            EXPECT_TRUE(arquivo.startsWith(PastaPrograma() + "TEMP/WORD/"));
        }
        return arquivo;
    }
    // Reads the finished document back as plain text. A file that cannot be opened marks the test
    // as failed, but the function still returns what text there is, so the caller's comparisons
    // run as well.
    static QString Texto(const QString& p_Arquivo)
    {
        TDocumentoWord d;
        EXPECT_TRUE(d.Abre(p_Arquivo));
        return d.TextoCorpo();
    }
    // The text of the latest recorded message, or an empty one when nothing was recorded, since
    // last() may not be called on an empty list. It serves both as an expected value and as the
    // explanation printed when a document is not made.
    QString UltimaMensagem() const
    {
        return Gravador().mensagens.isEmpty() ? QString() : Gravador().mensagens.last().texto;
    }
    // A pointer, because the environment can be built only after the base SetUp has run and has to
    // go before the base TearDown does.
    std::unique_ptr<TAmbienteModelos> m_Ambiente;
};

// Pure path building, with no database and no files, hence a plain TEST. Whether the template
// exists plays no part here; the fallback from the free template to the common one is tested
// further down.
TEST(ModeloObito, CaminhoDoModeloPorTipoEGratuidade)
{
    using T = TObitoCTR;
    // The table passes "_GRAT" even to kinds that ignore it. Certificates and their copies take
    // the suffix before .DOT, while the terms, the burial guide and the communication keep one
    // name whether free or not.
    const struct {
        T::TTipoDocumento tipo;
        const char* gratuito;
        const char* modelo;
    } casos[] = {
        {T::tdCertidao, "_GRAT", "CERT_OBITO_GRAT.DOT"},
        {T::tdCertidao, "", "CERT_OBITO.DOT"},
        {T::tdTermo, "_GRAT", "TERMO_OBITO.DOT"},
        {T::tdCertidao2Via, "_GRAT", "CERT_OBITO_2VIA_GRAT.DOT"},
        {T::tdCertidaoInteiroTeor, "_GRAT", "CERT_OBITO_TEOR_INTEIRO_GRAT.DOT"},
        {T::tdCertidaoNatimorto, "_GRAT", "CERT_NATIMORTO_GRAT.DOT"},
        {T::tdCertidao2ViaNatimorto, "", "CERT_NATIMORTO_2VIA.DOT"},
        {T::tdGuiaSepultamento, "_GRAT", "GUIA_SEPULT.DOT"},
        {T::tdTermoNatimorto, "_GRAT", "TERMO_NATIMORTO.DOT"},
        {T::tdComunicacao, "_GRAT", "COMUNICACAO_OBITO.DOT"},
        {T::tdCertidaoInteiroTeorNatimorto, "_GRAT", "CERT_OBITO_TEOR_NATIMORTO_GRAT.DOT"},
    };
    for (const auto& c : casos) {
        // The base folder is tried without and with a closing slash. Both "/base" and "/base/"
        // must give "/base/MODELOS/CERT_OBITO.DOT", with neither a missing nor a doubled
        // separator.
        EXPECT_EQ(T::RetornaModeloObito(c.tipo, "/base", c.gratuito), QString("/base/MODELOS/") + c.modelo) << c.modelo;
        EXPECT_EQ(T::RetornaModeloObito(c.tipo, "/base/", c.gratuito), QString("/base/MODELOS/") + c.modelo) << c.modelo;
    }
}

// Checks the word that follows the age, as chosen from the age text and the unit letter.
TEST(UnidadeVida, PalavraDaUnidadePelaIdade)
{
    // The plural starts at 2. Zero, an empty text and a text that is no number all take the
    // singular, and blanks around the number do not count, so " 1 " with M gives Mês. An unknown
    // or empty unit gives an empty word whatever the age.
    const struct {
        const char* idade;
        const char* unidade;
        const char* texto;
    } casos[] = {
        {"0", "A", "Ano"},     {"1", "A", "Ano"},     {"45", "A", "Anos"},   {" 1 ", "M", "Mês"},
        {"3", "M", "Meses"},   {"1", "D", "Dia"},     {"10", "D", "Dias"},   {"1", "H", "Hora"},
        {"5", "H", "Horas"},   {"1", "I", "Minuto"},  {"30", "I", "Minutos"}, {"", "A", "Ano"},
        {"abc", "D", "Dia"},   {"2", "X", ""},        {"2", "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TObitoCTR::DescricaoUnidadeVida(c.idade, c.unidade), QString::fromUtf8(c.texto))
            << c.idade << " " << c.unidade;
}

// The widest case: nearly every document column is filled, so that each marker has a value to
// print and all three registration tables appear.
TEST_F(DocumentosObito, SegundaViaCompletaComTabelasEQRCode)
{
    // The common template alone is written although the document is asked for as free. With no
    // _GRAT file present, the program has to fall back to this one.
    Modelo("CERT_OBITO_2VIA.DOT");
    // The second argument is a list of SQL assignments laid over the entry's default columns, so
    // quotes and dates are written as the database expects them. What is not named here, such as
    // the name, the RG and the CPF, comes from the defaults.
    const int codigo = Entrada(
        "N",
        "MATRICULA = '06310701552026400007021000030199', CNH = '01234567890', CNH_UF = 'MS', "
        "CNH_EXPEDICAO = '2022-07-08', CNH_VALIDADE = '2032-07-08', PIS_PASEP = '12345678901', "
        "PIS_NIT_EXPEDICAO = '2020-03-04', PASSAPORTE = 'FX123456', PASSAPORTE_EXPEDICAO = '2021-05-06', "
        "CARTAO_SUS = '898001160660001', TITULOELEITORAL = '123456789012', TITULOELEIT_ZONA = '035', "
        "TITULOELEIT_SECAO = '0123', CODCIDADE_7 = 14, GRUPO_SANG = 'AB-', BENEF_APOSENT = 'A', "
        "NB_INSS = '1112223334', NB_INSS3 = '5556667778', CTPS_NUMERO = '7654321', CTPS_SERIE = '00123', "
        "CTPS_UF = 'MS', TIPOCERTIDAO = 'C', CERTIDAOLIVRO = 'B-12', CERTIDAOFOLHA = '34', CERTIDAOTERMO = '5678', "
        "CODCARTORIO = 7, ERARESERVISTA = 'S', DECL_CNH = '99887766554', DECL_CNH_UF = 'MS', "
        "DECL_CTPS_NUMERO = '1234', DECL_CTPS_SERIE = '001', DECL_CTPS_UF = 'MS', DECL_CTPS_EMISSAO = '2000-02-03', "
        "CRMMEDICO = '1234', NOMEMEDICO2 = 'DRA. ANA LIMA', CRMMEDICO2 = '5678', TESTEMUNHA2 = 'ROSA LIMA', "
        "RGTESTEMUNHA2 = '5555', PROFISSAOTEST2 = 'COSTUREIRA', CODCIDADE_6 = 11, CODCIDADE_3 = 14, CODCIDADE_5 = 10, "
        "OBSERVACAO = 'Obs & <nota>', ASSINAAROGO = 'JOSÉ ROGADO', DECL_OBITO = '123456789'");
    // The date and text given here return in the #AVERBAÇÃO# line as "Nº 1 - Averbo a retificação.
    // Campo Grande/MS, 15/12/2026.", with the place added by the program.
    Averbacao(codigo, 1, "2026-12-15", "S", "Averbo a retificação.");
    // This kind prints the seal handed in, so the same code must appear in the seal marker, in the
    // bare number and in the QR code. Being free, it shows "Gratuito" and no amount.
    const QString arquivo = Imprime(codigo, TObitoCTR::tdCertidao2Via, "ABC12345-123-XYZ", true);
    ASSERT_FALSE(arquivo.isEmpty()) << UltimaMensagem().toStdString();
    const QString texto = Texto(arquivo);
    // Shared by three expected lines, because the certificate's description is printed by its own
    // marker and by both document lists. The two blanks after "Casamento" are part of the printed
    // text and must stay.
    const QString certidao = "Certidão de Casamento  do CARTÓRIO DO 2º OFÍCIO - CORUMBÁ/MS, Livro B-12, Fls. 34, "
                             "Termo 5678";
    // One expected text per paragraph, or part of one. The registration number is cut into groups
    // of 6, 2, 2, 4, 1, 5, 3, 7 and 2 digits: 06310701552026400007021000030199 prints as 063107 01
    // 55 2026 4 00007 021 0000301 99. The "Obs & <nota>" line shows that characters special to XML
    // come out unchanged. The dates of death and of registration are computed, so the test does
    // not depend on the day it runs.
    const QStringList esperados = {
        "Livro 007 (Sete) Folha 021 Termo 301 Matrícula 063107 01 55 2026 4 00007 021 0000301 99",
        "JOSÉ D'ÁVILA, nascido em 02/04/1950, MASCULINO, Parda, PEDREIRO",
        "Faleceu em " + Ontem() + " às 14:35 (14h35) em HOSPITAL REGIONAL, AV. MATO GROSSO, 500, CENTRO, CAMPO GRANDE/MS "
        "(MATO GROSSO DO SUL)",
        "Natural de SANTA BÁRBARA D'OESTE/SP (SÃO PAULO), residente em RUA DAS FLORES, 120, CASA 2, CENTRO, "
        "CAMPO GRANDE/MS (MATO GROSSO DO SUL), BRASILEIRA",
        "Idade 74 Anos (Setenta e Quatro), CASADO COM MARIA DA SILVA. Deixou cônjuge MARIA DA SILVA",
        "Pai JOÃO D'ÁVILA, LAVRADOR, natural de Dourados/MS (MATO GROSSO DO SUL), reside em SÃO PAULO/SP (SÃO PAULO)",
        "Mãe ROSA D'ÁVILA, DO LAR[], reside em CAMPO GRANDE/MS (MATO GROSSO DO SUL)",
        "Declarante MARIA DA SILVA, brasileira, casada, portador(a) do CPF/MF Nº 529.982.247-25,  da CNH nº "
        "99887766554-DETRAN/MS,  da C.I. RG nº 1234567 SSP/MS expedida em 05/01/1990,  da CTPS nº 1234 Série 001/MS "
        "expedida em 03/02/2000, residente na Rua das Flores, 120",
        "Testemunhas e a(s) testemunha(s) PAULO, 998877, MOTORISTA, Rua A, 1 e ROSA LIMA, 5555, COSTUREIRA, ",
        "Médicos: DR. CARLOS PEREIRA, CRM 1234 e DRA. ANA LIMA, CRM 5678 (DR. CARLOS PEREIRA 1234 / DRA. ANA LIMA 5678)",
        "Causa: INFARTO AGUDO DO MIOCÁRDIO",
        "Sepultado em SANTO AMARO, DOURADOS/MS. DO 123456789",
        "Obs: Obs & <nota>",
        "Averbação(ões): \nNº 1 - Averbo a retificação. Campo Grande/MS, 15/12/2026.",
        "Docs: Era portador da identidade nº 445566-SSP/MS SSP/MS. Era portador do CPF/MF nº 529.982.247-25. Era "
        "inscrito no PIS/PASEP nº 12345678901. Era aposentado pelo INSS nº 1112223334. Era aposentado pelo INSS nº "
        "5556667778. Era portador da CTPS nº 7654321 série 00123/MS. Era portador do Título de Eleitor nº "
        "123456789012 da 035ª zona seção 0123.",
        "RG 445566-SSP/MS CPF 529.982.247-25 Doc RG nº 445566-SSP/MS",
        certidao + ". (CORUMBÁ/MS)",
        " Era aposentado pelo INSS nº 1112223334, 5556667778, portador da CTPS nº 7654321 série 00123/MS, portador da " +
            certidao,
        "Era portador do(s) seguinte(s) documento(s): RG nº 445566-SSP/MS expedida em 01/03/1970, CNH nº 01234567890/MS "
        "expedida em 08/07/2022, Passaporte nº FX123456 expedido em 06/05/2021, CPF/MF nº 529.982.247-25, PIS/PASEP nº "
        "12345678901, INSS nº 1112223334, INSS nº 5556667778, CTPS nº 7654321 série 00123/MS, Título de Eleitor nº "
        "123456789012 da 035ª zona - seção 0123, " + certidao,
        "Deixou bens. Deixou bens. Era reservista. Não deixou testamento. Não deixou testamento. Era eleitor por São "
        "Paulo/SP. Era eleitor por São Paulo/SP. [Sim]",
        "O falecido deixou filho(s): ANA E PEDRO",
        "a rogo pelo declarante: \nJOSÉ ROGADO",
        "[*As anotações de cadastro acima não dispensam a parte interessada da apresentação do documento original, "
        "quando exigido pelo órgão solicitante ou quando necessário para identificação de seu portador.]",
        "Grupo Sanguíneo: AB- Cartão Nacional de Saúde: 898001160660001 Passaporte Nº FX123456, expedido em 06/05/2021",
        "Lavrado em " + QDate::currentDate().toString("dd/MM/yyyy") + ". CARTÓRIO DO 1º OFÍCIO, Campo Grande-MS, Rua da "
        "Paz, 100, Centro - CEP: 79002-000, fone 93321-4567, cartorio@exemplo.test",
        "JOÃO SUBSTITUTO (Substituto) - MARIA TITULAR (Oficiala) - ESCREVENTE UM (Escrevente) - FIRMA DOIS (Substituta)",
        "Digitado por CLARA DE SOUZA (CLARA, Escrevente Autorizada)",
        "Selo Digital: ABC12345-123-XYZ [ABC12345-123-XYZ] Emolumentos: Gratuito.",
    };
    // Looks for each text anywhere in the body, so the order of the paragraphs is not checked. On
    // failure the whole body is printed, which shows what the marker really became.
    for (const QString& e : esperados)
        EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n---\n" << texto.toStdString();
    // No marker may be left over, the picture and table markers included. This works only while no
    // value in the entry contains a # of its own.
    EXPECT_FALSE(texto.contains('#')) << texto.toStdString();

    const auto tabelas = LeituraArquivos::Tabelas(arquivo);
    // An ASSERT, because the checks below index the three tables and would read past the end of a
    // shorter list.
    ASSERT_EQ(tabelas.size(), 3u);
    // Identity documents, one row for each that the entry has. A column that does not apply to a
    // document is filled with XXXXXXXX, while the passport, whose validity is not given in the
    // entry, reads "Não Consta". The CPF has no row.
    EXPECT_EQ(tabelas[0].linhas,
              (std::vector<QStringList>{
                  {"*TIPO DOCUMENTO", "*NÚMERO", "*DATA EXPEDIÇÃO", "*ÓRGÃO EXPEDIDOR", "*DATA DE VALIDADE"},
                  {"CNH", "01234567890", "08/07/2022", "DETRAN/MS", "08/07/2032"},
                  {"RG", "445566", "01/03/1970", "SSP/MS", "XXXXXXXX"},
                  {"PIS/NIS", "12345678901", "04/03/2020", "C.E.F.", "XXXXXXXX"},
                  {"Passaporte", "FX123456", "06/05/2021", "POLÍCIA FEDERAL", "Não Consta"},
                  {"Cartão Nacional de Saúde", "898001160660001", "XXXXXXXX", "MIN. DA SAÚDE", "XXXXXXXX"}}));
    // The voter card has its own table. Zone 035 and section 0123 share one cell, and the
    // municipality and state come from the city code 14 in CODCIDADE_7, not from a text column.
    EXPECT_EQ(tabelas[1].linhas,
              (std::vector<QStringList>{{"*TIPO DOCUMENTO", "*NÚMERO", "*ZONA/SEÇÃO", "*MUNICÍPIO", "*UF"},
                                        {"Título de Eleitor", "123456789012", "035 / 0123", "SÃO PAULO", "SP"}}));
    // The blood group stands alone in a third table, whose single row is read as five cells with
    // the last three empty.
    EXPECT_EQ(tabelas[2].linhas, (std::vector<QStringList>{{"Grupo Sanguíneo", "AB-", "", "", ""}}));
    // The QR code is read back from the picture in the document, which proves that it can be
    // scanned and not merely that a picture was put in.
    EXPECT_EQ(LeituraArquivos::QRCodes(arquivo, TTesteComBanco::Pasta()), QStringList({ENDERECO + "ABC12345-123-XYZ"}));
}

// The feminine wording, the gestation period in place of the age, and the rule for which seal is
// printed.
TEST_F(DocumentosObito, CertidaoDeNatimortaComOSeloDoProprioRegistro)
{
    // A short template with the markers that change with sex or stillbirth. It uses #QRCODE1#,
    // where the test above uses #QRCODE2#; both have to become a readable code.
    Modelo("CERT_NATIMORTO.DOT",
           {"#IDADE# #UNIDADEVIDA#", "nascid#GÊNERO# #SEXO#", "#DEIXOUFILHOS#", "#ELEITOR#|#ELEITOR_IG#|#ELEITOR_SN#",
            "Docs:#CPF##PISPASEP##NBINSS##NBINSS2#", "#DOCUMENTOS#", "#TABELA#", "[#MSG_TABELA#]",
            "#SELO# #EMOLUMENTOS#", "#QRCODE1#"});
    // For a stillbirth the age text comes from PERIODOGESTACAO, where '3' prints as 28 to 31
    // weeks. BENEF_APOSENT 'B' gives "beneficiária", where the 'A' of the previous test gave
    // "aposentado".
    const int codigo = Entrada("S", "SEXO = 'F', PERIODOGESTACAO = '3', DEIXOUFILHOS = 'N', ERAELEITOR = 'N', "
                                    "PIS_PASEP = '12345678901', BENEF_APOSENT = 'B', NB_INSS2 = '999'",
                               "NATIMORTA DE ROSA");
    // The seal registered for the entry itself, which both the seal text and the QR code must
    // show.
    SeloDoRegistro(codigo, 41, "OWN123456789");
    // The seal handed in is another act's: this kind prints the entry's own.
    const QString arquivo = Imprime(codigo, TObitoCTR::tdCertidaoNatimorto, "OUTRO1234567", true);
    ASSERT_FALSE(arquivo.isEmpty()) << UltimaMensagem().toStdString();
    const QString texto = Texto(arquivo);
    // Participles and nouns follow the sex F, as in "nascida", "portadora" and "eleitora", but
    // #SEXO# keeps the fixed word FEMININO. The same "N" for voter gives a sentence in two markers
    // and a bare "Não" in the third.
    const QStringList esperados = {
        "28 a 31 semanas de vida intrauterina",
        "nascida FEMININO",
        "A falecida não deixou filho(s). ",
        "Não era eleitora. |Não era eleitora. |Não",
        "Docs: Era portadora do CPF/MF nº 529.982.247-25. Era inscrita no PIS/PASEP nº 12345678901. Era beneficiária "
        "pelo INSS nº 999.",
        " Era beneficiária pelo INSS nº 999",
        // A document table without voter card or blood group: no notice.
        "[]",
        "Selo Digital: OWN123456789 Emolumentos: Gratuito.",
    };
    for (const QString& e : esperados)
        EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n---\n" << texto.toStdString();
    // The other act's seal may not turn up anywhere in the text, not just be missing from the seal
    // line.
    EXPECT_FALSE(texto.contains("OUTRO"));
    const auto tabelas = LeituraArquivos::Tabelas(arquivo);
    // With neither voter card nor blood group, those two tables are left out altogether and do not
    // appear empty.
    ASSERT_EQ(tabelas.size(), 1u);
    EXPECT_EQ(tabelas[0].linhas.size(), 3u);  // header, RG and PIS/NIS
    EXPECT_EQ(LeituraArquivos::QRCodes(arquivo, TTesteComBanco::Pasta()), QStringList({ENDERECO + "OWN123456789"}));
}

// Every kind for a death and a stillbirth: its template, the seal it prints
// (the entry's own for the term, the first certificates, the burial guide and
// the communication; the one handed in for the copies) and its fee text.
TEST_F(DocumentosObito, CadaTipoComSeuModeloSeloEEmolumentos)
{
    using T = TObitoCTR;
    // Three entries: a death and a stillbirth with different seals, so a mix-up between them would
    // show, and a death with no seal registered.
    const int obito = Entrada("N");
    SeloDoRegistro(obito, 51, "PROPRIO00001");
    const int natimorto = Entrada("S", QString(), "NATIMORTO DE ROSA");
    SeloDoRegistro(natimorto, 52, "PROPRIO00002");
    const int semSelo = Entrada("N", QString(), "SEM SELO");
    // Act 214 costs 20,00 in the fee row of SetUp, and 10% of it is 2,00, shown as a separate
    // amount.
    const QString taxa = "Emolumentos: R$ 20,00 + FUNJECC 10%: R$ 2,00";
    const QString isento = "Emolumentos: Isento.", gratuito = "Emolumentos: Gratuito.";
    // What each kind should print. proprio says whether the seal is the entry's own or the one
    // handed in, and pago holds the fee text expected when the document is not asked for as free.
    const struct {
        T::TTipoDocumento tipo;
        const char* modelo;
        bool proprio;
        QString pago;  // the fee text when not free
    } casos[] = {
        {T::tdCertidao, "CERT_OBITO.DOT", true, isento},
        {T::tdTermo, "TERMO_OBITO.DOT", true, isento},
        {T::tdCertidao2Via, "CERT_OBITO_2VIA.DOT", false, taxa},
        {T::tdCertidaoInteiroTeor, "CERT_OBITO_TEOR_INTEIRO.DOT", false, taxa},
        {T::tdCertidaoNatimorto, "CERT_NATIMORTO.DOT", true, taxa},
        {T::tdCertidao2ViaNatimorto, "CERT_NATIMORTO_2VIA.DOT", false, taxa},
        {T::tdGuiaSepultamento, "GUIA_SEPULT.DOT", true, taxa},
        {T::tdTermoNatimorto, "TERMO_NATIMORTO.DOT", true, taxa},
        {T::tdComunicacao, "COMUNICACAO_OBITO.DOT", true, taxa},
        {T::tdCertidaoInteiroTeorNatimorto, "CERT_OBITO_TEOR_NATIMORTO.DOT", false, taxa},
    };
    // Each template opens with its own file name, so the text of the document proves which
    // template was used. No _GRAT template is written, so the free prints use these files too.
    for (const auto& c : casos)
        Modelo(c.modelo, {QString(c.modelo) + ":#NOME#|#NUMERO_SELO#|#EMOLUMENTOS#"});
    for (const auto& c : casos) {
        // Each kind is printed for both entries, since the kind alone decides template, seal and
        // fee: a stillbirth printed as a death certificate still takes CERT_OBITO.DOT. That makes
        // 10 kinds by 2 entries by 2 fee choices, 40 documents.
        for (const int codigo : {obito, natimorto}) {
            SCOPED_TRACE(std::string(c.modelo) + (codigo == obito ? " óbito" : " natimorto"));
            const QString nome = codigo == obito ? "JOSÉ D'ÁVILA" : "NATIMORTO DE ROSA";
            const QString selo = c.proprio ? (codigo == obito ? "PROPRIO00001" : "PROPRIO00002") : "COPIA0000001";
            for (const bool livre : {false, true}) {
                const QString arquivo = Imprime(codigo, c.tipo, "COPIA0000001", livre);
                ASSERT_FALSE(arquivo.isEmpty()) << UltimaMensagem().toStdString();
                // The exemption wins over the free choice: the first certificate and the term of a
                // death read "Isento" either way. The other kinds read "Gratuito" when free and
                // show the amount when paid.
                const QString emolumentos = c.pago == isento ? isento : livre ? gratuito : c.pago;
                const QString texto = Texto(arquivo);
                EXPECT_TRUE(texto.startsWith(QString(c.modelo) + ":" + nome + "|" + selo + "|" + emolumentos))
                    << texto.toStdString();
            }
        }
        // An entry without a registration seal prints none in its own kinds.
        const QString texto = Texto(Imprime(semSelo, c.tipo, "COPIA0000001", true));
        // Without a seal of its own the marker stays in the text as written. The seal handed in
        // must not take its place, as it belongs to another act; the copies print it as usual.
        EXPECT_TRUE(texto.startsWith(QString(c.modelo) + ":SEM SELO|" + (c.proprio ? "#NUMERO_SELO#" : "COPIA0000001")))
            << texto.toStdString();
    }
}

// Which template file wins when a free one, a locality's own or only the common one exists, and
// what happens when there is none.
TEST_F(DocumentosObito, ModelosGratuitosDaLocalidadeEQueFaltam)
{
    using T = TObitoCTR;
    // The two copies differ in text, so the choice between free and paid can be read from the
    // result. The full-content certificate further down has no free version on purpose, to force
    // the fallback.
    Modelo("CERT_OBITO_2VIA.DOT", {"SEGUNDA VIA COMUM"});
    Modelo("CERT_OBITO_2VIA_GRAT.DOT", {"SEGUNDA VIA GRATUITA"});
    Modelo("cert_obito.dot", {"CERTIDÃO COMUM"});  // found whatever its letter case
    // The locality's code goes before the extension, so this file serves entries of locality 3 and
    // no others.
    Modelo("CERT_OBITO_3.DOT", {"CERTIDÃO DA LOCALIDADE 3"});
    Modelo("CERT_OBITO_TEOR_INTEIRO.DOT", {"INTEIRO TEOR COMUM"});
    const int sede = Entrada("N");
    // The same default entry with the locality changed, so a different template can come only from
    // CODLOCALIDADE.
    const int localidade3 = Entrada("N", "CODLOCALIDADE = 3");
    // Each row pairs an entry, a kind and the free choice with the text of the template that
    // should win. The free certificate of locality 3 takes that locality's file, as no _GRAT one
    // exists for the kind.
    const struct {
        const char* caso;
        int codigo;
        T::TTipoDocumento tipo;
        bool gratuito;
        const char* texto;
    } casos[] = {
        {"gratuita com modelo _GRAT", sede, T::tdCertidao2Via, true, "SEGUNDA VIA GRATUITA"},
        {"paga no modelo comum", sede, T::tdCertidao2Via, false, "SEGUNDA VIA COMUM"},
        {"gratuita sem _GRAT cai no comum", sede, T::tdCertidaoInteiroTeor, true, "INTEIRO TEOR COMUM"},
        {"localidade 3 com modelo próprio", localidade3, T::tdCertidao, true, "CERTIDÃO DA LOCALIDADE 3"},
        {"localidade 3 sem modelo próprio", localidade3, T::tdCertidaoInteiroTeor, false, "INTEIRO TEOR COMUM"},
        {"sede nunca toma o da localidade", sede, T::tdCertidao, false, "CERTIDÃO COMUM"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString arquivo = Imprime(c.codigo, c.tipo, QString(), c.gratuito);
        ASSERT_FALSE(arquivo.isEmpty()) << UltimaMensagem().toStdString();
        // The whole body is compared, not a part of it, because each of these templates is a
        // single paragraph without markers.
        EXPECT_EQ(Texto(arquivo), QString::fromUtf8(c.texto));
    }

    // A missing template: its message, nothing opened.
    const int abertos = m_Ambiente->abridor.arquivos.size();
    // Clears what earlier prints may have recorded, so that the count below covers this call
    // alone.
    Gravador().Limpa();
    EXPECT_TRUE(Imprime(sede, T::tdGuiaSepultamento).isEmpty());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    // The message names the full path that was looked for, on a second line after a carriage
    // return and line feed.
    EXPECT_EQ(UltimaMensagem(), "Arquivo não localizado.\r\n" + Modelos() + "GUIA_SEPULT.DOT");
    // A code without entry prints nothing.
    Gravador().Limpa();
    // CERT_OBITO exists here, in lower case, so the failure comes from the missing entry and not
    // from the template.
    EXPECT_TRUE(Imprime(sede + 1000, T::tdCertidao).isEmpty());
    EXPECT_EQ(UltimaMensagem(), "Registro de óbito não localizado.");
    // Compared with the count taken before both failures. Imprime checks the opener only when it
    // gets a path, so a file opened in spite of an empty result would go unnoticed without this.
    EXPECT_EQ(m_Ambiente->abridor.arquivos.size(), abertos);
}

// The markers whose texts change with the entry, one change at a time.
TEST_F(DocumentosObito, CasosDosMarcadores)
{
    // Each paragraph starts with its own letter, so an expected text such as "T:[][][]" can match
    // only its own line. The square brackets make an empty marker visible, which a search in plain
    // text could not show otherwise.
    const QStringList linhas = {
        "L:#LOCALÓBITO#",       "I:#IDADE# #UNIDADEVIDA#",     "E:#ESTADOCIVIL#[#JUNÇÃOCÔNJUGE#][#DEIXOUCONJUGE#]",
        "S:#SELO#",             "D:[#NOMEDIGITADOR#]",         "G:nascid#GÊNERO#",
        "F:#DEIXOUFILHOS#",     "T:[#TEMTESTEMUNHA#][#TESTEMUNHA1#][#EOUTRATESTEMUNHA#]",
        "M:[#MÉDICOS_CRM#]",    "P:[#DADOSDECLARANTE#]",       "X:#DOCUMENTO#|#CPF_FALECIDO#|[#DOCUMENTOS#]",
        "B:#DEIXOUBENS#|#DEIXOUBENS_IG#|#DEIXOUTESTAMENTO_IG#|#ELEITOR_IG#|#ELEITOR_SN#",
        "H:[#HORAÓBITO#][#DATAÓBITO#]",                       "R:#TABELA#", "Q:[#MSG_TABELA#]",
        "N:[#NOMEPAI#][#CIDADERES#][#UFRES#][#PROFISSÃOPAI#][#CIDADENASCPAI#][#CIDADERESMÃE#]",
        "U:#UFÓBITOEXTENSO#|#UFNASCEXTENSO#|#UFRESEXTENSO#|#UFNASCPAIEXTENSO#|#UFRESPAIEXTENSO#|#UFNASCMÃEEXTENSO#|"
        "#UFRESMÃEEXTENSO#",
        "C:[#CERTIDÃOIDENTIFICAÇÃO#]",
    };
    Modelo("CERT_OBITO_2VIA.DOT", linhas);
    // Each case changes a few columns of the default entry and names the paragraphs that should
    // react. A missing value has no single rule: it may print as nothing, as "Não consta", as a
    // filler such as ===============, or leave the marker in place, as the seal does.
    const struct {
        const char* caso;
        // "S" makes the entry a stillbirth, whose #IDADE# line is built from the gestation period
        // and not from age and unit.
        const char* natimorto;
        // SQL assignments over the default columns; empty keeps the defaults. An age that is not a
        // plain number, such as 05:30 with unit H, takes the singular "Hora". A NULL age prints
        // one blank, which with the blank in the template makes the two expected before "Ano".
        QString colunas;
        // The length of the code chooses the label: 11 characters give "Selo de Autenticidade" and
        // 12 give "Selo Digital". An empty seal leaves #SELO# in the text.
        QString selo;
        // Only the paragraphs the change touches are listed; the rest of the document is not
        // checked in that case. Look-alike markers may differ: with DEIXOUBENS 'I', #DEIXOUBENS#
        // is empty while #DEIXOUBENS_IG# prints the sentence.
        QStringList contem;
    } casos[] = {
        {"lugar sem estabelecimento, em domicílio", "N",
         "ESTABELECIMENTO_OBITO = NULL, LOCALFALECIMENTO = '3', COMPLLOCAL_OBITO = 'FUNDOS', NUMPREDIOOBITO = NULL",
         "", {"L:em domicílio: AV. MATO GROSSO, FUNDOS, CENTRO"}},
        {"estabelecimento guarda as partes vazias", "N", "NUMPREDIOOBITO = NULL, BAIRROOBITO = NULL", "",
         {"L:HOSPITAL REGIONAL, AV. MATO GROSSO, , "}},
        {"idade de 1 mês", "N", "IDADE = '1', UDVIDA = 'M'", "", {"I:1 Mês"}},
        {"idade de 3 meses", "N", "IDADE = '3', UDVIDA = 'M'", "", {"I:3 Meses"}},
        {"idade em horas", "N", "IDADE = '05:30', UDVIDA = 'H'", "", {"I:05:30 Hora"}},
        {"sem idade: um branco", "N", "IDADE = NULL", "", {"I:  Ano"}},
        {"natimorto de tempo ignorado", "S", "PERIODOGESTACAO = '9'", "", {"I:tempo ignorado de vida intrauterina"}},
        {"viúva: DE e sem frase do cônjuge", "N", "SEXO = 'F', ESTADOCIVILFALECIDO = '3'", "",
         {"E:VIÚVA[ DE ][]", "G:nascida", "F:A falecida deixou filho(s): ANA E PEDRO"}},
        {"união estável", "N", "ESTADOCIVILFALECIDO = '5'", "", {"E:UNIÃO ESTÁVEL[ COM ][]"}},
        {"casado sem cônjuge: sem junção", "N", "CONJUGE = NULL", "", {"E:CASADO[][Deixou cônjuge ]"}},
        {"solteiro: sem junção", "N", "ESTADOCIVILFALECIDO = '1'", "", {"E:SOLTEIRO[][]"}},
        {"selo de 11 caracteres", "N", "", "ABC12345123", {"S:Selo de Autenticidade: ABC12345123"}},
        {"selo de 12 caracteres", "N", "", "ABC123451234", {"S:Selo Digital: ABC123451234"}},
        {"sem selo", "N", "", "", {"S:#SELO#"}},
        {"filhos ignorados", "N", "DEIXOUFILHOS = 'I'", "", {"F:Ignora-se se deixou filho(s). "}},
        {"sem testemunhas", "N", "TESTEMUNHA1 = NULL", "", {"T:[][][]"}},
        {"sem médico", "N", "NOMEMEDICO = ''", "", {"M:[]"}},
        {"médico sem CRM", "N", "CRMMEDICO = NULL", "", {"M:[DR. CARLOS PEREIRA]"}},
        {"declarante sem qualificação nem documentos", "N",
         "QUALIFICACAODECLARANTE = NULL, DECL_CPF = NULL, DECL_RG_NUMERO = NULL", "", {"P:[]"}},
        {"declarante só com RG", "N", "DECL_CPF = NULL, QUALIFICACAODECLARANTE = NULL", "",
         {"P:[ portador(a) da C.I. RG nº 1234567 SSP/MS expedida em 05/01/1990, ]"}},
        {"sem RG: a CNH é o documento", "N", "RG_NUMERO = NULL, CNH = '111', CNH_UF = NULL, CPF = NULL", "",
         {"X:CNH nº 111|Não consta|[]"}},
        {"só a certidão apresentada", "N",
         "RG_NUMERO = NULL, TIPOCERTIDAO = 'N', CERTIDAOLIVRO = 'A-1', CERTIDAOFOLHA = '2', CERTIDAOTERMO = '3'", "",
         {"X:CN L-A-1 Fls 2 T 3|529.982.247-25|[Era portador da Certidão de Nascimento , Livro A-1, Fls. 2, Termo 3]",
          "C:[Certidão de Nascimento , Livro A-1, Fls. 2, Termo 3. ]"}},
        {"RNE e CTPS no texto da certidão", "N",
         "RG_NUMERO = NULL, RNE = 'V123', RNE_VALIDADE = '2030-01-02', CTPS_NUMERO = '55', CTPS_SERIE = '1'", "",
         {"X:RNE nº V123|529.982.247-25|[ Era portador da RNE nº V123 válida até 02/01/2030, portador da CTPS nº 55 "
          "série 1]"}},
        {"sem documento algum", "N", "RG_NUMERO = NULL, CPF = NULL", "", {"X:Não consta|Não consta|[]"}},
        {"não e ignorado", "N", "DEIXOUBENS = 'N', DEIXOUTESTAMENTO = 'I', ERAELEITOR = 'I'", "",
         {"B:Não deixou bens. |Não deixou bens. |Ignora-se se deixou testamento. |Ignora-se se era eleitor. |Ignorado"}},
        {"bens ignorados só na companheira", "N", "DEIXOUBENS = 'I'", "", {"B:|Ignora-se se deixou bens. |"}},
        {"sem data nem hora do óbito", "N", "DATAOBITO = NULL, HORAOBITO = NULL", "", {"H:[][]"}},
        {"sem documento, título nem sangue", "N", "RG_NUMERO = NULL", "", {"R:Sem informações.", "Q:[]"}},
        {"só o título: sem tabela de documentos", "N", "RG_NUMERO = NULL, TITULOELEITORAL = '123', CODCIDADE_7 = 13",
         "", {"Q:[*As anotações de cadastro"}},
        {"nomes e endereços vazios com enchimento", "N",
         "NOMEPAI = '', CODCIDADE = NULL, PROFISSAOPAI = NULL, CODCIDADE_6 = NULL, CODCIDADE_5 = NULL", "",
         {"N:[===============][--------][-][******][][]"}},
        {"estados por extenso de todos os lugares", "N", "CODCIDADE_6 = 11, CODCIDADE_3 = 14, CODCIDADE_4 = 13, "
                                                         "CODCIDADE_5 = 14", "",
         {"U:MATO GROSSO DO SUL|SÃO PAULO|MATO GROSSO DO SUL|MATO GROSSO DO SUL|SÃO PAULO|MATO GROSSO DO SUL|SÃO PAULO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new entry for every case, so the columns changed by one do not carry over into the
        // next.
        const int codigo = Entrada(c.natimorto, c.colunas);
        // A copy kind, so the seal of the case is the one printed, and the entries need no
        // registered seal.
        const QString arquivo = Imprime(codigo, TObitoCTR::tdCertidao2Via, c.selo);
        ASSERT_FALSE(arquivo.isEmpty()) << UltimaMensagem().toStdString();
        const QString texto = Texto(arquivo);
        for (const QString& t : c.contem)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n---\n" << texto.toStdString();
    }
    // A user whose full name has no blank: no short name.
    TUsuarioLogado::NomeCompleto = "CLARA";
    // The short name is the part before the first blank; a name without a blank gives an empty
    // one, not the whole name.
    EXPECT_TRUE(Texto(Imprime(Entrada("N"), TObitoCTR::tdCertidao2Via)).contains("D:[]"));
}

// The log of one print that works and one that stops at a missing template.
TEST_F(DocumentosObito, LinhasDoLogDaImpressao)
{
    Modelo("CERT_OBITO.DOT", {"#NOME#"});
    const int codigo = Entrada("N");
    // Logging is switched on just around the two prints, so that the entry's creation is not
    // logged and later tests find it off again.
    TInfoConexao::LogAtivo = "S";
    ASSERT_FALSE(Imprime(codigo, TObitoCTR::tdCertidao).isEmpty());
    // No template was written for the term, so this call gives the last two expected lines and
    // ends before any data is loaded.
    EXPECT_TRUE(Imprime(codigo, TObitoCTR::tdTermo).isEmpty());
    TInfoConexao::LogAtivo = "N";
    const QString log = LeituraArquivos::LogDoPrograma();
    const QString modelo = Modelos() + "CERT_OBITO.DOT", termo = Modelos() + "TERMO_OBITO.DOT";
    // Copied letter by letter from what the program writes: there is no blank between "localizado"
    // and the path, and the failure line has one before its colon. The first five lines belong to
    // the certificate.
    const QStringList linhas = {
        "Impressão Óbito: Testar se o modelo existe " + modelo,
        "Impressão Óbito: Modelo localizado" + modelo,
        "Impressão Óbito: Carregando dados " + QString::number(codigo),
        "Impressão Óbito: Impressora definida.",
        "Impressão Óbito: Fim da impressão",
        "Impressão Óbito: Testar se o modelo existe " + termo,
        "Impressão Óbito : Modelo não localizado " + termo,
    };
    LeituraArquivos::LinhasEmOrdem(log, linhas);
}

// Takes one document through a real conversion, which shows that LibreOffice can open the file and
// that the filled texts reach the page. It needs LibreOffice and pdftotext on the machine.
TEST_F(DocumentosObito, GuiaEmPdfPeloLibreOffice)
{
    Modelo("GUIA_SEPULT.DOT", {"GUIA DE SEPULTAMENTO", "#NOME#, falecid#GÊNERO# em #DATAÓBITO#", "#CEMITÉRIO#",
                               "#SELO#", "#CAUSAMORTE#", "#QRCODE1#"});
    const int codigo = Entrada("N");
    // Eleven characters, so the guide must label it "Selo de Autenticidade". The guide prints the
    // entry's own seal, and the "OUTRO" handed in below has to be ignored.
    SeloDoRegistro(codigo, 61, "ABC12345123");
    const QString arquivo = Imprime(codigo, TObitoCTR::tdGuiaSepultamento, "OUTRO");
    ASSERT_FALSE(arquivo.isEmpty());
    const QString pdf = TTesteComBanco::Pasta() + "guia.pdf";
    QString erro;
    // An ASSERT, since the text extraction below has nothing to read without the PDF; the
    // converter's error text is shown on failure.
    ASSERT_TRUE(ConverteComLibreOffice(arquivo, "pdf", pdf, &erro)) << erro.toStdString();
    // The dash sends the extracted text to standard output, where it is collected, and not to a
    // file.
    const QString texto = DocxTeste::Executa("pdftotext", {pdf, "-"});
    // The plain literals are wrapped in QString because the elements of a braced list must share
    // one type, and the one joined with Ontem() is already a QString.
    for (const QString& valor : {QString("GUIA DE SEPULTAMENTO"), "JOSÉ D'ÁVILA, falecido em " + Ontem(),
                                 QString("SANTO AMARO"), QString("Selo de Autenticidade: ABC12345123"),
                                 QString("INFARTO AGUDO DO MIOCÁRDIO")})
        EXPECT_TRUE(texto.contains(valor)) << valor.toStdString() << "\n---\n" << texto.toStdString();
    // The QR code marker stands in this template too, so this also shows that it was replaced and
    // not printed as text.
    EXPECT_FALSE(texto.contains('#'));
    EXPECT_FALSE(texto.contains("OUTRO"));
}

}  // namespace
