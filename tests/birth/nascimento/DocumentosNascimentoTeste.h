/*
 * Prepares what a printed birth document reads and saves complete entries for it. SetUp stores the
 * cities and the maternity unit and defines the test office. Entrada then fills an entry, lets the
 * test change it, saves it and returns its key, and Averbacao attaches notes to that key. The
 * office data held in static state are released before and after each test, so none of them sees
 * another's values.
 */
#pragma once
// Birth entries saved on a fresh database with the cities, maternity unit
// and office data their documents read.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/system/PastaPrograma.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/birth/ComBancoNascimento.h"
#include "tests/documents/AmbienteDocumentos.h"
#include "tests/documents/LeituraArquivos.h"

#include <functional>

class TTesteDocumentosNascimento : public TTesteNascimento {
protected:
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        // Released before the new office is defined, so that data loaded by an earlier test aren't
        // used again.
        TDadosCartorioMemoria::Libera();
        TCartorio::CodLocalidade = 1;
        // The names hold accented letters, so each row is decoded explicitly as UTF-8 before it
        // joins the statement.
        for (const char* c : {"(501, 'CAMPO GRANDE', 'MS', '5002704')", "(502, 'DOURADOS', 'MS', '5003702')",
                              "(503, 'SÃO PAULO', 'SP', '3550308')"})
            Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES ") + QString::fromUtf8(c));
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (7, 'MATERNIDADE CÂNDIDO MARIANO')");
        DefineEmpresaDeTeste();
    }
    void TearDown() override
    {
        TInfoEmpresa::Limpa();
        TDadosCartorioMemoria::Libera();
        TTesteNascimento::TearDown();
    }

    // A complete entry saved, changed first as the test needs; its key.
    int Entrada(const std::function<void(TNascimentoCTR&)>& p_Ajuste = {})
    {
        TNascimentoCTR o;
        EXPECT_TRUE(Preenche(o, "08:45", "obs"));
        // Marks the entry as not stored yet. Saving puts the real key into the same object, and
        // that is what is returned.
        o.CODNASCIMENTO = -1;
        o.MATRICULA = "06310701552026100012034567800001";
        // A registered numbering is held once.
        o.ORDEMNASCIMENTO = m_Termo = 5678 + m_Entradas++;
        if (p_Ajuste)
            p_Ajuste(o);
        const bool gravou = Grava(o);
        // EXPECT is used because ASSERT can't return from a function that yields a value. After a
        // failed save the caller still goes on with the key found in the object.
        EXPECT_TRUE(gravou) << (Gravador().mensagens.isEmpty() ? std::string()
                                                               : Gravador().mensagens.last().texto.toStdString());
        return o.CODNASCIMENTO;
    }
    int m_Entradas = 0;
    int m_Termo = 0;  // of the last entry
    void Averbacao(int p_Codigo, int p_Numero, const char* p_Data, const char* p_Imprime, const QString& p_Texto) const
    {
        // QuotedStr escapes apostrophes in the note. The last three values are replaced in a
        // single pass, so a percent sign followed by a digit in the note isn't taken for a
        // placeholder.
        Sql(QStringLiteral("INSERT INTO AVERBANASC (CODNASCIMENTO, NUMAVERBANASC, DATAREGISTRO, IMPRIME_NA_CERTIDAO, "
                           "AVERBACAO) VALUES (%1, %2, '%3', '%4', %5)")
                .arg(p_Codigo)
                .arg(p_Numero)
                .arg(QString::fromLatin1(p_Data), QString::fromLatin1(p_Imprime), QuotedStr(p_Texto)));
    }
    static QByteArray Bytes(const QString& p_Arquivo) { return LeituraArquivos::Bytes(p_Arquivo); }
    static int Executa(const QString& p_Programa, const QStringList& p_Argumentos, QString* p_Saida = nullptr)
    {
        return LeituraArquivos::Executa(p_Programa, p_Argumentos, p_Saida);
    }
};
