#pragma once
// The keying-in of old entries on a fresh database: the office with its CNS
// and city, its own locality and two incorporated ones, a server date that
// is not this workstation's, rows read back on a connection of their own,
// and a registry number cut into its fields.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/base/Matricula.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/users/liberacao/LiberacaoBanco.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QStringList>

class TTesteAcervo : public TLiberacaoBanco {
protected:
    void SetUp() override
    {
        TLiberacaoBanco::SetUp();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (502, 'DOURADOS', 'MS', '5003702')");
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (1, 'NÃO INFORMADA')");
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (7, 'SANTA CASA')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (2, "
            "'CLARA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("UPDATE LOCALIDADE SET CODSERVENTIA = '063107' WHERE CODLOCALIDADE = 1");
        // A collection incorporated after 2010 and one before it.
        Sql("INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS, DATA_INCORPORACAO, CODSERVENTIA) "
            "VALUES (3, 'DISTRITO DE ANHANDUÍ', 'A', '2015-06-01', '063220')");
        Sql("INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS, DATA_INCORPORACAO, CODSERVENTIA) "
            "VALUES (4, 'DISTRITO DE ROCHEDINHO', 'A', '2004-02-10', '063330')");
        TDadosCartorioMemoria::Libera();
        TInfoEmpresa::CodServentia = QStringLiteral("063107");
        TInfoEmpresa::CodCidade = 501;
        TCartorio::CodLocalidade = 1;
        TCartorio::CodEscreventePadrao = 2;
        DataServidor::Define(DataServidorTeste());
        // A code a look-up does not know opens its search window: the test
        // counts it and chooses nothing.
        TFrmConsulta::Registra();
        TPnlPesquisa::ExibeJanelaConsulta = [this](TFrmConsulta&) { ++m_JanelasConsulta; };
        Gravador().Limpa();
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TPnlPesquisa::ExibeJanelaConsulta = nullptr;
        DataServidor::Limpa();
        TInfoEmpresa::CodServentia.clear();
        TInfoEmpresa::CodCidade = 0;
        TCartorio::CodLocalidade = 0;
        TCartorio::CodEscreventePadrao = 0;
        TDadosCartorioMemoria::Libera();
        TLiberacaoBanco::TearDown();
    }

    // The server's day and time: a day away from this workstation's clock,
    // so a value taken from the clock shows.
    static TDateTime DataServidorTeste()
    {
        return TDateTime::DeDataHora(QDateTime(QDate::currentDate().addDays(-3), QTime(9, 30, 0)));
    }
    static TDateTime Data(int p_Ano, int p_Mes, int p_Dia) { return TDateTime::DeData(QDate(p_Ano, p_Mes, p_Dia)); }

    // The columns (comma-separated) of the first row of p_De, joined by "|",
    // NULL as "<nulo>"; empty when there is no row.
    QString Linha(const QString& p_Colunas, const QString& p_De) const
    {
        QStringList partes;
        for (const QString& c : p_Colunas.split(QLatin1Char(',')))
            partes << "COALESCE(CAST(" + c.trimmed() + " AS VARCHAR(1000)), '<nulo>')";
        return Escalar("SELECT " + partes.join(" || '|' || ") + " " + p_De).toString();
    }
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }
    QString Mensagens() const { return Textos().join(" | "); }

    int m_JanelasConsulta = 0;

    // The fields of a registry number as the layout places them: office
    // code (6), collection (2), service 55 (2), year (4), book kind (1),
    // book (5), page (3), term (7), check digits (2).
    struct TCamposMatricula {
        QString cartorio, acervo, servico, ano, tipo, livro, folha, termo;
    };
    static TCamposMatricula Campos(const QString& p_Matricula)
    {
        return {p_Matricula.mid(0, 6),  p_Matricula.mid(6, 2),  p_Matricula.mid(8, 2),  p_Matricula.mid(10, 4),
                p_Matricula.mid(14, 1), p_Matricula.mid(15, 5), p_Matricula.mid(20, 3), p_Matricula.mid(23, 7)};
    }
    // The number is valid and each field holds what is expected.
    static void ConfereMatricula(const QString& p_Matricula, const TCamposMatricula& p_Esperado)
    {
        ASSERT_EQ(p_Matricula.size(), 32) << p_Matricula.toStdString();
        EXPECT_TRUE(ValidaMatricula(p_Matricula)) << p_Matricula.toStdString();
        const TCamposMatricula c = Campos(p_Matricula);
        EXPECT_EQ(c.cartorio, p_Esperado.cartorio);
        EXPECT_EQ(c.acervo, p_Esperado.acervo);
        EXPECT_EQ(c.servico, "55");
        EXPECT_EQ(c.ano, p_Esperado.ano);
        EXPECT_EQ(c.tipo, p_Esperado.tipo);
        EXPECT_EQ(c.livro, p_Esperado.livro);
        EXPECT_EQ(c.folha, p_Esperado.folha);
        EXPECT_EQ(c.termo, p_Esperado.termo);
    }
};
