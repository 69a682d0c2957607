#pragma once
// Death entries saved through the one save road, with the cities, cemetery,
// presented certificate's office and office data their documents read, and
// the values a test changes written straight into the row afterwards.
#include "core/base/Texto.h"
#include "core/system/PastaPrograma.h"
#include "death/ObitoCTR.h"
#include "tests/death/ObitoTeste.h"
#include "tests/documents/AmbienteDocumentos.h"
#include "tests/documents/LeituraArquivos.h"

#include <QDate>

class TTesteDocumentosObito : public TTesteObito {
protected:
    void SetUp() override
    {
        TTesteObito::SetUp();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (13, 'CORUMBÁ', 'MS', '5003207')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (14, 'SÃO PAULO', 'SP', '3550308')");
        Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, ENDERECO, NUMEROPREDIO, BAIRRO) VALUES (7, "
            "'CARTÓRIO DO 2º OFÍCIO', 13, 'RUA DELAMARE', '10', 'CENTRO')");
        DefineEmpresaDeTeste();
        TInfoEmpresa::Email = "cartorio@exemplo.test";
    }
    void TearDown() override
    {
        TInfoEmpresa::Limpa();
        TTesteObito::TearDown();
    }

    // A complete entry saved (a stillbirth with p_Natimorto "S"), then the
    // columns of p_Colunas ("NOME = 'X', SEXO = 'F'") written into its row;
    // its key.
    int Entrada(const char* p_Natimorto = "N", const QString& p_Colunas = QString(),
                const QString& p_Nome = "JOSÉ D'ÁVILA")
    {
        auto o = Preenchida(p_Nome, p_Natimorto, 7, 21, m_Termo = 301 + m_Entradas++);
        const bool gravou = Grava(*o);
        EXPECT_TRUE(gravou) << (Gravador().mensagens.isEmpty() ? std::string()
                                                               : Gravador().mensagens.last().texto.toStdString());
        if (!p_Colunas.isEmpty())
            Sql("UPDATE OBITO SET " + p_Colunas + " WHERE CODOBITO = " + QString::number(o->CODOBITO));
        Gravador().Limpa();
        return o->CODOBITO;
    }
    int m_Entradas = 0;
    int m_Termo = 0;  // of the last entry

    void Averbacao(int p_Codigo, int p_Numero, const char* p_Data, const char* p_Imprime, const QString& p_Texto) const
    {
        Sql(QStringLiteral("INSERT INTO AVERBAOBITOS (CODOBITO, NUMAVERBAOBITO, DATAREGISTRO, IMPRIME_NA_CERTIDAO, "
                           "AVERBACAO) VALUES (%1, %2, '%3', '%4', %5)")
                .arg(p_Codigo)
                .arg(p_Numero)
                .arg(QString::fromLatin1(p_Data), QString::fromLatin1(p_Imprime), QuotedStr(p_Texto)));
    }
    // The entry's registration act with its seal.
    void SeloDoRegistro(int p_Codigo, int p_Movimento, const QString& p_Selo) const
    {
        Sql(QStringLiteral("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, ID_ATO, DATA) VALUES (%1, 1, CURRENT_DATE)")
                .arg(p_Movimento));
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO) VALUES (%1, '%2')").arg(p_Movimento).arg(p_Selo));
        Sql(QStringLiteral("INSERT INTO SELO_MOVIMENTO (ID_SELOMOVIMENTO, ID_MOVIMENTO, ID_SELO) VALUES (%1, %1, %1)")
                .arg(p_Movimento));
        Sql(QStringLiteral("UPDATE OBITO SET ID_MOVIMENTO = %1 WHERE CODOBITO = %2").arg(p_Movimento).arg(p_Codigo));
    }
    static QByteArray Bytes(const QString& p_Arquivo) { return LeituraArquivos::Bytes(p_Arquivo); }
    // dd/mm/yyyy of yesterday, the date of death of every entry.
    static QString Ontem() { return QDate::currentDate().addDays(-1).toString("dd/MM/yyyy"); }
};
