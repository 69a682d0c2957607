// The marriage-process file for another office, read back by a reader that
// is not the writer (pugixml, and xmllint for well-formedness): the element
// names of the three groups in the order of the layout, the values of the
// rows (dates, zeros, accents, "&", "<", a memo's line breaks), the file's
// name, and the refusals that leave no file.
#include "marriage/documentos/XMLImportaExportaProcesso.h"
#include "tests/marriage/documentos/DocumentosCasamentoTeste.h"

#include <QDir>
#include <QProcess>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {

using TGrupo = std::vector<std::pair<QString, QString>>;

// The layout's groups, each element with the value the fixture's rows give.
const TGrupo CASAMENTO = {
    {"LIVROCASAMENTO", "3"},
    {"FOLHACASAMENTO", "12"},
    {"FRENTEVERSO", "V"},
    {"ORDEMCASAMENTO", "45"},
    {"DATAREGISTRO", "10/05/2026"},
    {"DATAPROCESSO", "01/04/2026"},
    {"OBSERVACAO", "Linha um\r\nLinha dois & <três>"},
    {"DATACASAMENTO", "10/05/2026"},
    {"IGREJA", ""},
    {"REGIMEDEBENS", "CP"},
    {"DATAINICIOUE", "30/12/1899"},
    {"CELEBRANTE", " JUIZ DE PAZ "},
    {"TESTEMUNHAS", "TESTEMUNHA UM"},
    {"TESTEMUNHACASAMENTO", "TESTEMUNHA DOIS"},
    {"DATAPUBLICACAO", "30/12/1899"},
    {"DATAHABILITACAO", "30/12/1899"},
    {"DATATERMOVISTA", "30/12/1899"},
    {"DISPENSAEDITAL", "N"},
    {"AUTORIZADO", "S"},
    {"DOCUMENTOSEXIGIDOS", "1, 3 e 4"},
    {"GRATUITO", "N"},
    {"LOCALCASAMENTO", "T"},
    {"TIPOCASAMENTO", "C"},
    {"FONE", "32345678"},
    {"OUTROFONE", "987654321"},
    {"DATAAGENDAMENTO", "30/12/1899"},
    {"ANOTACAOREGIMEBENS", ""},
    {"NOMELOCALCASAMENTO", "SALÃO DO CARTÓRIO"},
    {"VALORBASEFUNJEC", "1234,56"},
    {"BASEFUNJECCASAMENTO", "0"},
    {"LIVROEDITAL", " 12 "},
    {"FOLHAEDITAL", "0"},
    {"FVEDITAL", ""},
    {"ORDEMEDITAL", "0"},
    {"SITUACAOREGISTRO", "A"},
    {"MOTIVOCANCELADO", ""},
    {"TIPOREGISTRO", "R"},
    {"CODJORNAL", "3"},
    {"CODCIDADE", "10"},
    {"CODLOCALIDADE", "1"},
    {"DIAINICIOUE", "0"},
    {"MESINICIOUE", "0"},
    {"ANOINICIOUE", "0"},
    {"DATAJULGADOUE", "30/12/1899"},
    {"FOLHASENTENCAUE", "0"},
    {"LETRALIVRO", "B0"},
    {"MATRICULA", ""},
    {"MATRICULA_EDITAL", ""},
    {"ID_MOVIMENTO", "0"},
    {"COMUNITARIO", "N"},
    {"DATADIGITADO", "30/12/1899"},
    {"HOMOAFETIVO", ""},
    {"HAB_OUTRA_SERVENTIA", ""},
};

// Values of the groom's row, each name used once, in the order the file must hold them. Noiva()
// starts from a copy, so a name added, moved or dropped here changes what is expected of the
// bride's group too. 30/12/1899 stands wherever the expected date is empty: it is day zero of the
// date type, not a blank.
const TGrupo NOIVO = {
    {"NOMENOIVO", "JOÃO D'ÁVILA"},
    {"NOVONOMENOIVO", ""},
    {"PROFISSAO", "PEDREIRO"},
    {"ESTADOCIVILNOIVO", "S"},
    {"ENDERECO", "RUA UM"},
    {"BAIRRO", "CENTRO"},
    {"NUMEROPREDIO", "10"},
    {"CEP", "13010000"},
    {"COMPLEMENTO", "AP 2"},
    {"DOCIDENT", ""},
    {"RG_NUMERO", "123456"},
    {"RG_ORGAOEMISSOR", ""},
    {"RG_SIGLAORGAO", "SSP"},
    {"RG_UF", "SP"},
    {"CPF", "11144477735"},
    {"DATANASC", "15/03/1990"},
    {"NOMEPAI", "PEDRO D'ÁVILA"},
    {"NOMEMAE", "MARIA D'ÁVILA"},
    {"DATANASCPAI", "30/12/1899"},
    {"DATAOBITOPAI", "02/01/2020"},
    {"DI_PAI", ""},
    {"DATANASCMAE", "30/12/1899"},
    {"DTAOBITOMAE", "30/12/1899"},
    {"DI_MAE", ""},
    {"PROCURADOR", ""},
    {"TUTOR", ""},
    {"AROGO", ""},
    {"ULTIMOCONJUGE", ""},
    {"CONSENTIMENTOPAI", ""},
    {"CONSENTIMENTOMAE", ""},
    {"LIVRONASCIMENTO", "12"},
    {"ORDEMNASCIMENTO", "5678"},
    {"FOLHANASCIMENTO", "34"},
    {"LETRALIVRO", "A"},
    {"FVLIVRONASC", ""},
    {"DATAREGISTRO", "30/12/1899"},
    {"CODCIDADE", "10"},
    {"CODCIDADE_1", "12"},
    {"CODCIDADE_2", "0"},
    {"CODCIDADE_3", "0"},
    {"CODCIDADE_4", "0"},
    {"CODCIDADE_5", "0"},
    {"CODCIDADE_6", "0"},
    {"CODNACAO", "1"},
    {"CODNACAO_1", "0"},
    {"CODNACAO_2", "0"},
    {"CNRC_CI", ""},
    {"PAIFALECIDO", "S"},
    {"MAEFALECIDA", "N"},
    {"PROFISSAOPAI", " ALFAIATE "},
    {"PROFISSAOMAE", ""},
    {"ESTADOCIVILPAI", "C"},
    {"ESTADOCIVILMAE", "C"},
    {"ENDERECOPAI", ""},
    {"ENDERECOMAE", ""},
    {"NUMEROPREDIOPAI", "7"},
    {"NUMEROPREDIOMAE", ""},
    {"BAIRROPAI", ""},
    {"BAIRROMAE", "VILA NOVA"},
    {"SEXO", "M"},
    {"CODCARTORIO", "5"},
    {"DATA_CASAMENTO_CRC", "30/12/1899"},
};

// The bride's group: the groom's names but the first four, and her values
// where they differ.
TGrupo Noiva()
{
    // The copy keeps the groom's order and leaves NOIVO untouched, since the same test compares
    // the groom's group with it.
    TGrupo g = NOIVO;
    // Keyed by the groom's element names, even for the names that change further down. A name left
    // out keeps the groom's value, so RG_ORGAOEMISSOR stays empty and CODNACAO_1 stays 0 for her
    // as well.
    const std::map<QString, QString> dela = {
        {"NOMENOIVO", "ANA SOUZA"},      {"NOVONOMENOIVO", "ANA SOUZA D'ÁVILA"},
        {"PROFISSAO", "PROFESSORA"},     {"ESTADOCIVILNOIVO", "D"},
        {"ENDERECO", "RUA DOIS"},        {"BAIRRO", "JARDIM"},
        {"NUMEROPREDIO", "20"},          {"CEP", "13020000"},
        {"COMPLEMENTO", ""},             {"RG_NUMERO", ""},
        {"RG_SIGLAORGAO", ""},           {"RG_UF", ""},
        {"CPF", ""},                     {"DATANASC", "20/07/1992"},
        {"NOMEPAI", ""},                 {"NOMEMAE", "RITA SOUZA"},
        {"DATAOBITOPAI", "30/12/1899"},  {"PROCURADOR", "Procurador:\r\nCARLOS & FILHOS"},
        {"LIVRONASCIMENTO", "0"},        {"ORDEMNASCIMENTO", "0"},
        {"FOLHANASCIMENTO", "0"},        {"LETRALIVRO", ""},
        {"CODCIDADE", "0"},              {"CODCIDADE_1", "10"},
        {"CODCIDADE_5", "13"},           {"CODNACAO", "2"},
        {"PAIFALECIDO", ""},             {"MAEFALECIDA", "S"},
        {"ESTADOCIVILPAI", ""},          {"ESTADOCIVILMAE", ""},
        {"SEXO", "F"},                   {"CODCARTORIO", "0"},
        {"PROFISSAOPAI", ""},            {"NUMEROPREDIOPAI", ""},
        {"BAIRROMAE", ""},
    };
    for (auto& [nome, valor] : g) {
        // The value is looked up before the name changes. Done the other way round, NOMENOIVA
        // would not be found in the map and the bride would keep JOÃO D'ÁVILA.
        if (auto it = dela.find(nome); it != dela.end())
            valor = it->second;
        // Three names end in NOIVA for her: NOMENOIVA, NOVONOMENOIVA and ESTADOCIVILNOIVA.
        // PROFISSAO stands between them and keeps its name, as do the rest.
        if (nome == "NOMENOIVO" || nome == "NOVONOMENOIVO" || nome == "ESTADOCIVILNOIVO")
            nome.replace("NOIVO", "NOIVA");
    }
    return g;
}

class XMLProcessoCasamento : public TTesteDocumentosCasamento {
protected:
    void SetUp() override
    {
        TTesteDocumentosCasamento::SetUp();
        Entrada(1);
        // Comes after Entrada(1), because an UPDATE for a process not yet stored would change no
        // row and raise no error. The values are awkward on purpose: a CR and LF pair inside the
        // memo, "&" and "<" in its text, a decimal expected back as 1234,56, and a book number
        // whose outer blanks must survive as " 12 ".
        Sql("UPDATE CASAMENTO SET OBSERVACAO = 'Linha um' || ASCII_CHAR(13) || ASCII_CHAR(10) || "
            "'Linha dois & <três>', VALORBASEFUNJEC = 1234.56, BASEFUNJECCASAMENTO = 0, LIVROEDITAL = ' 12 ' "
            "WHERE PROCESSO = 1");
        Sql("UPDATE NOIVA SET PROCURADOR = 'Procurador:' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'CARLOS & FILHOS' "
            "WHERE CODNOIVA = 1");
    }
    // Uses a new exporter for each call, so that nothing kept by one export can reach the next.
    // The caller owns p_Erro, and it is not cleared here.
    bool Exporta(const QString& p_Arquivo, int p_Processo, QString& p_Erro)
    {
        TXML_ImportaExportaProcesso xml;
        return xml.ExportaXMLProcesso(p_Arquivo, p_Processo, p_Erro);
    }
};

TEST_F(XMLProcessoCasamento, GruposNaOrdemDoLeiauteComOsValoresDasLinhas)
{
    // Each blank inside a name becomes an underscore, while accents and the apostrophe stay. The
    // couple is joined by __E__, which gives JOÃO_D'ÁVILA__E__ANA_SOUZA.
    const QString arquivo = TXML_ImportaExportaProcesso::ArquivoExportacao("JOÃO D'ÁVILA", "ANA SOUZA");
    EXPECT_EQ(arquivo, PastaPrograma() + "TEMP/PROCESSO_CASAMENTO_JOÃO_D'ÁVILA__E__ANA_SOUZA.XML");
    QString erro;
    ASSERT_TRUE(Exporta(arquivo, 1, erro)) << erro.toStdString();
    EXPECT_TRUE(erro.isEmpty());

    const QByteArray bytes = Bytes(arquivo);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << bytes.left(60).toStdString();
    // Looked for in the raw bytes, because a parser hands back decoded text and would hide the
    // encoding. Ã must be the two bytes C3 83 and Ó the two bytes C3 93; in Latin-1 each would be
    // a single byte.
    EXPECT_TRUE(bytes.contains("SAL\xC3\x83O DO CART\xC3\x93RIO"));  // UTF-8
    QProcess xmllint;
    // Needs xmllint on the machine's path. If it cannot start, waitForFinished answers false and
    // the test fails instead of passing over the check. With --noout it parses without printing
    // the document, and exit code 0 means well formed.
    xmllint.start("xmllint", {"--noout", arquivo});
    ASSERT_TRUE(xmllint.waitForFinished(60000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    pugi::xml_document doc;
    // Read with pugixml's default options, which turn a literal CR LF into a plain LF. The memo
    // can therefore come back as "Linha um\r\nLinha dois" only if its CR was written as a
    // character reference.
    ASSERT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
    const pugi::xml_node raiz = doc.document_element();
    EXPECT_STREQ(raiz.name(), "PROCESSOCASAMENTO-DUXOR");
    EXPECT_FALSE(raiz.first_attribute());
    const std::vector<std::pair<QString, TGrupo>> grupos = {
        {"CASAMENTO", CASAMENTO}, {"NOIVO", NOIVO}, {"NOIVA", Noiva()}};
    // Fixes the sizes of the expected lists themselves. The comparison below only sets the file
    // against these lists, so an element missing from both would otherwise go unnoticed. The
    // bride's list is a copy of the groom's and has 62 as well.
    ASSERT_EQ(CASAMENTO.size(), 53u);
    ASSERT_EQ(NOIVO.size(), 62u);
    // Keeps the element children in document order and passes over text and other nodes, so that
    // whatever stands between two elements cannot shift the positions compared below.
    auto elementos = [](pugi::xml_node p_No) {
        std::vector<pugi::xml_node> filhos;
        for (pugi::xml_node c : p_No.children())
            if (c.type() == pugi::node_element)
                filhos.push_back(c);
        return filhos;
    };
    const auto lidosGrupos = elementos(raiz);
    // ASSERT and not EXPECT: the loop indexes lidosGrupos up to the expected size, and a shorter
    // file would be read past its end. The same holds for the check of each group's elements.
    ASSERT_EQ(lidosGrupos.size(), grupos.size());
    for (size_t g = 0; g < grupos.size(); ++g) {
        const auto& [nome, esperados] = grupos[g];
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(QString::fromUtf8(lidosGrupos[g].name()), nome);
        const auto lidos = elementos(lidosGrupos[g]);
        ASSERT_EQ(lidos.size(), esperados.size());
        for (size_t i = 0; i < lidos.size(); ++i) {
            EXPECT_EQ(QString::fromUtf8(lidos[i].name()), esperados[i].first) << i;
            EXPECT_FALSE(lidos[i].first_attribute());
            // child_value answers an empty string for an element without text, so an expected ""
            // accepts both the short form and an open and close pair.
            EXPECT_EQ(QString::fromUtf8(lidos[i].child_value()), esperados[i].second) << esperados[i].first.toStdString();
        }
    }
}

TEST_F(XMLProcessoCasamento, NomesDoArquivo)
{
    const QString temp = PastaPrograma() + "TEMP/";
    // Outer blanks are trimmed and the two inner ones become two underscores. The empty groom's
    // name leaves nothing between PROCESSO_CASAMENTO_ and __E__, hence three underscores in a row.
    EXPECT_EQ(TXML_ImportaExportaProcesso::ArquivoExportacao("", " ANA  SOUZA "),
              temp + "PROCESSO_CASAMENTO___E__ANA__SOUZA.XML");
    // "/" and ":" are dropped, not replaced, so JOÃO/PEDRO becomes JOÃOPEDRO. A slash left in
    // would split the name into a folder and a file.
    EXPECT_EQ(TXML_ImportaExportaProcesso::ArquivoExportacao("JOÃO/PEDRO", "ANA:MARIA"),
              temp + "PROCESSO_CASAMENTO_JOÃOPEDRO__E__ANAMARIA.XML");
    EXPECT_TRUE(QDir(temp).exists());
}

TEST_F(XMLProcessoCasamento, FalhasRespondemFalsoSemArquivo)
{
    QString erro;
    // A folder that cannot be: its parent is a file.
    const QString ocupado = Pasta() + "ocupado.txt";
    QFile f(ocupado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A path below a regular file cannot be created whatever rights the user has, so this fails
    // the same way for an administrator.
    EXPECT_FALSE(Exporta(ocupado + "/PROCESSO.XML", 1, erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(QFile::exists(ocupado + "/PROCESSO.XML"));

    // A value XML 1.0 cannot hold refuses the file and names its column; an
    // earlier file of the name stays as it was.
    const QString arquivo = Pasta() + "PROCESSO.XML";
    // A good export first, under the very name that is refused next. Its bytes are the reference
    // for the file staying as it was.
    ASSERT_TRUE(Exporta(arquivo, 1, erro)) << erro.toStdString();
    const QByteArray antes = Bytes(arquivo);
    // Character 1 is outside what XML 1.0 allows, even as a character reference, so it cannot be
    // escaped the way "&" is and the export has to refuse it.
    Sql("UPDATE NOIVA SET PROFISSAOMAE = 'COSTU' || ASCII_CHAR(1) || 'REIRA' WHERE CODNOIVA = 1");
    EXPECT_FALSE(Exporta(arquivo, 1, erro));
    EXPECT_TRUE(erro.contains("PROFISSAOMAE")) << erro.toStdString();
    // The groom's group has a PROFISSAOMAE too, so the column alone would not tell the clerk which
    // row to correct.
    EXPECT_TRUE(erro.contains("NOIVA")) << erro.toStdString();
    EXPECT_EQ(Bytes(arquivo), antes);
    // The trailing * and the hidden files also catch a temporary file left beside the target, such
    // as one named PROCESSO.XML plus a suffix.
    EXPECT_EQ(QDir(Pasta()).entryList({"*.XML*"}, QDir::Files | QDir::Hidden), QStringList({"PROCESSO.XML"}));

    // Process 77 was never stored. The message must name the number asked for, and no empty file
    // may be left under the new name.
    EXPECT_FALSE(Exporta(Pasta() + "OUTRO.XML", 77, erro));
    EXPECT_EQ(erro, "Processo de casamento 77 não localizado.");
    EXPECT_FALSE(QFile::exists(Pasta() + "OUTRO.XML"));
}

}  // namespace
