/*
 * Builds the starting data for document tests on marriages: SetUp fills the lookup tables and the
 * office's global data, and the helpers then write entries and annotations or strip an entry of
 * its documents. Lookup rows must come first, because Entrada refers to them by fixed codes such
 * as nationality 1, newspaper 3 and office 5. The process number ties the rest together, as it is
 * the key of the marriage, the groom and the bride alike. Tests reach the code under test through
 * this shared database and the TInfoEmpresa and TInfoConexao globals, so a changed value here
 * alters the texts they expect.
 */
#pragma once
// Marriage entries written on a fresh database with the cities, office of
// the presented certificate, judge, newspaper and office data their
// documents read; each case changes the rows it needs with an UPDATE.
#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/system/PastaPrograma.h"
#include "tests/marriage/CasamentoBanco.h"

#include <QFile>

class TTesteDocumentosCasamento : public TCasamentoBanco {
protected:
    void SetUp() override
    {
        // Creates the database that the inserts below write to, so it has to run first.
        TCasamentoBanco::SetUp();
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (2, 'PORTUGUESA')");
        Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, ENDERECO, NUMEROPREDIO, BAIRRO) "
            "VALUES (5, 'CARTÓRIO DE RECIFE', 12, 'RUA DA AURORA', '100', 'BOA VISTA')");
        // Entrada does not link this judge to the marriage, so the documents show the judge's name
        // empty unless a test makes the link.
        Sql("INSERT INTO JUIZ (CODJUIZ, NOMEJUIZ, STATUS, VARALOCALIDADE) VALUES (4, 'HELENA PRADO', 'A', "
            "'2ª VARA DA FAMÍLIA')");
        Sql("INSERT INTO JORNAL (CODJORNAL, NOMEJORNAL) VALUES (3, 'CORREIO POPULAR')");
        // Padded with spaces on purpose: the documents must show the name trimmed.
        TInfoEmpresa::NomeEmpresa = "  CARTÓRIO DE CAMPINAS  ";
        TInfoEmpresa::Cidade = "CAMPINAS";
        TInfoEmpresa::Estado = "SP";
        TInfoEmpresa::Endereco = "RUA DA PAZ";
        TInfoEmpresa::NumeroPredio = "100";
        TInfoEmpresa::Bairro = "CENTRO";
        TInfoEmpresa::CEP = "13010000";
        TInfoEmpresa::Telefone = "932145678";
        TInfoEmpresa::Titular = "MARIA TITULAR";
        TInfoEmpresa::CargoTitular = "Oficiala";
        TInfoEmpresa::Substituto = "JOÃO SUBSTITUTO";
        TInfoEmpresa::CargoSubstituto = "Substituto";
        // With "T" the documents name the Titular and her title, MARIA TITULAR (Oficiala), as the
        // officer.
        TInfoEmpresa::OficialEmExercicio = "T";
        // Points the program at the test's folder, so templates are looked for in MODELOS/ beneath
        // it.
        TInfoConexao::PastaSistema = Pasta();
    }
    void TearDown() override
    {
        // Cleared before the base teardown so that later tests do not look for templates in this
        // test's folder.
        TInfoConexao::PastaSistema.clear();
        TCasamentoBanco::TearDown();
    }

    // A civil marriage of book 3, page 12 back, term 44 + the process: the
    // groom with every document, the bride with none and a new name.
    void Entrada(int p_Processo) const
    {
        // One number serves as CODNOIVO, CODNOIVA and PROCESSO, so a test can change any of the
        // three rows with the same value. Calling it twice for a process would repeat the keys.
        const QString n = QString::number(p_Processo);
        // Values match the columns by position, so a new column needs its value at the same place.
        // The groom lives in city 10 (CODCIDADE) and was born in city 12 (CODCIDADE_1).
        // Apostrophes are doubled for SQL.
        Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO, DATANASC, PROFISSAO, ESTADOCIVILNOIVO, ENDERECO, "
            "NUMEROPREDIO, COMPLEMENTO, BAIRRO, CEP, CODCIDADE, CODCIDADE_1, CODNACAO, NOMEPAI, PAIFALECIDO, "
            "DATAOBITOPAI, ESTADOCIVILPAI, NOMEMAE, MAEFALECIDA, ESTADOCIVILMAE, CPF, RG_NUMERO, RG_SIGLAORGAO, RG_UF, "
            "RG_EXPEDICAO, TITULOELEITORAL, TITULOELEIT_ZONA, TITULOELEIT_SECAO, CODCIDADE_TITULO, GRUPO_SANG, CNH, "
            "CNH_UF, CNH_EXPEDICAO, CNH_VALIDADE, PASSAPORTE, PASSAPORTE_EXPEDICAO, PIS_PASEP, CARTAO_SUS, CODCARTORIO, "
            "LETRALIVRO, LIVRONASCIMENTO, FOLHANASCNOIV, ORDEMNASCIMENTO, PROFISSAOPAI, NUMEROPREDIOPAI, BAIRROMAE) "
            "VALUES (" +
            n +
            ", 'JOÃO D''ÁVILA', 'M', '1990-03-15', 'PEDREIRO', 'S', 'RUA UM', '10', 'AP 2', 'CENTRO', '13010000', "
            "10, 12, 1, 'PEDRO D''ÁVILA', 'S', '2020-01-02', 'C', 'MARIA D''ÁVILA', 'N', 'C', '11144477735', "
            "'123456', 'SSP', 'SP', '2010-05-06', '123456789012', '012', '0034', 10, 'O+', '12345678901', "
            "'SP', '2015-01-01', '2030-01-01', 'FX123456', '2021-05-06', '12345678901', '898001160660001', 5, "
            "'A', 12, 34, 5678, ' ALFAIATE ', '7', 'VILA NOVA')");
        // The city columns differ from the groom's: the bride's birthplace is CODCIDADE_5, here
        // city 13. Her father, documents and birth certificate are left unset.
        Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, NOVONOMENOIVA, SEXO, DATANASC, PROFISSAO, ESTADOCIVILNOIVA, "
            "ENDERECO, NUMEROPREDIO, BAIRRO, CEP, CODCIDADE_1, CODCIDADE_5, CODNACAO, NOMEMAE, MAEFALECIDA, "
            "GRUPO_SANG) VALUES (" +
            n +
            ", 'ANA SOUZA', 'ANA SOUZA D''ÁVILA', 'F', '1992-07-20', 'PROFESSORA', 'D', 'RUA DOIS', '20', "
            "'JARDIM', '13020000', 10, 13, 2, 'RITA SOUZA', 'S', 'NI')");
        // The term is 44 plus the process, so process 1 gets 45 and process 7 gets 51. GRATUITO is
        // 'N', yet copies requested as free still print as free, because the call's argument
        // decides. MATRICULA and the notice dates stay unset.
        Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, DATAPROCESSO, DATAREGISTRO, DATACASAMENTO, "
            "HORACASAMENTO, TIPOCASAMENTO, LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, "
            "CODLOCALIDADE, CODCIDADE, CODJORNAL, REGIMEDEBENS, TIPOREGISTRO, SITUACAOREGISTRO, DOCUMENTOSEXIGIDOS, "
            "CELEBRANTE, DDD, FONE, OUTROFONE, TESTEMUNHAS, TESTEMUNHACASAMENTO, NOMELOCALCASAMENTO, GRATUITO, "
            "AUTORIZADO, DISPENSAEDITAL, LOCALCASAMENTO, COMUNITARIO, CODESCREVENTE) VALUES (" +
            n + ", " + n + ", " + n + ", '2026-04-01', '2026-05-10', '2026-05-10', '15:30:00', 'C', 'B0', 3, 12, 'V', " +
            QString::number(44 + p_Processo) + ", 1, 10, 3, 'CP', "
            "'R', 'A', '1, 3 e 4', ' JUIZ DE PAZ ', '19', '32345678', '987654321', 'TESTEMUNHA UM', "
            "'TESTEMUNHA DOIS', 'SALÃO DO CARTÓRIO', 'N', 'S', 'N', 'T', 'N', 1)");
    }
    void Averbacao(int p_Processo, int p_Numero, const char* p_Data, const char* p_Imprime, const QString& p_Texto) const
    {
        // The last arg() takes three strings at once, so a "%1" inside the annotation text is not
        // replaced in a later pass. QuotedStr adds the quotes to the text, which is why %5 has
        // none in the pattern.
        Sql(QStringLiteral("INSERT INTO AVERBACASAMENTO (PROCESSO, NUMAVERBACASA, DATAREGISTRO, IMPRIME_NA_CERTIDAO, "
                           "AVERBACAO) VALUES (%1, %2, '%3', '%4', %5)")
                .arg(p_Processo)
                .arg(p_Numero)
                .arg(QString::fromLatin1(p_Data), QString::fromLatin1(p_Imprime), QuotedStr(p_Texto)));
    }
    // The bride and the groom of the process without a document, voter card
    // or blood group.
    void SemDocumentos(int p_Processo) const
    {
        // The table name fills both places of %1, giving the key column too: NOIVO becomes
        // CODNOIVO. Blood group is set to 'NI', the value Entrada gives the bride, instead of
        // NULL.
        for (const char* tabela : {"NOIVO", "NOIVA"})
            Sql(QStringLiteral("UPDATE %1 SET RG_NUMERO = NULL, PIS_PASEP = NULL, CNH = NULL, CARTAO_SUS = NULL, "
                               "PASSAPORTE = NULL, TITULOELEITORAL = NULL, GRUPO_SANG = 'NI' WHERE COD%1 = %2")
                    .arg(QString::fromLatin1(tabela))
                    .arg(p_Processo));
    }
    // A file that cannot be opened gives the same empty array as an empty file, so callers must
    // check for content.
    static QByteArray Bytes(const QString& p_Arquivo)
    {
        QFile f(p_Arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
