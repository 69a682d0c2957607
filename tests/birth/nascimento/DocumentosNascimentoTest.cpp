// A birth entry's Word documents from templates written here: the template
// chosen, the markers filled, the registration tables, the QR code read by
// zbarimg, one document rendered to PDF, and the document handed to the
// opener from a working file.
#include "entries/comum/DocumentosRegistroCivil.h"
#include "birth/nascimento/DadosNascimento.h"
#include "core/state/InfoConexao.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/LibreOffice.h"
#include "tests/birth/nascimento/DocumentosNascimentoTeste.h"
#include "tests/documents/AmbienteDocumentos.h"
#include "tests/documents/DocxTeste.h"
#include "tests/documents/LeituraArquivos.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The address that the QR code carries, up to the seal number. It is handed to the environment in
// SetUp, and the test of the second copy expects it with the seal appended.
const QString ENDERECO = "https://selos.tribunal.test/sigex/pesquisaSelo.xhtml?selo=";

// Every marker of the birth documents, one paragraph each, in their hash form
// unless the line shows another.
const QStringList LINHAS_MODELO = {
    "Livro #LIVRO# Folha #FOLHA##FV# Termo #ORDEM#",
    "Declarante: #NOMEDODECLARANTE#",
    "Nascido em <DATANASC> às #HORANASC# (#HORAHNASC#), gêmeo: #GÊMEO#",
    "Matrícula #MATRÍCULA#",
    "#SELO# [#NUMERO_SELO#]",
    "#EMOLUMENTOS#",
    "Local: #MATERNIDADE#, #CIDADENASC#/#UFNASC# (#UFNASCEXTENSO#); natural de #NATURALIDADE#/#UFNATURALIDADE#",
    "Sexo #SEXO#: <NOME>, nascid#GÊNERO#",
    "Filiação: #FILIAÇÃO#",
    "Pai #NOMEPAI#, #IDADEPAI# anos, #ESTADOCIVILPAI#, #PROFISSÃOPAI#, doc #DOCPAI#, #RG_PAI_INSCRITO#, reside em #CIDADERESPAI#/#UFRESPAI#",
    "Mãe #NOMEMÃE#, #IDADEMÃE# anos, #ESTADOCIVILMÃE#, bairro #BAIRROMÃE#, cidade #CIDADERESMÃE#",
    "Avós: #AVÓSPATERNOS# | #AVÓSMATERNOS#",
    "DNV #REGNASCVIVO# CPF #CPF_REGISTRADO#",
    "#TESTEMUNHAS#",
    "Obs: #OBSERVAÇÃO#",
    "#AVERBAÇÃO#",
    "#TABELA#",
    "#MSG_TABELA#",
    "#GRUPOSANG#",
    "Lavrado em #DATALAVRADO#. #NOMECARTÓRIO#, #CIDADEUF_CART#, #ENDEREÇO_CART#, #BAIRRO_CEP_CART#, fone #FONE_CART#",
    "#OFICIAL# (#CARGOOFICIAL#) - #ESCREVENTE# (#CARGOESCREVENTE#) - #ASSINAFIRMA# (#CARGOFIRMA#)",
    "#PROVNASCMATERNIDADE#",
    "#QRCODE2#",
};

// Fixture that prints through TNascimentoCTR::ImprimeNascimento and reads the result back. A test
// writes its templates with Modelo, saves an entry with Entrada, prints with Imprime and inspects
// the returned file through Texto, Tabelas or QRCodes.
class DocumentosNascimento : public TTesteDocumentosNascimento {
protected:
    void SetUp() override
    {
        TTesteDocumentosNascimento::SetUp();
        // Built after the base SetUp, since the environment works in the folder of that test.
        m_Ambiente = std::make_unique<TAmbienteModelos>(TTesteComBanco::Pasta(), ENDERECO);
    }
    void TearDown() override
    {
        // The environment goes before the base TearDown, the reverse of the order in which they
        // were set up, because it was built on the base's folder.
        m_Ambiente.reset();
        TTesteDocumentosNascimento::TearDown();
    }
    QString Modelos() const { return m_Ambiente->Modelos(); }
    // Without a list of lines, the template gets the whole of LINHAS_MODELO, so a test that prints
    // it exercises every marker.
    void Modelo(const QString& p_Nome, const QStringList& p_Linhas = LINHAS_MODELO) const
    {
        m_Ambiente->Modelo(p_Nome, p_Linhas);
    }
    // The document made for the entry (a second copy of a certificate unless
    // told), its file checked against what the opener was handed.
    QString Imprime(int p_Codigo, const QString& p_Selo, TTipoDocumentoNascimento p_Tipo = tdCertidao2Via,
                    bool p_Gratuito = false, int p_Localidade = 1, TSubTipoDocumentoNascimento p_Variante = stdNormal)
    {
        // A test may print several times, so the file of this call is the one at the position
        // equal to the earlier count.
        const int antes = m_Ambiente->abridor.arquivos.size();
        // The clerk's and signer's names and posts are constant, and the markers #ESCREVENTE#,
        // #CARGOESCREVENTE#, #ASSINAFIRMA# and #CARGOFIRMA# are expected to show them. The order
        // of the arguments differs from that of Imprime: the variant comes right after the type
        // and the seal comes last.
        const QString arquivo = TNascimentoCTR::ImprimeNascimento(p_Codigo, p_Tipo, p_Variante, p_Localidade, p_Gratuito,
                                                                  "ESCREVENTE UM", "Escrevente", "FIRMA DOIS",
                                                                  "Substituta", p_Selo);
        // An empty name means that nothing was printed. It isn't a failure here, since some tests
        // expect it, so each caller has to check the result itself.
        if (!arquivo.isEmpty()) {
            EXPECT_EQ(m_Ambiente->abridor.arquivos.size(), antes + 1);
            EXPECT_EQ(m_Ambiente->abridor.arquivos.value(antes), arquivo);
            // The opener gets a working file in TEMP/ under the program folder, never the template
            // itself.
            EXPECT_TRUE(arquivo.startsWith(PastaPrograma() + "TEMP/"));
        }
        return arquivo;
    }
    static QString Texto(const QString& p_Arquivo)
    {
        TDocumentoWord d;
        // Opening the file again also shows that the printed result is a document that can be
        // read.
        EXPECT_TRUE(d.Abre(p_Arquivo));
        return d.TextoCorpo();
    }
    using TTabela = LeituraArquivos::TTabela;
    static std::vector<TTabela> Tabelas(const QString& p_Arquivo) { return LeituraArquivos::Tabelas(p_Arquivo); }
    QStringList QRCodes(const QString& p_Arquivo) const
    {
        return LeituraArquivos::QRCodes(p_Arquivo, TTesteComBanco::Pasta());
    }
    std::unique_ptr<TAmbienteModelos> m_Ambiente;
};

TEST(ModeloNascimento, NomeDoModeloPorTipoVarianteGratuidadeELocalidade)
{
    // The office's own locality. With it at 1, a document for locality 1 gets no suffix, while 2
    // and 3 give "_2" and "_3". This is a plain TEST without a fixture, so the value has to be set
    // here.
    TCartorio::CodLocalidade = 1;
    // The name is put together in a fixed order: type, variant, "_2VIA" where it applies, "_GRAT",
    // locality. For instance, a free second copy for locality 2 is CERT_NASC + _2VIA + _GRAT + _2.
    // The term takes the variant but neither "_GRAT" nor the locality, the declaration takes none
    // of the three, and in the full-text certificate the variant replaces INTEIRO.
    const struct {
        TTipoDocumentoNascimento tipo;
        TSubTipoDocumentoNascimento variante;
        const char* gratuito;
        int localidade;
        const char* modelo;
    } casos[] = {
        {tdTermo, stdNormal, "_GRAT", 2, "MODELOS/TERMO_NASC.DOT"},
        {tdTermo, stdIndigena, "", 1, "MODELOS/TERMO_NASC_INDIGENA.DOT"},
        {tdCertidao, stdNormal, "_GRAT", 2, "MODELOS/CERT_NASC_2.DOT"},
        {tdCertidao, stdMandado, "", 1, "MODELOS/CERT_NASC_MANDADO.DOT"},
        {tdCertidao2Via, stdNormal, "_GRAT", 2, "MODELOS/CERT_NASC_2VIA_GRAT_2.DOT"},
        {tdCertidao2Via, stdDomicilio, "", 1, "MODELOS/CERT_NASC_DOMICILIO_2VIA.DOT"},
        {tdCertidaoInteiroTeor, stdNormal, "", 3, "MODELOS/CERT_NASC_TEOR_INTEIRO_3.DOT"},
        {tdCertidaoInteiroTeor, stdAdocao, "_GRAT", 1, "MODELOS/CERT_NASC_TEOR_ADOCAO.DOT"},
        {tdCertidaoReduzida, stdNormal, "_GRAT", 1, "MODELOS/CERT_NASC_RED_GRAT.DOT"},
        {tdCertidaoReduzida, stdIndigena, "_GRAT", 2, "MODELOS/CERT_NASC_RED_INDIGENA_GRAT_2.DOT"},
        {tdDeclaracaoNascimento, stdMandado, "_GRAT", 2, "MODELOS/DECLARACAO_NASC.DOT"},
    };
    // The folder is put in front of the name as given, so it has to end with a slash.
    for (const auto& c : casos)
        EXPECT_EQ(TNascimentoCTR::RetornaModeloNascimento(c.tipo, c.variante, c.gratuito, "/base/", c.localidade),
                  QString("/base/") + c.modelo)
            << c.modelo;
    // The value is static and would otherwise reach the tests that run after this one.
    TCartorio::CodLocalidade = 0;
}

TEST(NumerosDoLivro, MilharesComPontoQualquerQueSejaOLocal)
{
    // "#,000" pads to three digits, so 5 gives 005 and 0 gives 000. "#,###,###" doesn't pad, and
    // turns 0 into an empty text. Both put a dot between thousands.
    const struct {
        qint64 numero;
        const char* formato;
        const char* texto;
    } casos[] = {{5, "#,000", "005"},         {12, "#,000", "012"},         {1234, "#,000", "1.234"},
                 {0, "#,000", "000"},         {5678, "#,###,###", "5.678"}, {1234567, "#,###,###", "1.234.567"},
                 {7, "#,###,###", "7"},       {0, "#,###,###", ""},         {123, "#,###,###", "123"}};
    // A default-constructed QLocale copies the current default, which is kept here to be put back
    // at the end.
    const QLocale antes;
    // English separates thousands with a comma, so the dots expected below show that the function
    // doesn't follow the default locale.
    QLocale::setDefault(QLocale(QLocale::English));
    for (const auto& c : casos)
        EXPECT_EQ(FormataNumeroLivro(c.numero, c.formato), QString(c.texto)) << c.numero << " " << c.formato;
    // The default locale belongs to the whole process, so it must be restored before other tests
    // run.
    QLocale::setDefault(antes);
}

TEST_F(DocumentosNascimento, SegundaViaCompletaComTabelasEQRCode)
{
    // This is the only template written, with every marker in it. The free copy printed below
    // therefore has to fall back to it.
    Modelo("CERT_NASC_2VIA.DOT");
    Sql("UPDATE CIDADE SET CIDADE = 'SÃO PAULO' WHERE CODCIDADE = 503");
    // The adjustment adds what the standard entry lacks for this test: a second witness, the
    // voter's title, the blood group, the health card and the passport. They make all three tables
    // appear.
    const int codigo = Entrada([](TNascimentoCTR& o) {
        o.TIPOINCLUSAO = "M";
        // City 503 becomes the father's residence, which the filiation and the line of the father
        // show as São Paulo/SP while the mother stays in Campo Grande.
        o.CODCIDADE_4 = 503;
        o.TESTEMUNHA2 = "ROSA LIMA";
        o.PROFISSAOTEST2 = "costureira";
        // This city supplies the last two columns of the voter's title table, the municipality and
        // the state.
        o.CODCIDADE_TITULO = 503;
        o.TITULOELEITORAL = "123456789012";
        o.TITULOELEIT_ZONA = "035";
        o.TITULOELEIT_SECAO = "0123";
        // The blood group is printed twice: by #GRUPOSANG# as a sentence and as a table of its
        // own.
        o.GRUPO_SANG = "AB-";
        o.CARTAO_SUS = "898001160660001";
        o.PASSAPORTE = "FX123456";
        o.PASSAPORTE_EXPEDICAO = Data(2021, 5, 6);
        o.OBSERVACAO = "Observação do termo";
    });
    Averbacao(codigo, 1, "2026-12-15", "S", "Averbo a alteração do nome.");
    // Free of charge, no "_GRAT" template: the plain one serves.
    const QString arquivo = Imprime(codigo, "ABC12345-123-XYZ", tdCertidao2Via, true);
    // Stops here if nothing was printed and shows the last recorded message. The test for an empty
    // list is needed because last() must not be called on one.
    ASSERT_FALSE(arquivo.isEmpty()) << (Gravador().mensagens.isEmpty() ? "" : Gravador().mensagens.last().texto.toStdString());
    const QString texto = Texto(arquivo);
    // Values worth tracing: book and folio are padded to 012 and 034, and term 5678 is written
    // 5.678. The 32 digits of the MATRICULA are split into groups of 6, 2, 2, 4, 1, 5, 3, 7 and 2.
    // The seal has 16 characters and so is a "Selo Digital".
    const QStringList esperados = {
        "Livro 012 Folha 034V Termo " + FormataNumeroLivro(m_Termo, "#,###,###"),
        "Declarante: JOSÉ D'ÁVILA",
        "Nascido em  Primeiro de Dezembro de Dois Mil e Vinte e Seis às 08:45 (08h45), gêmeo: Não",
        "Matrícula 063107 01 55 2026 1 00012 034 5678000 01",
        "Selo Digital: ABC12345-123-XYZ [ABC12345-123-XYZ]",
        "Emolumentos: Gratuito.",
        "Local: MATERNIDADE CÂNDIDO MARIANO, CAMPO GRANDE/MS (MATO GROSSO DO SUL); natural de CAMPO GRANDE/MS",
        "Sexo FEMININO: Ana D'ávila, nascida",
        "Filiação: JOSÉ D'ÁVILA, natural de Dourados/MS, residente na RUA UM, nº 10, CENTRO, na cidade de São Paulo/SP "
        "e JOANA D'ÁVILA, residente na RUA UM, nº 10, CENTRO, na cidade de Campo Grande/MS",
        "Pai JOSÉ D'ÁVILA, 36 anos, CASADO, pedreiro, doc ******, Cédula de Identidade R.G. Nº 123456 SSP/MS, reside "
        "em SÃO PAULO/SP",
        "Mãe JOANA D'ÁVILA, 34 anos, CASADA, bairro CENTRO, cidade CAMPO GRANDE",
        "Avós: PEDRO D'ÁVILA e MARIA D'ÁVILA | LUIZ SOUZA e RITA SOUZA",
        "DNV 12345678901 CPF 111.444.777-35",
        "Foram testemunhas: CARLOS LIMA, motorista, documento apresentado: 5555, residente na RUA DOIS e ROSA LIMA, "
        "costureira. ",
        "Obs: Observação do termo",
        "Averbação(ões): ",
        "Nº 1 - Averbo a alteração do nome. Campo Grande/MS, 15/12/2026.",
        "*As anotações de cadastro acima não dispensam a parte interessada",
        "Grupo Sanguíneo: AB-",
        "Lavrado em 10/12/2026. CARTÓRIO DO 1º OFÍCIO, Campo Grande-MS, Rua da Paz, 100, Centro - CEP: 79002-000, fone 93321-4567",
        "JOÃO SUBSTITUTO (Substituto) - ESCREVENTE UM (Escrevente) - FIRMA DOIS (Substituta)",
        "registro feito nos termos do provimento nº 16/2007",
    };
    // Each fragment is looked for by itself, so one run reports every missing one together with
    // the whole text.
    for (const QString& e : esperados)
        EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n---\n" << texto.toStdString();
    // Every hash marker of the template must have been replaced, also those whose value is empty.
    // A marker added to LINHAS_MODELO without a value behind it fails here.
    EXPECT_FALSE(texto.contains('#')) << texto.toStdString();

    const auto tabelas = Tabelas(arquivo);
    // The order is documents, voter's title, blood group. The assertion protects the indexing
    // below.
    ASSERT_EQ(tabelas.size(), 3u);
    // The heading is followed by one row for each document that the entry has. A column without a
    // value reads XXXXXXXX, except the validity of the passport, which reads "Não Consta".
    EXPECT_EQ(tabelas[0].linhas,
              (std::vector<QStringList>{
                  {"*TIPO DOCUMENTO", "*NÚMERO", "*DATA EXPEDIÇÃO", "*ÓRGÃO EXPEDIDOR", "*DATA DE VALIDADE"},
                  {"RG", "998877", "12/12/2026", "SSP/MS", "XXXXXXXX"},
                  {"Passaporte", "FX123456", "06/05/2021", "POLÍCIA FEDERAL", "Não Consta"},
                  {"Cartão Nacional de Saúde", "898001160660001", "XXXXXXXX", "MIN. DA SAÚDE", "XXXXXXXX"}}));
    // Zone and section share one column, joined by " / ". They keep their leading zeros, as in 035
    // / 0123.
    EXPECT_EQ(tabelas[1].linhas,
              (std::vector<QStringList>{{"*TIPO DOCUMENTO", "*NÚMERO", "*ZONA/SEÇÃO", "*MUNICÍPIO", "*UF"},
                                        {"Título de Eleitor", "123456789012", "035 / 0123", "SÃO PAULO", "SP"}}));
    // This table has a single row and no heading. Its two values are followed by empty cells up to
    // the five columns that the other tables have.
    EXPECT_EQ(tabelas[2].linhas, (std::vector<QStringList>{{"Grupo Sanguíneo", "AB-", "", "", ""}}));
    for (const auto& t : tabelas)
        EXPECT_EQ(t.estilos, QStringList({"16 center"}));

    // Exactly one code is expected in the document, holding the address followed directly by the
    // seal.
    EXPECT_EQ(QRCodes(arquivo), QStringList({ENDERECO + "ABC12345-123-XYZ"}));
}

TEST_F(DocumentosNascimento, CasosDosModelosDosSelosDasTabelasEDaHora)
{
    // The only template that matches a free second copy for locality 2. Its opening words tell it
    // apart from the plain one in the cases below.
    Modelo("CERT_NASC_2VIA_GRAT_2.DOT", {"GRATUITO LOCALIDADE 2 #EMOLUMENTOS#"});
    Modelo("cert_nasc_2via.dot");  // found whatever its letter case
    // The term's template carries seal markers too, to show what happens to them when no seal is
    // given.
    Modelo("TERMO_NASC.DOT", {"TERMO #SELO# #QRCODE1# #EMOLUMENTOS#"});
    const QString paternos = "Avós: #AVÓSPATERNOS#";
    // Each paragraph serves different cases below: seal, tables, birth hour, paternal grandparents
    // and registered notes.
    Modelo("CERT_NASC_RED.DOT", {"#SELO#|#NUMERO_SELO#|#QRCODE1#", "#TABELA#", "#MSG_TABELA#", "H #HORANASC# #HORAHNASC#", paternos, "#AVERBAÇÃO#"});

    const int localidade2 = Entrada([](TNascimentoCTR& o) { o.CODLOCALIDADE = 2; });
    // An entry with no document, title or blood group, no birth hour and no paternal grandfather,
    // so one entry serves all the cases of absent data.
    const int semNada = Entrada([](TNascimentoCTR& o) {
        o.RG_NUMERO.clear();
        o.RG_EXPEDICAO = TDateTime();
        // The standard entry is filled with 08:45, and this flag makes the hour be saved as null
        // in its place.
        o.HORANASC_SET_NULL = true;
        o.AVOPATERNO.clear();
    });
    // The identity card is removed so that the blood group alone decides whether a table and its
    // notice appear.
    const int soSangue = Entrada([](TNascimentoCTR& o) {
        o.RG_NUMERO.clear();
        o.RG_EXPEDICAO = TDateTime();
        o.GRUPO_SANG = "O+";
    });
    // The first note is marked not to be printed and the second is. The printed number counts only
    // printed notes, so the second comes out as "Nº 1".
    Averbacao(semNada, 1, "2026-12-14", "N", "Primeira, não impressa");
    Averbacao(semNada, 2, "2026-12-15", "S", "Segunda, impressa");
    const QString aviso = "*As anotações de cadastro acima não dispensam";

    // Each case names the entry, the print options, the fragments that must and must not appear,
    // and the number of tables.
    const struct {
        const char* caso;
        int codigo;
        TTipoDocumentoNascimento tipo;
        bool gratuito;
        int localidade;
        QString selo;
        QStringList contem, naoContem;
        int tabelas;
    } casos[] = {
        {"gratuita da localidade 2", localidade2, tdCertidao2Via, true, 2, "", {"GRATUITO LOCALIDADE 2 Emolumentos: Gratuito."}, {}, 0},
        {"sem _GRAT cai no modelo comum", localidade2, tdCertidao2Via, true, 1, "", {"Emolumentos: Gratuito."}, {"GRATUITO"}, 1},
        {"termo sem sufixo nem _GRAT", localidade2, tdTermo, true, 2, "", {"TERMO #SELO# #QRCODE1# Emolumentos: Isento."}, {}, 0},
        {"selo de 11 caracteres", semNada, tdCertidaoReduzida, false, 1, "ABC12345123", {"Selo de Autenticidade: ABC12345123|ABC12345123|"}, {"#QRCODE1#"}, 0},
        {"selo de 12 caracteres", semNada, tdCertidaoReduzida, false, 1, "ABC123451234", {"Selo Digital: ABC123451234|ABC123451234|"}, {}, 0},
        {"sem selo", semNada, tdCertidaoReduzida, false, 1, "", {"#SELO#|#NUMERO_SELO#|#QRCODE1#"}, {}, 0},
        {"sem documento, título nem sangue", semNada, tdCertidaoReduzida, false, 1, "", {"Sem informações."}, {aviso, "#MSG_TABELA#"}, 0},
        {"só o grupo sanguíneo", soSangue, tdCertidaoReduzida, false, 1, "", {aviso}, {"Sem informações.", "#TABELA#", "#TABSANG#"}, 1},
        {"hora guardada nula", semNada, tdCertidaoReduzida, false, 1, "", {"H ** **"}, {}, 0},
        {"avó paterna sem avô", semNada, tdCertidaoReduzida, false, 1, "", {"Avós: =============== e MARIA D'ÁVILA"}, {}, 0},
        {"averbações, a primeira não impressa", semNada, tdCertidaoReduzida, false, 1, "",
         {"Averbação(ões): \nNº 1 - Segunda, impressa Campo Grande/MS, 15/12/2026.\n  A presente certidão envolve elementos de averbação à margem do termo."},
         {"Primeira"}, 0},
    };
    // The seal's length picks its label: 11 characters give "Selo de Autenticidade" and 12 give
    // "Selo Digital". With no seal, its markers stay in the text as they are. A free term says
    // "Isento" where a free certificate says "Gratuito". Without a table the text reads "Sem
    // informações." and the notice is left out; with the blood group alone it is the reverse.
    for (const auto& c : casos) {
        // Adds the name of the case to any failure inside the loop, since the same assertions
        // serve all cases.
        SCOPED_TRACE(c.caso);
        Gravador().Limpa();
        const QString arquivo = Imprime(c.codigo, c.selo, c.tipo, c.gratuito, c.localidade);
        // An empty name would make the reads below meaningless, so this ends the whole test and
        // not just the case.
        ASSERT_FALSE(arquivo.isEmpty());
        const QString texto = Texto(arquivo);
        for (const QString& t : c.contem)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n---\n" << texto.toStdString();
        for (const QString& t : c.naoContem)
            EXPECT_FALSE(texto.contains(t)) << t.toStdString() << "\n---\n" << texto.toStdString();
        EXPECT_EQ(int(Tabelas(arquivo).size()), c.tabelas);
    }
    // The one-row table of the blood group.
    const auto tabelas = Tabelas(Imprime(soSangue, "", tdCertidaoReduzida));
    ASSERT_EQ(tabelas.size(), 1u);
    EXPECT_EQ(tabelas[0].linhas, (std::vector<QStringList>{{"Grupo Sanguíneo", "O+", "", "", ""}}));
}

TEST_F(DocumentosNascimento, VariantesDeMandadoEIndigena)
{
    // The brackets make an empty replacement visible: a marker filled with nothing leaves "[]",
    // while an unfilled one would still show its name.
    const QStringList linhas = {"Juiz #NOMEJUIZ#, #VARALOCALIDADE#, autos #NÚMEROAUTOS# de #DATAMANDADO#",
                                "#ANOTAÇÃOMANDADO#", "[#INDIGENA_CERT#]", "[#INDIGENA_TERMO#]"};
    // Each variant has a template name of its own, and no plain template is written, so a wrong
    // choice of name would print nothing.
    Modelo("TERMO_NASC_MANDADO.DOT", linhas);
    Modelo("CERT_NASC_INDIGENA_2VIA.DOT", linhas);
    // The printed certificate has to show this description, so the standard entry must refer to
    // group 1.
    Sql("INSERT INTO ETNIA (COD_ETNIA, DESCRICAO) VALUES (1, 'TERENA')");
    const int indigena = Entrada([](TNascimentoCTR& o) { o.ENDERECO_PAI = "ALDEIA BURITI"; });
    // With INDIGENA at "N", the same saved data must give no indigenous text at all.
    const int mandado = Entrada([](TNascimentoCTR& o) { o.INDIGENA = "N"; });

    const QString termo = Texto(Imprime(mandado, "", tdTermo, false, 1, stdMandado));
    // The line break in the middle shows that the note of the court order fills its own paragraph,
    // right after the judge's line.
    EXPECT_TRUE(termo.contains("Juiz DR. JUIZ D'ÁVILA, 1ª VARA, autos 0001/2026 de 30/11/2026\nMandado de registro\n"))
        << termo.toStdString();
    // Both markers are replaced by an empty text and not left in the document.
    EXPECT_TRUE(termo.contains("[]\n[]")) << termo.toStdString();

    const QString certidao = Texto(Imprime(indigena, "", tdCertidao2Via, false, 1, stdIndigena));
    // The expected texts come from the same loader that DadosNascimentoTest.cpp checks word by
    // word, so here it's enough to see that they reach the document.
    const auto dados = TDadosIndigena::CarregaDadosIndigena(indigena);
    // Without this check, an empty text would let the comparison with "[]" succeed for the wrong
    // reason.
    ASSERT_FALSE(dados->TextoIndigenaCertidao.isEmpty());
    EXPECT_TRUE(certidao.contains("[" + dados->TextoIndigenaCertidao + "]")) << certidao.toStdString();
    EXPECT_TRUE(certidao.contains("[" + dados->TextoIndigenaTermo + "]")) << certidao.toStdString();
    // A literal check that the description was looked up and doesn't depend on the loader used for
    // the expectation.
    EXPECT_TRUE(certidao.contains("Etnia TERENA")) << certidao.toStdString();
}

TEST_F(DocumentosNascimento, ModeloQueFaltaAvisaENadaAbre)
{
    Gravador().Limpa();
    const int codigo = Entrada();
    // Drops whatever was recorded while the entry was being saved, so the single message counted
    // below belongs to the print.
    Gravador().Limpa();
    // This test writes no template, so the print has to stop before it produces a file.
    EXPECT_TRUE(Imprime(codigo, "", tdCertidaoInteiroTeor).isEmpty());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    // The message gives the full path that was searched, which tells the user which template is
    // missing.
    EXPECT_EQ(Gravador().mensagens.last().texto,
              "Arquivo não localizado.\r\n" + Modelos() + "CERT_NASC_TEOR_INTEIRO.DOT");
    // The opener must not be called when there is no document.
    EXPECT_TRUE(m_Ambiente->abridor.arquivos.isEmpty());
}

TEST_F(DocumentosNascimento, LinhasDoLogDaImpressaoEEntradaQueNaoExiste)
{
    // Only the certificate has a template. The term printed below therefore takes the path of the
    // missing file, and the log shows both outcomes.
    Modelo("CERT_NASC.DOT", {"#NOME#"});
    const int codigo = Entrada();
    // The log is switched on after the entry is saved and off again before the checks. The setting
    // is static and would otherwise stay on for later tests.
    TInfoConexao::LogAtivo = "S";
    ASSERT_FALSE(Imprime(codigo, "", tdCertidao).isEmpty());
    EXPECT_TRUE(Imprime(codigo, "", tdTermo).isEmpty());
    // Clears the message about the missing template, so the count below covers just the two calls
    // for an entry that doesn't exist.
    Gravador().Limpa();
    // The key lies far beyond the one entry saved, so no row has it. Printing and the XML must
    // both return an empty name and give the same message, hence two messages.
    EXPECT_TRUE(Imprime(codigo + 1000, "", tdCertidao).isEmpty());
    EXPECT_TRUE(TNascimentoCTR::GeraXML_CRC(codigo + 1000).isEmpty());
    TInfoConexao::LogAtivo = "N";
    EXPECT_EQ(Gravador().mensagens.size(), 2);
    for (const auto& m : Gravador().mensagens)
        EXPECT_EQ(m.texto, "Registro de nascimento não localizado.");
    // The folder may be absent or exist empty. The check fails only if something was written there
    // for the entry that doesn't exist.
    EXPECT_FALSE(QDir(PastaPrograma() + "CRC/CERTIDAO/NASCIMENTO").exists() &&
                 !QDir(PastaPrograma() + "CRC/CERTIDAO/NASCIMENTO").isEmpty());

    const QString log = LeituraArquivos::LogDoPrograma();
    const QString modelo = Modelos() + "CERT_NASC.DOT", termo = Modelos() + "TERMO_NASC.DOT";
    // The first seven lines are one complete print and the last two a print that ends at the
    // missing template. They are compared with their exact spacing, which isn't the same in every
    // line.
    const QStringList linhas = {
        "Impressão Nascimento: Testar se o modelo existe " + modelo,
        "Impressão Nascimento: Modelo localizado" + modelo,
        "Impressão Nascimento: Carregando dados " + QString::number(codigo),
        "Impressão Nascimento: Impressora definida.",
        "Impressão Nascimento: Finalizar impressão",
        "Impressão Nascimento: Fim da impressão",
        "Impressão Nascimento: Voltando impressora.",
        "Impressão Nascimento: Testar se o modelo existe " + termo,
        "Impressão Nascimento : Modelo não localizado " + termo,
    };
    LeituraArquivos::LinhasEmOrdem(log, linhas);
}

TEST_F(DocumentosNascimento, DocumentoEmPdfPeloLibreOffice)
{
    // The declaration has one template name for every variant and locality, and it gets all the
    // default markers here.
    Modelo("DECLARACAO_NASC.DOT");
    const int codigo = Entrada();
    const QString arquivo = Imprime(codigo, "ABC12345123", tdDeclaracaoNascimento);
    ASSERT_FALSE(arquivo.isEmpty());
    // The PDF goes to the test's own folder, apart from the working file in TEMP/.
    const QString pdf = TTesteComBanco::Pasta() + "declaracao.pdf";
    QString erro;
    // The conversion must succeed before pdftotext has a file to read. On failure the text in erro
    // is shown.
    ASSERT_TRUE(ConverteComLibreOffice(arquivo, "pdf", pdf, &erro)) << erro.toStdString();
    // The "-" makes pdftotext write to standard output, which is what Executa returns.
    const QString texto = DocxTeste::Executa("pdftotext", {pdf, "-"});
    // Short fragments are used because a long line may be broken in the page layout. The name
    // stands in capitals here, while the second copy prints it as Ana D'ávila.
    for (const char* valor : {"ANA D'ÁVILA", "Selo de Autenticidade: ABC12345123", "MATERNIDADE CÂNDIDO MARIANO",
                              "DNV 12345678901", "Grupo Sanguíneo: Não informado."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(valor))) << valor << "\n---\n" << texto.toStdString();
    // Markers come in two forms, between hashes and between angle brackets, so both signs must be
    // gone from the rendered page.
    EXPECT_FALSE(texto.contains('#'));
    EXPECT_FALSE(texto.contains('<'));
}

}  // namespace
