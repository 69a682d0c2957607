// A marriage entry's Word documents from templates written here, each read
// back from the file handed to the opener: the template chosen, the markers
// of the process and of both parties, the two parties' tables (also on the
// back of the sheet), the QR code read by zbarimg, and one certificate
// rendered to PDF.
#include "acts/selo/QRCodeSelo.h"
#include "core/base/Matricula.h"
#include "core/state/Cartorio.h"
#include "core/state/UsuarioLogado.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/LibreOffice.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/documents/LeituraArquivos.h"
#include "tests/marriage/documentos/DocumentosCasamentoTeste.h"

#include <QDir>
#include <QStandardPaths>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {

// SetUp copies this prefix into TCartorio::EnderecoConsultaSelo, and each QR code must read as the
// prefix directly followed by the seal number, so the text has to end in "selo=".
const QString ENDERECO = "https://selos.tribunal.test/pesquisa?selo=";
// Stored on process 1 alone by SetUp. The expected line passes it through FormataMatricula, so the
// test depends on the stored digits and not on how they are grouped on paper.
const QString MATRICULA = "12345601552026200003012000004512";
// Just the opening words of the notice, matched with contains(). The case without documents also
// uses it the other way round, to prove the notice is left out.
const QString AVISO = "*As anotações de cadastro acima não dispensam a parte interessada";

using TTabela = std::vector<QStringList>;

// One marker or a few per paragraph, in their hash form unless shown.
const QStringList LINHAS_MODELO = {
    "Processo #PROCESSO# de #DATAPROCESSO#, jornal #NOMEJORNAL#",
    "Edital #DATAPUBLICAÇÃO# vista #DATATERMOVISTA# habilitação #DATAHABILITAÇÃO#",
    "Celebrante [#CELEBRANTE#]",
    "Livro #LIVRO# Folha #FOLHA##FV# Termo #ORDEM#",
    "Registro #DATAREGISTRO# casamento #DATACASAMENTO# às #HORACASAMENTO# (#HORAHCASAMENTO#)",
    "Regime #REGIMEDEBENS# [#ANOTAÇÃOREGIMEBENS#] local #LOCALCASAMENTO#",
    "Matrícula #MATRÍCULA# edital [#MATRÍCULA_EDITAL#] #LIVROEDITAL#/#FOLHAEDITAL##FVEDITAL#/#ORDEMEDITAL#",
    "Artigos #ARTIGOPRAZO# e #ARTIGODOCUMENTOS#; incisos #INCISOS#: #TEXTOINCISOS#",
    "Juiz [#NOME_JUIZ#] [#NUM_AUTOS#] início [#DIAINICIO_UE##MESINICIO_UE##ANOINICIO_UE#] [#DATAJULGADO_UE#] "
    "[#FOLHA_UE#]",
    "#SELO# [#NUMERO_SELO#]",
    "#EMOLUMENTOS#[#CERTIDÃO#]",
    "Noivo #NOMENOIVO# (#NOVONOMENOIVO#), nascid#GÊNERO_NOIVO# em #DATANASCNOIVO#, #IDADENOIVO# anos, "
    "#PROFISSÃONOIVO#, #ESTADOCIVILNOIVO#, #NACIONALIDADENOIVO#, natural de #NATURALIDADENOIVO#/#UFNASCNOIVO# "
    "(#UFNASCNOIVOEXTENSO#)",
    "Reside #ENDEREÇONOIVO#, #NÚMEROPRÉDIONOIVO#, #BAIRRONOIVO#, #CIDADERESNOIVO#/#UFRESNOIVO#, CEP #CEPNOIVO#",
    "CPF #CPFNOIVO# RG #RGNOIVO# #CNH_NOIVO#",
    "Pai #NOMEPAINOIVO##PAINOIVOFALECIDO#, #ESTADOCIVILPAINOIVO#; mãe #NOMEMÃENOIVO##MÃENOIVOFALECIDA#, "
    "#ESTADOCIVILMÃENOIVO#",
    "Pai #PROFISSÃOPAINOIVO# nº [#NÚMEROPRÉDIOPAINOIVO#]; mãe [#BAIRROMÃENOIVO#] [#ENDEREÇOMÃENOIVO#]",
    "Título #CIDADENOIVOELEITOR#/#UFNOIVOELEITOR# (#UFNOIVOELEITOREXTENSO#)",
    "Certidão:#CERTIDÃONOIVO#",
    "Documentos: #DOCUMENTOS_NOIVO#",
    "Noiva #NOMENOIVA# (#NOVONOMENOIVA#), nascid#GÊNERO_NOIVA# em #DATANASCNOIVA#, #IDADENOIVA# anos, "
    "#ESTADOCIVILNOIVA#, #NACIONALIDADENOIVA#, natural de #NATURALIDADENOIVA#/#UFNASCNOIVA#",
    "CPF #CPFNOIVA# RG [#RGNOIVA#] [#CNH_NOIVA#] mãe #NOMEMÃENOIVA##MÃENOIVAFALECIDA# [#PAINOIVAFALECIDO#]",
    "Título [#CIDADENOIVAELEITORA#/#UFNOIVAELEITORA#] certidão [#CERTIDÃONOIVA#] ofício #CNRC_NASC_CASA#",
    "#PESSOA# (#GÊNERO#) novo nome #NOVONOME# [#GÊNEROCONTRAENTE#] [#NUMCONTRAENTES_S##NUMCONTRAENTES_M#]",
    "Fones [#FONECONTATO#] e [#FONECONTATO2#]",
    "Testemunhas #TESTEMUNHAPROCESSO# | #TESTEMUNHACASAMENTO#",
    "#AVERBAÇÃO#",
    "#TABELA#",
    "#MSG_TABELA#",
    "#GRUPOSANG_NOIVO# #CARTÃOSUS_NOIVO# #PASSAPORTE_NOIVO#",
    "#GRUPOSANG_NOIVA# #CARTÃOSUS_NOIVA# #PASSAPORTE_NOIVA#",
    "#NOMECARTÓRIO#, #CIDADEUF_CART# - #OFICIAL# (#CARGOOFICIAL#) - #ESCREVENTE# - #NOMEDIGITADOR#|"
    "#NOMECOMPLETODIGITADOR#",
    "#QRCODE2#",
};

// Puts a recording opener where the real one would be, so that printing leaves a path to inspect
// and no word processor starts. The tests share one cycle: write a template, adjust rows with SQL,
// call Imprime, then reopen the file through Texto or Tabelas.
class DocumentosCasamento : public TTesteDocumentosCasamento {
protected:
    void SetUp() override
    {
        // The base goes first because Pasta(), the database and the office data it prepares are
        // used by the lines below.
        TTesteDocumentosCasamento::SetUp();
        QDir().mkpath(Modelos());
        TCartorio::EnderecoConsultaSelo = ENDERECO;
        // Two words on purpose: the document shows the first as #NOMEDIGITADOR# (CLARA) and the
        // whole as #NOMECOMPLETODIGITADOR#.
        TUsuarioLogado::NomeCompleto = "CLARA MENDES";
        // The global opener now points at a member of this fixture, so TearDown has to withdraw it
        // before the fixture is destroyed.
        DefineAbridorDocumento(&m_Abridor);
        Entrada(1);
        // Entrada leaves MATRICULA out of its INSERT, so the processes that a test adds later have
        // none.
        Sql("UPDATE CASAMENTO SET MATRICULA = '" + MATRICULA + "' WHERE PROCESSO = 1");
    }
    void TearDown() override
    {
        // These globals outlive the test. A pointer left here would dangle once m_Abridor is gone,
        // and the address and user name would leak into the next test.
        DefineAbridorDocumento(nullptr);
        TCartorio::EnderecoConsultaSelo.clear();
        TUsuarioLogado::NomeCompleto.clear();
        TTesteDocumentosCasamento::TearDown();
    }
    // Ends in a slash because callers append the file name directly.
    QString Modelos() const { return Pasta() + "MODELOS/"; }
    // Writes each string as a paragraph of its own. A test creates just the templates it needs,
    // since which files exist is part of what decides the template chosen.
    void Modelo(const QString& p_Nome, const QStringList& p_Linhas = LINHAS_MODELO) const
    {
        QString corpo;
        for (const QString& l : p_Linhas)
            corpo += DocxTeste::Paragrafo({l});
        DocxTeste::Grava(Modelos() + p_Nome, corpo, {}, true);
    }
    // The document of the process (a free second copy of a civil certificate
    // unless told), checked against what the opener was handed.
    QString Imprime(int p_Processo, const QString& p_Selo,
                    TTipoDocumento p_Tipo = TTipoDocumento::tdCertidao2Via, bool p_Gratuito = true,
                    int p_Localidade = 1, const QString& p_Noivo_a = "O")
    {
        // The recorder may already hold earlier documents, so the new one is found by position:
        // with 3 recorded before, the list must grow to 4 and index 3 must equal the returned
        // path.
        const int antes = m_Abridor.arquivos.size();
        const QString arquivo = TCasamentoCTR::ImprimeCasamento(
            p_Processo, p_Tipo, TSubTipoDocumento::stdCivil, p_Gratuito, 0, p_Localidade, "ESCREVENTE UM",
            "Escrevente", "FIRMA DOIS", "Substituta", p_Selo, p_Noivo_a);
        // An empty result means that nothing was printed, and it passes here without a check, so
        // callers assert on it themselves. The checks are EXPECT because ASSERT cannot be used in
        // a function that returns a value; value() also tolerates an index past the end.
        if (!arquivo.isEmpty()) {
            EXPECT_EQ(m_Abridor.arquivos.size(), antes + 1);
            EXPECT_EQ(m_Abridor.arquivos.value(antes), arquivo);
            EXPECT_TRUE(arquivo.startsWith(PastaPrograma() + "TEMP/WORD/"));
        }
        return arquivo;
    }
    static QString Texto(const QString& p_Arquivo)
    {
        // Reads the saved file through a fresh object, so the text comes from disk and not from
        // the state left by printing.
        TDocumentoWord d;
        EXPECT_TRUE(d.Abre(p_Arquivo));
        return d.TextoCorpo();
    }
    // Every table of the document in its order, as rows of cell texts (the
    // cell's own paragraphs, a line each; a table inside a cell comes as a
    // table of its own after the one that holds it).
    static std::vector<TTabela> Tabelas(const QString& p_Arquivo, pugi::xml_document* p_Xml = nullptr)
    {
        pugi::xml_document proprio;
        // A caller that wants to look at borders or fonts passes its own document. pugixml nodes
        // are handles into the tree, so that document must outlive the nodes taken from it.
        pugi::xml_document& doc = p_Xml ? *p_Xml : proprio;
        const QByteArray xml = DocxTeste::Parte(p_Arquivo, "word/document.xml").toUtf8();
        EXPECT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size())));
        std::vector<TTabela> tabelas;
        // The XPath finds tables at any depth in document order, which is why a holder comes
        // before the tables nested in it and fixed indexes can be used in the tests.
        for (const auto& t : doc.select_nodes("//w:tbl")) {
            TTabela tabela;
            // children() visits direct children only, so the rows of a nested table do not get
            // mixed into the table that holds it.
            for (pugi::xml_node tr : t.node().children("w:tr")) {
                QStringList linha;
                for (pugi::xml_node tc : tr.children("w:tc")) {
                    QStringList paragrafos;
                    for (pugi::xml_node p : tc.children("w:p")) {
                        QString texto;
                        // A break becomes a newline, and any other child of the run gives its
                        // direct text. Run properties hold elements rather than text, so they add
                        // an empty string.
                        for (pugi::xml_node r : p.children("w:r"))
                            for (pugi::xml_node c : r.children())
                                texto += QString(c.name()) == "w:br" ? QString("\n")
                                                                     : QString::fromUtf8(c.child_value());
                        paragrafos << texto;
                    }
                    // An empty paragraph still counts as a line: an empty one followed by "JOÃO"
                    // gives "\nJOÃO".
                    linha << paragrafos.join('\n');
                }
                tabela.push_back(linha);
            }
            tabelas.push_back(tabela);
        }
        return tabelas;
    }
    // Looks for each fragment on its own, in no set order, and keeps going after a miss so that
    // one run reports all the missing fragments with the full text.
    void ContemTodos(const QString& p_Texto, const QStringList& p_Esperados) const
    {
        for (const QString& e : p_Esperados)
            EXPECT_TRUE(p_Texto.contains(e)) << e.toStdString() << "\n---\n" << p_Texto.toStdString();
    }
    // Declared in the fixture so that each test starts with an empty list of opened files.
    TAbridorGravador m_Abridor;
};

// Uses the full set of markers on one entry. The groom has all his documents and the bride almost
// nothing, so filled values and the wording for absent ones are checked in the same document.
TEST_F(DocumentosCasamento, SegundaViaGratuitaComOsDoisContraentesTabelasEQRCode)
{
    Modelo("CERT_CASA_CIV_2VIA.DOT");
    Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, ENDERECO, NUMEROPREDIO, BAIRRO) "
        "VALUES (6, 'CARTÓRIO DE BELÉM', 13, 'AV. NAZARÉ', '1', 'NAZARÉ')");
    // Gives the bride an office but no birth certificate number, so her certificate text is
    // expected to begin even though the number is missing.
    Sql("UPDATE NOIVA SET CODCARTORIO = 6 WHERE CODNOIVA = 1");
    // "S" marks the annotation for printing; its date and the office city are expected after the
    // text, as "Campinas/SP, 01/06/2026."
    Averbacao(1, 1, "2026-06-01", "S", "Averbo o divórcio.");
    // Free of charge, no "_GRAT" template: the plain one serves.
    const QString arquivo = Imprime(1, "ABC12345-123-XYZ");
    ASSERT_FALSE(arquivo.isEmpty()) << Mensagens().join("|").toStdString();
    const QString texto = Texto(arquivo);
    // Values follow from Entrada: book 3 gives 003, page 12 with V gives 012V, term is 44 + 1 =
    // 45, and the items '1, 3 e 4' become I, III e IV. On the process date, 01/04/2026, the groom
    // born on 15/03/1990 is already 36, while the bride born on 20/07/1992 is still 33. Square
    // brackets in the template make an empty value or a stray space visible: ' JUIZ DE PAZ ' must
    // come out as [JUIZ DE PAZ]. Dates never stored appear as underscores to be filled in by hand.
    ContemTodos(texto, {
        "Processo 1 de 01/04/2026, jornal CORREIO POPULAR",
        "Edital _____/_____/_______ vista _____/_____/_______ habilitação _____/_____/_______",
        "Celebrante [JUIZ DE PAZ]",
        "Livro 003 Folha 012V Termo 45",
        "Registro 10/05/2026 casamento 10/05/2026 às 15:30 (15h30)",
        "Regime COMUNHÃO PARCIAL DE BENS [] local SALÃO DO CARTÓRIO",
        "Matrícula " + FormataMatricula(MATRICULA) + " edital [] _____/_____/_______",
        "Artigos 1532 e 1525; incisos I, III e IV: provas de idade, declaração de inexistência de impedimentos e "
        "declaração dos contraentes",
        "Juiz [] [] início [] [] []",
        "Selo Digital: ABC12345-123-XYZ [ABC12345-123-XYZ]",
        "Emolumentos: Gratuito.[]",
        "Noivo JOÃO D'ÁVILA (JOÃO D'ÁVILA), nascido em 15/03/1990, 36 anos, PEDREIRO, SOLTEIRO, BRASILEIRA, natural "
        "de RECIFE/PE (PERNAMBUCO)",
        "Reside RUA UM, 10 - AP 2, CENTRO, CAMPINAS/SP, CEP 13010-000",
        "CPF 111.444.777-35 RG 123456 SSP/SP CNH Nº 12345678901/SP, expedida em 01/01/2015",
        "Pai PEDRO D'ÁVILA (falecido em 02/01/2020), CASADO; mãe MARIA D'ÁVILA, CASADA",
        "Pai ALFAIATE nº [7]; mãe [VILA NOVA] []",
        "Título CAMPINAS/SP (SÃO PAULO)",
        "Certidão: Do contraente sua Certidão de Nascimento Nº 5.678, do livro A - 012, fls 034 do CARTÓRIO DE "
        "RECIFE de Recife/PE",
        "Documentos: RG nº ",
        "CNH nº 12345678901-DETRAN/SP",
        "Noiva ANA SOUZA (ANA SOUZA D'ÁVILA), nascida em 20/07/1992, 33 anos, DIVORCIADA, PORTUGUESA, natural de "
        "BELÉM/PA",
        "CPF Não consta RG [] [] mãe RITA SOUZA (falecida) []",
        // The shared marker keeps the groom's office, filled first.
        "Título [/] certidão [ Da contraente sua Certidão de Nascimento Nº ",
        "ofício CARTÓRIO DE RECIFE",
        "ele (o) novo nome ANA SOUZA D'ÁVILA [a] []",
        "Fones [(19)  32345678] e [987654321]",
        "Testemunhas TESTEMUNHA UM | TESTEMUNHA DOIS",
        "Averbação(ões): \nNº 1 - Averbo o divórcio. Campinas/SP, 01/06/2026.",
        "JOÃO D'ÁVILA",
        AVISO,
        "Grupo Sanguíneo: O+ Cartão Nacional de Saúde: 898001160660001 Passaporte Nº FX123456, expedido em 06/05/2021",
        "Grupo Sanguíneo: Não informado.  Cartão Nacional de Saúde: Não informado.  Passaporte: Não informado. ",
        "CARTÓRIO DE CAMPINAS, Campinas-SP - MARIA TITULAR (Oficiala) - ESCREVENTE UM - CLARA|CLARA MENDES",
    });
    // None of the stored values contains '#', so one found here would be a marker left unreplaced.
    EXPECT_FALSE(texto.contains('#')) << texto.toStdString();

    // The groom's three tables with the marriage's row texts; the bride has none.
    const auto tabelas = Tabelas(arquivo);
    // ASSERT and not EXPECT, because the indexes below would run past the end of a shorter list.
    ASSERT_EQ(tabelas.size(), 3u);
    // Compared cell by cell, so row order and both fillers count. "Não consta" stands where
    // Entrada stores no date, as for the passport's validity, and "XXXXXXXX" fills cells such as
    // the validity of the RG.
    EXPECT_EQ(tabelas[0], (TTabela{
                              {"TIPO DOCUMENTO", "NÚMERO", "DATA EXPEDIÇÃO", "ÓRGÃO EXPEDIDOR", "DATA DE VALIDADE"},
                              {"CNH", "12345678901", "01/01/2015", "DETRAN/SP", "01/01/2030"},
                              {"RG", "123456", "06/05/2010", "SSP/SP", "XXXXXXXX"},
                              {"PIS/NIS", "12345678901", "Não consta", "C.E.F.", "XXXXXXXX"},
                              {"Passaporte", "FX123456", "06/05/2021", "POLÍCIA FEDERAL", "Não consta"},
                              {"Cartão Nacional de Saúde", "898001160660001", "XXXXXXXX", "MIN. DA SAÚDE", "XXXXXXXX"},
                          }));
    EXPECT_EQ(tabelas[1], (TTabela{{"TIPO DOCUMENTO", "NÚMERO", "ZONA/SEÇÃO", "MUNICÍPIO", "UF"},
                                   {"Título de Eleitor", "123456789012", "012 / 0034", "CAMPINAS", "SP"}}));
    // The blood group row keeps five cells like the other tables, the last three empty, and the
    // exact comparison needs them.
    EXPECT_EQ(tabelas[2], (TTabela{{"Grupo Sanguíneo", "O+", "", "", ""}}));
    // Comparing whole lists also demands that the document holds exactly one readable code.
    EXPECT_EQ(LeituraArquivos::QRCodes(arquivo, Pasta()), QStringList({ENDERECO + "ABC12345-123-XYZ"}));
}

// Runs one short template over several entries, each altered in one respect, so that a failure
// points to the rule behind that alteration.
TEST_F(DocumentosCasamento, CasosDosModelosArtigosNomesSelosETabelas)
{
    // Markers sharing a line are split by '|', so an empty value still shows its place: nobody
    // changing name gives "********************|||". When both change, #GÊNEROCONTRAENTE# is
    // expected to stay unreplaced.
    const QStringList linhas = {"#SELO#|#NUMERO_SELO#",
                                "#NOVONOME#|#GÊNEROCONTRAENTE#|#NUMCONTRAENTES_S#|#NUMCONTRAENTES_M#",
                                "#ARTIGOPRAZO#/#ARTIGODOCUMENTOS#",
                                "#REGIMEDEBENS#",
                                "[#NOMEDIGITADOR#]",
                                "#TABELA#",
                                "[#MSG_TABELA#]"};
    Modelo("CERT_CASA_CIV_2VIA.DOT", linhas);
    // Chosen when the copy is free and the call passes locality 3. The other free copies pass
    // locality 1, find no template of that name and fall back to the plain one.
    Modelo("CERT_CASA_CIV_2VIA_GRAT_3.DOT", QStringList{"GRATUITA DA LOCALIDADE 3"});
    Modelo("TERMO_CASA_CIV.DOT", QStringList{"TERMO COMUM #EMOLUMENTOS#"});
    // For the term, the locality comes from the entry: process 7 is stored under locality 2 while
    // the call still passes 1, and this template must win over the common one.
    Modelo("TERMO_CASA_CIV_2.DOT", QStringList{"TERMO DA LOCALIDADE 2"});
    // Process 1 already exists from SetUp, and a second insert would repeat its keys.
    for (int p = 2; p <= 7; ++p)
        Entrada(p);
    // Processes 2 and 3 sit on either side of a date boundary: 09/01/2003 must cite articles 181
    // and 180 of 1916, and the next day 1532 and 1525.
    Sql("UPDATE CASAMENTO SET DATAPROCESSO = '2003-01-09', REGIMEDEBENS = 'PF' WHERE PROCESSO = 2");
    Sql("UPDATE CASAMENTO SET DATAPROCESSO = '2003-01-10' WHERE PROCESSO = 3");
    SemDocumentos(4);
    // Entrada already gives the bride a new name, so this makes both change. Clearing hers in
    // process 6 leaves nobody changing, since the groom has none by default.
    Sql("UPDATE NOIVO SET NOVONOMENOIVO = 'JOÃO SOUZA D''ÁVILA' WHERE CODNOIVO = 5");
    Sql("UPDATE NOIVA SET NOVONOMENOIVA = NULL WHERE CODNOIVA = 6");
    Sql("UPDATE CASAMENTO SET CODLOCALIDADE = 2 WHERE PROCESSO = 7");

    // Each row names its case and gives the input, the texts that must and must not appear, and
    // the number of tables. The seal rows turn on length: 11 characters give "Selo de
    // Autenticidade", 12 give "Selo Digital", and an empty seal leaves both markers as they are. A
    // user name of one word leaves #NOMEDIGITADOR# empty. Zero tables are expected where the
    // template has no #TABELA# or the parties have no documents.
    const struct {
        const char* caso;
        int processo;
        TTipoDocumento tipo;
        int localidade;
        QString selo, usuario;
        QStringList contem, naoContem;
        int tabelas;
    } casos[] = {
        {"selo de 11 caracteres, um nome muda", 1, TTipoDocumento::tdCertidao2Via, 1, "ABC12345123", "CLARA MENDES",
         {"Selo de Autenticidade: ABC12345123|ABC12345123", "ANA SOUZA D'ÁVILA|a||", "[CLARA]"}, {}, 3},
        {"selo de 12 caracteres", 1, TTipoDocumento::tdCertidao2Via, 1, "ABC123451234", "CLARA",
         {"Selo Digital: ABC123451234|ABC123451234", "[]"}, {"CLARA"}, 3},
        {"sem selo", 1, TTipoDocumento::tdCertidao2Via, 1, "", "CLARA", {"#SELO#|#NUMERO_SELO#"}, {}, 3},
        {"processo de 09/01/2003 sob o regime PF", 2, TTipoDocumento::tdCertidao2Via, 1, "", "",
         {"181 § 1º (do ano de 1916)/180 (do ano de 1916)", "PARTICIPAÇÃO FINAL NOS AQUESTOS"}, {}, 3},
        {"processo de 10/01/2003", 3, TTipoDocumento::tdCertidao2Via, 1, "", "", {"1532/1525", "COMUNHÃO PARCIAL"}, {}, 3},
        {"nenhum documento", 4, TTipoDocumento::tdCertidao2Via, 1, "", "", {"[Sem informações.]"},
         {"#TABELA#", "Não constam", AVISO}, 0},
        {"os dois mudam de nome", 5, TTipoDocumento::tdCertidao2Via, 1, "", "",
         {"JOÃO SOUZA D'ÁVILA e ANA SOUZA D'ÁVILA|#GÊNEROCONTRAENTE#|s|m"}, {}, 3},
        {"ninguém muda de nome", 6, TTipoDocumento::tdCertidao2Via, 1, "", "", {"********************|||"}, {}, 3},
        {"gratuita da localidade 3", 1, TTipoDocumento::tdCertidao2Via, 3, "", "", {"GRATUITA DA LOCALIDADE 3"}, {}, 0},
        {"termo de processo da localidade 2", 7, TTipoDocumento::tdTermo, 1, "", "", {"TERMO DA LOCALIDADE 2"}, {}, 0},
        {"termo da sede", 1, TTipoDocumento::tdTermo, 1, "", "", {"TERMO COMUM Emolumentos: Gratuito."}, {}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Set again for each case because #NOMEDIGITADOR# is taken from this global at printing
        // time.
        TUsuarioLogado::NomeCompleto = c.usuario;
        // Drops the messages of earlier cases, so those shown on failure belong to this one. The
        // opener's list is not cleared, which Imprime allows for by counting from its current
        // size.
        Gravador().Limpa();
        const QString arquivo = Imprime(c.processo, c.selo, c.tipo, true, c.localidade);
        ASSERT_FALSE(arquivo.isEmpty()) << Mensagens().join("|").toStdString();
        const QString texto = Texto(arquivo);
        ContemTodos(texto, c.contem);
        for (const QString& t : c.naoContem)
            EXPECT_FALSE(texto.contains(t)) << t.toStdString() << "\n---\n" << texto.toStdString();
        // The cast matches the signed field, avoiding a comparison between signed and unsigned
        // values.
        EXPECT_EQ(int(Tabelas(arquivo).size()), c.tabelas);
    }
}

// Here the tables go inside a box on the back of the sheet and the front just refers to it, so
// both the nesting and the formatting are checked.
TEST_F(DocumentosCasamento, TabelaNoVersoComOsDoisContraentes)
{
    Modelo("CERT_CASA_CIV_INTEIRO.DOT", {"Frente: #MSG_TABELA#", "#TABELA_VERSO#", "fim"});
    // Gives the bride one table of her own, so that both parties appear in the box.
    Sql("UPDATE NOIVA SET TITULOELEITORAL = '998877665544', TITULOELEIT_ZONA = '001', TITULOELEIT_SECAO = '0002' "
        "WHERE CODNOIVA = 1");
    const QString arquivo = Imprime(1, "", TTipoDocumento::tdCertidaoInteiroTeor, false);
    ASSERT_FALSE(arquivo.isEmpty()) << Mensagens().join("|").toStdString();
    // Kept for the whole test, as the border and font checks below walk nodes inside it.
    pugi::xml_document xml;
    const auto tabelas = Tabelas(arquivo, &xml);
    // The back table, then the groom's three and the bride's voter card in it.
    ASSERT_EQ(tabelas.size(), 5u);
    // One row for the heading and one for the box that holds both parties.
    ASSERT_EQ(tabelas[0].size(), 2u);
    EXPECT_EQ(tabelas[0][0], QStringList({"ANOTAÇÕES DE CADASTRO"}));
    // Holds the box's own paragraphs without the nested tables, which Tabelas lists separately;
    // that leaves the names and the notice.
    const QString caixa = tabelas[0][1].join("");
    // The leading newline is an empty paragraph above the first name.
    EXPECT_TRUE(caixa.startsWith("\nJOÃO D'ÁVILA ")) << caixa.toStdString();
    EXPECT_TRUE(caixa.contains("\nANA SOUZA")) << caixa.toStdString();
    EXPECT_TRUE(caixa.contains(AVISO)) << caixa.toStdString();
    // Index 4 follows from document order: the outer table, the groom's three, then hers. Entrada
    // stores no voter card city for the bride, hence "Não consta" for both city and state.
    EXPECT_EQ(tabelas[4], (TTabela{{"TIPO DOCUMENTO", "NÚMERO", "ZONA/SEÇÃO", "MUNICÍPIO", "UF"},
                                   {"Título de Eleitor", "998877665544", "001 / 0002", "Não consta", "Não consta"}}));
    const QString texto = Texto(arquivo);
    // With the tables on the back, #MSG_TABELA# turns into a reference to it instead of the
    // notice.
    EXPECT_TRUE(texto.startsWith("Frente: Vide verso.\n")) << texto.toStdString();
    EXPECT_FALSE(texto.contains('#')) << texto.toStdString();

    // The heading above a framed box, in bold 9 points over 8 points.
    pugi::xml_node verso = xml.select_node("/w:document/w:body/w:tbl").node();
    // Stops here if there is no table directly in the body; the path is absolute so that a nested
    // table cannot be taken for the outer one.
    ASSERT_TRUE(verso);
    pugi::xml_node cabeca = verso.child("w:tr").child("w:tc");
    pugi::xml_node caixaNo = verso.child("w:tr").next_sibling("w:tr").child("w:tc");
    // pugixml returns null nodes for missing elements, so an absent border yields an empty string
    // and fails the comparison instead of crashing.
    auto borda = [](pugi::xml_node tc, const char* lado) {
        return QString(tc.child("w:tcPr").child("w:tcBorders").child(lado).attribute("w:val").value());
    };
    // "nil" has to be written out in the heading cell, because a cell without its own setting
    // would take the single border of the table. Its bottom line is what separates it from the
    // box.
    EXPECT_EQ(QStringList({borda(cabeca, "w:top"), borda(cabeca, "w:left"), borda(cabeca, "w:bottom"),
                           borda(cabeca, "w:right")}),
              QStringList({"nil", "nil", "single", "nil"}));
    EXPECT_EQ(QStringList({borda(caixaNo, "w:left"), borda(caixaNo, "w:bottom"), borda(caixaNo, "w:right")}),
              QStringList({"single", "single", "single"}));
    for (const char* lado : {"w:top", "w:left", "w:bottom", "w:right"})
        EXPECT_STREQ(verso.child("w:tblPr").child("w:tblBorders").child(lado).attribute("w:val").value(), "single")
            << lado;
    pugi::xml_node runCabeca = cabeca.child("w:p").child("w:r");
    EXPECT_TRUE(runCabeca.child("w:rPr").child("w:b"));
    // Word stores font sizes in half points, so 18 is 9 points and 16 is 8 points.
    EXPECT_STREQ(runCabeca.child("w:rPr").child("w:sz").attribute("w:val").value(), "18");
    EXPECT_STREQ(caixaNo.child("w:p").child("w:r").child("w:rPr").child("w:sz").attribute("w:val").value(), "16");
}

// The same entry is printed once for each party, and every marker must follow the party chosen in
// the call.
TEST_F(DocumentosCasamento, ComunicacaoDaParteComunicada)
{
    // Slashes between the markers make an empty value visible: the bride has no father recorded,
    // so her line starts with "/".
    Modelo("COMUNICACAO_CASAMENTO.DOT",
           {"#NOMEPAI#/#NOMEMÃE#/#DATANASCNOIVO_A#/#LIVRONASC#/#FOLHALIVRO#/#ORDEMLIVRO#/#CNRC_NASC_CASA#/"
            "#CIDADECOMUNICADO#/#UFCOMUNICADO#",
            "#PESSOA# #GÊNERO#"});
    Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, ENDERECO, NUMEROPREDIO, BAIRRO) "
        "VALUES (6, 'CARTÓRIO DE BELÉM', 13, 'AV. NAZARÉ', '1', 'NAZARÉ')");
    // Gives the bride birth certificate data unlike the groom's, so that mixing up the parties
    // shows: hers reads "A - 007/008/99" and his "A - 012/034/5678".
    Sql("UPDATE NOIVA SET CODCARTORIO = 6, LETRALIVRO = 'A', LIVRONASCIMENTO = 7, FOLHANASCNOIV = 8, "
        "ORDEMNASCIMENTO = 99 WHERE CODNOIVA = 1");
    const struct {
        const char* parte;
        QString linhas;
    } casos[] = {
        {"O", "PEDRO D'ÁVILA/MARIA D'ÁVILA/15/03/1990/A - 012/034/5678/CARTÓRIO DE RECIFE/RECIFE/PE\nele o"},
        {"A", "/RITA SOUZA/20/07/1992/A - 007/008/99/CARTÓRIO DE BELÉM/BELÉM/PA\nela a"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parte);
        // The last argument selects the party, "O" for the groom and "A" for the bride.
        const QString arquivo = Imprime(1, "", TTipoDocumento::tdComunicacao, false, 1, c.parte);
        ASSERT_FALSE(arquivo.isEmpty()) << Mensagens().join("|").toStdString();
        // Compares the whole text, so extra output fails too; trimming just removes blank space at
        // the ends.
        EXPECT_EQ(Texto(arquivo).trimmed(), c.linhas);
    }
}

// Covers two refusals, a missing template and a missing entry. Each must give exactly one message,
// return an empty path and open nothing.
TEST_F(DocumentosCasamento, ModeloQueFaltaAvisaENadaAbre)
{
    Gravador().Limpa();
    // Neither the free template nor the plain one exists here, and the message is expected to name
    // the free one.
    EXPECT_TRUE(Imprime(1, "", TTipoDocumento::tdCertidaoReduzida, true).isEmpty());
    EXPECT_EQ(Mensagens(), QStringList({"Arquivo não localizado.\r\n" + Modelos() + "CERT_CASA_CIV_RED_GRAT.DOT"}));
    // With the template in place, the missing process 99 is the one remaining reason to refuse.
    Modelo("HABILITACAO.DOT", QStringList{"#NOMENOIVO#"});
    // Without this the first message would still be in the list and the exact comparison below
    // would fail.
    Gravador().Limpa();
    EXPECT_TRUE(Imprime(99, "", TTipoDocumento::tdCertidaoHabilitacao).isEmpty());
    EXPECT_EQ(Mensagens(), QStringList({"Registro de casamento não localizado."}));
    EXPECT_TRUE(m_Abridor.arquivos.isEmpty());
}

TEST_F(DocumentosCasamento, CertidaoEmPdfPeloLibreOfficeComOQRCodeLido)
{
    // The test depends on external programs, so a machine lacking one of them skips it instead of
    // failing.
    for (const char* programa : {"soffice", "pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(programa).isEmpty())
            GTEST_SKIP() << programa << " não instalado";
    // The smallest of the three sizes, as a page scanned at 300 dpi shows it.
    Modelo("CERT_CASA_CIV_RED.DOT", {"CERTIDÃO DE CASAMENTO", "#NOMENOIVO# e #NOMENOIVA#", "#REGIMEDEBENS#",
                                     "#SELO#", "#TABELA#", "#MSG_TABELA#", "#QRCODE1#"});
    const QString arquivo = Imprime(1, "ABC12345-123-XYZ", TTipoDocumento::tdCertidaoReduzida, false);
    ASSERT_FALSE(arquivo.isEmpty()) << Mensagens().join("|").toStdString();
    // On paper each module of the symbol measures at least half a millimetre.
    pugi::xml_document corpo;
    const QByteArray xml = LeituraArquivos::BytesDaParte(arquivo, "word/document.xml");
    ASSERT_TRUE(corpo.load_buffer(xml.constData(), size_t(xml.size())));
    const pugi::xpath_node extensao = corpo.select_node("//wp:extent");
    ASSERT_TRUE(extensao);
    // At scale 1 each module is one pixel, so the image width is the number of modules across.
    const int modulos = GeraImagemQRCode(ENDERECO + "ABC12345-123-XYZ", 1).width();  // quiet zone included
    // Drawing sizes are in EMU, 36000 to the millimetre. A symbol 40 modules wide with cx = 720000
    // would measure 20 mm, or 0.5 mm a module, the lower limit; the upper limit keeps it from
    // growing past the smallest size.
    const double mmPorModulo = extensao.node().attribute("cx").as_double() / 36000.0 / modulos;
    EXPECT_GE(mmPorModulo, 0.5);
    EXPECT_LT(mmPorModulo, 0.6);
    const QString pdf = Pasta() + "certidao.pdf";
    QString erro;
    // The error text is added to the failure, since the conversion happens in another program.
    ASSERT_TRUE(ConverteComLibreOffice(arquivo, "pdf", pdf, &erro)) << erro.toStdString();
    // "-" makes pdftotext write to standard output, so there is no text file to read back.
    const QString texto = DocxTeste::Executa("pdftotext", {pdf, "-"});
    for (const char* valor : {"CERTIDÃO DE CASAMENTO", "JOÃO D'ÁVILA e ANA SOUZA", "COMUNHÃO PARCIAL DE BENS",
                              "Selo Digital: ABC12345-123-XYZ", "DETRAN/SP", "Título de Eleitor"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(valor))) << valor << "\n---\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains('#'));
    // Renders page 1 alone at 300 dpi. pdftoppm adds the page number to the prefix, hence the
    // search by pattern afterwards.
    DocxTeste::Executa("pdftoppm", {"-png", "-r", "300", "-f", "1", "-l", "1", pdf, Pasta() + "pagina"});
    const QStringList paginas = QDir(Pasta()).entryList({"pagina*.png"});
    ASSERT_EQ(paginas.size(), 1);
    // --raw drops the symbol type that zbarimg prints before the data, and trimmed() removes the
    // final newline, leaving the bare address to compare.
    EXPECT_EQ(DocxTeste::Executa("zbarimg", {"--raw", "-q", Pasta() + paginas.first()}).trimmed(),
              ENDERECO + "ABC12345-123-XYZ");
}

}  // namespace
