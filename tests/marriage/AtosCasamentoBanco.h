/*
 * Adds to the plain marriage fixture what the generation of acts needs: a clerk, one seal class,
 * seven acts, and helpers for free seals and open processes. SetUp runs the base first, because
 * the rows go into the database it prepares, then fills static state of the program that TearDown
 * resets. A test adds stock with Selos and cases with Processo, runs the code under it, and reads
 * the outcome with Coluna, Conta and SeloDoProcesso.
 */
#pragma once
// The marriage database with the court's acts of a marriage entry, a seal
// stock of "NOR" and "IGB" seals, the clerk of the acts and processes ready
// to be generated.
#include "tests/marriage/CasamentoBanco.h"

#include "acts/movimento/Atos_movimentoCTR.h"
#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"

class TAtosCasamentoBanco : public TCasamentoBanco {
protected:
    void SetUp() override
    {
        TCasamentoBanco::SetUp();
        // A static setting shared by the whole test process; TearDown sets it to 1000 so that the
        // short interval does not reach later tests.
        TDMClient::DefineIntervaloSemaforoMs(10);
        TCartorio::SeloDigitalAtivo = true;
        TInfoConexao::NomeComputador = QStringLiteral("BALCAO01");
        TUsuarioLogado::NomeLogin = QStringLiteral("maria");
        TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
        // Differs from the clerk's code 1, so a column that received one in place of the other
        // shows it.
        TUsuarioLogado::UCIdUser = 7;
        SemeiaAtos();
    }
    // The clerk and the acts, on the database the test is on now.
    void SemeiaAtos() const
    {
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) "
            "VALUES (1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        // The acts below point at this class through IDSELO_CLASSIF = 1, so it goes in first.
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'NOR', 1.5)");
        // ID_ATO counts from 1 in list order and is not the act's code: 201 gets id 1, 219 gets id
        // 6.
        int id = 0;
        for (int codigo : {201, 204, 205, 206, 207, 219, 223})
            Sql(QStringLiteral("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, "
                               "VALOR, UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (%1, %2, "
                               "'ATO %2', 'ATO %2', 'RECIBO %2', 10, 'S', 'N', 'A', 'DG', 1)")
                    .arg(++id)
                    .arg(codigo));
    }
    void TearDown() override
    {
        TDMClient::DefineIntervaloSemaforoMs(1000);
        TCartorio::SeloDigitalAtivo = false;
        TInfoConexao::NomeComputador.clear();
        TUsuarioLogado::NomeLogin.clear();
        TUsuarioLogado::CodigoDUXOR.clear();
        TUsuarioLogado::UCIdUser = 0;
        TAtos_movimentoCTR::UltimoSeloObtido.clear();
        TCasamentoBanco::TearDown();
    }
    // p_Quantos free seals of those letters, numbered from p_Primeiro.
    void Selos(const char* p_Letras, int p_Primeiro, int p_Quantos) const
    {
        // One counter gives both id and number: Selos("NOR", 3, 2) writes ids 3 and 4 as NOR00003
        // and NOR00004. Two calls must not overlap even with different letters, as ID_SELO would
        // repeat.
        for (int i = p_Primeiro; i < p_Primeiro + p_Quantos; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (%1, '%2%3', "
                               "'D', '%2', 'DG')")
                    .arg(i)
                    .arg(QString::fromLatin1(p_Letras))
                    .arg(i, 5, 10, QLatin1Char('0')));
    }
    // A process ready to be generated: both parties, its type, the ceremony on p_Data at 14:30.
    void Processo(int p_Processo, const char* p_Tipo, const QString& p_Data = QStringLiteral("2026-05-20"),
                  const char* p_Comunitario = "N", const char* p_HabOutra = "N", const char* p_Gratuito = "N") const
    {
        // Book 0 makes GravaEntrada leave book, page, side and term NULL, which is what a process
        // without an entry looks like.
        GravaEntrada(p_Processo, QStringLiteral("NOIVO %1").arg(p_Processo), QStringLiteral("NOIVA %1").arg(p_Processo),
                     1, QString(), 0, 0, QString(), 0);
        // The default ceremony date is the day the base fixture fixes as today. The letter, stored
        // as an empty text by GravaEntrada, becomes NULL here.
        Sql(QStringLiteral("UPDATE CASAMENTO SET LETRA_LIVRO = NULL, TIPOCASAMENTO = '%2', SITUACAOREGISTRO = 'A', "
                           "DATAPROCESSO = '2026-04-01', DATACASAMENTO = '%3', HORACASAMENTO = '14:30', "
                           "COMUNITARIO = '%4', HAB_OUTRA_SERVENTIA = '%5', GRATUITO = '%6', CASA_OUTRA_SERVENTIA = 'N', "
                           "EDITAL_OUTRA_SERVENTIA = 'N' WHERE PROCESSO = %1")
                .arg(p_Processo)
                .arg(QString::fromLatin1(p_Tipo), p_Data, QString::fromLatin1(p_Comunitario),
                     QString::fromLatin1(p_HabOutra), QString::fromLatin1(p_Gratuito)));
    }
    QString Coluna(const char* p_Coluna, int p_Processo) const
    {
        // The name goes into the statement as it is, so an SQL expression works too. NULL comes
        // back as an empty text and cannot be told from one.
        return Escalar(QStringLiteral("SELECT %1 FROM CASAMENTO WHERE PROCESSO = %2")
                           .arg(QString::fromLatin1(p_Coluna))
                           .arg(p_Processo))
            .toString()
            .trimmed();
    }
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }
    // The number of the seal that the entry's own act took.
    QString SeloDoProcesso(int p_Processo) const
    {
        // The joins are inner: a process without a movement, or whose movement has no seal, gives
        // no row.
        return Escalar(QStringLiteral("SELECT S.NUMERO FROM CASAMENTO C JOIN SELO_MOVIMENTO M ON (M.ID_MOVIMENTO = "
                                      "C.ID_MOVIMENTO) JOIN SELO_ESTOQUE S ON (S.ID_SELO = M.ID_SELO) WHERE "
                                      "C.PROCESSO = %1")
                           .arg(p_Processo))
            .toString();
    }
};
