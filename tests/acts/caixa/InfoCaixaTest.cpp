#include "acts/caixa/InfoCaixa.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "tests/support/ApresentadorGravador.h"
#include "core/data/FbCliente.h"
#include "tests/support/BancoTeste.h"

namespace {

class TInfoCaixaTeste : public TTesteComServidor {
protected:
    TInfoCaixaTeste()
        : TTesteComServidor(true)
    {
    }
    void TearDown() override
    {
        DataServidor::Limpa();
        TInfoCaixa::Libera();
        TTesteComServidor::TearDown();
    }
};

TEST_F(TInfoCaixaTeste, SoUmPeriodoAbertoNaDataDoServidorContaComoCaixaAberto)
{
    const struct {
        const char* nome;
        const char* abertura;
        const char* fechamento;
        const char* status;
        bool aberto;
    } casos[] = {
        {"aberto hoje", "2026-12-14", nullptr, "A", true},
        {"aberto ontem", "2026-12-13", nullptr, "A", false},
        {"fechado hoje", "2026-12-14", "2026-12-14", "F", false},
        {"situação A mas com data de fechamento", "2026-12-14", "2026-12-14", "A", false},
        {"nenhum período", nullptr, nullptr, nullptr, false},
    };
    DataServidor::Atualiza(TDateTime::DeData(QDate(2026, 12, 14)) + 0.5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ATEND_SECAOCX");
        if (c.abertura)
            Sql(QStringLiteral("INSERT INTO ATEND_SECAOCX (ID_SECAOCX, DATA_ABERTURA, DATA_FECHAMENTO, STATUS) "
                               "VALUES (1, '%1', %2, '%3')")
                    .arg(QString::fromLatin1(c.abertura),
                         c.fechamento ? "'" + QString::fromLatin1(c.fechamento) + "'" : QStringLiteral("NULL"),
                         QString::fromLatin1(c.status)));
        Gravador().Limpa();
        EXPECT_EQ(TInfoCaixa::GetInstance()->CaixaAbertoDataAtual(), c.aberto);
        if (c.aberto) {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        } else {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Nenhum caixa aberto com a data de hoje."));
            EXPECT_EQ(Gravador().mensagens[0].flags, MSG_INFORMACAO);
        }
    }
}

TEST_F(TInfoCaixaTeste, AInstanciaGuardaOPrimeiroIndicadorDeLog)
{
    EXPECT_EQ(TInfoCaixa::GetInstance(QStringLiteral("S"))->LogAtivo(), QStringLiteral("S"));
    EXPECT_EQ(TInfoCaixa::GetInstance(QStringLiteral("N")), TInfoCaixa::GetInstance());
    EXPECT_EQ(TInfoCaixa::GetInstance()->LogAtivo(), QStringLiteral("S"));
}

TEST(DataServidor, ADataDoServidorNuncaVoltaAtras)
{
    DataServidor::Limpa();
    EXPECT_TRUE(DataServidor::Atualiza(TDateTime(46000.5)));
    EXPECT_FALSE(DataServidor::Atualiza(TDateTime(45999.9)));
    EXPECT_EQ(DataServidor::Valor(), TDateTime(46000.5));
    EXPECT_TRUE(DataServidor::Atualiza(TDateTime(46001.0)));
    EXPECT_EQ(DataServidor::Valor(), TDateTime(46001.0));
    DataServidor::Limpa();
}

}  // namespace

namespace {

class TSenhasEspera : public TTesteComServidor {
protected:
    TSenhasEspera()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (1, 'GUICHE1', 'PN')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA) VALUES (1, 'Normal', 'N')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA) VALUES (2, 'Certidão', 'C')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS) VALUES (3, 'Antigo', 'X', 'I')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA) VALUES (4, 'Outro guichê', 'O')");
        for (int t : {1, 2, 3})
            Sql(QStringLiteral("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (1, %1)").arg(t));
        // prefix, day offset, status, preferential (0 yes, 1 no)
        const struct {
            const char* sigla;
            int dias;
            const char* status;
            int preferencial;
        } senhas[] = {{"N", 0, "A", 1}, {"N", 0, "A", 1}, {"N", 0, "A", 0}, {"N", 0, "E", 1}, {"N", -1, "A", 1},
                      {"C", 0, "A", 0}, {"X", 0, "A", 1}, {"O", 0, "A", 1}};
        int id = 0;
        for (const auto& s : senhas)
            Sql(QStringLiteral("INSERT INTO ATEND_SENHA (CODATEND_SENHA, SIGLA_SENHA, NUMERO_SENHA, DATA_SENHA, "
                               "HORA_SENHA, STATUS, PREFERENCIAL) VALUES (%1, '%2', %1, CURRENT_DATE + %3, "
                               "CURRENT_TIME, '%4', %5)")
                    .arg(++id)
                    .arg(QString::fromLatin1(s.sigla))
                    .arg(s.dias)
                    .arg(QString::fromLatin1(s.status))
                    .arg(s.preferencial));
    }
};

TEST_F(TSenhasEspera, OsBotoesContamAsSenhasDeHojeAindaNaoChamadasPorTipoDoTerminal)
{
    auto con = NovaConexao();
    TComandoFirebird c(*con, "SELECT TITULO, SIGLA, TOTAL, QTDE_PREFERENCIAL FROM SP_BOTOES_ATENDIMENTO(1)");
    c.Abre();
    QStringList linhas;
    while (c.Proximo())
        linhas << QStringLiteral("%1 %2 %3 %4")
                      .arg(c.Valor(0).toString(), c.Valor(1).toString(), c.Valor(2).toString(), c.Valor(3).toString());
    c.Fecha();
    EXPECT_EQ(linhas, (QStringList{"Certidão C 1 1", "Normal N 3 1"}));
}

TEST_F(TSenhasEspera, HaSenhaEmEsperaSoParaOsPrefixosEADataDados)
{
    const TDateTime hoje = TDateTime::DeData(Escalar("SELECT CURRENT_DATE FROM RDB$DATABASE").toDate());
    const struct {
        const char* prefixos;
        double dias;
        bool espera;
    } casos[] = {{"N", 0, true}, {"C", 0, true}, {"Z", 0, false}, {"ZC", 0, true},
                 {"", 0, false}, {"N", 1, false}, {"N", -1, true}, {"'", 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prefixos);
        EXPECT_EQ(TInfoCaixa::TemSenhaEmEsperaParaAlerta(QString::fromLatin1(c.prefixos), hoje + c.dias), c.espera);
    }
}

}  // namespace
