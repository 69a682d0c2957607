/*
 * Lets the tests check the written files against an independent description of them. Each layout
 * function maps field names to columns; Linhas splits a file's bytes into lines and checks their
 * ends and length, and Fatia then cuts one field out of such a line. Linhas has to come first,
 * since it strips the line ends. AbreZip does the same job for the archive, and its result is
 * meant to be compared with NomesArquivo. The checks are EXPECTs, so a failure is recorded and the
 * helpers still return, often with something empty.
 */
#pragma once
// Reading the IBGE files back as IBGE reads them: each file's layout typed
// here from the published positions and widths, never from the writer's own
// table, and the archive listed and unpacked by Python's zipfile.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace LeituraCARTINF {

// Columns are counted in bytes. A field ends at inicio + largura - 1, so {15, 12} covers 15 to 26
// and the next field starts at 27.
struct TPosicao {
    int inicio;  // 1-based
    int largura;
};
using TLayout = std::map<std::string, TPosicao>;

// Positions 1 to 14 of every file.
inline TLayout ComCabecalho(TLayout p_Campos)
{
    // The six header fields fill columns 1 to 14 without a gap, which is why the record layouts
    // start at 15. insert() leaves an existing key alone, so a record field must not reuse one of
    // these names.
    p_Campos.insert({{"UF_PESQUISA", {1, 2}},
                     {"MUN_PESQUISA", {3, 5}},
                     {"DIST_PESQUISA", {8, 2}},
                     {"COD_CARTORIO", {10, 2}},
                     {"TRIM_PESQUISA", {12, 1}},
                     {"ANO_PESQUISA", {13, 2}}});
    return p_Campos;
}

// The fields touch one another from column 1 to the end of DN: 78 + 35 - 1 = 112, the length of a
// birth line. A change to one width must move every start after it. The static map is built on the
// first call, and the returned reference stays good for the rest of the run.
inline const TLayout& Nascimentos()
{
    static const TLayout l = ComCabecalho({
        {"NUM_LIVRO", {15, 12}},        {"NUM_REGLIV", {27, 7}},       {"DATAREGDIA", {34, 2}},
        {"DATAREGMES", {36, 2}},        {"DATA_NASC", {38, 8}},        {"LOCAL_NASC", {46, 1}},
        {"COD_UF_NASC", {47, 2}},       {"COD_MUNIC_NASC", {49, 5}},   {"GEMEO", {54, 1}},
        {"SEXO", {55, 1}},              {"COD_UF_NASC_PAI", {56, 2}},  {"COD_PAIS_NASC_PAI", {58, 3}},
        {"COD_UF_NASC_MAE", {61, 2}},   {"COD_PAIS_NASC_MAE", {63, 3}}, {"COD_UF_RES_MAE", {66, 2}},
        {"COD_MUNIC_RES_MAE", {68, 5}}, {"COD_PAIS_RES_MAE", {73, 3}}, {"IDADE_GENI", {76, 2}},
        {"DN", {78, 35}},
    });
    return l;
}

// Birth and residence places come as state, municipality and country for both spouses, 2 + 5 + 3
// columns each time. The last field ends at 105.
inline const TLayout& Casamentos()
{
    static const TLayout l = ComCabecalho({
        {"NUM_LIVRO", {15, 12}},           {"NUM_REGLIV", {27, 7}},            {"DATAREGDIA", {34, 2}},
        {"DATAREGMES", {36, 2}},           {"DATA_CASAM", {38, 8}},            {"SEXO_CONJ1", {46, 1}},
        {"SEXO_CONJ2", {47, 1}},           {"ESTCIV_CONJ1", {48, 1}},          {"ESTCIV_CONJ2", {49, 1}},
        {"DATA_NASC_CONJ1", {50, 8}},      {"DATA_NASC_CONJ2", {58, 8}},       {"COD_UF_NASC_CONJ1", {66, 2}},
        {"COD_MUNIC_NASC_CONJ1", {68, 5}}, {"COD_PAIS_NASC_CONJ1", {73, 3}},   {"COD_UF_NASC_CONJ2", {76, 2}},
        {"COD_MUNIC_NASC_CONJ2", {78, 5}}, {"COD_PAIS_NASC_CONJ2", {83, 3}},   {"COD_UF_RES_CONJ1", {86, 2}},
        {"COD_MUNIC_RES_CONJ1", {88, 5}},  {"COD_PAIS_RES_CONJ1", {93, 3}},    {"COD_UF_RES_CONJ2", {96, 2}},
        {"COD_MUNIC_RES_CONJ2", {98, 5}},  {"COD_PAIS_RES_CONJ2", {103, 3}},
    });
    return l;
}

// The birthplace has a state and a country but no municipality, unlike the residence. The line
// ends at 69 + 35 - 1 = 103.
inline const TLayout& Obitos()
{
    static const TLayout l = ComCabecalho({
        {"NUM_LIVRO", {15, 12}},    {"NUM_REGLIV", {27, 7}},  {"DATAREGDIA", {34, 2}}, {"DATAREGMES", {36, 2}},
        {"DATA_OBITO", {38, 8}},    {"NATUREZA", {46, 1}},    {"LOCAL", {47, 1}},      {"COD_UF_RES", {48, 2}},
        {"COD_MUNIC_RES", {50, 5}}, {"COD_PAIS_RES", {55, 3}}, {"SEXO", {58, 1}},      {"IDADE", {59, 3}},
        {"TIPO_TEMPO", {62, 1}},    {"EST_CIV", {63, 1}},     {"COD_UF_NASC", {64, 2}}, {"COD_PAIS_NASC", {66, 3}},
        {"NUM_DO", {69, 35}},
    });
    return l;
}

// Without a registration-independent date field, LOCAL_NASC already starts at column 38. The line
// ends at 71 + 35 - 1 = 105.
inline const TLayout& Natimortos()
{
    static const TLayout l = ComCabecalho({
        {"NUM_LIVRO", {15, 12}},       {"NUM_REGLIV", {27, 7}},        {"DATAREGDIA", {34, 2}},
        {"DATAREGMES", {36, 2}},       {"LOCAL_NASC", {38, 1}},        {"COD_UF_NASC", {39, 2}},
        {"COD_MUNIC_NASC", {41, 5}},   {"GEMEO", {46, 1}},             {"SEXO", {47, 1}},
        {"COD_UF_NAT_PAI", {48, 2}},   {"COD_PAIS_NAC_PAI", {50, 3}},  {"COD_UF_NAT_MAE", {53, 2}},
        {"COD_PAIS_NAC_MAE", {55, 3}}, {"COD_UF_RES_MAE", {58, 2}},    {"COD_MUNIC_RES_MAE", {60, 5}},
        {"COD_PAIS_RES_MAE", {65, 3}}, {"IDADE_GENI", {68, 2}},        {"GESTACAO", {70, 1}},
        {"DOF", {71, 35}},
    });
    return l;
}

// The counts for a whole book take the place of day and month here, and the line is 68 long.
inline const TLayout& Livros()
{
    static const TLayout l = ComCabecalho({
        {"NUM_LIVRO", {15, 12}}, {"PRI_TRIMES", {27, 7}}, {"ULT_TRIMES", {34, 7}},
        {"TNASCIDOS", {41, 5}},  {"TCASAMENTO", {46, 5}}, {"TOBITOS", {51, 5}},
        {"TOBITOS_FE", {56, 5}}, {"ANULADOS", {61, 4}},   {"REPETIDOS", {65, 4}},
    });
    return l;
}

// The line's length as the layout gives it: the end of its last field.
inline int Comprimento(const TLayout& p_Layout)
{
    // The map is sorted by field name, not by column, so the last element need not be the last
    // field and the largest end has to be searched for. An empty layout gives 0.
    int fim = 0;
    for (const auto& [nome, p] : p_Layout)
        fim = std::max(fim, p.inicio + p.largura - 1);
    return fim;
}

// Takes a line already freed of its CR LF. Column 78 of DN becomes index 77, because mid() counts
// from 0. A field name missing from the layout fails the test and gives an empty value instead of
// reading past the map's end.
inline QByteArray Fatia(const QByteArray& p_Linha, const TLayout& p_Layout, const std::string& p_Campo)
{
    const auto it = p_Layout.find(p_Campo);
    EXPECT_NE(it, p_Layout.end()) << p_Campo;
    return it == p_Layout.end() ? QByteArray() : p_Linha.mid(it->second.inicio - 1, it->second.largura);
}

// The lines of a file: every line ends in CR LF, the last one too, with no
// empty line after it; each line has the layout's length.
inline QList<QByteArray> Linhas(const QByteArray& p_Conteudo, const TLayout& p_Layout)
{
    QList<QByteArray> linhas;
    // An empty file gives no lines and no failure, so a caller that expects records has to check
    // the count.
    if (p_Conteudo.isEmpty())
        return linhas;
    EXPECT_TRUE(p_Conteudo.endsWith("\r\n")) << p_Conteudo.right(10).toHex().toStdString();
    // Splitting "a\r\nb\r\n" at the line feed gives "a\r", "b\r" and an empty piece; that last
    // piece proves the final line end and is then dropped.
    linhas = p_Conteudo.split('\n');
    EXPECT_TRUE(linhas.last().isEmpty());
    linhas.removeLast();
    // By reference, because the carriage return is chopped in the list that is returned.
    for (QByteArray& l : linhas) {
        EXPECT_TRUE(l.endsWith('\r')) << l.toStdString();
        l.chop(1);
        EXPECT_FALSE(l.contains('\r')) << l.toStdString();
        // size() counts bytes, so a letter written as two bytes would make the line too long and
        // be noticed here.
        EXPECT_EQ(l.size(), Comprimento(p_Layout)) << l.toStdString();
        EXPECT_FALSE(l.isEmpty());
    }
    return linhas;
}

// Opened without text mode, so CR LF arrives untouched. A file that cannot be opened fails the
// test and reads as empty.
inline QByteArray LeArquivo(const QString& p_Caminho)
{
    QFile f(p_Caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << p_Caminho.toStdString();
    return f.readAll();
}

// The entry names of the archive, in its order, as Python's zipfile lists
// them; the entries are unpacked into p_Destino.
inline QStringList AbreZip(const QString& p_Zip, const QString& p_Destino)
{
    // Creates missing parent folders as well. The call needs python3 on the path; the two file
    // names go as separate arguments, so blanks in them need no quoting.
    QDir().mkpath(p_Destino);
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, sys, zipfile\n"
                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                 "assert z.testzip() is None\n"
                                 "print(json.dumps([i.filename for i in z.infolist()]))\n"
                                 "z.extractall(sys.argv[2])\n"),
                  p_Zip, p_Destino});
    // False also when Python could not be started, not just after the 30 seconds.
    EXPECT_TRUE(python.waitForFinished(30000));
    // A damaged entry trips the assert in the script and ends it with a code other than 0. The
    // script's error text is read here, its output separately below.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QStringList nomes;
    for (const QJsonValue& v : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        nomes << v.toString();
    return nomes;
}

// The order is part of the expectation, because the list is compared with the archive's entries
// one by one.
inline const QStringList& NomesArquivo()
{
    static const QStringList nomes = {"CARTINF01.TXT", "CARTINF02.TXT", "CARTINF03.TXT",
                                      "CARTINF04.TXT", "CARTINF10.TXT", "CONTROLE.SIS"};
    return nomes;
}

}  // namespace LeituraCARTINF
