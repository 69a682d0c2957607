// The INFODIP file as the electoral court reads it: the bytes decoded as
// windows-1252 here, each line ended by CR LF, eleven fields split on ";"
// and compared with the court's layout, fed from the electoral export's own
// selection and age filter.
#include "tests/death/ObitoTeste.h"

#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/system/Log.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

class ObitoINFODIPTest : public TTesteObito {
protected:
    void SetUp() override
    {
        TTesteObito::SetUp();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (13, 'VILA SEM ESTADO', '', '0000000', 'BRASIL')");
    }

    // An entry as the registration form leaves it, for the export's select.
    void Entrada(int p_Cod, const QString& p_Valores) const
    {
        Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, SITUACAOREGISTRO, UDVIDA, TIPOREGISTRO, NATIMORTO, NOME, "
            "NOMEPAI, NOMEMAE, DATANASC, DATAOBITO, DATAREGISTRO, CODCIDADE_1, TITULOELEITORAL, CPF, IDADE, "
            "LIVROOBITO, FOLHAOBITO, ORDEMOBITO, FRENTEVERSO) VALUES (" +
            QString::number(p_Cod) + ", " + p_Valores + ", 'F')");
    }

    // The electoral export's selection of the period, with its age filter
    // (given in years, 16 or more), positioned on its first row.
    std::unique_ptr<TDataSetMemoria> Selecao(const char* p_Inicio, const char* p_Final) const
    {
        auto cds = m_Cliente->GetClientDataSet(
            QStringLiteral("SELECT O.LIVROOBITO, O.FOLHAOBITO, O.ORDEMOBITO, O.NOME, O.NOMEPAI, O.NOMEMAE, "
                           "O.DATANASC, O.DATAOBITO, O.DATAREGISTRO, O.CODCIDADE_1, O.CODCIDADE_2, O.CPF, "
                           "O.TITULOELEITORAL, C.CIDADE AS NATURALIDADE, C.ESTADO AS UFNASC, O.IDADE, 0 AS "
                           "IDADE_CALCULADA FROM OBITO O LEFT JOIN CIDADE C ON (C.CODCIDADE = O.CODCIDADE_1) WHERE "
                           "(O.CODLOCALIDADE = 1) AND (O.SITUACAOREGISTRO = 'A') AND (O.DATAREGISTRO BETWEEN '%1' "
                           "AND '%2') AND (O.UDVIDA = 'A') ORDER BY O.NOME")
                .arg(QLatin1String(p_Inicio), QLatin1String(p_Final)));
        EXPECT_TRUE(cds);
        if (!cds)
            return cds;
        cds->Primeiro();
        while (!cds->Fim()) {
            bool numero = false;
            const int idade = cds->CampoPorNome("IDADE").ComoTexto().trimmed().toInt(&numero);
            if ((numero ? idade : 0) < 16) {
                cds->Exclui();
                continue;
            }
            cds->Proximo();
        }
        cds->Primeiro();
        return cds;
    }

    static QString Transmitir() { return PastaPrograma() + "INFODIP/A_TRANSMITIR/"; }
    static QByteArray Bytes(const QString& p_Caminho)
    {
        QFile f(p_Caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << p_Caminho.toStdString();
        return f.readAll();
    }
    // The lines of the file as the court splits them: every line must end
    // with CR LF, and no CR or LF stands anywhere else.
    static QList<QStringList> Linhas(const QByteArray& p_Bytes)
    {
        QList<QStringList> linhas;
        QStringDecoder ansi("windows-1252");
        const QString texto = ansi.decode(p_Bytes);
        EXPECT_FALSE(ansi.hasError());
        if (texto.isEmpty())
            return linhas;
        EXPECT_TRUE(texto.endsWith("\r\n"));
        QStringList partes = texto.split("\r\n");
        EXPECT_TRUE(partes.takeLast().isEmpty());
        for (const QString& linha : partes) {
            EXPECT_FALSE(linha.contains('\r') || linha.contains('\n')) << linha.toStdString();
            linhas << linha.split(';');
        }
        return linhas;
    }
};

TEST_F(ObitoINFODIPTest, TheFileHoldsTheLayoutsElevenFieldsForEachSelectedEntry)
{
    // Name, father, mother, birth, death, registration, birthplace, voter card, CPF, age, book, page, term.
    Entrada(1, "1, 'A', 'A', 'R', 'N', 'ANA D''ÁVILA CONCEIÇÃO', 'JOÃO D''ÁVILA', 'ROSA MARIA', '1950-04-02', "
               "'2024-02-01', '2024-02-03', 12, '123456789012', '52998224725', '73', 3, 10, 30");
    // No CPF, no date of death, born in a city without state, no birth date.
    Entrada(2, "1, 'A', 'A', 'R', 'N', 'BRUNO SEM DATAS', '', 'MARTA', NULL, NULL, '2024-02-29', 13, '', '', "
               "' 40 ', 4, 1, 2");
    // A stillbirth of the period that reaches the file.
    Entrada(3, "1, 'A', 'A', 'R', 'S', 'CÉLIA NATIMORTA', 'PEDRO', 'LÚCIA', '2008-01-10', '2024-02-10', "
               "'2024-02-10', NULL, NULL, NULL, '16', 1, 5, 7");
    // A father's name holding the separator and a mother's a line break.
    Entrada(4, "1, 'A', 'A', 'R', 'N', 'DÉCIO PONTO', 'JOSÉ;DA SILVA', 'ANA' || ASCII_CHAR(13) || ASCII_CHAR(10) || "
               "'LIMA', '1960-05-05', '2024-02-15', '2024-02-16', 10, '', '11144477735', '63', 3, 11, 31");
    // Left out by the selection: under 16, an age that is no number, an age
    // in months, cancelled, another locality, outside the period.
    Entrada(5, "1, 'A', 'A', 'R', 'N', 'AAA QUINZE ANOS', '', 'M', NULL, NULL, '2024-02-05', 10, '', '', '15', 3, 12, 32");
    Entrada(6, "1, 'A', 'A', 'R', 'N', 'AAB SEM IDADE', '', 'M', NULL, NULL, '2024-02-05', 10, '', '', 'ND', 3, 12, 33");
    Entrada(7, "1, 'A', 'M', 'R', 'N', 'AAC EM MESES', '', 'M', NULL, NULL, '2024-02-05', 10, '', '', '20', 3, 12, 34");
    Entrada(8, "1, 'C', 'A', 'R', 'N', 'AAD CANCELADO', '', 'M', NULL, NULL, '2024-02-05', 10, '', '', '70', 3, 12, 35");
    Entrada(9, "3, 'A', 'A', 'R', 'N', 'AAE DISTRITO', '', 'M', NULL, NULL, '2024-02-05', 10, '', '', '70', 1, 1, 1");
    Entrada(10, "1, 'A', 'A', 'R', 'N', 'AAF MARÇO', '', 'M', NULL, NULL, '2024-03-01', 10, '', '', '70', 3, 13, 36");

    auto cds = Selecao("2024/02/01", "2024/02/29");
    ASSERT_TRUE(cds);
    ASSERT_EQ(cds->QuantidadeRegistros(), 4);
    ASSERT_TRUE(TObitoCTR::ExportaINFODIP(*cds, Data(2024, 2, 1), Data(2024, 2, 29)));

    const QString caminho = Transmitir() + "INFODIP_01_02_2024_A_29_02_2024.TXT";
    const QByteArray bytes = Bytes(caminho);
    // The accents as single windows-1252 bytes: "Á" 0xC1, "Ç" 0xC7, "Ã" 0xC3, "É" 0xC9.
    EXPECT_TRUE(bytes.startsWith("ANA D'\xC1VILA CONCEI\xC7\xC3O;02/04/1950;"));
    EXPECT_TRUE(bytes.contains("C\xC9LIA NATIMORTA;"));
    const QList<QStringList> esperado = {
        {"ANA D'ÁVILA CONCEIÇÃO", "02/04/1950", "JOÃO D'ÁVILA", "ROSA MARIA", "SANTA BÁRBARA D'OESTE/SP",
         "123456789012", "CPF 52998224725", "01/02/2024", "C-3", "10", "30"},
        {"BRUNO SEM DATAS", "", "", "MARTA", "", "", "", "29/02/2024", "C-4", "1", "2"},
        {"CÉLIA NATIMORTA", "10/01/2008", "PEDRO", "LÚCIA", "", "", "", "10/02/2024", "C-1", "5", "7"},
        {"DÉCIO PONTO", "05/05/1960", "JOSÉ DA SILVA", "ANA  LIMA", "CAMPO GRANDE/MS", "", "CPF 11144477735",
         "15/02/2024", "C-3", "11", "31"},
    };
    const QList<QStringList> linhas = Linhas(bytes);
    ASSERT_EQ(linhas.size(), esperado.size());
    for (int i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(linhas[i].size(), 11);
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(linhas[i][c], esperado[i][c]) << "field " << c + 1;
    }
    EXPECT_EQ(Textos(), QStringList{"Registros exportados com sucesso!\r\nArquivo gerado:\r\n" + caminho});
    EXPECT_EQ(Gravador().mensagens.value(0).flags, MSG_INFORMACAO);
    EXPECT_EQ(QDir(Gravador().mensagens.value(0).caminhoArquivo), QDir(Transmitir()));
    EXPECT_TRUE(QFileInfo(PastaPrograma() + "INFODIP/PROCESSADO").isDir());
    EXPECT_TRUE(QDir(PastaPrograma() + "INFODIP/PROCESSADO").isEmpty());
    // The replaced characters are named in the daily log by the entry's numbering.
    const QString log = QString::fromLatin1(Bytes(CaminhoArquivoLog(QDate::currentDate())));
    EXPECT_TRUE(log.contains("Livro: C-3 Folha: 11 Termo: 31")) << log.toStdString();
    EXPECT_FALSE(log.contains("Termo: 30"));

    // From the current row on: a second run of the same period replaces the file.
    Gravador().Limpa();
    cds->Primeiro();
    cds->Proximo();
    cds->Proximo();
    ASSERT_TRUE(TObitoCTR::ExportaINFODIP(*cds, Data(2024, 2, 1), Data(2024, 2, 29)));
    const QList<QStringList> segunda = Linhas(Bytes(caminho));
    ASSERT_EQ(segunda.size(), 2);
    EXPECT_EQ(segunda[0], esperado[2]);
    EXPECT_EQ(segunda[1], esperado[3]);
    EXPECT_EQ(QDir(Transmitir()).entryList(QDir::Files), QStringList{"INFODIP_01_02_2024_A_29_02_2024.TXT"});
}

TEST_F(ObitoINFODIPTest, AnEmptySelectionGivesAnEmptyFileAndTheMessage)
{
    auto cds = Selecao("2024/02/01", "2024/02/29");
    ASSERT_TRUE(cds);
    ASSERT_TRUE(cds->Fim());
    EXPECT_TRUE(TObitoCTR::ExportaINFODIP(*cds, Data(2024, 2, 1), Data(2024, 2, 29)));
    const QString caminho = Transmitir() + "INFODIP_01_02_2024_A_29_02_2024.TXT";
    ASSERT_TRUE(QFileInfo::exists(caminho));
    EXPECT_EQ(QFileInfo(caminho).size(), 0);
    EXPECT_EQ(Textos(), QStringList{"Registros exportados com sucesso!\r\nArquivo gerado:\r\n" + caminho});
}

TEST_F(ObitoINFODIPTest, AFolderThatCannotBeMadeOrAFileThatCannotBeWrittenLeavesNoFile)
{
    Entrada(1, "1, 'A', 'A', 'R', 'N', 'ANA', '', 'ROSA', NULL, NULL, '2024-02-03', 10, '', '', '73', 3, 10, 30");
    // A file where the transmission folder should be.
    ASSERT_TRUE(QDir(PastaPrograma()).mkpath("INFODIP"));
    {
        QFile bloqueio(PastaPrograma() + "INFODIP/A_TRANSMITIR");
        ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    }
    auto cds = Selecao("2024/02/01", "2024/02/29");
    ASSERT_TRUE(cds);
    EXPECT_FALSE(TObitoCTR::ExportaINFODIP(*cds, Data(2024, 2, 1), Data(2024, 2, 29)));
    ASSERT_EQ(Textos().size(), 1);
    EXPECT_TRUE(Textos().value(0).startsWith("Não foi possível criar a pasta:")) << Textos().value(0).toStdString();
    EXPECT_EQ(Gravador().mensagens.value(0).flags, MSG_ERRO);
    EXPECT_FALSE(QFileInfo(PastaPrograma() + "INFODIP/A_TRANSMITIR").isDir());

    // The file cannot be put in place (a folder holds its name): the error
    // is shown, no success, and nothing is left beside it.
    ASSERT_TRUE(QFile::remove(PastaPrograma() + "INFODIP/A_TRANSMITIR"));
    const QString caminho = Transmitir() + "INFODIP_01_02_2024_A_29_02_2024.TXT";
    ASSERT_TRUE(QDir().mkpath(caminho));
    Gravador().Limpa();
    cds->Primeiro();
    EXPECT_FALSE(TObitoCTR::ExportaINFODIP(*cds, Data(2024, 2, 1), Data(2024, 2, 29)));
    ASSERT_EQ(Textos().size(), 1);
    EXPECT_TRUE(Textos().value(0).startsWith("Erro ao gravar o arquivo do INFODIP:\r\n" + caminho))
        << Textos().value(0).toStdString();
    EXPECT_EQ(QDir(Transmitir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"INFODIP_01_02_2024_A_29_02_2024.TXT"});
    EXPECT_TRUE(QFileInfo(caminho).isDir());
}

TEST_F(ObitoINFODIPTest, TheFileNameCarriesThePeriod)
{
    EXPECT_EQ(TObitoCTR::NomeArquivoINFODIP(Data(2024, 2, 1), Data(2024, 2, 29)),
              "INFODIP_01_02_2024_A_29_02_2024.TXT");
    EXPECT_EQ(TObitoCTR::NomeArquivoINFODIP(Data(2023, 12, 31), Data(2024, 1, 9)),
              "INFODIP_31_12_2023_A_09_01_2024.TXT");
}

}  // namespace
