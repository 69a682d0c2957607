// The Livro E term and certificates from the templates of the entry's
// model on a real database: each kind's document read back marker by
// marker, the template chosen by kind and free flag, the QR codes read by
// zbarimg, the term stored as a Word 97 file, reopened unchanged and made
// again on request, and rendered to PDF by LibreOffice.
#include "core/state/UsuarioLogado.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/word/DocumentoWord.h"
#include "registers/pessoas/RedacaoQualificacao.h"
#include "tests/documents/AmbienteDocumentos.h"
#include "tests/livroe/registro/LivroETeste.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <map>

namespace {

// The seal number is appended to this prefix to form the text of a QR code, so the environment and
// the QR test have to share the constant.
const QString ENDERECO_SELO = QStringLiteral("https://selo.example/sig-ex/pesquisaSelo.xhtml?selo=");

// Every marker the tests read, one paragraph each: "NAME=#NAME#".
const QStringList MARCADORES = {
    "DATAREGISTRO", "LIVRO", "FOLHA", "ORDEM", "FV", "MATRÍCULA", "GRATUITO", "NÚMEROAUTOS", "DATASENTENÇA",
    "NOMEJUIZ", "VARALOCALIDADE", "NUMERO_SELO", "SELO", "EMOLUMENTOS", "NÚMEROT_S", "NÚMEROT_ES", "NÚMEROT_M",
    "NÚMEROT_EU_RAM", "NOMEOUTORGANTE_1", "NOMEOUTORGANTE_2", "NOMEOUTORGANTE_3", "NOMEOUTORGANTES", "NÚMEROD_S",
    "NÚMEROD_EU_RAM", "NÚMEROT_É_SÃO", "NOMEOUTORGADO_1", "NOMEOUTORGADOS", "NOME", "GÊNERO", "CPF", "REGNASCVIVO",
    "CPF_REGISTRADO", "DATANASC", "HORANASC", "MATERNIDADE", "NATURALIDADE", "UFNATEXTENSO", "SEXO", "NOMMÃE",
    "AVÓSPATERNOS", "AVÓSMATERNOS", "DATAÓBITO", "HORAÓBITO", "IDADE", "UNIDADEVIDA", "ESTADOCIVIL", "CIDADERES",
    "CIDADEÓBITO", "UFÓBITO", "UFÓBITOEXTENSO", "CEMITÉRIO", "CIDADECEMITÉRIO", "DEIXOUBENS", "DEIXOUBENS_IG",
    "ELEITOR", "ELEITOR_IG", "ELEITOR_SN", "DEIXOUFILHOS", "DEIXOUFILHOS_IG", "NOVONOME", "GÊNEROCONTRAENTE",
    "NUMCONTRAENTES_S", "NOMENOIVO", "NOMENOIVA", "ESTADOCIVILNOIVO", "ESTADOCIVILNOIVA", "UFNASCNOIVOEXTENSA",
    "CELEBRANTE", "REGIMEDEBENS", "HORACASAMENTO", "CIDADECASAMENTO", "UFCASAEXTENSO", "NOMEDIGITADOR",
    "NOMECOMPLETODIGITADOR", "ESCREVENTE", "CARGOESCREVENTE", "NOMECARTÓRIO"};

// The markers every kind fills.
const QStringList COMUNS = {"DATAREGISTRO", "LIVRO", "FOLHA", "ORDEM", "FV", "MATRÍCULA", "GRATUITO", "NÚMEROAUTOS",
                            "DATASENTENÇA", "NOMEJUIZ", "VARALOCALIDADE", "EMOLUMENTOS", "NÚMEROT_S", "NÚMEROT_EU_RAM",
                            "NOMEOUTORGANTES", "NÚMEROD_S", "NÚMEROT_É_SÃO", "NOMEOUTORGADOS", "NOME", "GÊNERO",
                            "NOMEDIGITADOR", "ESCREVENTE", "NOMECARTÓRIO"};

// Prints real documents and reads them back. SetUp writes templates whose lines have the form
// NAME=#NAME#, Grava stores an entry, Imprime produces the document, and Lido turns the last
// opened file into a map from marker to printed value. The recording opener in m_Ambiente gathers
// paths until a test clears it, so loops empty it before each print.
class ImpressaoLivroE : public TTesteLivroE {
protected:
    void SetUp() override
    {
        TTesteLivroE::SetUp();
        // The environment is built on the folder of the base fixture, so it can be created only
        // after the base set-up.
        m_Ambiente = std::make_unique<TAmbienteModelos>(Pasta(), ENDERECO_SELO);
        DefineEmpresaDeTeste();
        // The typist's markers come from this name: the certificate test expects CLARA in
        // NOMEDIGITADOR and the full name in NOMECOMPLETODIGITADOR.
        TUsuarioLogado::NomeCompleto = QStringLiteral("CLARA DOS ANJOS");
        // The wording code receives its three formatting functions from outside; TearDown replaces
        // them with an empty set.
        DefineRedacaoQualificacao({RetornaNomeMes, FormataNomeProprio, MontaNumeroOrgaoUF});
        // A birthplace in another state than the home lets the tests see which city field a marker
        // reads: NATURALIDADE has to give SÃO PAULO and CIDADERES DOURADOS.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (3, 'SÃO PAULO', 'SP', '3550308', "
            "'BRASIL')");
        // Person 10 lives in Dourados and was born in São Paulo.
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, SEXO, ESTADOCIVIL, CPF, TIPOCLIENTE, PROFISSAO, ENDERECO, "
            "NUMPREDIO, BAIRRO, NOMEPAI, NOMEMAE, AVOPATERNO, AVOPATERNA, AVOMATERNO, CODCIDADE, CODCIDADE_1) "
            "VALUES (10, 'ANA D''ÁVILA', 'F', 'C', '12345678909', 'F', 'PROFESSORA', 'RUA DAS FLORES', '12', "
            "'CENTRO', 'JOSÉ D''ÁVILA', 'MARIA D''ÁVILA', 'PEDRO D''ÁVILA', 'LUZIA D''ÁVILA', 'ANTÔNIO LIMA', 2, 3)");
        // This person is the counterpart to person 10: the cases expect "Não consta" for his CPF
        // and an empty civil status.
        Pessoa(11, "RUI SOUZA");
        Pessoa(12, "EVA LIMA", "F");
        Pessoa(13, "ZÉ REGISTRADO");
        m_Ambiente->Modelo("CERT_LE.DOT", Linhas());
        // Three QR markers are added to this template alone, which is why the QR test expects
        // three images in a second copy.
        m_Ambiente->Modelo("CERT_LE_2VIA.DOT", Linhas() << "#QRCODE1#" << "#QRCODE1_5#" << "#QRCODE2#");
        // The term gets just the common and the seal markers, because its test demands that no '#'
        // is left; a marker belonging to another kind could stay unfilled.
        m_Ambiente->Modelo("TERMO_LE.DOT", Linhas(QStringList(COMUNS) << "NUMERO_SELO" << "SELO"));
    }
    void TearDown() override
    {
        // The environment is released before the base fixture, whose folder it was built on, is
        // torn down.
        m_Ambiente.reset();
        DefineRedacaoQualificacao({});
        TInfoEmpresa::Limpa();
        TUsuarioLogado::NomeCompleto.clear();
        TTesteLivroE::TearDown();
    }
    static QStringList Linhas(const QStringList& p_Marcadores = MARCADORES)
    {
        // "LIVRO" becomes "LIVRO=#LIVRO#". Filling replaces the part after the sign, while the
        // name before it survives as the key that Lido looks for.
        QStringList l;
        for (const QString& m : p_Marcadores)
            l << m + "=#" + m + "#";
        return l;
    }
    // Saves an entry of the kind, numbered book 5, page 7, term 1234 on the
    // back, with its participants (person, role).
    int Grava(const char* p_Tipo, const std::vector<std::pair<int, int>>& p_Participantes,
              const std::function<void(TLivroECTR&)>& p_Mais = {})
    {
        auto e = Entrada(p_Tipo);
        e->LIVRO = 5;
        e->FOLHA = 7;
        // Each entry its own term: a numbering is claimed once.
        e->ORDEM = 1234 + m_Gravados++;
        e->FRENTEVERSO = "V";
        e->NUMEROAUTOS = "0001234-56.2024.8.12.0001";
        e->DATASENTENCA = TDateTime::DeData(QDate(2024, 4, 2));
        e->CODJUIZ = 1;
        // Spouses are numbered in list order: {{11, 21}, {10, 20}} stores person 11 with sequence
        // 1 and person 10 with 2. In the other kinds each participant gets 1.
        int sequencia = 1;
        for (const auto& [pessoa, papel] : p_Participantes)
            e->AdicionaParticipante(pessoa, papel, QLatin1String(p_Tipo) == QLatin1String("C") ? sequencia++ : 1);
        // The case's own changes come last, so they can override the defaults set above.
        if (p_Mais)
            p_Mais(*e);
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        // The key returned below is read from the object after the insert.
        EXPECT_TRUE(Insere(*e)) << Textos().join("|").toStdString();
        return e->CODLIVROE;
    }
    void Imprime(int p_Cod, TTipoDocumentoLivroE p_Tipo, bool p_Gratuito, int p_Principal,
                 const QString& p_Selo = QString(), bool p_Novo = false)
    {
        // Model and signers are fixed so that tests can compare literal text: model 1 names the
        // templates written in SetUp, and ESCREVENTE has to print JOÃO ESCREVENTE.
        TLivroECTR::ImprimeLivroE(p_Cod, p_Tipo, p_Gratuito, 1, p_Novo, p_Principal, "JOÃO ESCREVENTE",
                                  "Escrevente Autorizado", "MARIA FIRMA", "Oficiala", p_Selo);
    }
    // The last document handed to the opener, marker by marker.
    std::map<QString, QString> Lido()
    {
        std::map<QString, QString> valores;
        // With nothing opened the map stays empty, and the caller's check on the number of files
        // tells why.
        if (m_Ambiente->abridor.arquivos.isEmpty())
            return valores;
        TDocumentoWord doc;
        QString erro;
        EXPECT_TRUE(doc.Abre(m_Ambiente->abridor.arquivos.last(), &erro)) << erro.toStdString();
        QString atual;
        for (const QString& linha : doc.TextoCorpo().split('\n')) {
            const int igual = linha.indexOf('=');
            // A line starts a new value only when the text before '=' is a known marker, so
            // "LIVRO=005" gives LIVRO the value 005, while a line of running text that happens to
            // contain '=' is kept as a continuation. Lines before the first marker are dropped.
            if (igual > 0 && MARCADORES.contains(linha.left(igual))) {
                atual = linha.left(igual);
                valores[atual] = linha.mid(igual + 1);
            } else if (!atual.isEmpty()) {
                valores[atual] += "\n" + linha;  // the further paragraphs of a long text
            }
        }
        return valores;
    }
    // Tests that need an external tool skip themselves when it is not on the path, instead of
    // failing.
    static bool TemPrograma(const char* p_Programa) { return !QStandardPaths::findExecutable(p_Programa).isEmpty(); }

    std::unique_ptr<TAmbienteModelos> m_Ambiente;
    // Counts the entries saved by one test: the first gets term 1234, the next 1235. The fixture
    // is new for each test, so the first entry's term prints as 1.234.
    int m_Gravados = 0;
};

// One certificate to print and the values to find in it. The first participant is the person the
// certificate is issued for, mais may be empty, esperados is compared exactly and contem by
// substring; contem has a default, so a case can leave it out.
struct TCaso {
    const char* nome;
    const char* tipo;
    std::vector<std::pair<int, int>> participantes;
    std::function<void(TLivroECTR&)> mais;
    std::vector<std::pair<const char*, const char*>> esperados;  // marker, value
    std::vector<std::pair<const char*, const char*>> contem = {};  // marker, part of its value
};

// Each case saves its own entry and prints one certificate, so the kinds share the template but
// not the data. A marker that belongs to another kind is not checked unless the case lists it.
TEST_F(ImpressaoLivroE, EachKindsCertificateFillsItsMarkers)
{
    // In the first case person 12, in role 5, is expected among both grantors and grantees, and
    // person 13, in role 30, in neither list. Three grantors therefore call for the plural endings
    // "s", "es" and "ram", while the single grantee calls for an empty ending, "u" and "é".
    const TCaso casos[] = {
        {"act of the book with three grantors and one grantee",
         "E",
         {{10, 10}, {11, 10}, {12, 5}, {13, 30}},
         {},
         {{"DATAREGISTRO", "10/05/2024"}, {"LIVRO", "005"}, {"FOLHA", "007"}, {"ORDEM", "1.234"}, {"FV", "V"},
          {"NÚMEROAUTOS", "0001234-56.2024.8.12.0001"}, {"DATASENTENÇA", "02/04/2024"},
          {"NOMEJUIZ", "DR. PAULO D'ÁVILA"}, {"VARALOCALIDADE", "1ª VARA DE FAMÍLIA"}, {"NÚMEROT_S", "s"},
          {"NÚMEROT_ES", "es"}, {"NÚMEROT_M", "m"}, {"NÚMEROT_EU_RAM", "ram"}, {"NOMEOUTORGANTE_1", "ANA D'ÁVILA"},
          {"NOMEOUTORGANTE_3", "EVA LIMA"}, {"NOMEOUTORGANTES", "ANA D'ÁVILA, RUI SOUZA e EVA LIMA"},
          {"NÚMEROD_S", ""}, {"NÚMEROD_EU_RAM", "u"}, {"NÚMEROT_É_SÃO", "é"}, {"NOMEOUTORGADO_1", "EVA LIMA"},
          {"NOMEOUTORGADOS", "EVA LIMA"}, {"NOME", "ANA D'ÁVILA"}, {"GÊNERO", "a"}, {"CPF", "123.456.789-09"},
          {"EMOLUMENTOS", "Emolumentos: Isento."}, {"ESCREVENTE", "JOÃO ESCREVENTE"},
          {"CARGOESCREVENTE", "Escrevente Autorizado"}, {"NOMEDIGITADOR", "CLARA"},
          {"NOMECOMPLETODIGITADOR", "CLARA DOS ANJOS"}, {"NOMECARTÓRIO", "CARTÓRIO DO 1º OFÍCIO"},
          // Without a seal its markers stay for the clerk to fill.
          {"NUMERO_SELO", "#NUMERO_SELO#"}, {"SELO", "#SELO#"}},
         {{"NOMEOUTORGADOS", "EVA LIMA"}}},
        {"birth at midnight",
         "N",
         {{10, 30}},
         [](TLivroECTR& e) {
             // Midnight is a real hour and has to print as 00:00, whereas the next case, without
             // an hour, prints "**". The separate null flag filled here is what keeps the two
             // apart.
             TRegistroCivilCTR::HoraDaTela("00:00", e.HORADOCUMENTO, e.HORADOCUMENTO_SET_NULL);
             // The surrounding spaces are deliberate: the document has to show the name trimmed.
             e.NOMELOCAL = "  HOSPITAL SANTA CASA ";
         },
         {{"DATANASC", "01/05/2024"}, {"HORANASC", "00:00"}, {"MATERNIDADE", "HOSPITAL SANTA CASA"},
          {"REGNASCVIVO", "Não consta"}, {"CPF_REGISTRADO", "123.456.789-09"}, {"NATURALIDADE", "SÃO PAULO"},
          {"UFNATEXTENSO", "SÃO PAULO"}, {"SEXO", "feminino"}, {"NOMMÃE", "MARIA D'ÁVILA"},
          {"AVÓSPATERNOS", "PEDRO D'ÁVILA e LUZIA D'ÁVILA"}, {"AVÓSMATERNOS", "ANTÔNIO LIMA"},
          {"NÚMEROT_EU_RAM", "u"}, {"NOMEOUTORGANTES", ""}}},
        {"birth without hour of a person without CPF",
         "N",
         {{11, 30}},
         {},
         {{"HORANASC", "**"}, {"CPF_REGISTRADO", "Não consta"}, {"SEXO", "masculino"}, {"GÊNERO", "o"}}},
        {"death of one month, married, in the entry's city",
         "O",
         {{10, 40}},
         [](TLivroECTR& e) {
             // Age and unit are read together: 1 with "M" has to print the singular "Mês", and 3
             // with "M" in the next death case "Meses".
             e.IDADE = 1;
             e.UDVIDA = "M";
             e.CODCEMITERIO = 1;
             // With "I" the plain marker prints nothing and the _IG marker prints the sentence
             // saying it is unknown. With "N" or "S", as in the two answers below, both markers
             // print the same sentence.
             e.DEIXOUBENS = "I";
             e.ERAELEITOR = "N";
             e.DEIXOUFILHOS = "S";
             // The list is appended to the sentence, giving "A falecida deixou filho(s): PEDRO E
             // PAULO", with the article and ending agreeing with person 10's sex.
             e.RELACAODEFILHOS = "PEDRO E PAULO";
         },
         {{"DATAÓBITO", "01/05/2024"}, {"HORAÓBITO", "**"}, {"IDADE", "1"}, {"UNIDADEVIDA", "Mês"},
          {"ESTADOCIVIL", "Casada"}, {"CIDADERES", "DOURADOS"}, {"CIDADEÓBITO", "CAMPO GRANDE"}, {"UFÓBITO", "MS"},
          {"UFÓBITOEXTENSO", "MATO GROSSO DO SUL"}, {"CEMITÉRIO", "CEMITÉRIO SANTO AMARO"},
          {"CIDADECEMITÉRIO", "DOURADOS"}, {"DEIXOUBENS", ""}, {"DEIXOUBENS_IG", "Ignora-se se deixou bens. "},
          {"ELEITOR", "Não era eleitora. "}, {"ELEITOR_IG", "Não era eleitora. "}, {"ELEITOR_SN", "Não"},
          {"DEIXOUFILHOS", "A falecida deixou filho(s): PEDRO E PAULO"},
          {"DEIXOUFILHOS_IG", "A falecida deixou filho(s): PEDRO E PAULO"}}},
        {"death of three months",
         "O",
         {{11, 40}},
         [](TLivroECTR& e) {
             // This case sets age and unit but none of the answers about property or children, and
             // still expects the _IG markers to say that these are unknown.
             e.IDADE = 3;
             e.UDVIDA = "M";
         },
         {{"UNIDADEVIDA", "Meses"}, {"ESTADOCIVIL", ""}, {"DEIXOUBENS_IG", "Ignora-se se deixou bens. "},
          {"DEIXOUFILHOS_IG", "Ignora-se se deixou filho(s). "}}},
        {"marriage where only the groom's name changes",
         "C",
         {{11, 21}, {10, 20}},
         [](TLivroECTR& e) {
             // Role 21 is printed as the groom and role 20 as the bride. With one changed name the
             // ending agrees with that person, "o" here and "a" when it is the bride, and the
             // plural marker stays empty.
             e.NOVONOMENOIVO = "RUI D'ÁVILA SOUZA";
             e.REGIMEBENS = "PF";
         },
         {{"NOVONOME", "RUI D'ÁVILA SOUZA"}, {"GÊNEROCONTRAENTE", "o"}, {"NUMCONTRAENTES_S", ""},
          {"NOMENOIVO", "RUI SOUZA"}, {"NOMENOIVA", "ANA D'ÁVILA"}, {"ESTADOCIVILNOIVA", "Casado(a)"},
          {"ESTADOCIVILNOIVO", ""}, {"UFNASCNOIVOEXTENSA", "SÃO PAULO"}, {"CELEBRANTE", "DR. PAULO D'ÁVILA"},
          {"REGIMEDEBENS", "Participação Final nos Aquestos"}, {"HORACASAMENTO", "**"},
          {"CIDADECASAMENTO", "CAMPO GRANDE"}, {"UFCASAEXTENSO", "MATO GROSSO DO SUL"},
          {"NOMEOUTORGANTES", "RUI SOUZA e ANA D'ÁVILA"}, {"NÚMEROT_É_SÃO", "são"}}},
        {"marriage where both names change",
         "C",
         {{11, 21}, {10, 20}},
         [](TLivroECTR& e) {
             // Two changed names are joined with " e ", groom first, and switch the ending to "os"
             // and the plural marker to "s".
             e.NOVONOMENOIVO = "RUI D'ÁVILA SOUZA";
             e.NOVONOMENOIVA = "ANA SOUZA";
         },
         {{"NOVONOME", "RUI D'ÁVILA SOUZA e ANA SOUZA"}, {"GÊNEROCONTRAENTE", "os"}, {"NUMCONTRAENTES_S", "s"}}},
        {"marriage where only the bride's name changes",
         "C",
         {{11, 21}, {10, 20}},
         [](TLivroECTR& e) { e.NOVONOMENOIVA = "ANA SOUZA"; },
         {{"NOVONOME", "ANA SOUZA"}, {"GÊNEROCONTRAENTE", "a"}}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages and opened files pile up over the cases, so both are emptied before the counts
        // below are taken.
        Gravador().Limpa();
        m_Ambiente->abridor.arquivos.clear();
        const int cod = Grava(c.tipo, c.participantes, c.mais);
        // The free flag is on, which is why EMOLUMENTOS has to read "Emolumentos: Isento."; the
        // plain CERT_LE.DOT is enough to print, although no separate free template was written.
        Imprime(cod, TTipoDocumentoLivroE::tdCertidao, true, c.participantes.front().first);
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
        ASSERT_EQ(m_Ambiente->abridor.arquivos.size(), 1);
        auto lido = Lido();
        for (const auto& [marcador, valor] : c.esperados) {
            const auto v = lido.find(QString::fromUtf8(marcador));
            // This must be fatal, because the next line dereferences the iterator.
            ASSERT_NE(v, lido.end()) << marcador;
            EXPECT_EQ(v->second, QString::fromUtf8(valor)) << marcador;
        }
        for (const auto& [marcador, parte] : c.contem)
            EXPECT_TRUE(lido.at(QString::fromUtf8(marcador)).contains(QString::fromUtf8(parte))) << marcador;
        // The markers every kind fills are all gone.
        for (const QString& marcador : COMUNS)
            EXPECT_FALSE(lido[marcador].contains('#')) << marcador.toStdString();
    }
}

// Saves a new death entry for each code, because the printed word has to follow the person's
// current row and not a value kept from an earlier print.
TEST_F(ImpressaoLivroE, TheDeceasedsCivilStatusPrintsAsTheCodeSays)
{
    struct Caso {
        const char* codigo;
        const char* feminino;
    };
    // Person 10 is a woman, so the feminine forms are expected. "X" stands for a code outside the
    // known set and has to print nothing rather than the raw letter.
    const Caso casos[] = {{"S", "Solteira"}, {"C", "Casada"}, {"V", "Viúva"}, {"D", "Divorciada"},
                          {"J", "Separada judicialmente"}, {"X", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The row is changed before the entry is saved and printed, so this iteration's document
        // sees the new code.
        Sql(QStringLiteral("UPDATE CLIENTE SET ESTADOCIVIL = '%1' WHERE CODCLIENTE = 10").arg(c.codigo));
        m_Ambiente->abridor.arquivos.clear();
        Imprime(Grava("O", {{10, 40}}), TTipoDocumentoLivroE::tdCertidao, true, 10);
        EXPECT_EQ(Lido()["ESTADOCIVIL"], QString::fromUtf8(c.feminino));
    }
}

// One stored entry serves all cases; what varies is the document type, the free flag and the model
// key, which together decide the file name.
TEST_F(ImpressaoLivroE, TheTemplateFollowsTheKindAndTheFreeFlagAndAMissingOneOpensNothing)
{
    const int cod = Grava("E", {{10, 3}});
    struct Caso {
        const char* nome;
        TTipoDocumentoLivroE tipo;
        bool gratuito;
        int modelo;
        const char* mensagem;  // nullptr: opened
    };
    // The lower-case name shows how a second copy's file is derived: the suffix goes before the
    // extension, which comes out in capitals, so cert_x.dot becomes cert_x_2VIA.DOT.
    Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, ARQUIVO_TERMO, ARQUIVO_CERTIDAO) VALUES (2, 'OUTRO', "
        "'TERMO_X.DOT', 'cert_x.dot')");
    // A reduced copy adds _RED to CERT_LE and a free one _GRAT after that, and the message names
    // the file that was looked for. The free second copy instead opens with the plain
    // CERT_LE_2VIA.DOT, the only second-copy template present.
    const Caso casos[] = {
        {"free second copy with only the plain template", TTipoDocumentoLivroE::tdCertidao2Via, true, 1, nullptr},
        {"reduced copy missing", TTipoDocumentoLivroE::tdCertidaoReduzida, false, 1, "MODELOS/CERT_LE_RED.DOT"},
        {"free reduced copy missing", TTipoDocumentoLivroE::tdCertidaoReduzida, true, 1,
         "MODELOS/CERT_LE_RED_GRAT.DOT"},
        {"full-content copy has no template", TTipoDocumentoLivroE::tdCertidaoInteiroTeor, false, 1, "MODELOS/.DOT"},
        {"second copy of a lower-case certificate name", TTipoDocumentoLivroE::tdCertidao2Via, false, 2,
         "MODELOS/cert_x_2VIA.DOT"},
        {"model without row", TTipoDocumentoLivroE::tdCertidao, false, 99, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        m_Ambiente->abridor.arquivos.clear();
        TLivroECTR::ImprimeLivroE(cod, c.tipo, c.gratuito, c.modelo, false, 10, "JOÃO", "Escrevente", "MARIA",
                                  "Oficiala", "ABC12345678");
        // The pointer is tested, not the text: the model without a row has an empty string here,
        // which still means that a message ending at the folder's path is expected.
        if (!c.mensagem) {
            EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
            EXPECT_EQ(m_Ambiente->abridor.arquivos.size(), 1);
            continue;
        }
        EXPECT_TRUE(m_Ambiente->abridor.arquivos.isEmpty());
        // The whole list is compared, so a second message would fail the case as well as a wrong
        // path.
        EXPECT_EQ(Textos(), QStringList({"Arquivo não localizado.\r\n" + Pasta() + QString::fromUtf8(c.mensagem)}));
    }
}

// Checks the seal twice, as text through the markers and as images by decoding the QR codes taken
// out of the document.
TEST_F(ImpressaoLivroE, ASecondCopyCarriesTheSealGivenWithItsQrCodesReadable)
{
    if (!TemPrograma("zbarimg") || !TemPrograma("unzip"))
        GTEST_SKIP() << "zbarimg ou unzip ausente";
    const int cod = Grava("E", {{10, 3}});
    struct Caso {
        const char* selo;
        const char* texto;
    };
    // The two seals differ in length: with 11 characters the label has to be "Selo de
    // Autenticidade", with 12 "Selo Digital".
    for (const Caso& c : {Caso{"ABC12345678", "Selo de Autenticidade: ABC12345678"},
                          Caso{"ABC123456789", "Selo Digital: ABC123456789"}}) {
        SCOPED_TRACE(c.selo);
        m_Ambiente->abridor.arquivos.clear();
        Imprime(cod, TTipoDocumentoLivroE::tdCertidao2Via, false, 10, QString::fromLatin1(c.selo));
        ASSERT_EQ(m_Ambiente->abridor.arquivos.size(), 1) << Textos().join("|").toStdString();
        const auto lido = Lido();
        EXPECT_EQ(lido.at("NUMERO_SELO"), c.selo);
        EXPECT_EQ(lido.at("SELO"), c.texto);
        // Each seal has its own folder, so images unpacked for the first are not counted again for
        // the second.
        const QString imagens = Pasta() + "imagens_" + c.selo;
        // The document is a zip archive that keeps its pictures under word/media. Unzipping
        // preserves that path, hence the recursive search below.
        DocxTeste::Executa("unzip", {"-o", "-q", m_Ambiente->abridor.arquivos.last(), "word/media/*", "-d", imagens});
        QStringList lidos;
        QDirIterator it(imagens, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            lidos << DocxTeste::Executa("zbarimg", {"--raw", "-q", it.next()}).trimmed();
        // The three codes carry the same text, so the order in which the folder is listed does not
        // matter.
        EXPECT_EQ(lidos, QStringList({ENDERECO_SELO + c.selo, ENDERECO_SELO + c.selo, ENDERECO_SELO + c.selo}));
    }
}

// Follows one term through three prints: created, opened again from disk after the entry has
// changed, and rebuilt on request. Comparing hashes proves whether the file was rewritten, and
// comparing text shows which data it holds.
TEST_F(ImpressaoLivroE, TheTermIsStoredReopenedUnchangedAndMadeAgainOnRequest)
{
    if (!TemPrograma("soffice") || !TemPrograma("pdftotext"))
        GTEST_SKIP() << "LibreOffice ou pdftotext ausente";
    // The registration's act, with its values and seal.
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
        "POSSUI_FAIXA, STATUS, COR_SELO) VALUES (1, 301, 'REGISTRO LIVRO E', 'REGISTRO LIVRO E', 'RECIBO 301', 50, "
        "'S', 'N', 'A', 'DG')");
    // Movement 7 links the entry to its act and, through SELO_MOVIMENTO, to seal 3. The term has
    // to find fee and seal by that path, since Imprime is given no seal number in this test.
    Sql("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, ID_ATO, DATA, VALOR_UNITARIO, VALOR_SELO) VALUES (7, 1, "
        "'2024-05-10', 50, 2.5)");
    Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO) VALUES (3, 'REG000000007')");
    Sql("INSERT INTO SELO_MOVIMENTO (ID_SELOMOVIMENTO, ID_MOVIMENTO, ID_SELO) VALUES (3, 7, 3)");
    const int cod = Grava("E", {{10, 3}, {11, 4}}, [](TLivroECTR& e) { e.ID_MOVIMENTO = 7; });
    // The file name is "LE" plus the entry's key padded to ten digits. The literal assumes key 1,
    // the first entry of the database, as does the UPDATE further down.
    const QString termo = Pasta() + "DOCUMENTOS/LIVROE/LE0000000001.doc";
    ASSERT_EQ(TLivroECTR::ArquivoTermo(cod), termo);
    // A file that cannot be opened gives an empty array instead of a hash, so the first print is
    // checked with QFile::exists before hashes are compared.
    auto conteudo = [&termo] {
        QFile f(termo);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
    };
    // Converts the stored file afresh on each call, so the text reflects what is on disk at that
    // moment; the PDF takes its name from the term.
    auto texto = [this, &termo] {
        DocxTeste::Executa("soffice", {"--headless", "--convert-to", "pdf", "--outdir", Pasta() + "pdf", termo});
        return DocxTeste::Executa("pdftotext", {Pasta() + "pdf/LE0000000001.pdf", "-"});
    };

    Imprime(cod, TTipoDocumentoLivroE::tdTermo, false, 10);
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
    ASSERT_TRUE(QFile::exists(termo));
    QFile f(termo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A Word 97 file: the OLE compound document signature.
    EXPECT_EQ(f.read(8).toHex(), "d0cf11e0a1b11ae1");
    // The handle is closed before LibreOffice opens the same file for conversion.
    f.close();
    // The opener has to receive the stored path itself, not a temporary copy, so that what the
    // clerk sees is the archived term.
    EXPECT_EQ(m_Ambiente->abridor.arquivos, QStringList({termo}));
    const QString primeiro = texto();
    // Person 11, in role 4, has to print as the grantor and person 10, in role 3, as the grantee;
    // "50,00" is the unit value of movement 7.
    for (const char* trecho : {"LIVRO=005", "FOLHA=007", "ORDEM=1.234", "NOMEOUTORGANTES=RUI SOUZA",
                               "NOMEOUTORGADOS=ANA D'ÁVILA", "NOMEJUIZ=DR. PAULO D'ÁVILA", "NOMEDIGITADOR=CLARA",
                               "NUMERO_SELO=REG000000007", "SELO=Selo Digital: REG000000007", "50,00"})
        EXPECT_TRUE(primeiro.contains(QString::fromUtf8(trecho))) << trecho << "\n" << primeiro.toStdString();
    EXPECT_FALSE(primeiro.contains('#')) << primeiro.toStdString();
    // The hash is taken before the entry is altered, as the reference for both later prints.
    const QByteArray antes = conteudo();

    // Printed again: the stored term opens as it is, though the entry changed.
    Sql("UPDATE LIVROE SET NUMEROAUTOS = 'NOVOS AUTOS' WHERE CODLIVROE = 1");
    m_Ambiente->abridor.arquivos.clear();
    // Without the request for a new term the existing file wins over the database, so NUMEROAUTOS
    // keeps its old value in the document.
    Imprime(cod, TTipoDocumentoLivroE::tdTermo, false, 10);
    EXPECT_EQ(m_Ambiente->abridor.arquivos, QStringList({termo}));
    EXPECT_EQ(conteudo(), antes);

    // A new term on request replaces it.
    m_Ambiente->abridor.arquivos.clear();
    // The last argument asks for a new term; the empty seal before it just fills the position.
    Imprime(cod, TTipoDocumentoLivroE::tdTermo, false, 10, QString(), true);
    EXPECT_EQ(m_Ambiente->abridor.arquivos, QStringList({termo}));
    // A different hash shows that the file was rewritten, and the next check that it was rebuilt
    // from the updated row.
    EXPECT_NE(conteudo(), antes);
    EXPECT_TRUE(texto().contains("NÚMEROAUTOS=NOVOS AUTOS"));
    // Nothing is left beside it.
    EXPECT_EQ(QDir(Pasta() + "DOCUMENTOS/LIVROE").entryList(QDir::Files), QStringList({"LE0000000001.doc"}));
}

}  // namespace
